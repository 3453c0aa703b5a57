#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// The coins that come with a new plane: free to take, and doubled by a video.
class FormUpgradeADUI : public Form<FormUpgradeADUI> {
public:
    explicit FormUpgradeADUI(Parameters&& parameters);

private:
    static constexpr const char* VIDEO_BUTTON = "or4";
    static constexpr const char* WAITING_NOTICE = "or7";

    void claimFreeCoins();
    void payVideoReward();
    void refreshXBt();

    VideoOffer video{this,
                     MovieType::Upgrade,
                     {.button = VIDEO_BUTTON, .noNetwork = "or13", .waiting = WAITING_NOTICE, .hiddenOnPlay = "or8"}};
    bool freeClaimed = false;
};

} // namespace qor
