#pragma once

#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"

namespace qor {

/// The gift for every 20 videos watched anywhere in the game, under a countdown that starts again each week.
class FormGiftUI : public Form<FormGiftUI> {
public:
    explicit FormGiftUI(Parameters&& parameters);

private:
    void showVideoCount();
    void showGift();
    void onButton();
    void countVideo();

    VideoOffer video{
        this, MovieType::Gift, {.button = "bt1", .noNetwork = "or26", .waiting = "or25", .hiddenOnPlay = "or24"}};
};

} // namespace qor
