#pragma once

// What the player puts in before a battle.
namespace qor {

/// In coins.
constexpr int RACE_FEE = 1000;

/// Puts the selected props and the loaded ship back in stock, for a battle that is not flown after all.
void returnLoadout();

} // namespace qor
