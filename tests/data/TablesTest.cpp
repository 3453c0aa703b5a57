/*
 * Fills the table registry with small hand-made tables and checks what the typed getters make of
 * their cells. installTables takes a map from table number to rows, and the getters are then asked
 * through Registry::table or, for some tables, through getRunData with a separate Type number. The
 * cases cover how cells are parsed, what absent or out-of-range cells read as, and which table
 * number each class belongs to.
 */
#include "tests/support/game/PlayerStateTest.h"

#include "data/tables/DailyTaskTable.h"
#include "data/tables/LotteryTable.h"
#include "data/tables/PvpLinkTable.h"
#include "data/tables/PvpStageTable.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDBosssData.h"
#include "data/tables/RDImpactData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RDPvpRewardTypeData.h"
#include "data/tables/RDPvpShopData.h"
#include "data/tables/RDWingmanIDData.h"
#include "data/tables/RDZhuanQData.h"
#include "data/tables/RunDataManager.h"

#include <gmock/gmock.h>

namespace {

using namespace qor;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Registry = RunDataManager;
using Tables = support::PlayerStateTest;

TEST_F(Tables, CellsFollowTheSharedConventions) {
    installTables({
        {0, {{"head", "intro", 1, 2, 3, "3/5/", "", "x/7", 8, 9}}},
        {2, {{"Boss", std::pair{4, 5}, 6, 7, "1", "2", "3", 2, 99, std::pair{-1, 8}}}},
        {9, {{"0.5", "1e1", "x", "", "-2.25", "1/2"}, {"", "", "", "", "", ""}}},
        {25, {{std::pair{23, 1}, std::pair{23, 2}, 77}}},
    });
    const auto& levels = Registry::table<RDNormalData>();
    EXPECT_EQ(std::tuple(levels.getIntr(0), levels.getAttack(0), levels.getMapID(0), levels.getOpenHellStars(0)),
              std::tuple("intro", 1, 3, 9));
    // A slash list keeps its empty pieces as 0, so "3/5/" has three entries and an empty cell has
    // one. A piece that is no number, like the x in "x/7", also reads as 0 and the later ones keep
    // their places.
    EXPECT_THAT(levels.getNormalWaveID(0), ElementsAre(3, 5, 0));
    EXPECT_THAT(levels.getHardWaveID(0), ElementsAre(0));
    EXPECT_THAT(levels.getHellWaveID(0), ElementsAre(0, 7));

    const auto& bosses = Registry::table<RDBosssData>();
    EXPECT_EQ(bosses.getRewardImage(0), (cc::AnimationID{4, 5, 0, true}));
    EXPECT_EQ(bosses.getClsoeBoss(0), (cc::AnimationID{-1, -1})) << "not a pair";

    // Text cells are parsed as decimals, so "1e1" gives 10, and text without a number gives 0.
    const Imapct* ram = Registry::table<RDImpactData>().getImapctByIndex(0);
    EXPECT_EQ(std::tuple(ram->jumpSeconds, ram->returnSeconds, ram->repeatSeconds, ram->jumpHeight),
              std::tuple(0.5f, 10.f, 0.f, -2.25f));
    EXPECT_THAT(ram->pauses, ElementsAre(1, 2));
    // Here an empty cell means no entries at all, unlike the wave lists above, which give a single
    // 0.
    EXPECT_THAT(Registry::table<RDImpactData>().getImapctByIndex(1)->pauses, ElementsAre());
    // Each entry is the second half of a pair. The 77 is no pair and the fourth column is absent,
    // so both read as 0.
    EXPECT_THAT(Registry::table<RDPvpProp2ndData>().getImapctByIndex(0)->rows, ElementsAre(1, 2, 0, 0));
}

TEST_F(Tables, MissingRowsAndTablesGiveDefaults) {
    // This reference is taken before the tables are installed and used again afterwards, so
    // filling the registry must not replace the table object.
    const auto& hangar = Registry::table<RDZhuanQData>();
    EXPECT_THAT(hangar.getAllName(), ElementsAre()) << "before the registry is filled";
    installTables({{16, {{"One"}, {"Two"}}}, {30, {{std::pair{1, 2}, 75}}}});
    // Table 16 has rows 0 and 1, which makes 2 the first row past its end. The level table is not
    // installed at all and has to answer the same way.
    for (int row : {-1, 2, 999}) {
        EXPECT_EQ(std::tuple(hangar.getName(row), hangar.getSpeed(row), hangar.getImg(row).fileID),
                  std::tuple("", 0, -1));
        EXPECT_THAT(Registry::table<RDNormalData>().getNormalWaveID(row), ElementsAre());
        EXPECT_EQ(Registry::table<RDPvpShopData>().getDataByIndex(row), nullptr);
    }
    EXPECT_THAT(hangar.getAllName(), ElementsAre("One", "Two"));
    // Both rows stop after the name, yet the list still has one entry for each row.
    EXPECT_THAT(hangar.getAllIncome(), ElementsAre(0, 0));
}

TEST_F(Tables, CostListsPairEachAmountWithItsStepsCurrency) {
    // Backslashes part the steps and slashes part the amounts within a step; the list before it
    // names one currency for each step.
    installTables({{8, {{0, "", 0, 0, 0, "0/0/1", "100\\200\\5", "2/1", "1/2\\3", "1", "4\\5"}}}});
    const auto& planes = Registry::table<RDAirIDData>();
    using enum Currency;
    EXPECT_THAT(planes.getLevelCost(0),
                ElementsAre(UpgradeCost{Coins, 100}, UpgradeCost{Coins, 200}, UpgradeCost{Jewels, 5}));
    // "1/2\3" with currencies "2/1" has two steps: 1 and 2 are paid in currency 2, Debris, and 3
    // in currency 1, Jewels.
    EXPECT_THAT(planes.getPowerCost(0),
                ElementsAre(UpgradeCost{Debris, 1}, UpgradeCost{Debris, 2}, UpgradeCost{Jewels, 3}));
    // The second step, 5, has no currency to go with it and is dropped.
    EXPECT_THAT(planes.getDodgeCost(0), ElementsAre(UpgradeCost{Jewels, 4}));
}

// A minus sign would turn a price into a gift, and odds past 100 percent would crowd out the other sectors. Kinds that
// are unknown stay what they are, for those who read them to refuse.
TEST_F(Tables, ValuesOutsideTheirUseReadAsTheirMissValueWithOneLineForEachCell) {
    // Rewards outside give nothing; prices, costs and goals outside are out of reach, never free.
    constexpr int LEAST = std::numeric_limits<int>::min();
    constexpr int TOP = MOST_AMOUNT;
    installTables({
        {15, {{0, "Wing", -5, "2/-1/3/-2147483648", "-2147483648/10"}}},
        {4, {{std::pair{1, 2}, -100, "", 101, 99}}},
        {10, {{-1, "", DAILY_TASK_TYPE_COUNT, std::pair{1, 2}}, {7, "", 3, std::pair{1, 2}}}},
        {8, {{0, "", -1, 4, LEAST, "0/7", "-5\\100", "", "", "", ""}}},
        {30, {{std::pair{1, 2}, LEAST}, {std::pair{1, 2}, TOP + 1}}},
    });
    const auto& wingmen = Registry::table<RDWingmanIDData>();
    EXPECT_EQ(wingmen.getUnlockCost(0), TOP);
    // Bad entries are replaced one by one, so the good ones keep their positions in the list.
    EXPECT_THAT(wingmen.getUpgradeCount(0), ElementsAre(2, TOP, 3, TOP));
    EXPECT_THAT(wingmen.getUpgradeCost(0), ElementsAre(TOP, 10));
    const auto& wheel = Registry::table<RDLotteryData>();
    EXPECT_EQ(std::tuple(wheel.getRewardNumber(0), wheel.getRewardProbability(0), wheel.getRewardType(0)),
              std::tuple(0, 0, 99));
    const auto& tasks = Registry::table<RDDailyTaskData_1>();
    EXPECT_EQ(std::tuple(tasks.getRewardNumber(0), tasks.getRewardType(0)), std::tuple(TOP, DAILY_TASK_TYPE_COUNT));
    EXPECT_EQ(std::tuple(tasks.getRewardNumber(1), tasks.getRewardType(1)), std::tuple(7, 3));
    const auto& planes = Registry::table<RDAirIDData>();
    EXPECT_EQ(std::tuple(planes.getUnlockStars(0), planes.getCostType(0), planes.getCostNum(0)),
              std::tuple(TOP, 4, TOP));
    // Currency 7 passes through the cast unchanged, while the -5 beside it becomes the highest
    // amount.
    EXPECT_THAT(planes.getLevelCost(0),
                ElementsAre(UpgradeCost{Currency::Coins, TOP}, UpgradeCost{static_cast<Currency>(7), 100}));
    const auto& shop = Registry::table<RDPvpShopData>();
    EXPECT_EQ(std::tuple(shop.getDataByIndex(0)->price, shop.getDataByIndex(1)->price), std::tuple(TOP, TOP));

    // Two lines come from table 4, three from table 8, one from table 10, three from table 15 and
    // two from table 30. The list "2/-1/3/-2147483648" counts once despite its two bad entries.
    // Table 4 comes first although table 15 was read first, so the lines do not follow the order
    // of the reads.
    ASSERT_EQ(logLines.size(), 11u);
    EXPECT_THAT(logLines[0], HasSubstr("Table 4, row 0, column 1: -100 is outside 0 to 100000000, and reads as 0"));
    EXPECT_THAT(logLines[1], HasSubstr("Table 4, row 0, column 3: 101 is outside 0 to 100"));
    EXPECT_THAT(logLines,
                Contains(HasSubstr("Table 30, row 1, column 1: 100000001 is outside 0 to 100000000, and reads as "
                                   "100000000")));
}

// The braces evaluate the pack from left to right, so the numbers come out in the order of the
// template arguments.
template <class... Wheels>
std::vector<int> firstNumbers() {
    return {Registry::table<Wheels>().getRewardNumber(0)...};
}

// The type has to be the one that belongs to Table: getRunData gives null for a mismatch, and the
// result is used at once.
template <class Table>
int firstLink(Registry::Type type) {
    return Registry::getInstance().getRunData<Table>(type)->getImapctByIndex(0)->rows[0];
}

TEST_F(Tables, TablesOfOneShapeEachReadTheirOwnType) {
    support::Tables tables;
    for (int type = 0; type < 36; ++type) {
        // Every table carries its own number in both columns, so a class that reads from the wrong
        // table shows which one it took.
        tables[type] = {{std::pair{0, type}, type}};
    }
    for (int type : {22, 29, 31}) {
        // These three are read as slash lists of text from column 0, so their number is stored as
        // text instead of in a pair.
        tables[type] = {{std::to_string(type)}};
    }
    installTables(tables);
    // The extra parentheses keep the commas between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THAT((firstNumbers<RDLotteryData, RDLotteryData_2, RDLotteryData_3, RDLotteryData_4, RDLotteryData_5,
                              RDLotteryData_6, RDLotteryData_7>()),
                ElementsAre(4, 5, 6, 7, 17, 19, 20));
    EXPECT_THAT(Registry::table<RDPvpData>().getNormalWaveID(0), ElementsAre(22));
    EXPECT_THAT(Registry::table<RDPvp1Data>().getNormalWaveID(0), ElementsAre(29));
    EXPECT_THAT(Registry::table<RDPvp11Data>().getNormalWaveID(0), ElementsAre(31));

    using Type = Registry::Type;
    const Registry& registry = Registry::getInstance();
    // Type numbers differ from table numbers: Type 1 reads table 27, while Type 3 reads table 24.
    EXPECT_THAT((std::vector{firstLink<RDPvpBoxUpData>(Type{1}), firstLink<RDPvpBoxDownData>(Type{2}),
                             firstLink<RDPvpProp1stData>(Type{3}), firstLink<RDPvpProp2ndData>(Type{4}),
                             firstLink<RDPvpProp3thData>(Type{5})}),
                ElementsAre(27, 28, 24, 25, 26));
    EXPECT_EQ(registry.getRunData<RDPvpRewardTypeData>(Type{6})->getImapctByIndex(0)->amount, 23);
    EXPECT_EQ(registry.getRunData<RDPvpShopData>(Type{7})->getDataByIndex(0)->price, 30);
    EXPECT_NE(registry.getRunData<RDImpactData>(Type{0}), nullptr);
    // Type 0 exists but belongs to RDImpactData, so asking for it as the shop gives null instead
    // of a wrongly cast table.
    EXPECT_EQ(registry.getRunData<RDPvpShopData>(Type{0}), nullptr);
    EXPECT_EQ(registry.getRunData<RDPvpShopData>(Type{8}), nullptr);
}

} // namespace
