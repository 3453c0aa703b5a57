// The rules that the game's screens rely on in the sample pack's tables, and that its numbers make a game.

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "data/WingmanManager.h"
#include "data/tables/RDAchievementData.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDAirIDData2.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RDWingmanIDData.h"
#include "data/tables/RunDataManager.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace qor;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int UNLOCKED_BY_COINS = 1;

// Loads the sample pack and adds a simulated shopper: offers lists what coins can buy for the
// current state, and shop keeps taking the best of it. Purchases change the real player data, so
// planeTotalPower reflects them at once.
class SamplePackTables : public testing::Test {
protected:
    // The engine member is built before this body runs, so its data folder is set by the time the
    // file is read. The file has to be loaded before initDatas builds the tables from it.
    SamplePackTables() {
        cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin");
        RunDataManager::getInstance().initDatas();
        data.load();
        wingmen.load();
    }

    // The end row is not included, so rows 0 to 6 are asked for as 0, 7.
    static int sum(int table, int column, int firstRow, int endRow) {
        int total = 0;
        for (int row = firstRow; row < endRow; ++row) {
            total += TableRow(table, row).integer(column);
        }
        return total;
    }

    struct Offer {
        int coins;
        int power;
        std::function<void()> take;
    };

    /// Everything that coins alone can buy now.
    std::vector<Offer> offers(int stars) {
        std::vector<Offer> all;
        const auto addStep = [&](const auto& costs, int step, int power, std::function<void()> take) {
            // The current level is the index of the next step. A finished track has no step and
            // gives no offer, and a step in another currency blocks its track, because later steps
            // are not looked at.
            if (const UpgradeCost* cost = RDAirIDData::findStep(costs, step); cost && cost->kind == Currency::Coins) {
                all.push_back({cost->amount, power, take});
            }
        };
        for (int plane = 0; plane < PLANE_COUNT; ++plane) {
            if (data.planeUnlocked.test(plane)) {
                // The action runs after the loop has moved on, so it holds its own copy of the
                // plane number.
                addStep(planes.getLevelCost(plane), data.planeLevelLimit[plane], 750,
                        [=, this] { ++data.planeLevelLimit[plane]; });
                addStep(planes.getPowerCost(plane), data.planePowerLevel[plane], 300,
                        [=, this] { ++data.planePowerLevel[plane]; });
                addStep(planes.getDodgeCost(plane), data.planeDodgeLevel[plane], 100,
                        [=, this] { ++data.planeDodgeLevel[plane]; });
            } else if (planes.getCostType(plane) == UNLOCKED_BY_COINS && stars >= planes.getUnlockStars(plane)) {
                all.push_back({planes.getCostNum(plane), 7250, [=, this] { data.planeUnlocked.set(plane); }});
            }
        }
        return all;
    }

    /// Buys the best value for money until that is out of reach, and gives the coins left.
    int shop(int coins, int stars) {
        while (true) {
            // The list is built anew after each purchase, since a purchase raises the price of the
            // next step or opens the tracks of a new plane.
            const std::vector<Offer> all = offers(stars);
            // Offers are ranked by coins per point of power: 600 coins for 300 power, a ratio of
            // 2, beat 300 coins for 100 power, a ratio of 3. With only 500 coins the shopper then
            // buys nothing and saves up, although the second offer is within reach.
            const auto best =
                std::ranges::min_element(all, {}, [](const Offer& offer) { return 1.0 * offer.coins / offer.power; });
            if (best == all.end() || best->coins > coins) {
                return coins;
            }
            coins -= best->coins;
            best->take();
        }
    }

    support::TestEngine engine{{.dataFolder = FRESHJET_PACK_DIR}};
    GameData& data = GameData::getInstance();
    WingmanManager& wingmen = WingmanManager::getInstance();
    const RDAirIDData& planes = RunDataManager::table<RDAirIDData>();
};

