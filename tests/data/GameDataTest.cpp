/*
 * Checks how the player's state reacts to change: counters, power, host events, timers, ads,
 * handlers and money. One fixture serves under two alias names, which only split the tests into
 * suites, and BackKey extends it with forms that listen for the back key. A test changes state
 * through data, economy, wingmen or pvp, then compares getters, the events taken from the host or
 * a count of refreshes. Events, refreshes and the back key take effect on a later frame, so
 * several tests first check that nothing has happened yet.
 */
#include "tests/support/game/PlayerStateTest.h"

#include "app/host/abManager.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/actions/Actions.h"
#include "tessel/base/Clock.h"
#include "tessel/scene/Sprite.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using tessel::Clock;
using testing::ElementsAre;

using GameDataRules = support::PlayerStateTest;
using Economy = support::PlayerStateTest;

// The rows build on each other, so their order matters. PlayNormal adds each amount to a running
// count, 3, then 3 + 2 = 5, then 5 - 1 = 4, and an amount of 0 clears it. GetStars just keeps the
// last amount given, even -1.
TEST_F(GameDataRules, DailyCountersResetOnZeroButStarsAreStored) {
    for (auto [amount, plays] : {std::pair{3, 3}, {2, 5}, {-1, 4}, {0, 0}}) {
        data.setDailyNumManager(DailyTaskType::PlayNormal, amount);
        data.setDailyNumManager(DailyTaskType::GetStars, amount);
        EXPECT_EQ(data.getDailyNumManager(DailyTaskType::PlayNormal), plays);
        EXPECT_EQ(data.getDailyNumManager(DailyTaskType::GetStars), amount);
    }
}

TEST_F(GameDataRules, PowerAddsUpUnlockedPlanesWingmenAndTier) {
    EXPECT_EQ(data.planeTotalPower(), 2350);
    data.setPowerLevel(0, 5);
    data.setDodgeLevel(1, 3);
    data.setLevelLimit(2, 4);
    data.setPowerLevel(7, 10); // Locked, as is wingman 2.
    wingmen.setWingmanLevelLimit(2, 9);
    // Plane 0 gives 5 power steps of 300, plane 1 gives 3 dodge steps of 100, and plane 2 gives
    // one level step of 750, from limit 3 to 4.
    EXPECT_EQ(data.planeTotalPower(), 2350 + 1500 + 300 + 750);

    data.setPlaneUnclock(3);
    wingmen.setWingmanUnclock(2);
    wingmen.setWingmanUnclock(9);
    pvp.plusPvpStar(9);
    EXPECT_EQ(data.planeTotalPower(), 4800 + 7250 + 1995 + 650 * 9); // 10^1.3 is 19.95.

    // Power level 5 adds 30 percent to the attack of plane 0, and fractions are cut off: 9 * 1.3 =
    // 11.7 gives 11. Plane 1 has only dodge steps, so its 77 stays as it is.
    EXPECT_EQ(data.getPowerAttack(0, 100), 130);
    EXPECT_EQ(data.getPowerAttack(0, 9), 11);
    EXPECT_EQ(data.getPowerAttack(1, 77), 77);
}

TEST_F(GameDataRules, TheRedPointNeedsAnAffordableNextStep) {
    // The level step of limit 3 costs 5 jewels; the power steps cost 100 coins, 2 debris and 0 of an unknown kind.
    installTables({{8, {{0, "", 0, 0, 0, "0/0/0/1", "0\\0\\0\\5", "0/2/7", "100\\2\\0\\0", "", ""}}}});
    // Changes pile up from one call to the next: the 99 coins and the 1 coin together pay the
    // first power step of 100. Each later line moves a track on or adds the currency that its next
    // step asks for.
    const auto pointAfter = [this](const std::function<void()>& change) {
        change();
        return data.isCanShowPoint();
    };
    EXPECT_FALSE(pointAfter([&] { economy.plusCoin(99); }));
    EXPECT_TRUE(pointAfter([&] { economy.plusCoin(1); }));
    EXPECT_FALSE(pointAfter([&] { data.setPowerLevel(0, 1); }));
    EXPECT_TRUE(pointAfter([&] { data.setTitanDebrisCount(2); }));
    EXPECT_FALSE(pointAfter([&] { data.setPowerLevel(0, 2); }));
    EXPECT_FALSE(pointAfter([&] { data.setPowerLevel(0, 3); })) << "a step without a currency";
    EXPECT_TRUE(pointAfter([&] { economy.plusJewel(5); }));
    EXPECT_FALSE(pointAfter([&] { data.setLevelLimit(0, 4); })) << "a step past the list";
}

