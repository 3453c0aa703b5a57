#pragma once

#include "forms/common/VideoOffer.h"

#include <string>

namespace qor {

class FormBase;

/// The choice on a result screen: collect the coins, or watch a video for two to five times as many. Either way
/// "money2" pays them, and only once. It is a member of the result form.
class DoubleCoinOffer {
public:
    struct Layout {
        std::string collectButton;
        std::string multipliedLabel;
        VideoOffer::Layout video;
    };

    DoubleCoinOffer(FormBase& form, const Layout& layout);

    /// The plain reward.
    void setCoins(int value) { coins = value; }
    /// Draws the multiplier, and keeps the video button waiting until the roll has been shown.
    void rollMultiplier();
    /// Shows both buttons. `beforeTip` runs when the video button is about to open the tip instead of a video.
    void open(std::function<void()> beforeTip = {});
    void collect();
    void hideControls() const;
    /// Once the coins are paid: ends the offer and hides its controls.
    void finish();

private:
    void askForVideo(const std::function<void()>& beforeTip);
    int multipliedCoins() const;
    void pay(int amount);

    FormBase& form;
    Layout layout;
    VideoOffer video;
    int coins = 0;
    int multiplier = 1;
};

/// Tells both analytics services of the event.
void reportResultEvent(const char* name);

} // namespace qor
