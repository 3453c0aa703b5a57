/*
 * Runs races against recorded opponents and checks the ranking board, the attack on a rival's row
 * and the ways a race ends. The constructor fills the race data before the battle starts, and the
 * player's own record is one of the racers. Scores are sampled every 180 frames, and the board is
 * ranked again at each sample. The remaining time comes from the wall clock, which one test sets
 * by hand.
 */
#include "data/PVEDataManager.h"
#include "tessel/base/Clock.h"
#include "tests/battle/BattleTest.h"

namespace {

class Race : public BattleTest {
protected:
    Race() {
        // The last record is the player's and starts empty. The 9999 closes a recording and is not
        // shown as a score: {500, 9999} keeps showing 500 at later samples. The list {7} simply
        // runs out and keeps its last score too.
        for (const auto& [scores, die] : std::vector<std::pair<std::vector<int>, int>>{
                 {{10, 20, 30, 40, 50, 9999}, 0}, {{500, 9999}, 0}, {{300, 9999}, 1}, {{7}, 0}, {{}, 0}, {{}, 0}}) {
            pvp.racers.push_back(std::make_shared<UserInfo>());
            pvp.racers.back()->country = "US";
            pvp.racers.back()->scores = scores;
            pvp.racers.back()->die = die;
        }
        pvp.ownRecord = pvp.racers.back();
        pvp.raceRunning = true;
        startEmpty({.mode = BattleMode::Pvp});
    }

    // Puts the six rows into one string: "*" follows the player's own row and "!" a row that can
    // no longer be attacked.
    static std::string board() {
        std::string rows;
        for (int row = 0; row < 6; ++row) {
            const tessel::Node* box = qor::hud::box(45 + row);
            rows += text("tb" + std::to_string(16 + row)) + (box->getChildByTag(1573) ? "*" : "") +
                    (box->getChildByTag(1574) ? "! " : " ");
        }
        return rows;
    }

    PVEDataManager& pvp = PVEDataManager::getInstance();
};

TEST_F(Race, EveryThreeSecondsTheRacersAreRankedAtThatSample) {
    EXPECT_TRUE(pvp.pvpExit);
    EXPECT_FALSE(isShown("bt1"));
    hero().pickJewel(0);
    ASSERT_TRUE(runUntil([this] { return !pvp.ownRecord->scores.empty(); }, 90));
    EXPECT_EQ(board(), "500 300 100* 10 7 0 ");

    hero().pickJewel(1);
    EXPECT_EQ(text("tb23"), "1100");
    // Three more samples lead to sample 3, where the first opponent stands at 40. Without the
    // player's row and those marked "!", the rows with 300 and 40 are left as targets.
    runFrames(3 * 180);
    EXPECT_EQ(layer().getRace().getSample(), 3);
    EXPECT_EQ(board(), "1100* 500! 300 40 7! 0! ");
    EXPECT_EQ(layer().getRace().getAttackableRows(),
              (std::vector<tessel::Node*>{qor::hud::box(47), qor::hud::box(48)}));

    // With no opponent left, an attack has no target, so picking one up must add nothing to the
    // layer.
    pvp.racers = {pvp.ownRecord};
    const size_t children = layer().getChildrenCount();
    hero().pickBuff(qor::Player::PICK_PVP_ATTACK, 0, 1);
    EXPECT_EQ(layer().getChildrenCount(), children);
}

TEST_F(Race, TiedRacersKeepTheirPlaces) {
    for (int opponent = 0; opponent < 5; ++opponent)
        pvp.racers[opponent]->scores = {100, 100, 9999};
    // The swap makes the order differ from the one the racers were created in. A ranking that does
    // not keep equal scores in place would show up here.
    std::swap(pvp.racers[1], pvp.racers[3]);
    const auto before = pvp.racers;
    runFrames(2 * 180);
    EXPECT_EQ(pvp.racers, before);
}

TEST_F(Race, ARowTurnsAWholeTurnWithItsBackHidden) {
    const tessel::Ref<tessel::Node> row = tessel::Node::create();
    layer().addChild(row.get());
    qor::PvpRace::flipRow(*row, 1);
    EXPECT_TRUE(row->isBackHidden());
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        furthest = std::max(furthest, row->getRotation3D().x);
    }
    // Passing 180 shows that the row goes round in one direction instead of turning back halfway.
    EXPECT_GT(furthest, 180);
    EXPECT_FLOAT_EQ(row->getRotation3D().x, 360);
}

TEST_F(Race, AnAttackFliesToAnOpponentsRowAndGoesAfterItsBurst) {
    pvp.racers = {pvp.ownRecord, pvp.racers[0]};
    const tessel::Vec2 row = qor::hud::box(46)->getWorldPosition();
    hero().pickBuff(qor::Player::PICK_PVP_ATTACK, 0, 1);
    // The reference keeps the shot alive after the layer drops it, so its parent can still be read
    // at the end.
    const tessel::Ref<tessel::Node> shot = layer().getChildren().back();
    EXPECT_EQ(shot->getPosition(), hero().getPosition());
    runSeconds(1.05f);
    EXPECT_LT(glm::distance(shot->getPosition(), row), 1);
    runSeconds(2);
    EXPECT_EQ(shot->getParent(), nullptr);
}

TEST_F(Race, TheClockWarnsOnceAndEndsTheRaceAfterZero) {
    // Sets the clock and refreshes by hand, so no frames are needed. The warning starts at 165 of
    // 180 seconds and is still a single action at 180, not a new one per refresh. At 180 the
    // display reads zero, but the race ends one second later.
    const auto at = [](int seconds) {
        tessel::Clock::setLocal(2026, 3, 2, 12, seconds / 60, seconds % 60);
        layer().refreshTime(1);
        return qor::hud::control("tb22")->getNumberOfRunningActions();
    };
    EXPECT_EQ(at(164), 0u);
    EXPECT_EQ(at(165), 1u);
    EXPECT_EQ(at(180), 1u);
    EXPECT_EQ(text("tb22"), "00:00");
    EXPECT_FALSE(layer().isWon());
    EXPECT_EQ(at(181), 0u);
    EXPECT_TRUE(layer().isWon());
    EXPECT_FALSE(pvp.raceRunning);
}

TEST_F(Race, ACrashEndsItAndEveryHitIsCounted) {
    // The hit and the crash each count. The race stops at once, while its form follows within a
    // second.
    hitHero();
    crash();
    EXPECT_EQ(pvp.hitCount, 2);
    EXPECT_FALSE(pvp.raceRunning);
    runSeconds(1);
    EXPECT_EQ(topForm(), "pvp_end");
}

} // namespace
