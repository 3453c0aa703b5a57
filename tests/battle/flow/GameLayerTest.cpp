/*
 * Plays whole battles through the shared fixture and checks what the game layer does around them:
 * which form opens, when the hero may move, and what the shared data keeps afterwards. A test sets
 * the data first, starts a battle, provokes an end, a pause or a pick, then runs frames, because
 * results and revivals take effect after a delay. The data object outlives a battle, so loops that
 * start several battles set again the fields that matter to them.
 */
#include "app/scenes/FormScenes.h"
#include "battle/effects/Skeletons.h"
#include "battle/flow/GameManager.h"
#include "data/PVEDataManager.h"
#include "tessel/actions/Actions.h"
#include "tests/battle/BattleTest.h"

namespace {

using Layer = BattleTest;

// The hero is not created until the hint is closed, so code that runs during the hint must cope
// with a null hero. The second start opens no form, which shows that closing the hint was
// remembered.
TEST_F(Layer, TheFirstLevelWaitsForItsHintOnce) {
    data.hasShownTeach = false;
    start();
    runFrames(30);
    EXPECT_EQ(topForm(), "teach");
    EXPECT_EQ(layer().getHero(), nullptr);
    closeTopForm();
    EXPECT_NE(layer().getHero(), nullptr);
    EXPECT_EQ(shownLives(), 2);
    start();
    EXPECT_EQ(topForm(), "");
}

TEST_F(Layer, ADefeatOffersTwoRevives) {
    // A beginner's first crash is answered by a free revival without a form. It has to be used up
    // here, or the first crash below would open nothing.
    loseBeginnersLuck();
    // No advertisement over the result.
    data.adsRemovedToday = true;
    for (const auto& [mode, last] : {std::pair{BattleMode::Normal, "lose"}, {BattleMode::Boss, "bosslose"}}) {
        startEmpty({.mode = mode, .number = 5});
        for (const char* form : {"saveme", "savemezuan", last}) {
            crash();
            EXPECT_EQ(topForm(), form);
            closeTopForm();
            // The test counts the revival itself, and that count selects the next form: 0 gives
            // "saveme", 1 gives "savemezuan", 2 gives the defeat form. For number 5 the boss count
            // sits at index 5, but the level count at index 4.
            ++(mode == BattleMode::Boss ? data.bossReviveStage[5] : data.levelReviveStage[4]);
            layer().reviveHero(2, 1);
            EXPECT_EQ(hero().getPlaneId(), 2);
            EXPECT_EQ(hero().getFireLevel(), 1);
            // Outlasts the five seconds of protection after a revival, so that the next crash
            // takes effect.
            runSeconds(5.1f);
        }
    }
}

TEST_F(Layer, TheBattleStandsStillWhileALostPlaneWaitsForItsRevive) {
    loseBeginnersLuck();
    data.adsRemovedToday = true;
    for (const BattleMode mode : {BattleMode::Normal, BattleMode::Boss}) {
        start({.mode = mode, .number = 5});
        // A probe that drifts slowly for far longer than the test lasts. Being attached to the
        // battle, it stops and goes with the battle's pause, so its position tells whether the
        // battle runs.
        auto* clock = tessel::autoreleased(new tessel::Node);
        qor::attachToBattle(clock);
        layer().addChild(clock);
        clock->runAction(tessel::actions::moveBy(1000, {1000, 0}));
        // Asking costs ten frames, so each check also moves the battle on.
        const auto runs = [this, clock] {
            const float x = clock->getPositionX();
            runFrames(10);
            return clock->getPositionX() != x;
        };
        for (const char* form : {"saveme", "savemezuan"}) {
            crash();
            EXPECT_EQ(topForm(), form);
            EXPECT_FALSE(runs()) << form;
            closeTopForm();
            ++(mode == BattleMode::Boss ? data.bossReviveStage[5] : data.levelReviveStage[4]);
            layer().reviveHero(0, 0);
            EXPECT_TRUE(runs()) << form;
            runSeconds(5.1f);
        }
        // After the last offer the defeat screen keeps it still, until the battle is left.
        crash();
        EXPECT_FALSE(runs());
        layer().destoryGame();
        EXPECT_TRUE(runs());
        leave();
    }
}

// The second call comes 30 frames after the first and must neither restart the wait nor count
// again. The form is still closed at frame 30 and open at frame 52; a restarted wait would last
// beyond frame 60. The drag in between must leave the hero at 240, and a win counted twice would
// make the streak 2 instead of 1.
TEST_F(Layer, EachModeOpensItsResultAfterTheHeroHasLeft) {
    for (const auto& [mode, form] : {std::pair{BattleMode::Normal, "win1"},
                                     {BattleMode::Boss, "bosswin"},
                                     {BattleMode::Pvp, "pvp_end"},
                                     {BattleMode::Activity, "sdj_js"}}) {
        startEmpty({.mode = mode});
        layer().gameEnd(true);
        runFrames(30);
        layer().gameEnd(true);
        drag({240, 300}, {100, 300});
        EXPECT_EQ(topForm(), "");
        runFrames(22);
        EXPECT_EQ(topForm(), form);
        EXPECT_EQ(hero().getPositionX(), 240);
        EXPECT_EQ(data.winStreak, mode == BattleMode::Normal);
    }
}

// From a streak of 3, a win without revivals gives 4. After one revival the streak stays 3: it is
// neither lengthened nor reset.
TEST_F(Layer, OnlyAWinWithoutAReviveLengthensTheStreak) {
    for (const auto& [revives, streak] : {std::pair{0, 4}, {1, 3}}) {
        startEmpty({.number = 5, .winStreak = 3});
        data.levelReviveStage[4] = revives;
        layer().gameEnd(true);
        runSeconds(1.1f);
        EXPECT_EQ(data.winStreak, streak);
    }
}

// Reaching wave 30 yields two boxes, each announced by "boxtip" and followed by "general". The
// result must wait until these four forms are closed, and at the end it is the one form left in
// the list.
TEST_F(Layer, AnEndlessRunPaysItsBoxesBeforeItsResult) {
    startEmpty({.mode = BattleMode::Endless});
    data.curWave = 30;
    crash();
    EXPECT_EQ(data.highWave, 30);
    EXPECT_EQ(data.endlessWaveIndex, 3);
    for (const char* form : {"boxtip", "general", "boxtip", "general"}) {
        EXPECT_EQ(topForm(), form);
        closeTopForm();
    }
    EXPECT_EQ(topForm(), "endleswin1");
    EXPECT_EQ(cc::UIManager::getInstance().getPopUpForms().size(), 1u);
}

TEST_F(Layer, TheTrialFlightEndsInTheLoadingSceneEitherWay) {
    for (const bool win : {false, true}) {
        data.trialOfferPending = false;
        startEmpty({.number = 0, .plane = 7});
        EXPECT_EQ(hero().getPlaneId(), 7);
        EXPECT_EQ(shownFireLimit(), 9);
        // Without extra lives a single hit ends the flight, so the losing pass needs no crash.
        data.extraLives = 0;
        win ? layer().gameEnd(true) : hitHero();
        EXPECT_TRUE(runUntil([this] { return dynamic_cast<qor::LoadingScene*>(scene()); }, 120));
        EXPECT_TRUE(data.trialOfferPending);
        // The old layer goes shortly after the scene changes; these frames let it clear the
        // current layer.
        runFrames(2);
        EXPECT_EQ(qor::GameLayer::getCurrent(), nullptr);
    }
}

TEST_F(Layer, TheCountdownResumesTheBattleUnlessItIsPausedAgain) {
    start();
    // The hero is still changing height shortly after the start, which serves as the sign that the
    // battle runs.
    const auto moves = [this] {
        const float y = hero().getPositionY();
        runFrames();
        return hero().getPositionY() != y;
    };
    qor::GameManager::getInstance().pauseAllGameAction();
    layer().onPausePopUpClose();
    runSeconds(1);
    // Cancels the countdown after one second. The second countdown below finishes within 100
    // frames, so a first one left alive would have resumed the battle inside this wait.
    layer().removePauseTime();
    EXPECT_FALSE(runUntil(moves, 100));

    layer().onPausePopUpClose();
    // A drag during the countdown must be ignored; the same drag after it moves the hero 140 units
    // to the left.
    drag({240, 300}, {100, 300});
    EXPECT_EQ(hero().getPositionX(), 240);
    EXPECT_TRUE(runUntil(moves, 100));
    drag({240, 300}, {100, 300});
    EXPECT_NEAR(hero().getPositionX(), 100, 0.01);
}

TEST_F(Layer, AMissingSkeletonDoesNotHoldTheGameUp) {
    startEmpty();
    int calls = 0;
    layer().addChild(qor::createInterlude("no such skeleton", "time", [&] { ++calls; }));
    layer().addChild(qor::createInterlude("time", "no such animation", [&] { ++calls; }));
    // The callback must not run inside the call that creates the node. It comes within the next
    // frames, so a flow that waits for it still goes on when nothing can be played.
    EXPECT_EQ(calls, 0);
    runFrames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(Layer, PropButtonsFadeOverTheHeroAndAreSpentByATap) {
    data.setPropType(PropKind::SHIELD, true);
    data.setPropType(PropKind::BOMB, true);
    startEmpty({.plane = 3});
    EXPECT_EQ(data.accBuyPropCount, 2 + 5);
    EXPECT_FALSE(isShown("or16"));

    // The hero is put right on the button, so the next frame dims this prop's picture to 100 while
    // the other prop stays at 255. The tap has to work through the dimmed button.
    const tessel::Vec2 button = qor::hud::control("or6")->getWorldPosition();
    hero().setPosition(button);
    runFrames();
    EXPECT_EQ(qor::hud::control("or14")->getOpacity(), 100);
    EXPECT_EQ(qor::hud::control("or15")->getOpacity(), 255);
    tap(button);
    runFrames();
    EXPECT_TRUE(hero().isShielded());
    EXPECT_FALSE(isShown("or6") || data.getPropType(PropKind::SHIELD));

    // Leaving drops the bomb that was not used, and also the listeners in the shared data, which
    // would otherwise outlive the layer they report to.
    leave();
    EXPECT_FALSE(data.getPropType(PropKind::BOMB));
    EXPECT_FALSE(data.waveListener || data.powerWaveListener);
}

// The props are cleared when the game is destroyed and must not be cleared again when the layer
// itself goes, or the choice made in between would be lost.
TEST_F(Layer, PropsChosenForTheNextBattleOutliveTheLayerTornDownBeforeIt) {
    data.setPropType(PropKind::BOMB, true);
    startEmpty();
    layer().destoryGame();
    EXPECT_FALSE(data.getPropType(PropKind::BOMB));
    // "Try again" chooses while the old layer still stands.
    data.setPropType(PropKind::SHIELD, true);
    leave();
    EXPECT_TRUE(data.getPropType(PropKind::SHIELD));
}

TEST_F(Layer, LifeIconsShowOneMoreThanTheExtraLivesUpToSix) {
    startEmpty();
    // -1 extra lives show no icon and 5 show six. With 6 a seventh icon would be needed, and the
    // row is hidden instead.
    for (const auto& [lives, icons] : {std::pair{-1, 0}, {0, 1}, {3, 4}, {5, 6}, {6, 0}}) {
        data.extraLives = lives;
        qor::GameLayer::showEndlessLifeRemian();
        EXPECT_EQ(shownLives(), icons) << lives;
    }
}

TEST_F(Layer, TheStartingFireLevelFollowsPerksAndMode) {
    data.setLevelLimit(0, 6);
    // Removed advertisements raise the start from 0 to 1, while tier 3 alone adds nothing. The
    // display counts from one, so the boss mode's level 5 is shown as 6, which equals the limit
    // set above.
    for (const auto& [mode, adsRemoved, tier, level] : {std::tuple{BattleMode::Normal, false, 3, 0},
                                                        {BattleMode::Normal, true, 0, 1},
                                                        {BattleMode::Endless, true, 4, 2},
                                                        {BattleMode::Boss, false, 0, 5}}) {
        data.adsRemoved = adsRemoved;
        PVEDataManager::getInstance().pvpRank = tier;
        start({.mode = mode});
        EXPECT_EQ(hero().getFireLevel(), level);
        EXPECT_EQ(shownFireLevel(), level + 1);
        EXPECT_EQ(shownFireLimit(), 6);
    }
}

} // namespace
