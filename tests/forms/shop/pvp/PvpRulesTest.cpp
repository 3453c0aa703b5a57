/*
 * Checks the rules behind the race forms without opening a form: the yield of the mine, the stars
 * lost, the factors of a score and the stock of the shop. Most cases are tables of inputs with
 * expected results. The tests with the PvpRules fixture work on the player's state, which carries
 * over from one case to the next within a test, so the loops set what they need before each call.
 */
#include "forms/shop/pvp/PvpLadder.h"
#include "forms/shop/pvp/PvpMine.h"
#include "forms/shop/pvp/PvpShopStock.h"
#include "forms/shop/pvp/RaceFactors.h"
#include "tests/forms/shop/Holdings.h"
#include "tests/support/game/PlayerStateTest.h"

#include <climits>
#include <set>

namespace {

using namespace qor;
using PvpRules = support::PlayerStateTest;

// Level 3 yields 3 for each whole 8 seconds: 100 seconds hold 12 yields, which is 36, and 3400
// seconds reach the capacity of 1275. Negative times and levels below 1 give 0, and a huge level
// stops at INT_MAX instead of overflowing.
TEST(PvpMine, FillsByWholeYieldsUpToItsCapacity) {
    const struct {
        int level, seconds, amount;
    } cases[]{{3, 7, 0},    {3, 100, 36}, {3, 3399, 1272}, {3, 3400, 1275},        {3, INT_MAX, 1275},
              {3, -900, 0}, {0, 900, 0},  {-2, 900, 0},    {INT_MAX, 900, INT_MAX}};
    for (const auto& [level, seconds, amount] : cases)
        EXPECT_EQ(PvpMine::amountAfter(level, seconds), amount) << level << " " << seconds;
    // A stage covers three upgrades, rounded up, and ends at 5: 4 upgrades give stage 2, 13 give
    // stage 5, and 16 stay there.
    for (auto [upgrades, stage] : {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 2}, {12, 4}, {13, 5}, {16, 5}, {40, 5}})
        EXPECT_EQ(PvpMine::stage(upgrades), stage) << upgrades;
}

// With 1 or 5 stars a loss costs nothing, while 9 stars drop to 8 and so fall back a tier.
TEST_F(PvpRules, ALossCostsAStarExceptAtTheFootOfTheFirstTwoTiers) {
    for (auto [before, after] : {std::pair{0, 0}, {1, 1}, {2, 1}, {5, 5}, {6, 5}, {9, 8}, {23, 22}}) {
        for (bool abandoned : {false, true}) {
            pvp.plusPvpStar(before - pvp.pvpStar);
            pvp.setPvpExit(true);
            pvp.setPvp3Win(2 - pvp.winStreak);
            // Fourth place is a loss and ends the winning streak of 2, whereas an abandoned race
            // costs the same star but keeps the streak.
            abandoned ? PvpLadder::bookAbandonedRace() : PvpLadder::bookResult(4);
            EXPECT_EQ(std::tuple(pvp.pvpStar, pvp.pvpExit, pvp.winStreak), std::tuple(after, false, abandoned ? 2 : 0))
                << before;
        }
    }
    // Seven star counts, each lost in both ways, make 14 races.
    EXPECT_EQ(std::pair(pvp.winCount, pvp.totalCount), std::pair(0, 14));
}

// The factor is 1.5 less 0.1 for each opponent with a sample count below the own 50. An equal
// count does not lower it, so 55 and 50 leave 1.5, while 58 and 41 give 1.4.
TEST_F(PvpRules, AFinishIsWorthMoreTheFewerFinishedBefore) {
    const struct {
        bool finished;
        std::vector<int> others;
        float factor;
    } cases[]{
        {true, {}, 1.5f}, {true, {55, 50}, 1.5f}, {true, {58, 41}, 1.4f}, {true, {1, 2, 3, 4, 5}, 1}, {false, {}, 1}};
    for (const auto& [finished, others, factor] : cases) {
        pvp.raceRunning = finished;
        pvp.deathSamples = others;
        EXPECT_EQ(RaceFactors::ofOwnRace(50).finish, factor);
    }

    // The last case left the race unfinished, so the finish factor is 1 here. Two hits give 1.3,
    // and 1000 x 1.3 x 3 is 3900.
    pvp.hitCount = 2;
    RaceFactors factors = RaceFactors::ofOwnRace(50);
    factors.power = 3;
    EXPECT_EQ(std::tuple(factors.afterHits(1000), factors.afterFinish(1000), factors.finalScore(1000)),
              std::tuple(1300, 1300, 3900));
}

