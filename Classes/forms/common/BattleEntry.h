#pragma once

// What the player puts in before a battle.
namespace qor {

/// In coins.
constexpr int RACE_FEE = 1000;

/// Takes one prop from the stock for the coming battle, or puts it back.
void setPropLoaded(int kind, bool loaded);
/// Puts the loaded ship, if there is one, back in stock.
void unloadShip();
/// Puts the selected props and the loaded ship back in stock, for a battle that is not flown after all.
void returnLoadout();

} // namespace qor
