#pragma once

#include "forms/common/VideoOffer.h"
#include "forms/shop/rewards/LuckyWheel.h"

namespace qor {

/// The wheel of coins and jewels that follows a won battle. It is spun for up to two videos, or once for free the
/// very first time, and every tenth spin adds jewels. Leaving it leaves the battle.
class FormLottery1UI : public cc::CreateSimpleT<FormLottery1UI, LuckyWheel> {
public:
    explicit FormLottery1UI(Parameters&& parameters);

private:
    const LotteryTable& setLotteryType() const override;
    void onPrizeCollected() override;

    void initUIInfo();
    void registerUiControl();
    void showWatchCount();
    void refreshWatchCount();
    void playSecondVideo();
    void spinForVideo();

    VideoOffer firstVideo;
    VideoOffer secondVideo;
    int videosWatched = 0;
};

} // namespace qor
