/*
 * Checks the small rule functions that decide where bosses stand, when ads and loss reports apply,
 * who owns a plane and which product sells it. The level and product rules depend on their
 * arguments alone and run as plain tests. The ad and ownership rules also read the player's state,
 * so those tests use the fixture and write the fields directly before each call. State lasts from
 * row to row, which is why each row sets everything its rule reads.
 */
#include "data/GameRules.h"
#include "data/Products.h"
#include "tests/support/game/PlayerStateTest.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using GameRules = support::PlayerStateTest;

// Boss 0 stands at level 8, and boss n from 1 on at level 8n + 4, so level 260 carries boss 32.
// Level 16 is a multiple of eight but has no boss of its own. Between boss levels the newest boss
// stays the last one passed, and before level 8 it is -1.
TEST(LevelRules, BossesStandAtLevelEightAndEveryEighthFromTwelve) {
    for (auto [level, boss, carriesOne] : {std::tuple{1, -1, false},
                                           {4, -1, false},
                                           {8, 0, true},
                                           {11, 0, false},
                                           {12, 1, true},
                                           {16, 1, false},
                                           {20, 2, true},
                                           {260, 32, true},
                                           {261, 32, false}}) {
        EXPECT_EQ(qor::newestBoss(level), boss) << level;
        EXPECT_EQ(qor::isBossLevel(level), carriesOne) << level;
    }
}

TEST_F(GameRules, OnlyALostNormalLevelFromFourOnReportsTheLossWhileAdsAreOn) {
    for (auto [removed, removedToday, mode, level, reports] : {std::tuple{false, false, BattleMode::Normal, 4, true},
                                                               {false, false, BattleMode::Normal, 3, false},
                                                               {false, false, BattleMode::Normal, 260, true},
                                                               {false, false, BattleMode::Boss, 4, false},
                                                               {false, false, BattleMode::Endless, 9, false},
                                                               {true, false, BattleMode::Normal, 9, false},
                                                               {false, true, BattleMode::Normal, 9, false}}) {
        data.adsRemoved = removed;
        data.adsRemovedToday = removedToday;
        // Either flag alone turns the ads off, whether they are removed for good or for today.
        EXPECT_EQ(qor::areAdsOn(), !removed && !removedToday);
        EXPECT_EQ(qor::reportsLossEvent(mode, level), reports) << static_cast<int>(mode) << " " << level;
    }
}

TEST_F(GameRules, TheVipPlaneIsOwnedOnlyWhileAdsAreRemovedForGood) {
    for (auto [plane, unlocked, removed, removedToday, owns] : {std::tuple{10, true, true, false, true},
                                                                {10, true, false, true, false},
                                                                {10, false, true, false, false},
                                                                {9, true, false, false, true},
                                                                {9, false, true, false, false}}) {
        // Clearing the whole set keeps the plane of an earlier row from counting as owned. Plane
        // 10 needs both its own bit and the lasting ad removal, whereas plane 9 depends on its bit
        // alone.
        data.planeUnlocked.reset();
        if (unlocked)
            data.planeUnlocked.set(plane);
        data.adsRemoved = removed;
        data.adsRemovedToday = removedToday;
        EXPECT_EQ(qor::ownsPlane(plane), owns) << plane << unlocked << removed << removedToday;
    }
}

TEST(ProductRules, PlanesThreeToEightAreSoldAloneAndOnlyTheLastAtFullPrice) {
    // The loop runs one past both ends, because a plane number out of range must give no offer.
    for (int plane = -1; plane <= PLANE_COUNT; ++plane) {
        const auto offer = qor::Product::offerOfPlane(plane);
        ASSERT_EQ(offer.has_value(), plane >= 3 && plane <= 8) << plane;
        if (!offer)
            continue;
        EXPECT_EQ(offer->plane, plane);
        // Planes 3 to 7 map to products 15 to 19, and plane 8 to product 24.
        EXPECT_EQ(offer->product, plane == 8 ? 24 : plane + 12);
        EXPECT_EQ(offer->discounted, plane != 8);
        EXPECT_EQ(qor::Product::planeOfProduct(offer->product), plane);
    }
    // Product 20 also leads to plane 8, although the offer for that plane names 24, so the two
    // lookups are not exact inverses. The others sell no single plane.
    for (auto [product, plane] :
         {std::pair{20, std::optional(8)}, {14, std::nullopt}, {21, std::nullopt}, {25, std::nullopt}})
        EXPECT_EQ(qor::Product::planeOfProduct(product), plane) << product;
}

} // namespace
