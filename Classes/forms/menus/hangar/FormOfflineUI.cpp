/*
 * Shows the pending offline coins and pays them once the form has left the scene. A watched video
 * credits the same amount before that, so 500 pending coins come to 1000.
 */
#include "forms/menus/hangar/FormOfflineUI.h"

#include "data/GameData.h"
#include "data/WingmanManager.h"
#include "forms/menus/hangar/HangarRules.h"

namespace qor {

namespace {

constexpr const char* AMOUNT_LABEL = "tb1";

} // namespace

FormOfflineUI::FormOfflineUI(Parameters&& parameters) : Form(std::move(parameters)) {
    setText(AMOUNT_LABEL, wingmanCoinText(WingmanManager::getInstance().pendingOfflineCoins));
    video.onWatched([this] {
        post([this] {
            auto& hangar = WingmanManager::getInstance();
            GameData::getInstance().setWatchADCount(1);
            // The pending amount is not cleared here, because leaving the scene still has to pay
            // it.
            hangar.addWingmanCoin(hangar.pendingOfflineCoins);
            close();
        });
    });
    video.start([this] { video.play({"watchAD", "watchOnlineAD"}); });
    trackEvents({"showOnlineAD"});
    closeOnBackKey();
    onLeftScene([] {
        fireRefresh(HangarRefresh::COINS_CREDITED);
        payOfflineCoins();
    });
}

} // namespace qor
