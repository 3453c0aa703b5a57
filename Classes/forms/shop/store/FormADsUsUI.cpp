/*
 * Pays coins for a watched video, by an amount that the label and the payout both take from
 * `rewardCoins`. The watched video posts `payReward`, which counts the video, grants the coins and
 * closes the form.
 */
#include "forms/shop/store/FormADsUsUI.h"

#include "app/host/HostCalls.h"
#include "data/GameData.h"
#include "forms/common/Goods.h"

namespace qor {

namespace {

constexpr int BASE_COINS = 1500;
constexpr int LEVELS_PER_RAISE = 5;
constexpr int COINS_PER_RAISE = 50;

// The division drops the remainder, so the sum rises in whole steps: top level 23 gives 23 / 5 = 4
// raises, 4 * 50 + 1500 = 1700.
int rewardCoins() {
    return GameData::getInstance().topLevel / LEVELS_PER_RAISE * COINS_PER_RAISE + BASE_COINS;
}

} // namespace

FormADsUsUI::FormADsUsUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    postTrackEvent("showDepotAD");
    setText("tb2", rewardCoins());
    video.start([this] {
        video.stopNetworkWatch();
        video.play({"watchAD", "watchDepotAD"});
    });
    video.onWatched([this] { post([this] { payReward(); }); });
}

void FormADsUsUI::payReward() {
    const int coins = rewardCoins();
    GameData::getInstance().setWatchADCount(1);
    grantAndShowItem(CANBUY_COIN, coins);
    close();
    video.close();
}

} // namespace qor
