/*
 * Pays coins once for free and once for a watched video, which together never come to more than
 * the video total. The freeClaimed flag and the closed state of the offer decide what is still
 * due, and each is set before its coins are paid.
 */
#include "forms/menus/upgrades/FormUpgradeADUI.h"

#include "data/GameData.h"
#include "forms/common/Goods.h"

#include <utility>

namespace qor {

namespace {

constexpr const char* CLAIM_BUTTON = "or5";
constexpr const char* CLAIMED_MARK = "or11";
constexpr const char* CLOSE_BUTTON = "or10";
constexpr const char* WATCHED_MARK = "or12";

constexpr int FREE_COINS = 3000;
/// With the free ones.
constexpr int VIDEO_COINS = 6000;

} // namespace

FormUpgradeADUI::FormUpgradeADUI(Parameters&& parameters) : Form(std::move(parameters)) {
    onClickPosted(CLAIM_BUTTON, [this] { claimFreeCoins(); });
    video.start([this] { video.play({"watchAD", "watchUpgradeAD"}); });
    video.onWatched([this] { payVideoReward(); });
    refreshXBt();
    closeOnBackKey();
    trackEvents({"showUpgradeAD"});
}

void FormUpgradeADUI::refreshXBt() {
    // The close button waits until the free coins are taken.
    show(CLOSE_BUTTON, freeClaimed);
}

void FormUpgradeADUI::claimFreeCoins() {
    // Once the video has paid, the free coins are already part of its reward.
    if (video.isClosed() || std::exchange(freeClaimed, true))
        return;
    grant(Goods::coins(FREE_COINS));
    showBoughtItem(CANBUY_COIN, FREE_COINS);
    refreshXBt();
    hide(CLAIM_BUTTON);
    show(CLAIMED_MARK);
}

void FormUpgradeADUI::payVideoReward() {
    if (video.isClosed())
        return;
    video.close();
    // After the free 3000 the video adds 6000 - 3000 = 3000, otherwise it pays all 6000.
    const int coins = freeClaimed ? VIDEO_COINS - FREE_COINS : VIDEO_COINS;
    GameData::getInstance().setWatchADCount(1);
    grant(Goods::coins(coins));
    close();
    showBoughtItem(CANBUY_COIN, coins);
    hideAll({VIDEO_BUTTON, WAITING_NOTICE});
    show(WATCHED_MARK);
}

} // namespace qor
