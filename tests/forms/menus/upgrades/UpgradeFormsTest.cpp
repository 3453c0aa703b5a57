/*
 * Checks what the plane and wingman upgrade forms show, what they charge and what they change in
 * the next battle. The fixture starts a well-funded game far along the map, and a helper opens the
 * form on a chosen plane by leaving a hint in GameData. Payments are measured as the difference in
 * holdings around a block of taps, so spending appears as negative amounts and anything charged
 * twice or left out makes the comparison fail. Taps go either through the driver, with a pause for
 * the effect, or straight to a button's callback to imitate two clicks in one frame.
 */
#include "app/RuntimeConfigManager.h"
#include "battle/bullets/BulletEmitter.h"
#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "battle/player/Wingman.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Controls.h"
#include "forms/common/Navigation.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UIManager.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"
#include "tests/forms/shop/Holdings.h"

#include <gtest/gtest.h>

namespace {

// The wait after a tap, long enough for the effect of one purchase to end before the next tap.
constexpr int EFFECT_FRAMES = 45;

/// A rich player, far along the map.
class UpgradeForms : public testing::Test {
protected:
    UpgradeForms() {
        // The language is fixed because one test compares a plane's name as text. Level 200 lies
        // well above the levels at which the wingman slots open.
        game.run("set showteach 1\n set setlanguage en\n set normallevel 200\n set coin 900000\n set jewel 900\n"
                 "wait cover");
    }
    void TearDown() override { game.run("expect missing 0"); }

    void openOnPlane(int plane) {
        // The form uses up the hint when it opens, so the flag has to be set again for each
        // opening.
        data().upgradePlaneHint = true;
        data().upgradePlaneHintId = plane;
        game.run("open upgrade\n wait upgrade");
    }
    void tapThrough(const std::string& form, const std::string& button, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            game.tap(form, button);
            game.frames(EFFECT_FRAMES);
        }
    }
    /// Two clicks within one frame.
    void doubleTap(const std::string& form, const std::string& name) {
        cc::UIBase* button = drive::findShownControl(form, name);
        ASSERT_TRUE(button) << name;
        for (int tap = 0; tap < 2; ++tap)
            button->getTouchEndCallback()(button);
        game.frames(EFFECT_FRAMES);
    }
    // The query answers "(hidden)" for a control that is not shown. It looks at the upgrade form
    // only; checks on upgrade1 spell the query out.
    bool isShown(const std::string& control) { return game.query("text upgrade " + control) != "(hidden)"; }

    /// What one shot of each gun does, for the hero and then for each wingman.
    std::vector<int> attacksOfTrialFlight() {
        game.run("tap upgrade bt1\n wait battle_ui\n frames 5");
        std::vector<int> attacks;
        const auto add = [&attacks](const qor::BulletEmitterGroup& craft) {
            // Adds a sum that starts at 0. The reference holds only until the vector grows again,
            // which happens no earlier than the next call.
            int& sum = attacks.emplace_back();
            craft.forEachSubEmitter([&sum](const qor::BulletEmitter& gun) { sum += gun.getGivenAttack(); });
        };
        add(*qor::GameLayer::getCurrentHero());
        for (tessel::Node* child : qor::GameLayer::getCurrentHero()->getChildren()) {
            if (const auto* wingman = dynamic_cast<qor::Wingman*>(child))
                add(*wingman);
        }
        return attacks;
    }

    static GameData& data() { return GameData::getInstance(); }
    static WingmanManager& wingmen() { return WingmanManager::getInstance(); }
    static const qor::RDAirIDData& planes() { return qor::RunDataManager::table<qor::RDAirIDData>(); }

    drive::Driver game;
};

TEST_F(UpgradeForms, TracksFillForTheSumOfTheirSteps) {
    Holdings price;
    // Adds up the steps from the first index up to, but not including, the last: 3 to 9 is six
    // steps. Amounts are subtracted because the result is compared with gains.
    const auto charge = [&price](const std::vector<qor::UpgradeCost>& costs, int from, int to) {
        for (int step = from; step < to; ++step)
            price[costs[step].kind == Currency::Coins ? "coins" : "jewels"] -= costs[step].amount;
    };
    charge(planes().getLevelCost(1), 3, 9);
    charge(planes().getPowerCost(1), 0, 10);
    charge(planes().getDodgeCost(1), 0, 20);
    const int power = data().planeTotalPower();

    openOnPlane(1);
    EXPECT_FALSE(data().upgradePlaneHint);
    const Holdings paid = gainsOf([&] {
        tapThrough("upgrade", "bt4", 6);
        tapThrough("upgrade", "bt5", 10);
        // The 19 single taps leave one step of the 20. The double tap buys it with its first
        // click, and the second must neither charge nor count.
        tapThrough("upgrade", "bt11", 19);
        doubleTap("upgrade", "bt11");
    });
    EXPECT_EQ(paid, price);
    // The steps add 4500 + 3000 + 2000 = 9500 power. The daily task counts each of them once: 6 +
    // 10 + 20 = 36.
    EXPECT_EQ(game.query("text upgrade tb3"), std::to_string(power + 6 * 750 + 10 * 300 + 20 * 100));
    EXPECT_EQ(data().getDailyNumManager(DailyTaskType::UpgradePlane), 36);
}

