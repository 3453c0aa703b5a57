/*
 * Checks that wheels, calendar, tasks, boxes and event forms pay exactly what they show, and pay
 * it once. A test sets the stored state, opens a form from the cover, and compares the pictures
 * and labels on the screen with the difference in holdings around a tap. Double taps call the
 * button twice before the next frame, so a second payment would appear in that difference. The
 * last part covers the Christmas event: its bells, its mode, its progress bar and the drawing of
 * its stock.
 */
#include "battle/flow/DungeonManager.h"
#include "data/SignInManager.h"
#include "data/tables/LotteryTable.h"
#include "data/tables/RDSignData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Navigation.h"
#include "forms/shop/events/ChristmasStock.h"
#include "forms/shop/rewards/BoxOdds.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Random.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tests/drive/Screen.h"
#include "tests/forms/shop/ShopForms.h"

#include <set>

namespace {

using namespace qor;

class RewardForms : public ShopForms {
protected:
    /// The animation that the game put into a holder.
    static cc::AnimationID pictureIn(cc::UIBase* holder) {
        // The picture is the holder's last child. The cast to a reference throws if that child is
        // not an animation player.
        const auto* player = dynamic_cast<cc::AniPlayer&>(*holder->getChildren().back()).getPlayer();
        return {player->getAnimationFileID(), player->getActionID()};
    }

    /// Checks a wheel that has just stopped against the table that it should have been dealt from.
    void expectPaidSlotUnderPointer(const std::string& wheel, const LotteryTable& table, const Holdings& gains) {
        const tessel::Vec2 pointer = drive::middleOf(*drive::findShownControl(wheel, "or24"));
        // The map sorts the 14 slots by their distance from the pointer, so its first entry is the
        // slot on which the wheel stopped.
        std::map<float, std::string> slotByDistance;
        for (int slot = 1; slot <= 14; ++slot) {
            const std::string number = "#" + std::to_string(slot);
            slotByDistance[glm::distance(
                pointer, drive::middleOf(*drive::findShownControl("item_lucky", "or2" + number)))] = number;
        }
        const std::string top = slotByDistance.begin()->second;
        // Being nearest is not enough: the slot has to stand within 10 units of the pointer
        // sideways, so a stop between two slots fails.
        EXPECT_NEAR(drive::middleOf(*drive::findShownControl("item_lucky", "or2" + top)).x, pointer.x, 10);

        const auto [type, count] = data().boughtItem;
        int row = 0;
        // Looks for the table row with the type and count that were paid. Reaching 14 means that
        // the table has no such row, as when the wheel was dealt from the wrong table.
        while (row < 14 && (table.getRewardType(row) != type || table.getRewardNumber(row) != count))
            ++row;
        ASSERT_LT(row, 14);
        EXPECT_EQ(pictureIn(drive::findShownControl("item_lucky", "or1" + top)), table.getRewardImage(row));
        EXPECT_EQ(game.query("text item_lucky tb1" + top), "x" + std::to_string(count));
        // Types outside this list are ships, numbered one above their plane: type 4 is ship3.
        const std::map<int, std::string> names{{0, "coins"},   {1, "jewels"}, {14, "fire"}, {15, "max"},
                                               {16, "shield"}, {17, "bomb"},  {18, "life"}};
        EXPECT_EQ(gains,
                  (Holdings{{names.contains(type) ? names.at(type) : "ship" + std::to_string(type - 1), count}}));
    }
};

TEST_F(RewardForms, TheMainWheelStopsOnTheSlotThatItPays) {
    // The levels stand on both sides of each change of table: 19 and 20, 39 and 40, 100 and 101.
    const std::pair<int, const LotteryTable*> tableOfLevel[]{
        {19, &RunDataManager::table<RDLotteryData_4>()},  {20, &RunDataManager::table<RDLotteryData_3>()},
        {39, &RunDataManager::table<RDLotteryData_3>()},  {40, &RunDataManager::table<RDLotteryData_2>()},
        {100, &RunDataManager::table<RDLotteryData_2>()}, {101, &RunDataManager::table<RDLotteryData>()},
    };
    for (const auto& [level, table] : tableOfLevel) {
        data().setTopLevel(level);
        open("luckybox");
        for (int spin = 0; spin < 4; ++spin) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", spin " << spin);
            // The coins are enough for two spins, so a double tap that started a second one would
            // cost 5000 instead of 2500.
            ECOManager::getInstance().plusCoin(5000);
            EXPECT_EQ(gainsOfDoubleTap("luckybox", "or7"), (Holdings{{"coins", -2500}}));
            // The price is booked with the tap and the prize at the end of the spin, so the two
            // are measured one after the other.
            expectPaidSlotUnderPointer("luckybox", *table, gainsOf([&] { game.wait("getitem", 340); }));
            game.run("tap getitem bt1\n wait luckybox");
        }
        game.run("back\n wait cover");
    }
}

