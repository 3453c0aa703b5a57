/*
 * Works out prices, coins and chances from the arguments alone, apart from the boss table that
 * bossJewelAllowance() reads. Nothing here changes state or rolls dice: the caller passes the roll
 * in.
 */
#include "forms/menus/battle/ResultRules.h"

#include "data/GameTypes.h"
#include "data/tables/RDBosssData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Arithmetic.h"
#include "forms/common/WeightedPick.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qor {

namespace {

constexpr int REVIVE_BASE_PRICE = 1500;
constexpr int REVIVE_PRICE_PER_TEN_LEVELS = 250;

/// Percent, from the lowest multiplier up.
using MultiplierWeights = std::array<int, 4>;
constexpr MultiplierWeights WEIGHTS_WHEN_RICH{92, 5, 2, 1};
constexpr MultiplierWeights WEIGHTS_WHEN_POOR{85, 12, 2, 1};
constexpr MultiplierWeights WEIGHTS_WITHOUT_VIDEO{70, 30, 0, 0};
constexpr int LOWEST_MULTIPLIER = 2;
constexpr int MOST_COINS_OF_THE_POOR = 5000;

constexpr double FIRST_WAVE_COINS = 16;
constexpr double WAVE_GROWTH = 1.04;
constexpr int WAVES_PER_MILESTONE = 12;
constexpr std::array BUCKET_LAST_WAVES{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};

constexpr int FIRST_BOSS_WIN_COINS = 1000;
constexpr int REPEATED_BOSS_WIN_COINS = 50;
constexpr int JEWEL_CHANCE_PER_DIFFICULTY = 20;

struct JewelChance {
    int lastBoss;
    int percent;
};
constexpr JewelChance JEWEL_CHANCES[]{{4, 20}, {12, 30}, {BOSS_COUNT - 1, 40}};

// An unknown difficulty counts as normal and adds nothing.
int stepsAboveNormal(int difficulty) {
    return difficulty == Difficulty::HARD || difficulty == Difficulty::HELL ? difficulty : 0;
}

} // namespace

// The integer division raises the price in steps: level 9 costs 1500, level 10 costs 1750 and
// level 25 costs 2000. Level -1 divides to 0 and costs 1500.
int revivePrice(int level) {
    return REVIVE_BASE_PRICE + REVIVE_PRICE_PER_TEN_LEVELS * (level / 10);
}

// The picked index 0 to 3 becomes a multiplier of 2 to 5, and a failed pick counts as index 0.
// Exactly 5000 coins still count as poor.
int coinMultiplier(int roll, bool videoReady, int coinsHeld) {
    const MultiplierWeights& byWealth = coinsHeld > MOST_COINS_OF_THE_POOR ? WEIGHTS_WHEN_RICH : WEIGHTS_WHEN_POOR;
    return LOWEST_MULTIPLIER + pickByWeight(videoReady ? byWealth : WEIGHTS_WITHOUT_VIDEO, roll).value_or(0);
}

int endlessCoins(int wave) {
    // The closed form of a geometric sum: wave 0 gives 0, wave 1 gives 16, and wave 2 gives 16 +
    // 16.64, cut to 32.
    return truncateToInt(FIRST_WAVE_COINS * (1 - std::pow(WAVE_GROWTH, wave)) / (1 - WAVE_GROWTH));
}

int wavesToNextMilestone(int wave, int milestone) {
    // Milestone 2 lies at wave 24, so wave 20 has 4 to go. From there on the next multiple of 12
    // counts: wave 24 gives 12 and wave 30 gives 6. The 64-bit product can't overflow.
    const std::int64_t toGo = std::int64_t{WAVES_PER_MILESTONE} * milestone - wave;
    return toGo > 0 ? saturate(toGo) : WAVES_PER_MILESTONE - wave % WAVES_PER_MILESTONE;
}

int endlessWaveBucket(int wave) {
    // Finds the first bucket whose last wave is not below this one: wave 10 is in bucket 1, 11 in
    // 2 and 60 in 11. Waves above 60 or below 1 share bucket 12.
    const auto bucket = wave < 1 ? BUCKET_LAST_WAVES.end() : std::ranges::lower_bound(BUCKET_LAST_WAVES, wave);
    return static_cast<int>(bucket - BUCKET_LAST_WAVES.begin()) + 1;
}

int bossCoins(int difficulty, bool beatenBefore) {
    if (difficulty >= Difficulty::COUNT)
        return 0;
    return (difficulty + 1) * (beatenBefore ? REPEATED_BOSS_WIN_COINS : FIRST_BOSS_WIN_COINS);
}

int bossJewelChance(int boss, int difficulty) {
    for (const auto& [lastBoss, percent] : JEWEL_CHANCES) {
        // The rows must stay sorted by lastBoss, as the first match wins. Boss 5, one step above
        // normal, gets 30 + 20 = 50.
        if (boss >= 0 && boss <= lastBoss)
            return percent + JEWEL_CHANCE_PER_DIFFICULTY * stepsAboveNormal(difficulty);
    }
    return 0;
}

int bossJewelAllowance(int boss, int difficulty) {
    return RunDataManager::table<RDBosssData>().getDropNum(boss) + stepsAboveNormal(difficulty);
}

} // namespace qor