TEST_F(GameDataRules, MilestonesReachTheHostOnALaterFrame) {
    for (int level = 1; level <= 120; ++level) {
        data.setTopLevel(level);
    }
    EXPECT_THAT(host->events, ElementsAre());
    EXPECT_THAT(takeEvents(), ElementsAre("Passlevel10", "Passlevel30", "Passlevel50", "Passlevel80", "Passlevel100"));
    EXPECT_EQ(host->lastEventData, "default,default");

    // Three planes are owned at the start, so plane 3 makes four. Unlocking it again leaves the
    // count at four and reports the same milestone twice. Counts 7, 8 and 10 have no event.
    for (int plane : {3, 3, 4, 5, 6, 7, 8, 9}) {
        data.setPlaneUnclock(plane);
    }
    EXPECT_THAT(takeEvents(), ElementsAre("Obtain4Aircraft", "Obtain4Aircraft", "Obtain5Aircraft", "Obtain6Aircraft",
                                          "Obtain9Aircraft"));

    // Each pass must leave one more plane counted as full after both level calls, or the count in
    // the event names would not climb to 9. Planes are reported before wingmen because their calls
    // come first in the pass.
    for (int index = 0; index < WINGMAN_COUNT; ++index) {
        data.setLevelLimit(index, 8);
        data.setLevelLimit(index, -1);
        wingmen.setWingmanUnclock(index);
    }
    EXPECT_THAT(takeEvents(),
                ElementsAre("Fulllevel1Aircraft", "Fulllevel2Aircraft", "Fulllevel3Aircraft", "Obtain3Wingman",
                            "Fulllevel6Aircraft", "Obtain6Wingman", "Fulllevel9Aircraft", "Obtain9Wingman"));
}

TEST_F(GameDataRules, TheVideoSpinComesBackSoonerWithoutAds) {
    const int& refreshes = countRefreshes("");
    // The wait is 3600 seconds with ads and 1800 without, and the exact second already counts as
    // over.
    for (auto [adsRemoved, elapsed, back] :
         {std::tuple{false, 3599, false}, {false, 3600, true}, {true, 1799, false}, {true, 1800, true}}) {
        data.setIsPayToClostAD(adsRemoved);
        data.setWatchVideo(false);
        data.setLotteryTime(Clock::seconds() - elapsed);
        EXPECT_EQ(data.getLotteyTime(), elapsed);
        EXPECT_EQ(data.lotteryWatchVideo, back) << elapsed;
        // Running a frame in each row keeps the refresh of one row from merging with the next. Two
        // rows bring the spin back, hence two refreshes.
        engine.runFrames();
    }
    EXPECT_EQ(refreshes, 2);
}

TEST_F(GameDataRules, OffersAndBoxesFollowTheClock) {
    data.setAthenaTime(Clock::seconds());
    data.setNormalBoxTime(Clock::seconds() - 5);
    data.setEpicBoxTime(Clock::seconds() + 5);
    EXPECT_EQ(data.getAthenaT(), "48:00:00");
    EXPECT_EQ(data.getNormalBoxRemianTime(), 5);
    EXPECT_EQ(data.getEpicBoxRemianTime(), -5);
    // The offer lasts 48 hours, which is 172800 seconds. One second before the end it still shows
    // a time, and at the end the text is empty rather than "00:00:00". The box times, in contrast,
    // count the seconds since their stamp and go negative when the stamp lies ahead.
    Clock::advance(172799s);
    EXPECT_EQ(data.getAthenaT(), "00:00:01");
    Clock::advance(1s);
    EXPECT_EQ(data.getAthenaT(), "");
}