TEST_F(RewardForms, TheWinWheelStopsOnTheSlotThatItPays) {
    const std::pair<int, const LotteryTable*> tableOfLevel[]{
        {15, &RunDataManager::table<RDLotteryData_5>()},
        {16, &RunDataManager::table<RDLotteryData_6>()},
        {70, &RunDataManager::table<RDLotteryData_6>()},
        {71, &RunDataManager::table<RDLotteryData_7>()},
    };
    data().setFirstShowWinL();
    for (const auto& [level, table] : tableOfLevel) {
        DungeonManager::getInstance().curLevel = level;
        open("luckybox1");
        for (const char* button : {"or4", "or6"}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", " << button);
            game.tap("luckybox1", button);
            // The tap lies before the measured time, so what it changes at once is not part of the
            // gains.
            expectPaidSlotUnderPointer("luckybox1", *table, gainsOf([&] { game.wait("getitem"); }));
            game.run("tap getitem bt1\n wait luckybox1");
        }
        closePopUp("luckybox1");
        game.wait("cover");
    }
}

TEST_F(RewardForms, AVideoThatEndsDuringASpinGetsASpinOfItsOwn) {
    ECOManager::getInstance().plusCoin(2500);
    open("luckybox");
    // The delay keeps the video open past the 90 frames, so its reward arrives while the paid spin
    // is under way. It must wait and then spin by itself, which gives two receipts and a count of
    // 2.
    game.run("host delay 2\n tap luckybox or6\n frames 90\n tap luckybox or7");
    game.run("wait getitem\n tap getitem bt1\n frames 10\n wait getitem\n tap getitem bt1\n wait luckybox");
    EXPECT_EQ(data().mainLotteryCount, 2);
}

TEST_F(RewardForms, EachDayOfTheCalendarPaysOnceWhatItShows) {
    const char* const goodsOfDay[]{
        "coins",  "ship3", "fire",  "coins", "jewels", "ship4", "shield", "bomb",   "coins", "max",
        "jewels", "life",  "ship5", "coins", "fire",   "ship6", "jewels", "shield", "coins", "bomb",
        "ship7",  "life",  "coins", "max",   "jewels", "ship8", "coins",  "ship9",
    };
    // Opens the calendar on a new day in each round, so the days have to be claimed in order; the
    // state of the earlier days stays.
    for (int day = 0; day < SignInManager::CYCLE_DAYS; ++day) {
        SCOPED_TRACE(day + 1);
        SignInManager::getInstance().initToday();
        open("signin");
        const cc::UIBase* cell = drive::findShownControl("signin", "or" + std::to_string(day + 2));
        // The cell of the current day has to be at about the height of or36, wherever in the
        // calendar it stands.
        EXPECT_NEAR(drive::middleOf(*cell).y, drive::middleOf(*drive::findShownControl("signin", "or36")).y, 200);

        const Holdings gains = gainsOfDoubleTap("signin", "or30");
        // The label starts with a sign before the number, which is cut off for the conversion.
        const int shown = std::stoi(game.query("text getitem_1 tb2").substr(1));
        EXPECT_EQ(gains, (Holdings{{goodsOfDay[day], shown}}));
        game.wait("getitem_1");
        // Closing the receipt must not pay a second time.
        EXPECT_EQ(gainsOfTap("getitem_1", "bt1"), Holdings{});
    }
}

