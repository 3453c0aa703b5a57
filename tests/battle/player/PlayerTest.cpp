/*
 * Checks the player's plane in running battles: guns and fire levels, dragging, the super form,
 * wingmen, and the protections that decide whether a hit costs a life. Pick-ups, hits and touches
 * are fed in, and the plane's state, the shared data and the display are read after a number of
 * frames. Many rules are time limits at 60 frames a second, so tests look just before and just
 * after the limit. The fire level counts from zero, while the display and curPowerWave hold one
 * more.
 */
#include "battle/flow/GameManager.h"
#include "battle/player/PlayerM.h"
#include "battle/player/Wingman.h"
#include "data/GameRules.h"
#include "data/WingmanManager.h"
#include "tessel/events/EventDispatcher.h"
#include "tests/battle/BattleTest.h"

namespace {

using qor::Player;
using qor::PowerGrade;

class Plane : public BattleTest {
protected:
    // The codes seen here are 0 for level flight, 1 and 2 for banking left and right, 3 while
    // transforming, 4 for the super form, 6 for that form moving right and 7 for changing back.
    static int action() { return hero().getMainEmitter()->getBodyAction(); }
    static size_t shots() { return qor::AttackManager::getInstance().getAttackers(true).size(); }

    // Positions are rounded to whole units, so small float errors do not matter when lists are
    // compared.
    static std::vector<tessel::Vec2> wingmenOnScreen() {
        std::vector<tessel::Vec2> places;
        for (tessel::Node* child : hero().getChildren()) {
            if (dynamic_cast<qor::Wingman*>(child))
                places.push_back(glm::round(child->convertToWorldSpace({0, 0})));
        }
        return places;
    }
};

TEST(PowerGrades, ScaleTheAttack) {
    // Two thirds of the requirement or less halves the attack, and integer division makes 15 into
    // 7. One point more keeps the full 15. Meeting the requirement gives 16 and doubling it 19. A
    // requirement of 0 changes nothing, so it must not be divided by.
    for (const auto& [power, required, attack] : {std::tuple{5000, 0, 15},
                                                  {2000, 3000, 7},
                                                  {2001, 3000, 15},
                                                  {3000, 3000, 16},
                                                  {5999, 3000, 16},
                                                  {6000, 3000, 19}})
        EXPECT_EQ(qor::gradedAttack(15, qor::gradePower(power, required)), attack) << power << " of " << required;
}

TEST_F(Plane, ItsGunsTakeThePowerLevelAndTheGrade) {
    data.setPowerLevel(0, 5);
    startEmpty({.number = 200});
    ASSERT_EQ(hero().getPowerGrade(), PowerGrade::FarBelow);
    hero().setFireLevel(0, 2, false);
    hero().forEachSubEmitter([](qor::BulletEmitter& gun) {
        // Each division drops its fraction, so the order matters: 15 x 13 / 10 gives 19, and half
        // of that is 9. The check for more than zero keeps guns without any attack from passing.
        EXPECT_EQ(gun.getGivenAttack(), gun.getAttack() * 13 / 10 / 2);
        EXPECT_GT(gun.getGivenAttack(), 0);
    });
    EXPECT_EQ(PlayerM::getUnLockPlane(), (std::vector{0, 1, 2}));
    EXPECT_EQ(std::ssize(PlayerM::getLockPlane()), PLANE_COUNT - qor::FIRST_LOCKED_PLANE);
}

TEST_F(Plane, ADragMovesItWithinTheWindowAndBanksIt) {
    startEmpty();
    touchDown({240, 400});
    float x = 240;
    // The x position adds up over the loop: 240.5, 239.5, 240.5. Half a unit is too little to
    // bank, a whole one is enough.
    for (const auto& [move, bank] : {std::pair{0.5f, 0}, {-1.0f, 1}, {1.0f, 2}}) {
        touchMove({x += move, 400});
        runFrames();
        EXPECT_EQ(action(), bank) << move;
    }
    touchMove({2000, -900});
    touchUp({2000, -900});
    runFrames();
    EXPECT_EQ(hero().getPosition(), tessel::Vec2(480, 0));
    EXPECT_EQ(action(), 0);
}

TEST(PlaneOnOtherScreens, ADragKeepsItsCentreWithinTheScreenLessTheDesignOffset) {
    // Lowest and highest centre after drags far past each corner, by the screen in pixels.
    const std::tuple<tessel::Size, tessel::Vec2, tessel::Vec2> screens[] = {
        {{720, 1280}, {0.5f, 0}, {480.5f, 854}}, // 481 units wide: a part of one counts as whole
        {{480, 960}, {0, 0}, {480, 907}},
        {{960, 1281}, {80, 0}, {560, 854}},
    };
    for (const auto& [pixels, lowest, highest] : screens) {
        // The frame size is fixed when the battle is built, so each screen needs one of its own.
        // That is why these cases do not use the fixture.
        support::Battle battle({.dataFolder = FRESHJET_FIXTURE_PACK_DIR, .frameSize = pixels});
        battle.startEmpty();
        Player& plane = battle.hero();
        // The limit is the screen's size less the design offset: for 480 x 960 the highest centre
        // is 960 - 53 = 907, and for 960 x 1281 the width of 640 less 80 gives 560. The lowest x
        // is the offset, but the lowest y is 0 even where there is a vertical offset.
        for (const auto& [to, expected] : {std::pair{tessel::Vec2{-3000, -3000}, lowest}, {{3000, 3000}, highest}}) {
            battle.touchDown({240, 400});
            battle.touchMove(to);
            battle.touchUp(to);
            battle.runFrames();
            EXPECT_EQ(plane.getPosition(), expected) << pixels.width << " x " << pixels.height;
            plane.setPosition({240, 400});
        }
    }
}

TEST_F(Plane, FirePickUpsStopAtThePlanesLimitUnlessItIsOnTrial) {
    // Twelve pick-ups are more than the nine levels there are. Plane 0 in level 1 stops at 2,
    // shown as 3, and plane 4 reaches 8 in the trial level as well as in level 1.
    for (const auto& [level, plane, highest] : {std::tuple{1, 0, 2}, {0, 4, 8}, {1, 4, 8}}) {
        startEmpty({.number = level, .plane = plane});
        for (int i = 0; i < 12; ++i)
            hero().pickBuff(Player::PICK_FIRE, 0, 0);
        EXPECT_EQ(hero().getFireLevel(), highest);
        EXPECT_EQ(shownFireLevel(), highest + 1);
    }
    // Plane 1 has a limit of 3, so the level of 8 falls to 2 with the change of plane.
    hero().pickBuff(Player::PICK_PLANE, 1, 0);
    EXPECT_EQ(hero().getFireLevel(), 2);
    EXPECT_EQ(shownFireLimit(), 3);
    EXPECT_EQ(PlayerM::getInstance().currentPlane, 1);
}

TEST_F(Plane, TheSuperFormLastsSixSecondsFromItsLastPickUp) {
    startEmpty();
    hero().useSuperPower();
    EXPECT_EQ(action(), 3);
    EXPECT_TRUE(isShown("tb5"));
    EXPECT_EQ(shownFireLimit(), 0);
    runSeconds(4);
    // The second pick-up starts the six seconds again, so the form ends 360 frames from here. The
    // fire pick-up taken meanwhile is kept and raises the level from 0 to 1 for the time after it.
    hero().pickBuff(Player::PICK_SUPER, 0, 0);
    hero().pickBuff(Player::PICK_FIRE, 0, 0);
    EXPECT_EQ(action(), 4);
    runFrames(359);
    EXPECT_TRUE(hero().isSuperForm());
    runFrames(3);
    EXPECT_EQ(hero().getFireLevel(), 1);
    EXPECT_EQ(action(), 7);
    EXPECT_FALSE(isShown("tb5"));
    runSeconds(1);
    EXPECT_EQ(action(), 0);
}

TEST_F(Plane, ChangingPlaneWhileItTransformsKeepsTheSuperForm) {
    startEmpty();
    hero().useSuperPower();
    // Two frames in, the plane is still transforming. The new plane must end up in the super form
    // and not be stuck halfway, which its banking picture shows.
    runFrames(2);
    hero().pickBuff(Player::PICK_PLANE, 2, 0);
    hero().onMouseDraged({5, 0});
    runFrames();
    EXPECT_EQ(action(), 6);
    runSeconds(6);
    EXPECT_FALSE(hero().isSuperForm());
    EXPECT_EQ(hero().getPlaneId(), 2);
}

TEST_F(Plane, WingmenComeWithLevels7And17AndTrailBehind) {
    for (const auto& [top, count] : {std::pair{6, 0u}, {7, 1u}, {16, 1u}, {17, 2u}}) {
        data.setTopLevel(top);
        startEmpty();
        EXPECT_EQ(wingmenOnScreen().size(), count) << top;
    }
    runFrames(10);
    // They fly 60 units to either side of the hero at 240. Two frames after a drag of 30 they are
    // still at their old places on the screen, and after eight they have caught up.
    const std::vector<tessel::Vec2> home{{180, 200}, {300, 200}};
    EXPECT_EQ(wingmenOnScreen(), home);
    hero().onMouseDraged({30, 0});
    runFrames(2);
    EXPECT_EQ(wingmenOnScreen(), home);
    runFrames(6);
    EXPECT_EQ(wingmenOnScreen(), (std::vector<tessel::Vec2>{{210, 200}, {330, 200}}));
}

TEST_F(Plane, ANewWingmanTakesTheOldOneAwayWithItsGuns) {
    data.setTopLevel(20);
    startEmpty();
    // Holding a reference keeps the removed wingman alive, so that the loss of its parent and its
    // emitter can be checked.
    tessel::Ref<qor::Wingman> old;
    for (tessel::Node* child : hero().getChildren()) {
        if (auto* wingman = dynamic_cast<qor::Wingman*>(child); wingman && wingman->getPositionX() < 0)
            old = wingman;
    }
    ASSERT_TRUE(old && old->getMainEmitter());
    hero().activeLWingmanEmitter(WingmanManager::getInstance().leftWingmanID);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->getMainEmitter(), nullptr);
    EXPECT_EQ(wingmenOnScreen().size(), 2u);
}