TEST_F(SamplePackTables, EveryTableHasItsRows) {
    // Tables 8 and 33 have a row for each plane, and table 15 one for each wingman.
    const std::map<int, int> fixed{{0, 261}, {2, 33},  {8, PLANE_COUNT}, {33, PLANE_COUNT}, {10, 6},
                                   {11, 6},  {12, 6},  {13, 27},         {14, 28},          {15, WINGMAN_COUNT},
                                   {16, 35}, {18, 12}, {27, 4},          {28, 4},           {30, 16},
                                   {35, 16}};
    for (int table = 0; table < 36; ++table) {
        const int rows = TableRow::countRows(table);
        // A table without a fixed size passes with one row or more: for 0 rows the expected value
        // becomes 1 and the check fails.
        EXPECT_EQ(rows, fixed.contains(table) ? fixed.at(table) : std::max(rows, 1)) << table;
    }
}

TEST_F(SamplePackTables, HoldNoValueThatTheirReadersRefuse) {
    support::LogLines log;
    // The tables were already read once in the constructor, before the log was being watched, so
    // they are read again here.
    RunDataManager::getInstance().initDatas();
    EXPECT_THAT(log.take(), testing::IsEmpty());
}

TEST_F(SamplePackTables, EveryDrawHasOddsOf100Percent) {
    for (int wheel : {4, 5, 6, 7, 17, 19, 20}) {
        EXPECT_EQ(std::pair(TableRow::countRows(wheel), sum(wheel, 3, 0, 14)), std::pair(14, 100)) << wheel;
        for (int sector = 0; sector < 14; ++sector) {
            EXPECT_THAT(TableRow(wheel, sector).integer(4), wheel < 17 ? AllOf(Ge(2), Le(18)) : AllOf(Ge(0), Le(1)));
        }
    }
    for (int column : {3, 5, 6}) {
        EXPECT_EQ(sum(18, column, 0, 12), 100) << "hangar draws " << column;
    }
    // Table 35 holds two separate draws, its first 7 rows and its other 9.
    EXPECT_EQ(std::pair(sum(35, 3, 0, 7), sum(35, 3, 7, 16)), std::pair(100, 100));

    for (int box = 0; box < 8; ++box) {
        for (auto [slot, prizes] : {std::pair{0, 1}, {1, 4}, {2, 3}}) {
            // Box 5 is row 1 of table 28. That row names, for each slot, a row in table 24, 25 or
            // 26, which in turn names the prizes as rows of table 23. Their percentages in column
            // 2 must add up to 100 within the slot.
            const TableRow group{24 + slot, TableRow(27 + box / 4, box % 4).second(slot)};
            int percent = 0;
            for (int prize = 0; prize < prizes; ++prize) {
                percent += TableRow(23, group.second(prize)).integer(2);
            }
            EXPECT_EQ(percent, 100) << "PvP box " << box << ", slot " << slot;
        }
    }
}

TEST_F(SamplePackTables, EveryUpgradeTrackIsComplete) {
    const auto& hints = RunDataManager::table<RDAirIDData2>();
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        ASSERT_EQ(planes.getLevelCost(plane).size(), 9u);
        ASSERT_EQ(planes.getPowerCost(plane).size(), 10u);
        ASSERT_EQ(planes.getDodgeCost(plane).size(), 20u);
        // Both tables state the price of the last step, so they have to agree on it.
        EXPECT_EQ(hints.getLevelCost(plane).at(8), planes.getLevelCost(plane)[8].amount);
        EXPECT_EQ(hints.getPowerCost(plane).at(9), planes.getPowerCost(plane)[9].amount);
    }
    for (int wingman = 0; wingman < WINGMAN_COUNT; ++wingman) {
        EXPECT_EQ(RunDataManager::table<RDWingmanIDData>().getUpgradeCount(wingman).size(), 8u);
        EXPECT_EQ(RunDataManager::table<RDWingmanIDData>().getUpgradeCost(wingman).size(), 8u);
    }
    const auto& achievements = RunDataManager::table<RDAchievementData>();
    for (int type = 0; type < ACHIEVEMENT_COUNT; ++type) {
        // The text must hold exactly one %d and no other percent sign.
        EXPECT_THAT(achievements.getRewardDescribtion(type), testing::MatchesRegex("[^%]*%d[^%]*"));
        for (int level = 0; level < ACHIEVEMENT_LEVEL_COUNT; ++level) {
            // Targets must rise strictly. Level 0 is compared with level -1, so the reader has to
            // accept that index and answer with something below the first target.
            EXPECT_GT(achievements.getAchievementNumber(type, level),
                      achievements.getAchievementNumber(type, level - 1));
        }
    }
}