TEST_F(UpgradeForms, UpgradesAndWingmenStrengthenTheNextFlight) {
    openOnPlane(1);
    const std::vector<int> before = attacksOfTrialFlight();

    // Supplies the parts that the four wingman upgrades below use up.
    wingmen().setWingmanLevelCount(0, 99);
    openOnPlane(1);
    tapThrough("upgrade", "bt5", 10);
    game.run("tap upgrade or89\n wait upgrade1");
    tapThrough("upgrade1", "or94", 4);
    game.run("tap upgrade1 or4\n wait upgrade");
    const std::vector<int> after = attacksOfTrialFlight();

    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 3u);
    for (size_t craft = 0; craft < after.size(); ++craft)
        EXPECT_GT(after[craft], before[craft]) << craft;
}

TEST_F(UpgradeForms, EachLockedPlaneShowsItsOwnWaysToGetIt) {
    // The planes must stay in this order without a gap, because the form opens on plane 7 and each
    // tap on bt3 moves on by one. Plane 10 is marked as unlocked and still shows its offer, as the
    // ads have not been removed.
    const std::pair<int, std::string> offers[]{
        {8, "bt6 bt7 bt1 "},    {9, "bt6 tb20 bt1 "},  {10, "or99 bt1 "},
        {11, "bt6 or105 bt1 "}, {12, "bt6 tb25 bt1 "}, {13, "or106 "},
    };
    data().setPlaneUnclock(10);
    openOnPlane(7);
    for (const auto& [plane, expected] : offers) {
        game.tap("upgrade", "bt3");
        std::string shown;
        for (const std::string control : {"or7", "or47", "bt6", "bt7", "tb20", "tb25", "or99", "or105", "or106", "bt1"})
            shown += isShown(control) ? control + " " : "";
        EXPECT_EQ(shown, expected) << plane;
        const qor::Controls form(cc::UIManager::getInstance().getTopPopUpForm());
        for (const char* track : {"bt4", "bt5", "bt11"})
            EXPECT_FALSE(form.control(track)->getEnableUserTouch()) << plane << " " << track;
    }
}

TEST_F(UpgradeForms, DebrisUnlocksOnlyOnceItIsEnough) {
    // The setter adds to the count: one less than the cost here and 1 more below make exactly the
    // cost. The first tap must therefore change nothing, and the second must use up all the
    // debris.
    data().setTitanDebrisCount(planes().getCostNum(9) - 1);
    openOnPlane(9);
    EXPECT_EQ(gainsOf([&] { tapThrough("upgrade", "bt6"); }), Holdings{});
    game.run("expect form upgrade");
    data().setTitanDebrisCount(1);
    const Holdings unlocked{{"plane9", 1}, {"debris", -planes().getCostNum(9)}};
    EXPECT_EQ(gainsOf([&] { tapThrough("upgrade", "bt6"); }), unlocked);
}

TEST_F(UpgradeForms, RemovingAdsOpensItsPlaneAtOnce) {
    openOnPlane(10);
    game.run("tap upgrade bt8\n wait ads1111\n tap ads1111 or4\n wait vipzuan\n tap vipzuan bt1\n wait upgrade");
    EXPECT_TRUE(isShown("or7"));
}

TEST_F(UpgradeForms, WingmenShowTheAdsPlaneAsOwnedOnlyOnceTheAdsAreGone) {
    // The unlock mark is the same in both rounds, so only the removal of the ads can make the
    // difference. Both forms are opened anew each time to read it.
    data().setPlaneUnclock(10);
    for (const bool adsRemoved : {false, true}) {
        data().adsRemoved = adsRemoved;
        openOnPlane(10);
        EXPECT_EQ(isShown("or88"), adsRemoved);
        game.run("tap upgrade or89\n wait upgrade1");
        EXPECT_EQ(game.query("text upgrade1 or7") != "(hidden)", adsRemoved) << adsRemoved;
        EXPECT_EQ(game.query("text upgrade1 or8") != "(hidden)", !adsRemoved) << adsRemoved;
        game.run("tap upgrade1 or4\n wait upgrade\n back\n wait cover");
    }
}

TEST_F(UpgradeForms, PlaneWithoutUpgradesIsFull) {
    data().setPlaneUnclock(13);
    openOnPlane(13);
    for (const char* fullMark : {"bt10", "bt9", "tb34"})
        EXPECT_TRUE(isShown(fullMark)) << fullMark;
}

