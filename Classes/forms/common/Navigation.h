#pragma once

#include "data/Goods.h"

#include <initializer_list>
#include <span>
#include <string>

namespace cc {
class UIBase;
}

// How forms reach each other, the battle and the host without knowing them.
namespace qor {

/// The new pop-up's container, or null.
cc::UIBase* openPopUp(const std::string& layout);
/// Closes the topmost pop-up of that name at once, without its leave animation.
void closePopUp(const std::string& layout);
bool isPopUpOpen(const std::string& layout);

/// Runs the unnamed refresh functions on the next frame.
void fireRefresh();
/// Runs the refresh functions of that name on the next frame.
void fireRefresh(const std::string& name);
/// The listeners of a custom event hear it at once.
void sendEvent(const std::string& name);
/// Reports analytics events to the host, in order.
void trackEvents(std::initializer_list<const char*> names);
/// Hands a web page to the browser outside the game, and tells the player whether one took it.
void openPage(const std::string& address);

/// Opens a pop-up that tells of goods that arrived ("buyR", "boxtip"), after the receipts shown or waiting already.
void showReceipt(const std::string& layout);
/// Opens the notice after the receipts before it, with the list of what arrived under its own words.
void showArrivals(const std::string& layout, const std::string& list);
/// Opens "buyR" on goods that arrived, listing them. A wingman reads as new only until it is granted.
void showArrivals(std::span<const Goods> goods);
/// Opens "buyR" on a product that the store has paid for, listing its goods.
void showPurchase(int product);
/// The same, unless a "buyR" is open or waiting already.
void showPurchaseOnce(int product);
/// Opens "getitem" on a reward that was granted already, after the receipts before it. The kind is a `CANBUY_TYPE`.
void showBoughtItem(int kind, int count);
/// The same with "getrichang", which also takes `DEBRIS_ITEM`.
void showGrantedItem(int kind, int count);
/// Titan debris has no item picture; the Halloween gifts lend theirs.
constexpr int DEBRIS_ITEM = -1;

bool isTutorialRunning();

/// Tears the battle down, if there is one.
void endBattle();
/// Ends the battle and goes through the loading scene to the main menu.
void leaveBattleForMenu();

} // namespace qor