TEST_F(RewardForms, ADoubleTapClaimsOnce) {
    data().setPlayNormalCount(50);
    for (int death = 0; death < 5; ++death)
        data().setAccHeroDieCount();
    open("taskmenu");
    EXPECT_EQ(gainsOfDoubleTap("dailytask", "bt1"), (Holdings{{"coins", 500}}));
    EXPECT_EQ(gainsOfDoubleTap("dailytask", "or8"), (Holdings{{"coins", 500}}));
    // Both claims above ended in a window of this name, so it is closed twice.
    closePopUp("getrichang");
    closePopUp("getrichang");
    game.run("wait taskmenu\n tap taskmenu bt2\n frames 70");
    EXPECT_EQ(game.query("text qusetlist tb1#16"), "Get shot down 5 times");
    EXPECT_EQ(gainsOfDoubleTap("qusetlist", "or3"), (Holdings{{"jewels", 1}}));
    // The claim moves the task on to its next goal of 20, and the five deaths count towards it.
    EXPECT_EQ(game.query("text qusetlist tb2#16"), "5/20");
}

TEST_F(RewardForms, BoxesPayWhatTheyShow) {
    // The index is the action number of the picture, so the order of the entries matters: 11 is
    // debris, 12 coins and 13 jewels.
    const std::pair<const char*, int> goodsOfPicture[]{
        {"fire", 1},  {"max", 1},   {"life", 1},  {"bomb", 1},  {"shield", 1}, {"ship3", 1},    {"ship4", 1},
        {"ship5", 1}, {"ship6", 1}, {"ship7", 1}, {"ship8", 1}, {"debris", 1}, {"coins", 5000}, {"jewels", 5},
    };
    const struct {
        const char* form;
        const char* button;
        std::vector<const char*> holders;
    } normal{"box1", "or6", {"or2", "or3", "or4"}}, epic{"box2", "or9", {"or2", "or3", "or4", "or6", "or7"}};
    open("box");
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        const bool isEpic = round % 2;
        const auto& box = isEpic ? epic : normal;
        // With 30 debris the last prize can no longer be debris. It is then coins in a normal box
        // and jewels in an epic one. The first 20 rounds stay at 29, where both outcomes are
        // possible.
        const bool enoughDebris = round >= 20;
        data().setTitanDebrisCount((enoughDebris ? 30 : 29) - data().titanDebrisCount);
        grant(isEpic ? Goods::epicBoxes(1) : Goods::normalBoxes(1));
        game.frames(2);
        EXPECT_EQ(gainsOfDoubleTap("box", box.button), (Holdings{{isEpic ? "epics" : "boxes", -1}}));
        game.wait(box.form);

        Holdings shown;
        int last = 0;
        for (const char* holder : box.holders) {
            last = pictureIn(drive::findShownControl(box.form, holder)).actionID;
            // Two holders may show the same goods, so the amounts are added up before they are
            // compared with the gains.
            shown[goodsOfPicture[last].first] += goodsOfPicture[last].second;
        }
        // The box of round 0 has to pay coins as well, although there are just 29 debris.
        if (enoughDebris || round == 0) {
            EXPECT_EQ(last, isEpic ? BoxPrize::JEWELS : BoxPrize::COINS);
        }
        EXPECT_EQ(gainsOfDoubleTap(box.form, "or5"), shown);
        closePopUp(box.form);
        game.wait("box");
    }
}

