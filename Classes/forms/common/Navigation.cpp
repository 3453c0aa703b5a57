/*
 * Free functions through which forms open pop-ups, fire refreshes, report events and leave a
 * battle, each passing the work on to a singleton or the host. Pop-ups asked for by `openPopUp`
 * open at once, while notices of arrived goods go through the queue in Receipts and may open much
 * later.
 */
#include "forms/common/Navigation.h"

#include "app/RuntimeConfigManager.h"
#include "app/host/HostCalls.h"
#include "battle/flow/GameLayer.h"
#include "data/GameData.h"
#include "data/Products.h"
#include "forms/common/Controls.h"
#include "forms/common/Goods.h"
#include "forms/common/Receipts.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Director.h"
#include "tessel/net/UrlOpener.h"

namespace qor {

cc::UIBase* openPopUp(const std::string& layout) {
    return cc::UIManager::getInstance().popUpFormByName(layout);
}

void closePopUp(const std::string& layout) {
    cc::UIManager::getInstance().removePopUpFormByName(layout);
}

bool isPopUpOpen(const std::string& layout) {
    return cc::UIManager::getInstance().isPopUpFormExit(layout);
}

void fireRefresh() {
    cc::UIManager::getInstance().callUIRefreshFunctions();
}

void fireRefresh(const std::string& name) {
    cc::UIManager::getInstance().callUIRefreshFunctionsWithName(name);
}

void sendEvent(const std::string& name) {
    tessel::Director::instance().getEventDispatcher()->dispatchCustomEvent(name);
}

void trackEvents(std::initializer_list<const char*> names) {
    for (const char* name : names)
        jniTrackEvent(name);
}

void openPage(const std::string& address) {
    const char* notice = tessel::openUrl(address) ? "page_open" : "page_shut";
    // An earlier notice of the same name goes first, so that repeated taps do not stack copies of
    // it.
    closePopUp(notice);
    openPopUp(notice);
}

void showReceipt(const std::string& layout) {
    Receipts::getInstance().show(layout);
}

namespace {

/// Where a notice lists what arrived.
constexpr const char* ARRIVALS_LABEL = "tb2";

} // namespace

void showArrivals(const std::string& layout, const std::string& list) {
    // The list is captured by value, because the notice may open long after this call has
    // returned.
    Receipts::getInstance().show(layout, {},
                                 [list](cc::UIBase& notice) { Controls(&notice).setVerbatim(ARRIVALS_LABEL, list); });
}

void showArrivals(std::span<const Goods> goods) {
    showArrivals("buyR", describe(goods));
}

void showPurchase(int product) {
    const Product::Row* row = Product::find(product);
    // A product without a row still opens the notice, with an empty list.
    showArrivals("buyR", row ? describe(row->goods) : "");
}

void showPurchaseOnce(int product) {
    // Both checks are needed: the first finds a "buyR" that is on screen by whatever route, the
    // second one that still waits in the queue.
    if (!isPopUpOpen("buyR") && !Receipts::getInstance().isDue("buyR"))
        showPurchase(product);
}

void showBoughtItem(int kind, int count) {
    // The item is handed over just before its own pop-up opens. With two receipts queued, doing it
    // here would hand over the second item before the first was shown.
    Receipts::getInstance().show("getitem",
                                 [kind, count] { GameData::getInstance().disposeBuySccucessItemData(kind, count); });
}

void showGrantedItem(int kind, int count) {
    Receipts::getInstance().show("getrichang",
                                 [kind, count] { GameData::getInstance().setSccucessItemData(kind, count); });
}

bool isTutorialRunning() {
    return cc::TeachManager::getInstance().isTeaching();
}

void endBattle() {
    // Without a current battle this does nothing, so `leaveBattleForMenu` also works when none is
    // running.
    if (auto* battle = GameLayer::getCurrent())
        battle->destoryGame();
}

void leaveBattleForMenu() {
    endBattle();
    RuntimeConfigManager::enterToNextScene(GameState::MAIN_MENU);
}

} // namespace qor
