#pragma once

// The sums behind the revive offers and the result screens.
namespace qor {

/// Coins. The level of a boss battle is -1.
int revivePrice(int level);

/// What a video multiplies a result's coins by, from 2 to 5, for a roll from 0 to 99.
int coinMultiplier(int roll, bool videoReady, int coinsHeld);

/// 16 coins for the first wave and 4 % more for each further one.
int endlessCoins(int wave);
int wavesToNextMilestone(int wave, int milestone);
/// The range of waves that analytics count a run under, from 1 to 12.
int endlessWaveBucket(int wave);

int bossCoins(int difficulty, bool beatenBefore);
/// Percent; 0 for a boss that does not exist.
int bossJewelChance(int boss, int difficulty);
/// How many jewels the boss drops in all on that difficulty.
int bossJewelAllowance(int boss, int difficulty);

} // namespace qor