TEST_F(RewardForms, ABoxOpeningClosesWhenAPressFollowsItsClaimInTheSameFrame) {
    grant(Goods::normalBoxes(1));
    open("box");
    game.run("tap box or6\n wait box1");
    const tessel::Vec2 claim = drive::middleOf(*drive::findShownControl("box1", "or5"));
    auto& view = *tessel::Director::instance().getView();
    // Press, release and a new press on the same spot arrive without a frame between them. The
    // finger is then lifted elsewhere, and this unfinished press must not keep the box from
    // closing.
    view.handleTouchBegin(0, claim);
    view.handleTouchEnd(0, claim);
    view.handleTouchBegin(0, claim);
    game.frames(2);
    view.handleTouchEnd(0, {10, 10});
    game.wait("box");
}

TEST_F(RewardForms, TheLegendPackOfTheBoxScreenGetsAWindowOfItsOwn) {
    data().setTitanDebrisCount(25);
    // The offer is marked as running before the pack is shown. Closing the pack must still leave a
    // time above zero in keylegendptime.
    data().legendTimeRun = true;
    game.run("open box\n wait 2999bao\n tap 2999bao or3\n wait box\n expect key keylegendptime >0");
}

// A roll equal to the weight still belongs to the first prize. With five kinds, rolls 0 to 20 give
// the first, which is 21 of 100, while the last gets the 19 rolls from 81 to 99.
TEST(BoxOdds, TheFirstPrizeTakesOneRollMoreThanItsWeight) {
    for (auto [roll, prize] : {std::pair{0, 5}, {20, 5}, {21, 6}, {40, 6}, {81, 9}, {99, 9}})
        EXPECT_EQ(BoxOdds::fiveKindsFrom(5).prizeOf(roll), prize) << roll;
    for (auto [roll, prize] : {std::pair{0, 11}, {20, 11}, {21, 12}, {99, 12}})
        EXPECT_EQ(BoxOdds::debrisOrCoins().prizeOf(roll), prize) << roll;
    for (auto [roll, prize] : {std::pair{0, 11}, {40, 11}, {41, 13}, {99, 13}})
        EXPECT_EQ(BoxOdds::debrisOrJewels().prizeOf(roll), prize) << roll;
}

// The four requests are made in one go. The same window comes up twice with 2 and 3, so each
// request has to keep its own count until its turn.
TEST_F(RewardForms, WhatArrivesTogetherIsShownOneAtATimeInTheOrderAsked) {
    showReceipt("buyR");
    showGrantedItem(DEBRIS_ITEM, 2);
    showBoughtItem(CANBUY_JEWEL, 7);
    showGrantedItem(DEBRIS_ITEM, 3);
    game.run("wait buyR");
    for (const auto& [form, count] : {std::pair{"getrichang", "2"}, {"getitem", "7"}, {"getrichang", "3"}}) {
        // The button is tapped on whatever form is on top, and the next one must follow by itself.
        game.run("tap " + game.query("form") + " bt1\n wait " + form);
        EXPECT_EQ(game.query("text " + std::string(form) + " tb2"), count) << form;
        EXPECT_EQ(cc::UIManager::getInstance().getPopUpForms().size(), 1) << form;
    }
    game.run("tap getrichang bt1\n wait cover");
}

// The pictures are listed by kind. Kind 4 has none, so no picture is shown and the amount reads 0
// although 7 is stored.
TEST_F(RewardForms, TheBossRewardShowsThePictureOfItsKindOnly) {
    const char* const pictures[]{"or6", "or8", "or5", "or7"};
    for (int kind = 0; kind <= 4; ++kind) {
        data().bossRewardKind = kind;
        data().bossRewardNum = 7;
        open("boss_gold");
        for (int picture = 0; picture < 4; ++picture)
            EXPECT_EQ(drive::findShownControl("boss_gold", pictures[picture]) != nullptr, picture == kind);
        EXPECT_EQ(game.query("text boss_gold tb2"), kind < 4 ? "7" : "0");
        game.run("tap boss_gold bt1\n wait cover");
    }
}

