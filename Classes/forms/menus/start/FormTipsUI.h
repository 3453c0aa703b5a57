#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// Reminds a winner that a video doubles the coins, which can also be collected as they are.
class FormTipsUI : public Form<FormTipsUI> {
public:
    explicit FormTipsUI(Parameters&& parameters);

private:
    void initUIStatus();
    void collect();

    VideoOffer video{
        this, MovieType::DoubleCoin, {.button = "or4", .noNetwork = "or8", .waiting = "or7", .hiddenOnPlay = "or6"}};
    bool collected = false;
};

} // namespace qor
