#pragma once

/// The rules of the PvP mine, which fills with coins whether the game runs or not. Level 0 is no mine.
namespace qor::PvpMine {

/// The mine yields its level in coins this often.
constexpr int SECONDS_PER_YIELD = 8;

int capacity(int level);
/// In PvP coins, from this level to the next.
int upgradePrice(int level);
/// The coins that wait so long after the last collection.
int amountAfter(int level, int seconds);
/// How large the mine looks after so many upgrades: 0 to 5.
int stage(int upgradeCount);

} // namespace qor::PvpMine
