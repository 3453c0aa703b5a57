#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"
#include "forms/menus/battle/Revival.h"

namespace qor {

/// The offer after the first death in a level or boss battle: fly on for coins or for a video.
class FormFirstResurgenceUI : public Form<FormFirstResurgenceUI> {
public:
    explicit FormFirstResurgenceUI(Parameters&& parameters);

private:
    static constexpr const char* VIDEO_BUTTON = "or3";

    void initUIStatus();
    void callBackData();
    void reportLateRevive(const char* event) const;

    Revival revival{*this};
    VideoOffer video{this,
                     MovieType::Resurgence,
                     {.button = VIDEO_BUTTON, .noNetwork = "or9", .waiting = "or7", .hiddenOnPlay = "or8"}};
};

} // namespace qor
