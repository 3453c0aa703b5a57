#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// Offers coins for a video, the more the further the player has come.
class FormADsUsUI : public Form<FormADsUsUI> {
public:
    explicit FormADsUsUI(Parameters&& parameters);

private:
    void payReward();

    VideoOffer video{
        this, MovieType::Coin, {.button = "or3", .noNetwork = "or7", .waiting = "or6", .hiddenOnPlay = "or5"}};
};

} // namespace qor