TEST_F(SamplePackTables, FirstWinsAlonePayForTheRecommendedPowerUpToLevel180) {
    const auto& levels = RunDataManager::table<RDNormalData>();
    int coins = 0;
    for (int level = 1; level <= 180; ++level) {
        // A shortfall of 1000 would halve the attack; twice the recommendation would make the level trivial.
        const int recommended = levels.getAttack(level);
        // Power is checked before the level's own award is spent, so it rests on earlier wins
        // alone. Leftover coins carry over, and three stars for each level count towards unlocking
        // planes.
        ASSERT_THAT(data.planeTotalPower(), AllOf(Ge(recommended - 999), Le(2 * recommended))) << "level " << level;
        coins = shop(coins + ECOManager::getInstance().getAwardCoin(level, Difficulty::NORMAL), 3 * level);
        EXPECT_GT(data.planeTotalPower(), 2350) << "the first win pays for an upgrade";
    }
}

TEST_F(SamplePackTables, AFullCollectionCanMatchTheLastLevel) {
    for (int plane : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) { // Those that cost no money.
        data.planeUnlocked.set(plane);
    }
    // Money is no limit here, but steps that cost another currency stay unbought, and plane 10
    // stays locked. The last level must be within reach even so.
    shop(std::numeric_limits<int>::max(), 0);
    EXPECT_GE(data.planeTotalPower(), RunDataManager::table<RDNormalData>().getAttack(LEVEL_COUNT));
}

TEST_F(SamplePackTables, TheHangarOffersOnlyLevelsThatWereReached) {
    // The starting coins must pay for three level 1 planes at the first price.
    EXPECT_LE(wingmen.bugGoldPrice(1) * 3, wingmen.wingmanCoin);
    for (int best = 1; best <= WingmanManager::MAX_HANGAR_LEVEL; ++best) {
        wingmen.setBestAirID(best);
        wingmen.dropGiftAirID(0, false);
        wingmen.dropGiftAirID(1, true);
        EXPECT_THAT((std::vector{wingmen.parking[0], wingmen.parking[1], wingmen.getShopCanBuyAirplaneID()}),
                    testing::Each(AllOf(Ge(1), Le(best))));
        EXPECT_THAT(wingmen.ADBuyAirID(best), AllOf(Ge(1), Le(wingmen.getShopCanBuyAirplaneID())));
        EXPECT_GT(wingmen.getSpeed(best), 0);
        // Two equal planes merge into one of the next level, so that one has to earn at least as
        // much as both together.
        EXPECT_GE(wingmen.getGlod(best), wingmen.getGlod(best - 1) * 2) << "merging must not lower the income";
        // Selling must bring less than buying costs, or trading back and forth would make coins.
        EXPECT_LT(wingmen.getSellPrice(best), wingmen.bugGoldPrice(best));
    }
}

TEST_F(SamplePackTables, EveryPackagedRaceCanBeRun) {
    PVEDataManager& pvp = PVEDataManager::getInstance();
    pvp.paraDataLocal();
    ASSERT_EQ(pvp.pool.size(), 27u);
    for (const auto& racer : pvp.pool) {
        EXPECT_THAT(racer->scores.size(), AllOf(Ge(2u), Le(61u)));
        // Scores are running totals, so they may stay level but never fall.
        EXPECT_TRUE(std::ranges::is_sorted(racer->scores));
        EXPECT_THAT(racer->proProp, testing::MatchesRegex("[01]{5}"));
    }
}

} // namespace