TEST_F(RewardForms, AChristmasBattleBooksItsBellsOnceAndLeadsBackToTheEvent) {
    data().battleBellCount = 37;
    data().setFirstHasShowToday(true);
    game.run("open sdj_js\n wait loading3\n wait sdj_js\n expect text sdj_js tb2 37");
    // Booking empties the battle's count, so leaving the form later cannot add the bells again:
    // the total stays 37 and does not become 74.
    EXPECT_EQ(data().battleBellCount, 0);
    game.run("frames 60\n tap sdj_js or4\n wait sdj\n expect key keytotalbellcount 37\n expect key keycurbellcount 37");
}

// The rates are taken by value because the lookup adds a 0 for a row that has none. The set
// swallows repeated rows, so a smaller size than that of the stock reveals a duplicate.
std::set<int> drawStock(std::map<int, int> rates, bool firstEver) {
    const auto stock = drawChristmasStock([&](int row) { return StockRow{row, rates[row]}; }, firstEver);
    const std::set<int> rows(stock.begin(), stock.end());
    EXPECT_EQ(rows.size(), stock.size());
    return rows;
}

TEST_F(RewardForms, EitherWayOutOfTheChristmasEventEndsItsMode) {
    for (const char* wayOut : {"back", "tap sdj bt8"}) {
        open("sdj");
        // Coming back from gamein leaves the event's mode on, so it is up to the way out of sdj to
        // reset it.
        game.run("tap sdj bt1\n wait gamein\n tap gamein bt1\n wait sdj");
        EXPECT_EQ(data().gameMode, BattleMode::Activity);
        game.run(wayOut);
        game.wait("cover");
        EXPECT_EQ(data().gameMode, BattleMode::Normal) << wayOut;
    }
}

// For example, 3000 bells have passed three of the five milestones and show 60. Taking the first
// chest changes nothing, so 100 bells show 20 in both cases.
TEST_F(RewardForms, TheChristmasBarFillsAFifthForEachMilestoneReachedTakenOrNot) {
    // The chests stand at 100, 1000, 2000, 4000 and 8000 bells; the bar stays put between two of them.
    const struct {
        int bells;
        bool firstTaken;
        const char* percent;
    } cases[]{{0, false, "0"},    {79, false, "0"},    {99, false, "0"},     {100, false, "20"},
              {100, true, "20"},  {102, false, "20"},  {999, true, "20"},    {1000, false, "40"},
              {3000, true, "60"}, {7999, false, "80"}, {8000, false, "100"}, {9000, true, "100"}};
    for (const auto& [bells, firstTaken, percent] : cases) {
        data().totalBellCount = bells;
        // The taken chests outlast a closed form, so they are cleared before the next case.
        data().christmasRewardsTaken.reset();
        if (firstTaken)
            data().christmasRewardsTaken.set(0);
        open("sdj");
        EXPECT_EQ(game.query("percent sdj or5"), percent) << bells << (firstTaken ? " taken" : "");
        qor::closePopUp("sdj");
        game.frames(2);
    }
}

// A stock holds at most five rows here. Row 6 is added for the first stock ever, and row 5 stays
// out even at a rate of 100. A row at 100 that comes first takes all rolls, so row 1 is not
// reached behind row 0. With too few rows the drawing has to end with a shorter stock instead of
// repeating goods.
TEST(ChristmasStock, HoldsDifferentGoodsAndEndsWhenTheRatesLeaveNone) {
    const struct {
        std::map<int, int> rates;
        bool firstEver;
        std::set<int> stock;
    } cases[]{
        {{{0, 96}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, false, {0, 1, 2, 3, 4}},
        {{{5, 100}, {7, 97}, {8, 1}, {14, 1}, {15, 1}}, true, {6, 7, 8, 14, 15}},
        {{{1, 50}, {3, 50}}, false, {1, 3}},
        {{{0, 100}, {1, 50}}, true, {0, 6}},
        {{{5, 100}, {9, 100}}, false, {9}},
        {{}, false, {}},
    };
    // A fixed seed gives the same rolls in each run.
    tessel::Random::seed48(1);
    for (const auto& [rates, firstEver, stock] : cases)
        EXPECT_EQ(drawStock(rates, firstEver), stock);
}

} // namespace