TEST_F(UpgradeForms, DoubleTapsPayOnce) {
    openOnPlane(4);
    // Turning the plane is no purchase, so both clicks count and lead from plane 4 to plane 6,
    // which is then bought once.
    doubleTap("upgrade", "bt3");
    game.run("expect text upgrade tb9 Athena");
    const Holdings unlocked = gainsOf([&] {
        doubleTap("upgrade", "bt6");
        game.wait("zhulijinbi");
        doubleTap("zhulijinbi", "or5");
    });
    EXPECT_EQ(unlocked, (Holdings{{"plane6", 1}, {"jewels", -planes().getCostNum(6)}, {"coins", 3000}}));

    // One upgrade takes 32 of the 100 parts, which leaves the 68/32 expected at the end. Paying
    // twice would leave fewer.
    wingmen().setWingmanLevelLimit(1, 8);
    wingmen().setWingmanLevelCount(1, 100);
    game.run("tap getitem bt1\n wait zhulijinbi\n tap zhulijinbi or10\n wait upgrade\n tap upgrade or89\n"
             "wait upgrade1\n tap upgrade1 bt3");
    const Holdings raised = gainsOf([&] {
        doubleTap("upgrade1", "bt9");
        doubleTap("upgrade1", "or94");
    });
    EXPECT_EQ(raised, (Holdings{{"wingman1", 1}, {"jewels", -10}, {"parts1", -32}, {"coins", -8000}}));
    game.run("expect text upgrade1 or104 (shown)\n expect text upgrade1 tb27 68/32");
}

TEST_F(UpgradeForms, LeavingDuringAnEffectKeepsWhatWasPaidFor) {
    openOnPlane(0);
    // Back is pressed while the effect is still running. The power step must be stored all the
    // same.
    game.run("tap upgrade bt5\n back\n wait cover\n frames 60\n expect key planepowerlevel0 1");

    openOnPlane(3);
    game.tap("upgrade", "bt6");
    qor::RuntimeConfigManager::enterToNextScene(qor::GameState::COVER);
    game.run("wait loading\n wait cover\n frames 90\n expect form cover");
    EXPECT_TRUE(data().planeUnlocked.test(3));
    // The form that this callback served is gone after the scene change, so none may be left for
    // later code to call.
    EXPECT_FALSE(data().refreshButtonCallBack);
}

// A tutorial that has ended keeps its last step, which must not hold the back key for ever.
TEST_F(UpgradeForms, BackKeyWorksAgainOnceTheTutorialThatLedHereHasEnded) {
    game.run("tap cover bt2\n wait signin\n back\n wait interface\n open trytanban");
    cc::TeachManager::getInstance().runTeachByIndex(2);
    game.run("frames 90\n tap trytanban bt1\n frames 90\n tap interface or20\n wait upgrade\n frames 30");
    ASSERT_FALSE(qor::isTutorialRunning());
    game.run("tap upgrade or89\n wait upgrade1\n back\n wait upgrade\n back\n wait interface");
}

TEST_F(UpgradeForms, TimedOfferRunsOnceFor48Hours) {
    openOnPlane(0);
    // 48 hours are 172800 seconds, so 100 remain, and about one more passes in the 61 frames. Only
    // the hours and minutes are compared, as the exact second does not matter.
    game.run("clock +172700\n frames 61");
    EXPECT_EQ(game.query("text upgrade tb29").substr(0, 6), "00:01:");
    game.run("back\n wait cover\n clock +200");
    // Opening the form again after the end must not start the offer anew.
    openOnPlane(0);
    EXPECT_FALSE(isShown("or40"));
}

TEST_F(UpgradeForms, PackOfPlanesEndsInOneCoinBoost) {
    openOnPlane(3);
    game.run("tap upgrade or39\n wait 999bao");
    // The 120 frames give a second coin boost time to appear; the form on top must still be
    // upgrade.
    game.run("tap 999bao or4\n wait zhulijinbi\n back\n wait upgrade\n frames 120\n expect form upgrade");
    EXPECT_TRUE(isShown("or7"));
    EXPECT_FALSE(isShown("or39"));
}

TEST_F(UpgradeForms, WingmanSlotsOpenAtLevels7And17) {
    // Takes the levels just below and at each limit: 6 and 7 for the first slot, 16 and 17 for the
    // second.
    for (const auto& [level, open] : {std::pair{6, 0}, {7, 1}, {16, 1}, {17, 2}}) {
        data().setTopLevel(level);
        openOnPlane(0);
        EXPECT_EQ(isShown("or89"), open >= 1) << level;
        EXPECT_EQ(isShown("or94"), open >= 2) << level;
        game.run("back\n wait cover");
    }
}

} // namespace