TEST_F(GameDataRules, OneInterstitialIsShownOnlyWhileAdsAreOn) {
    struct Case {
        bool allowed, removed, removedToday, switchedOn, shown;
    };
    for (Case c : {Case{true, false, false, true, true},
                   {false, false, false, true, false},
                   {true, true, false, true, false},
                   {true, false, true, true, false},
                   {true, false, false, false, false}}) {
        data.setIsFullOneAD(c.allowed);
        data.setIsPayToClostAD(c.removed);
        data.setRemoveOneDayAD(c.removedToday);
        abManager::getInstance().Inter_showAD = c.switchedOn;
        // The flags start at the opposite of what a shown ad leaves behind, so a row can tell a
        // change from a value that was already there.
        data.fullAdPending = false;
        data.videoByFullAd = data.passLevelAdPending = true;

        data.showOneFullAD();
        data.showOneFullAD();
        // The bool serves as the element count: one event when the ad is shown, none otherwise.
        // Two calls in a row must still give a single event.
        EXPECT_EQ(takeEvents(), std::vector<std::string>(c.shown, "20s_ad"));
        EXPECT_EQ(data.fullAdPending, c.shown);
        EXPECT_EQ(data.videoByFullAd, !c.shown);
        // This flag is dropped whenever the ad was allowed, even if the ad settings then kept it
        // from being shown.
        EXPECT_EQ(data.passLevelAdPending, !c.allowed);
    }
}

TEST_F(GameDataRules, AHandlerMayEmptyItsOwnSlot) {
    std::vector<std::string> calls;
    // Emptying the slot destroys the stored function, so the caller has to keep the running one
    // alive until it returns. The captured name is 40 characters long, too long for the usual
    // inline buffer of a string, so reading it afterwards touches heap memory that must still
    // exist.
    data.payGemCallBack = [&, name = std::string(40, 'p')](int product) {
        data.payGemCallBack = nullptr;
        calls.push_back(name.substr(39) + std::to_string(product));
    };
    // The sum shows that curWave is updated before the listener runs: setCurWave(2) gives 2 + 2 =
    // 4. setCurPowerWave does not reach this listener.
    data.waveListener = [&](int wave) { calls.push_back("w" + std::to_string(wave + data.curWave)); };
    data.showPayGemCallBackFunc(7);
    data.showPayGemCallBackFunc(8);
    data.refreshButtonCallBackFunc();
    data.setCurWave(2);
    data.setCurPowerWave(3);
    EXPECT_THAT(calls, ElementsAre("p7", "w4"));
}

TEST_F(GameDataRules, TheSidePictureGoesBehindTheNodeWhenThereIsOne) {
    tessel::Node* node = engine.add(tessel::Node::create());
    // Without the picture the call must leave the node untouched instead of adding an empty child.
    GameData::showPadSide(node, true);
    EXPECT_TRUE(node->getChildren().empty());

    engine.writeImage("background/side.jpg", tessel::Image{4, 4});
    GameData::showPadSide(node, false);
    GameData::showPadSide(node, true);
    ASSERT_EQ(node->getChildren().size(), 1u);
    const tessel::Node* side = node->getChildren().front();
    EXPECT_EQ(side->getPosition(), tessel::Vec2(240, 427));
    EXPECT_EQ(side->getScaleX(), 0.5f);
    EXPECT_EQ(side->getLocalZOrder(), -1);
}

class BackKey : public support::PlayerStateTest {
protected:
    cc::UIBase* openForm(char name) {
        cc::UIBase* form = engine.add(cc::UIBase::create());
        data.registerUIKeyBackFunction(form, [this, name] { heard += name; });
        return form;
    }

    // The key press only asks for the handlers, which run with the next frame. Taking the text out
    // empties it again, as the check at the start of the next press requires.
    std::string press() {
        data.callUIKeyBackFunction();
        EXPECT_EQ(heard, "");
        engine.runFrames();
        return std::exchange(heard, "");
    }

    /// A form whose element takes half a second to leave.
    cc::UIBase* openSlowForm() {
        cc::UIBase* form = openForm('s');
        form->addElement(cc::UIBase::create());
        form->getChildElements().front()->outActionDelegate += [](cc::UIBase* element) {
            tessel::Action* leave = tessel::actions::delay(0.5f);
            leave->setTag(cc::UIBase::OUT_ACTION_TAG);
            element->runAction(leave);
        };
        return form;
    }

    std::string heard;
};

TEST_F(BackKey, ReachesEveryFormThatIsStillThere) {
    cc::UIBase* first = openForm('a');
    const tessel::Ref<cc::UIBase> second = openForm('b');
    cc::UIBase* third = openForm('c');
    data.registerUIKeyBackFunction(cc::UIBase::create(), [this] { heard += "never shown"; });
    engine.runFrames();
    EXPECT_EQ(press(), "abc");

    // Registering the same form again replaces its handler, so 'a' is not heard any more. The
    // handler removes b and its own form while the handlers are being called: b must then be
    // skipped, and c must still get its turn.
    data.registerUIKeyBackFunction(first, [&] {
        heard += 'A';
        second->removeFromParent();
        first->removeFromParent();
    });
    EXPECT_EQ(press(), "Ac");
    data.unregisterUIKeyBackFunction(third);
    EXPECT_EQ(press(), "");
}

