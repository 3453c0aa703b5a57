#pragma once

#include "forms/common/VideoOffer.h"
#include "forms/shop/rewards/LuckyWheel.h"

namespace qor {

/// The main wheel, of ships and props. It is spun for coins, for a video after a cool-down, or for free after every
/// ten spins.
class FormLotteryUI : public cc::CreateSimpleT<FormLotteryUI, LuckyWheel> {
public:
    explicit FormLotteryUI(Parameters&& parameters);

private:
    const LotteryTable& setLotteryType() const override;
    void onPrizeCollected() override;

    void registerUiControl();
    void showVideo(VideoOffer::State state);
    void showTime();
    void refreshTime();
    void showFreeLottery();
    void showWatchCount();

    void playVideo();
    void spinForVideo();
    void spinForCoins();
    void spinForFree();

    VideoOffer video;
    int secondsSinceVideoSpin = 0;
};

} // namespace qor