TEST_F(Plane, FireHoldsUntilEveryReasonIsLiftedEvenWithNewGuns) {
    data.setTopLevel(20);
    startEmpty();
    // Two separate reasons hold the fire. Guns created by the change of level must start out held,
    // and lifting one reason must not release them while the script still holds the other.
    hero().pause(Player::PAUSE_RESTORE);
    layer().getEventDispatcher()->dispatchCustomEvent("scriptPausePlane");
    runFrames();
    hero().setFireLevel(0, 1, false);
    hero().resume(Player::PAUSE_RESTORE);
    runSeconds(3);
    EXPECT_EQ(shots(), 0u);
    layer().getEventDispatcher()->dispatchCustomEvent("scriptResumePlane");
    runSeconds(0.5f);
    EXPECT_GT(shots(), 0u);

    layer().getEventDispatcher()->dispatchCustomEvent("scriptPausePlane");
    // A revival also lifts the script's hold, without the matching resume event.
    layer().reviveHero(0, 0);
    runSeconds(3);
    EXPECT_GT(shots(), 0u);
}

TEST_F(Plane, AHitCostsALifeAndGivesOneSecondOfImmunity) {
    data.setLevelLimit(0, 9);
    startEmpty({.mode = BattleMode::Endless, .extraLives = 2});
    hero().setFireLevel(0, 7, false);
    hitHero();
    // One of the two extra lives is gone, and the display adds one to the remaining one.
    EXPECT_EQ(shownLives(), 2);
    EXPECT_EQ(hero().getFireLevel(), 4);
    EXPECT_EQ(hero().getMainEmitter()->getHp(), 1);
    // The second lasts 60 frames: the hero is still immune after 58 and no longer after 62.
    runFrames(58);
    EXPECT_TRUE(hero().isImmune());
    runFrames(4);
    EXPECT_FALSE(hero().isImmune());
}

