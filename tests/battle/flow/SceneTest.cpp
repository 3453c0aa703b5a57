/*
 * Scrolls prepared level scenes and checks when their spawners, gates and markers act. Scrolling
 * lowers the strip's y position; a gate stops it until its enemies are gone, and then the next
 * wave begins. The hero holds its fire, so the enemies die when a test kills them.
 */
#include "battle/flow/Scene.h"

#include "battle/flow/DungeonManager.h"
#include "tests/battle/BattleTest.h"

namespace {

class LevelScene : public BattleTest {
protected:
    /// In the first wave of level 1, with the hero holding its fire.
    void enter(const std::string& name) {
        startEmpty();
        hero().pause(qor::Player::PAUSE_SCRIPT);
        qor::DungeonManager::getInstance().beginWave();
        loadScene(name);
    }

    // Looks the scene up at each call, because an opened gate replaces it; a reference kept across
    // a wave would point to the old one.
    static qor::Scene& strip() { return *layer().getLevelScene(); }
};

TEST_F(LevelScene, SpawnersActivateAtTheTopEdgeLessTheirEntryOffset) {
    enter("gated");
    // 30 units at 1.5 to the first gate, which sets the step to 3; then 30 more.
    runFrames(29);
    EXPECT_TRUE(enemies().empty());
    runFrames();
    ASSERT_EQ(enemies().size(), 2u);
    // The first enemy appears 30 units below the top edge at 854, the second right on it.
    EXPECT_EQ(enemies()[0]->getPosition(), tessel::Vec2(80, 824));
    EXPECT_EQ(enemies()[1]->getPosition(), tessel::Vec2(400, 854));
}

TEST_F(LevelScene, AGateHoldsTheScrollUntilItsLastEnemyIsGone) {
    enter("gated");
    runFrames(120);
    // The strip covers 30 units in 20 frames at 1.5, then 90 in 30 frames at 3. It reaches the
    // gate at frame 50 and stands still for the other 70.
    EXPECT_EQ(strip().getPositionY(), -120);
    ASSERT_EQ(enemies().size(), 2u);
    kill(enemies()[0]);
    EXPECT_EQ(data.curWave, 1);
    // Index 0 again, because the first kill has shortened the list.
    kill(enemies()[0]);
    EXPECT_EQ(data.curWave, 2);
}

TEST_F(LevelScene, AGateWhoseEnemiesAreDeadOpensAtOnceAndTheOldSceneSpawnsNoMore) {
    enter("gated");
    runFrames(31);
    for (qor::GameObject* enemy : enemies())
        kill(enemy);
    // A single step of 200 carries the strip past the gate and what lies beyond it. The wave
    // changes in that frame, and the spawners passed in the same step must stay silent.
    strip().setScrollStep(200);
    runFrames();
    EXPECT_EQ(data.curWave, 2);
    EXPECT_TRUE(enemies().empty());
}

TEST_F(LevelScene, ASceneThatComesWhileTheHeroIsDeadWaitsForIt) {
    loseBeginnersLuck();
    enter("gated");
    runFrames(60);
    crash();
    for (qor::GameObject* enemy : enemies())
        kill(enemy);
    // The kills have opened the gate, so this is the new scene's position. It must stay there
    // until the revival.
    const float start = strip().getPositionY();
    runFrames(10);
    EXPECT_EQ(strip().getPositionY(), start);
    layer().reviveHero(0, 0);
    runFrames(10);
    EXPECT_LT(strip().getPositionY(), start);
}

TEST_F(LevelScene, AGateThatOpensAfterTheWinStartsNoWave) {
    enter("gated");
    runFrames(60);
    const int scene = layer().getSceneId();
    // The battle is won while the strip waits at the gate. The kills then free the gate, but wave
    // and scene must stay as they are.
    layer().gameEnd(true);
    for (qor::GameObject* enemy : enemies())
        kill(enemy);
    EXPECT_EQ(data.curWave, 1);
    EXPECT_EQ(layer().getSceneId(), scene);
}

TEST_F(LevelScene, TheLastEscortOfALinkedBossClearsTheScreen) {
    enter("escorted");
    runFrames(2);
    ASSERT_EQ(enemies().size(), 2u);
    kill(enemies()[1]);
    // The boss's kill is counted through its last escort. The request to clear the screen must be
    // used up by this frame, not left for a later one.
    runFrames();
    EXPECT_EQ(data.battleBossKills, 1);
    EXPECT_FALSE(data.bossClearRequested);
}

TEST_F(LevelScene, MarkersActAlwaysOrWhileOnScreenAndTheScrollEndsAtTheTop) {
    enter("markers");
    const auto acting = [] {
        return std::vector{strip().isObjectDoLogic(0), strip().isObjectDoLogic(1), strip().isObjectDoLogic(2)};
    };
    strip().setPositionY(-149);
    EXPECT_EQ(acting(), (std::vector{true, false, false}));
    strip().setPositionY(-150);
    EXPECT_EQ(acting(), (std::vector{true, true, false}));

    // Here the top of a strip 19200 units long meets the top of the screen. It moves one more step
    // of 1.5 and then stops, although five frames are run.
    strip().setPositionY(854 - 19200);
    runFrames(5);
    EXPECT_EQ(strip().getPositionY(), 854 - 19200 - 1.5f);
    EXPECT_EQ(acting(), (std::vector{true, false, false}));
}

} // namespace
