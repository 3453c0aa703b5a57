/*
 * Plays the hangar through its buttons and refreshes and compares parking, coins and labels with
 * worked examples. The state lives in the WingmanManager singleton: the fixture closes the
 * pop-ups, writes a known state there, opens the hangar on it, and later reads the same fields
 * back. A parking slot holds the level of its plane, level 0 being a box, or EMPTY_SLOT. Leaving
 * and changing the scene are tested as well, because rewards still on their way must be paid
 * exactly once.
 */
#include "app/RuntimeConfigManager.h"
#include "data/GameData.h"
#include "data/WingmanManager.h"
#include "data/util/Tools.h"
#include "forms/common/Controls.h"
#include "forms/common/Navigation.h"
#include "forms/menus/hangar/HangarDraw.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Clock.h"
#include "tests/drive/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

using Slots = std::map<int, int>; ///< The level in each slot that is not empty.

/// A player who knows the hangar, on the cover.
class Hangar : public testing::Test {
protected:
    Hangar() {
        game.run("set showteach 1\n set setlanguage en\n set propteachlevel 100000000\n wait cover");
        // With the best level already reached, merges bring no unlock pop-up; tests that want one
        // lower this again before entering.
        hangar().bestAirID = WingmanManager::MAX_HANGAR_LEVEL;
    }
    void TearDown() override { game.run("expect missing 0"); }

    static WingmanManager& hangar() { return WingmanManager::getInstance(); }
    // The balance is kept as decimal text and has to be parsed before sums can be made.
    static long long coins() { return std::stoll(hangar().wingmanCoin); }

    static Slots parked() {
        Slots slots;
        for (int slot = 0; slot < WingmanManager::PARKING_SLOTS; ++slot) {
            if (hangar().parking[slot] != WingmanManager::EMPTY_SLOT)
                slots[slot] = hangar().parking[slot];
        }
        return slots;
    }
    static Slots firstSlots(int count, int level) {
        Slots slots;
        for (int slot = 0; slot < count; ++slot)
            slots[slot] = level;
        return slots;
    }

    /// Opens the hangar anew on 1000 coins and these planes, which have been flying for `secondsAway` if it is given.
    void enter(const Slots& slots, std::optional<int> secondsAway = {}) {
        // The old pop-up goes first and gets its frames, so that its closing cannot touch the
        // state written below.
        cc::UIManager::getInstance().removeAllPopUpForm();
        game.frames(3);
        hangar().wingmanCoin = "1000";
        for (int slot = 0; slot < WingmanManager::PARKING_SLOTS; ++slot) {
            hangar().parking[slot] = slots.contains(slot) ? slots.at(slot) : WingmanManager::EMPTY_SLOT;
            // A slot flies only if it holds a plane and a time was given; 0 means flying, but with
            // no time away.
            hangar().parkingIsRun[slot] = secondsAway && slots.contains(slot);
        }
        // A negative time away puts the last visit into the future, as after a clock that was set
        // back.
        hangar().onlineTime = tessel::Clock::seconds() - secondsAway.value_or(0);
        qor::openPopUp("wingman");
        game.wait("wingman");
    }
    void fire(const char* refresh) {
        qor::fireRefresh(refresh);
        game.frames(3);
    }
    void changeScene() {
        qor::RuntimeConfigManager::enterToNextScene(qor::GameState::MAIN_MENU);
        game.frames(90);
    }

    drive::Driver game;
};

TEST_F(Hangar, MergeJoinsTheFirstTwoPlanesOfTheHighestSharedLevel) {
    // The merged plane stays in the lower slot and the other slot empties. In the second row,
    // level 5 stands in slots 2, 4 and 6: slot 2 becomes 6, slot 4 empties and slot 6 waits. Level
    // 35 is the highest and cannot merge, so a pair of it gives max_zquan if no lower pair exists.
    // Two boxes do not count as a pair.
    const struct {
        Slots before;
        Slots after;
        const char* topForm;
    } cases[]{
        {{{1, 9}, {3, 7}, {9, 7}}, {{1, 9}, {3, 8}}, "wingman"},
        {{{0, 2}, {1, 2}, {2, 5}, {4, 5}, {6, 5}}, {{0, 2}, {1, 2}, {2, 6}, {6, 5}}, "wingman"},
        {{{0, 35}, {1, 35}, {2, 34}, {14, 34}}, {{0, 35}, {1, 35}, {2, 35}}, "wingman"},
        {{{0, 35}, {1, 35}, {2, 3}}, {{0, 35}, {1, 35}, {2, 3}}, "max_zquan"},
        {{{0, 35}, {1, 5}, {2, 6}}, {{0, 35}, {1, 5}, {2, 6}}, "no_two"},
        {{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}, "no_two"},
    };
    for (const auto& [before, after, topForm] : cases) {
        enter(before);
        // The merge hint must show exactly when a tap would change the parking.
        EXPECT_EQ(game.query("text wingman or46") == "(shown)", before != after);
        game.tap("wingman", "or12");
        EXPECT_EQ(parked(), after);
        EXPECT_EQ(game.query("form"), topForm);
    }
}