TEST_F(Plane, DyingInSuperFormShowsTheFireLevelThatARevivalBringsBack) {
    data.setLevelLimit(0, 9);
    startEmpty();
    hero().setFireLevel(0, 3, false);
    hero().setFireLevel(0, Player::SUPER_LEVEL, false);
    ASSERT_EQ(data.curPowerWave, Player::SUPER_LEVEL + 1);
    hero().onPlayerDie();
    // The super level must not remain on display after death. The level before it was 3, shown as
    // 4.
    EXPECT_EQ(data.curPowerWave, 4);
}

TEST_F(Plane, TheShieldTakesHitsForSevenSecondsOfBattle) {
    startEmpty();
    hero().showAccShieldEffect();
    runSeconds(3);
    // Starts the seven seconds afresh. The three seconds of pause do not count, so the hit at
    // frame 419 of 420 is still absorbed and the one three frames later costs a life.
    hero().showAccShieldEffect();
    qor::GameManager::getInstance().pauseAllGameAction();
    runSeconds(3);
    qor::GameManager::getInstance().resumeAllGameAction();
    runFrames(419);
    hitHero();
    EXPECT_EQ(data.extraLives, 1);
    runFrames(3);
    hitHero();
    EXPECT_EQ(data.extraLives, 0);
}