// The last score divided by the one before it is the product of all factors. A power of 30000
// accounts for 2, so 3900 / 1000 leaves 1.95, which is 1.5 for the hits times 1.3 for a finish
// behind two others. Records that allow no sensible division fall back to 1 for both.
TEST_F(PvpRules, TheFactorsOfARecordAreWorkedBackFromItsScores) {
    const struct {
        UserInfo racer;
        int index;
        float hits, finish;
    } cases[]{
        {{.power = 30000, .scores = {5, 1000, 2600}}, 0, 1.3f, 1},
        {{.power = 30000, .scores = {1000, 3900}, .die = 1}, 2, 1.5f, 1.3f},
        {{.power = 30000, .scores = {1000, 900}}, 0, 1, 1},
        {{.power = 0, .scores = {700}}, 0, 1, 1},
        {{.power = 0, .scores = {0, 500}}, 0, 1, 1},
        {{.power = -30000, .scores = {10, 500}}, 0, 1, 1},
        {{}, 0, 1, 1},
    };
    for (const auto& [racer, index, hits, finish] : cases) {
        const RaceFactors factors = RaceFactors::ofRecord(racer, index);
        EXPECT_EQ(std::pair(factors.hits, factors.finish), std::pair(hits, finish)) << racer.lastScore();
    }
}

TEST_F(PvpRules, TheShopDrawsDifferentGoodsOfEachKind) {
    const std::vector<std::pair<int, int>> ranges{{0, 3}, {0, 3}, {5, 12}, {5, 12}, {5, 12}, {14, 15}, {0, 1}, {2, 5}};
    std::vector<std::set<int>> seen(ranges.size());
    for (int draw = 0; draw < 200; ++draw) {
        std::istringstream text(PvpShopStock::draw().toText());
        std::vector<int> numbers;
        for (std::string number; std::getline(text, number, ',');)
            numbers.push_back(std::stoi(number));
        ASSERT_EQ(numbers.size(), ranges.size());
        // The first six slots never repeat a row. The last two draw from rows that the first slots
        // may hold as well, so they are left out.
        EXPECT_EQ(std::set(numbers.begin(), numbers.begin() + 6).size(), 6u);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            seen[i].insert(numbers[i]);
    }
    // Comparing the smallest and largest row seen checks the limits and also that both ends of a
    // range do turn up within the 200 draws.
    for (std::size_t i = 0; i < ranges.size(); ++i)
        EXPECT_EQ(std::pair(*seen[i].begin(), *seen[i].rbegin()), ranges[i]) << i;
}

TEST_F(PvpRules, EachShopRowGivesItsGoods) {
    const std::map<int, Holdings> rows{{0, {{"fire", 1}}},
                                       {1, {{"max", 1}}},
                                       {2, {{"bomb", 1}}},
                                       {3, {{"shield", 1}}},
                                       {4, {{"life", 1}}},
                                       {5, {{"parts0", 1}}},
                                       {6, {{"wingman1", 1}}},
                                       {13, {{"wingman8", 1}}},
                                       {14, {{"debris", 1}}},
                                       {15, {{"debris", 1}}},
                                       {16, {}},
                                       {-1, {}}};
    for (const auto& [row, goods] : rows) {
        // The row under test is put into the first slot; the other seven numbers just make up the
        // eight that a stock needs. An unknown row is accepted and gives nothing.
        const auto stock = PvpShopStock::fromText(std::to_string(row) + ",1,5,6,7,14,0,2");
        EXPECT_EQ(gainsOf([&] { grant(stock->goods(0)); }), goods) << row;
    }
    EXPECT_FALSE(PvpShopStock::fromText("0,1,5,6,7,14,0"));
    EXPECT_FALSE(PvpShopStock::fromText(""));
}

} // namespace