TEST_F(Hangar, PlanesCanTakeOffAndMergeAgainInTheMiddleOfAMerge) {
    enter(firstSlots(4, 3));
    // or10 sends a plane up and or12 merges. Four planes of level 3 become 4, 3, 3, then 4, 4,
    // then a single 5 in slot 0, with take-offs falling between the merges while their animations
    // still run.
    for (const char* button : {"or10", "or10", "or12", "or10", "or12", "or12", "or10"})
        game.tap("wingman", button);
    game.frames(60);
    EXPECT_EQ(parked(), (Slots{{0, 5}}));
    // One plane flying at a rate of 97 shows that no merged plane is still counted.
    game.run("expect text wingman tb5 1/10\n expect text wingman tb2 97 /sec\n expect text wingman or46 (hidden)");

    game.run("tap wingman or13\n wait huishou\n tap huishou or2\n wait wingman");
    game.run("expect text wingman tb5 0/10\n expect text wingman tb2 0 /sec");
    EXPECT_EQ(coins(), 1000 + 2660);
}

TEST_F(Hangar, RecyclingSellsTheLastOfTheLowestPlanesButNotPastABox) {
    // The lowest level is sold, and among equals the last slot: of the level 1 planes in slots 0
    // and 14, the one in 14 goes for 50. A box is lower than any plane, so the row with one sells
    // nothing, though a level 1 plane stands beside it.
    const struct {
        Slots before;
        Slots after;
        int refund;
    } cases[]{
        {{{0, 1}, {7, 2}, {14, 1}}, {{0, 1}, {7, 2}}, 50},
        {{{0, 2}, {14, 3}}, {{14, 3}}, 135},
        {{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, 0},
        {{}, {}, 0},
    };
    for (const auto& [before, after, refund] : cases) {
        enter(before);
        fire(qor::HangarRefresh::RECYCLE);
        EXPECT_EQ(parked(), after);
        EXPECT_EQ(coins(), 1000 + refund);
    }
}

TEST_F(Hangar, TheRecycleQuestionNamesThePriceOrWhyNothingCanBeSold) {
    // The prices match what recycling pays for the same planes: 135 for level 2 and 50 for level
    // 1.
    const struct {
        Slots parked;
        const char* price;
        const char* nothingToSell;
    } cases[]{
        {{{0, 2}, {14, 3}}, "+135 ", "(hidden)"},
        {{{3, 1}, {9, 1}}, "+50 ", "(hidden)"},
        {{{0, 0}, {1, 1}}, "(hidden)", "No plane can be sold now."},
        {{}, "(hidden)", "No plane can be sold now."},
    };
    for (const auto& [parked, price, nothingToSell] : cases) {
        enter(parked);
        game.run("tap wingman or13\n wait huishou");
        EXPECT_EQ(game.query("text huishou tb2"), price);
        EXPECT_EQ(game.query("text huishou tb3"), nothingToSell);
        // The sell button goes with the price; without a price there is nothing to confirm.
        EXPECT_EQ(game.query("text huishou or2"), price[0] == '+' ? "(shown)" : "(hidden)");
    }
    game.run("tap huishou or7\n wait wingman");
}

TEST_F(Hangar, AFullParkingOrAnEmptyPurseBuysNothing) {
    enter({});
    // At the highest best level the plane on offer costs more than the 1000 coins.
    game.run("tap wingman or20\n expect form no_money");
    // Lowered so that the plane can be paid for, which leaves the full parking as the reason for
    // the refusal. It is refused on the button and in the shop alike.
    hangar().bestAirID = 1;
    enter(firstSlots(15, 1));
    game.run("tap wingman or20\n expect form apron\n wait wingman");
    game.run("tap wingman bt2\n wait zhuanshop\n tap zshop or11\n expect form apron");
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(hangar().buyCounts[0], 0);
}

TEST_F(Hangar, NoMoreThanTenPlanesFly) {
    // Twelve planes are marked as flying, two more than allowed, so entering has to ground two.
    enter(firstSlots(12, 1), 0);
    game.run("frames 90\n expect text wingman tb5 10/10\n tap wingman or10\n expect form no10");
    EXPECT_EQ(std::ranges::count(hangar().parkingIsRun, true), 10);
}

TEST_F(Hangar, OfflineCoinsDependOnRateAndTime) {
    // A level 2 plane earns 10 a second: 121 seconds give 1210, and the offline pop-up comes only
    // past 120. Two hours pay 36000, as much as 3600 seconds at the full rate. A lone level 1
    // plane earns nothing, nor does a last visit in the future.
    const struct {
        int level;
        int secondsAway;
        int earned;
        const char* topForm;
    } cases[]{
        {2, 120, 1200, "wingman"}, {2, 121, 1210, "offline"}, {2, 7200, 36000, "offline"},
        {1, 600, 0, "wingman"},    {2, -600, 0, "wingman"},
    };
    for (const auto& [level, secondsAway, earned, topForm] : cases) {
        enter({{0, level}}, secondsAway);
        game.frames(45);
        EXPECT_EQ(game.query("form"), topForm) << secondsAway;
        game.run("back\n frames 20");
        // Reads the stored key and not the field, so the coins must have been saved on leaving.
        EXPECT_EQ(game.query("key wingmancoin"), std::to_string(1000 + earned)) << secondsAway;
    }
}

TEST_F(Hangar, LeavingAtOnceKeepsThePlanesFlyingAndPaysTheOfflineCoinsOnce) {
    enter(firstSlots(10, 1), 600);
    // Ten planes of level 1 earn 50 a second together, so 600 seconds add 30000 to the 1000. The
    // second press comes without a wait for the offline pop-up to be answered.
    game.run("back\n back\n wait cover\n expect key wingmancoin 31000");
    EXPECT_EQ(std::ranges::count(hangar().parkingIsRun, true), 10);
    game.run("open wingman\n frames 45\n expect form wingman");
    // Coming back may add about a second of flying, 50 coins, but not the offline sum again.
    EXPECT_LE(coins(), 31000 + 50);
}

TEST_F(Hangar, UnlockCoinsArePaidOnceHoweverThePopUpEnds) {
    hangar().bestAirID = 1;
    enter(firstSlots(4, 1));
    game.run("tap wingman or12\n wait zjiesuo");
    // The button is called directly and then tapped, so the claim is made twice before the pop-up
    // is gone.
    auto* claim = qor::Controls(cc::UIManager::getInstance().getTopPopUpForm()).control("or11");
    claim->getTouchEndCallback()(claim);
    game.run("tap zjiesuo or11\n wait wingman");
    EXPECT_EQ(coins(), 1000 + 630);

    // Slots 0, 2 and 3 hold levels 2, 1 and 1. The first tap makes 2 and 2, the second a 3, which
    // is a new best level.
    game.run("tap wingman or12\n tap wingman or12\n expect form zjiesuo");
    changeScene();
    // The scene changes with the claim untouched, and 1320 coins are still added to the 1630.
    game.run("expect key wingmancoin 2950");
    EXPECT_EQ(parked(), (Slots{{0, 3}}));
}

TEST_F(Hangar, ASpeedUpNeverShowsMoreThanHalfAnHour) {
    enter({});
    fire(qor::HangarRefresh::SPEED_UP);
    hangar().adSpeedCount = 13;
    // The tap is made with the count set to 13 and must open nothing over the hangar.
    game.run("tap wingman or16\n expect form wingman\n clock +200");
    fire(qor::HangarRefresh::SPEED_UP);
    EXPECT_NEAR(hangar().timeRemaining(), 1900, 1);
    // Stops just short of 1800 seconds after the second speed-up: it still runs after 60 frames
    // and has ended after 200 more.
    game.run("clock +1797\n frames 60");
    EXPECT_TRUE(hangar().speeding);
    game.frames(200);
    EXPECT_FALSE(hangar().speeding);
    // Both speed-up refreshes count as watched videos; the tap does not.
    EXPECT_EQ(GameData::getInstance().watchADCount, 2);
}

TEST_F(Hangar, KingBoxesWaitForFreeSlots) {
    hangar().bestAirID = 6;
    // Twelve planes leave three slots free, fewer than two boxes bring.
    enter(firstSlots(12, 1));
    fire(qor::HangarRefresh::KING_BOX);
    fire(qor::HangarRefresh::KING_BOX);
    // At best level 6 the gifts are of level 3, which tells them from the level 1 planes parked
    // before.
    const auto gifts = [] { return std::ranges::count(hangar().parking, 3); };
    game.frames(90);
    EXPECT_EQ(gifts(), 3);
    // Frees the first twelve slots and leaves the three gifts in place, so the five still waiting
    // can land: 8 in all, 4 from each box.
    std::fill_n(hangar().parking.begin(), 12, WingmanManager::EMPTY_SLOT);
    game.frames(90);
    EXPECT_EQ(gifts(), 8);
}

TEST_F(Hangar, TheOddsOfADrawFollowTheDrawsMade) {
    using enum qor::DrawKind;
    // The first row weighs 22, 14 and 11 in the three columns.
    const struct {
        qor::DrawKind kind;
        int draws;
        // Rolls count from 1, so the weight of the first row is also its last roll. Single draws
        // change column at 4 and at 50 draws, draws of ten at 5.
        int lastRollOfFirstRow;
    } cases[]{{Single, 3, 22}, {Single, 4, 14}, {Single, 49, 14}, {Single, 50, 11},
              {Ten, 1, 14},    {Ten, 4, 14},    {Ten, 5, 11}};
    for (const auto& [kind, draws, lastRoll] : cases) {
        hangar().singleDrawCount = kind == Single ? draws : 0;
        hangar().tenDrawCount = kind == Ten ? draws : 0;
        EXPECT_EQ(qor::randomInt_To_RewardType(kind, lastRoll), 0) << draws;
        EXPECT_EQ(qor::randomInt_To_RewardType(kind, lastRoll + 1), 1) << draws;
    }
    // Rolls end at 100; one beyond falls into no row.
    EXPECT_EQ(qor::randomInt_To_RewardType(Single, 101), std::nullopt);
}

TEST_F(Hangar, EveryPrizeOfADrawArrivesAndNoneCountsAsAVideo) {
    using enum qor::HangarDraw::Outcome;
    hangar().bestAirID = 2;
    // A wingman at its level limit can take cards without becoming ready for an upgrade, hence
    // Plain for row 0 below.
    hangar().wingmanLevelLimit[0] = MAX_LEVEL_LIMIT;
    enter({});
    std::map<int, int> wins;
    std::map<int, qor::HangarDraw::Outcome> lastOutcome;
    qor::HangarDraw draw(qor::DrawKind::Ten);
    for (int prize = 0; prize < 80; ++prize) {
        const auto [row, outcome] = draw.drawPrize().value();
        // The count comes first in the condition, as && would skip it after a false operand. Rows
        // 1 to 8 are new on their first win; the wingman of row 0 is owned from the start.
        EXPECT_EQ(outcome == NewWingman, ++wins[row] == 1 && row >= 1 && row <= 8) << row;
        lastOutcome[row] = outcome;
    }
    // Some prizes arrive over time, so the wait grows with the more frequent of rows 9 and 10.
    game.frames(60 * std::max(wins[9], wins[10]) + 10);

    // The draws are random; unless these rows came up more than once, the sums below would prove
    // little.
    ASSERT_GT(std::min({wins[9], wins[10], wins[11]}), 1);
    EXPECT_EQ(hangar().wingmanLevelCount[0], 2 * wins[0]);
    // The first win unlocks the wingman in place of its two cards: 5 wins would leave 8 cards.
    EXPECT_EQ(hangar().wingmanLevelCount[1], 2 * (wins[1] - 1));
    EXPECT_EQ(lastOutcome[0], Plain);
    EXPECT_EQ(lastOutcome[1], UpgradeReady);
    EXPECT_EQ(hangar().adSpeedCount, wins[9]);
    EXPECT_EQ(hangar().ufoAirCount, 4 * wins[10]);
    EXPECT_EQ(coins(), 1000 + 1000 * wins[11]);
    EXPECT_EQ(GameData::getInstance().watchADCount, 0);
}

TEST_F(Hangar, APaidDrawIsGrantedWhenTheSceneEndsBeforeItsResult) {
    enter({});
    // Set after entering, which resets the balance to 1000.
    hangar().wingmanCoin = "900000";
    game.run("tap wingman bt1\n wait liaojichou\n tap liaojichou or5");
    // Leaves right after the tap, before the result could be shown.
    changeScene();
    const auto& cards = hangar().wingmanLevelCount;
    // One wingman is unlocked from the start, so more than 1 means that the draw has added cards
    // or a wingman.
    EXPECT_GT(std::accumulate(cards.begin(), cards.end(), hangar().wingmanUnlocked.count()), 1);
    EXPECT_EQ(hangar().tenDrawCount, 1);
}

} // namespace