TEST_F(Plane, Plane8ShieldsItselfForFiveSecondsInThirty) {
    start({.number = 999, .plane = 8});
    // The checks fall at 4.9, 5.1, 29.8 and 30.2 seconds: the shield is on for five seconds and
    // returns when the thirty are over.
    for (const auto& [seconds, shielded] : {std::pair{4.9f, true}, {0.2f, false}, {24.7f, false}, {0.4f, true}}) {
        runSeconds(seconds);
        EXPECT_EQ(hero().isShielded(), shielded) << seconds;
    }
    hero().pickBuff(Player::PICK_PLANE, 0, 0);
    // 31 seconds cover a whole cycle, so a timer that survived the change of plane would show
    // itself.
    EXPECT_FALSE(runUntil([] { return hero().isShielded(); }, 31 * 60));
}

TEST_F(Plane, ADodgeNeedsThreeSecondsToComeBack) {
    data.setDodgeLevel(0, 34);
    startEmpty({.extraLives = 3});
    hitHero();
    // The first hit is dodged. After 179 frames the dodge is one frame short of ready, so the
    // second hit costs a life; the third, one frame later, costs none.
    runFrames(179);
    EXPECT_EQ(data.extraLives, 3);
    hitHero();
    EXPECT_EQ(data.extraLives, 2);
    runFrames();
    hitHero();
    EXPECT_EQ(data.extraLives, 2);
}

TEST_F(Plane, ABeginnerIsRevivedForFreeWithTheFireLevelBeforeTheSuperForm) {
    for (const auto& [mode, lives] : {std::pair{BattleMode::Normal, 1}, {BattleMode::Boss, 0}}) {
        startEmpty({.mode = mode});
        // Sets the level that the revival has to restore, rather than the super level that is in
        // force when the plane crashes.
        hero().setFireLevel(0, 1, false);
        hero().useSuperPower();
        crash();
        EXPECT_EQ(topForm(), "");
        EXPECT_EQ(data.extraLives, lives);
        EXPECT_EQ(hero().getFireLevel(), 1);
        EXPECT_TRUE(hero().isShielded() && hero().isImmune());
        runSeconds(5);
        EXPECT_FALSE(hero().isShielded() || hero().isImmune());
        EXPECT_NEAR(hero().getPositionY(), 160, 0.2);
    }
    // Both free revivals count as deaths, one for each mode.
    EXPECT_EQ(data.accHeroDieCount, 2);
    leave();
    EXPECT_FALSE(data.firstCompeteBoss);
}

TEST_F(Plane, ASprintEndsWithItsFramesOrAtTheSeventhWave) {
    startEmpty();
    loadScene("gated");
    hero().designerSprit(100);
    runFrames(99);
    EXPECT_TRUE(hero().isSprinting() && hero().isImmune());
    EXPECT_NEAR(hero().getPositionY(), 500, 0.01);
    EXPECT_GE(data.battleKills, 2);
    runFrames(2);
    EXPECT_FALSE(hero().isSprinting() || hero().isImmune() || hero().isShielded());

    // So many frames cannot run out here; the sprint ends because the seventh wave arrives.
    hero().designerSprit(9999);
    for (int wave = 1; wave <= 7; ++wave) {
        hero().nextWava();
        EXPECT_EQ(hero().isSprinting(), wave < 7);
    }
}

TEST_F(Plane, TheSparklesOfPickUpsDoNotPileUp) {
    for (const BattleMode mode : {BattleMode::Activity, BattleMode::Pvp}) {
        startEmpty({.mode = mode});
        const size_t children = hero().getChildrenCount();
        hero().pickJewel(0);
        hero().pickJewel(1);
        hero().pickBuff(Player::PICK_FIRE, 0, 0);
        const size_t sparkling = hero().getChildrenCount();
        EXPECT_GE(sparkling, children + 3);
        runSeconds(3);
        // Exactly the three sparkles of the pick-ups are gone. Other children that may have joined
        // in the meantime are allowed to stay.
        EXPECT_EQ(hero().getChildrenCount(), sparkling - 3);
    }
}

TEST_F(Plane, AShowcaseShowsItsBodyAndNeverFires) {
    Player* plane = add(Player::create(6, true, 0, true));
    plane->beginTransform();
    // Longer than the six seconds that the super form lasts in battle; the showcase must still be
    // in it.
    runSeconds(8);
    EXPECT_EQ(plane->getMainEmitter()->getBodyAction(), 4);
    EXPECT_EQ(shots(), 0u);
}

} // namespace
