/*
 * Checks the pure rules behind the result forms, with no game running. The rows sit on both sides
 * of each step, where an off-by-one would show, and at values out of range.
 */
#include "forms/menus/battle/ResultRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

using Pairs = std::initializer_list<std::pair<int, int>>;

TEST(ResultRules, RevivePriceRisesEveryTenLevels) {
    // The rows fit 1500 plus 250 for each ten levels completed: level 259 gives 1500 + 25 * 250 =
    // 7750. Level -1 pays the lowest price.
    for (auto [level, price] : Pairs{{-1, 1500}, {9, 1500}, {10, 1750}, {259, 7750}})
        EXPECT_EQ(qor::revivePrice(level), price) << level;
}

TEST(ResultRules, MultipliersShareOutTheHundredRolls) {
    using Counts = std::map<int, int>;
    // Feeds in each roll from 0 to 99 once, so the counts are percentages; a multiplier that
    // cannot come up has no entry.
    const auto countRolls = [](bool videoReady, int coins) {
        Counts counts;
        for (int roll = 0; roll < 100; ++roll)
            ++counts[qor::coinMultiplier(roll, videoReady, coins)];
        return counts;
    };
    EXPECT_EQ(countRolls(true, 5001), (Counts{{2, 93}, {3, 5}, {4, 2}}));
    // The better odds still hold at exactly 5000 coins: 7 rolls move from double to triple.
    EXPECT_EQ(countRolls(true, 5000), (Counts{{2, 86}, {3, 12}, {4, 2}}));
    EXPECT_EQ(countRolls(false, 5001), (Counts{{2, 71}, {3, 29}}));
}

TEST(ResultRules, EndlessRunsPayAndCountByTheirWave) {
    for (auto [wave, coins] :
         Pairs{{0, 0}, {1, 16}, {10, 192}, {30, 897}, {60, 3807}, {500, INT_MAX}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(qor::endlessCoins(wave), coins) << wave;
    // Bucket 1 takes ten waves and the next ones five each, so 11 to 15 fall into 2 and 56 to 60
    // into 11. Later waves share bucket 12 with wave 0.
    for (auto [wave, bucket] : Pairs{{0, 12}, {1, 1}, {10, 1}, {11, 2}, {15, 2}, {16, 3}, {60, 11}, {61, 12}})
        EXPECT_EQ(qor::endlessWaveBucket(wave), bucket) << wave;
    // Milestones lie 12 waves apart: from 5 it is 7 to wave 12. On a milestone, the next one
    // counts, and the third lies at 36, 31 waves after 5.
    EXPECT_EQ(qor::wavesToNextMilestone(5, 1), 7);
    EXPECT_EQ(qor::wavesToNextMilestone(24, 1), 12);
    EXPECT_EQ(qor::wavesToNextMilestone(5, 3), 31);
}

TEST(ResultRules, BossesPayByDifficultyAndNumber) {
    EXPECT_EQ(qor::bossCoins(2, false), 3000);
    EXPECT_EQ(qor::bossCoins(2, true), 150);
    // Difficulty 3 is past the last one and pays nothing.
    EXPECT_EQ(qor::bossCoins(3, false), 0);
    for (auto [boss, chance] : Pairs{{-1, 0}, {4, 60}, {5, 70}, {12, 70}, {13, 80}, {32, 80}, {33, 0}})
        EXPECT_EQ(qor::bossJewelChance(boss, 2), chance) << boss;
}

} // namespace
