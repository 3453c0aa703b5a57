#pragma once

#include "data/GameTypes.h"
#include "data/Goods.h"

#include <optional>
#include <span>
#include <string>

namespace qor {

/// Adds the goods to the player's and saves them.
void grant(const Goods& goods);
void grant(std::span<const Goods> goods);
/// Unlocks the plane, and saves it, unless the player already has it.
void unlockIfLocked(int plane);
/// Grants an amount of a `CANBUY_TYPE`, and opens "getrichang" on it.
void grantAndShowItem(int itemKind, int count);

/// What the player reads of goods that have arrived, in the current language: "Titan debris x5". Describe a
/// wingman before granting it, since one already unlocked comes as cards.
std::string describe(const Goods& goods);
/// The same for an amount of what the key names, also of a thing that the store does not sell: "Hangar coins x1000".
std::string describeAmount(const char* key, int count);
/// The goods one after another, as a notice lists them.
std::string describe(std::span<const Goods> goods);
/// Joins what arrived, two to a line; the empty ones are left out, and those beyond ten only marked.
std::string listArrivals(std::span<const std::string> lines);

/// Takes the price. A player who can't afford it keeps everything and is shown the shortage notice.
bool spendOrShowShortage(Currency currency, int price);
/// The shortage notice, which names the currency that is short and shows its picture.
void showShortage(Currency currency);

/// The store product that unlocks a plane. Only planes 3 to 8 have one.
std::optional<int> productOfPlane(int plane);

} // namespace qor