TEST_F(BackKey, IsHeldOffOnlyWhileAFormIsLeaving) {
    data.executeUIOutAction(openForm('a'));
    EXPECT_FALSE(data.isOutActionRunning()) << "a form without an out action";

    data.executeUIOutAction(openSlowForm());
    // The half second has to end between the 20th and the 40th frame, as it does at 60 frames a
    // second, where it takes 30.
    engine.runFrames(20);
    EXPECT_TRUE(data.isOutActionRunning());
    engine.runFrames(20);
    EXPECT_FALSE(data.isOutActionRunning());

    // The reference keeps the form alive after its removal, so the hold has to end when the form
    // leaves its parent and cannot wait for its destruction.
    const tessel::Ref<cc::UIBase> closedEarly = openSlowForm();
    data.executeUIOutAction(closedEarly);
    EXPECT_TRUE(data.isOutActionRunning());
    closedEarly->removeFromParent();
    EXPECT_FALSE(data.isOutActionRunning());
}

TEST_F(Economy, OverspendingStopsAtZeroButCountsInFull) {
    economy.plusCoin(100);
    economy.plusCoin(-250);
    economy.plusCoin(0);
    economy.plusCoin(40);
    economy.plusJewel(3);
    economy.plusJewel(-5);
    restart();
    EXPECT_EQ(std::pair(economy.coins, economy.jewels), std::pair(40, 0));
    // The balance stops at 0, yet all 250 coins and 5 jewels count as spent. The 140 is what was
    // earned, 100 + 40.
    EXPECT_THAT(std::vector(data.dailyCounters.begin(), data.dailyCounters.end()),
                ElementsAre(0, 0, 0, 0, 0, 0, 0, 250, 5, 140, 0));
    EXPECT_EQ(std::pair(data.accCostCoinCount, data.accCostJewelCount), std::pair(250, 5));
}

TEST_F(Economy, ChangesRefreshTheFormsOnceOnTheNextFrame) {
    const std::pair<const char*, std::function<void()>> cases[]{
        {"updateCoinUI", [this] { economy.plusCoin(0); }},   {"UpdateCoinUIU", [this] { economy.plusCoin(1); }},
        {"updateJewelUI", [this] { economy.plusJewel(1); }}, {"UpdateJewelUIU", [this] { economy.plusJewel(-1); }},
        {"updateStarsUI", [this] { economy.plusStars(3); }}, {"updatePvpCoinUI", [this] { pvp.plusPvpCoin(1); }},
        {"", [this] { data.setEpicBoxCount(1); }},
    };
    for (const auto& [name, change] : cases) {
        const int& refreshes = countRefreshes(name);
        change();
        change();
        EXPECT_EQ(refreshes, 0) << name;
        // The two changes must share one refresh, and the second frame shows that it is not
        // repeated. Even a change by 0 coins asks for one.
        engine.runFrames(2);
        EXPECT_EQ(refreshes, 1) << name;
    }
}

TEST_F(Economy, ALevelPaysAnEighthWhenPlayedAgain) {
    for (auto [level, first, again] :
         {std::tuple{1, 1000, 62}, {2, 540, 67}, {4, 1800, 225}, {5, 660, 82}, {8, 2200, 275}}) {
        // Only HARD is marked as passed, so NORMAL still pays the first award. The eighth is cut
        // down, 540 / 8 = 67.5 to 67. Level 1 stands apart: its 62 is a sixteenth of 1000.
        data.setIsPassLevelMode(level, Difficulty::HARD);
        EXPECT_EQ(economy.getAwardCoin(level, Difficulty::NORMAL), first);
        EXPECT_EQ(economy.getAwardCoin(level, Difficulty::HARD), again);
    }
}

TEST_F(Economy, OnlyProductsHaveAPrice) {
    economy.loadPaymentPriceInfo();
    // Numbers 0 and 38 lie just outside the products and give an empty text, while product 21
    // exists and costs 0, which is a price.
    for (auto [product, price] : {std::pair{0, ""},
                                  {1, "1元"},
                                  {19, "20元"},
                                  {21, "0元"},
                                  {24, "25元"},
                                  {33, "40元"},
                                  {37, "12元"},
                                  {38, ""}}) {
        EXPECT_EQ(economy.getPaymentPriceByIndex(product), price) << product;
    }
}

} // namespace
