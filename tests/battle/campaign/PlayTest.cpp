// Whole battles of the sample pack. freshjet-campaign plays all the levels and bosses that these leave out.
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/PVEDataManager.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/Spine.h"
#include "tessel/base/Log.h"
#include "tessel/base/Random.h"
#include "tessel/particles/ParticleSystem.h"
#include "tests/drive/Autopilot.h"
#include "tests/drive/Sortie.h"
#include "tests/support/game/Battle.h"

#include <gtest/gtest.h>

namespace {

using Outcome = drive::Sortie::Outcome;
using support::Battle;
using support::Drawing;

/// The place, turn and size of a node and of all under it, but for animations and sparks, which play out in a pause.
void describe(const tessel::Node& node, std::vector<float>& state) {
    // Four floats a node, in tree order. A node that appears or goes changes the length of the
    // list, so two states differ even if the nodes that stay haven't moved.
    state.insert(state.end(), {node.getPositionX(), node.getPositionY(), node.getRotation(), node.getScaleX()});
    for (const tessel::Node* child : node.getChildren()) {
        // A skipped node takes its whole subtree with it, so anything hung under an animation goes
        // unrecorded too.
        if (!dynamic_cast<const cc::AniPlayer*>(child) && !dynamic_cast<const cc::Spine*>(child) &&
            !dynamic_cast<const tessel::ParticleSystem*>(child))
            describe(*child, state);
    }
}

std::vector<float> battleState() {
    std::vector<float> state;
    describe(Battle::layer(), state);
    return state;
}

// Comparing with an empty set, rather than asking whether it is empty, makes a failure print the
// names.
void expectNothingMissing() {
    EXPECT_EQ(tessel::missingNames(), std::set<std::string>{});
}

TEST(Play, ANewPlayerWinsTheTrialFlightAndLevels1To3) {
    Battle battle;
    battle.loseBeginnersLuck();
    for (const int level : {0, 1, 2, 3}) {
        battle.start({.number = level});
        EXPECT_EQ(drive::flySortie().outcome, Outcome::Won) << level;
        EXPECT_GT(GameData::getInstance().battleKills, 15) << level;
        EXPECT_GT(battle.hero().getFireLevel(), 0) << level;
    }
    expectNothingMissing();
}

// The step function does nothing, so even a fully upgraded plane with three extra lives has to
// lose. A battle that merely runs out of frames would not pass, since the outcome must be Lost.
TEST(Play, APlaneThatNeverMovesLosesALateLevel) {
    Battle battle;
    battle.upgradeFully();
    battle.loseBeginnersLuck();
    battle.start({.number = 241, .extraLives = 3});
    EXPECT_EQ(drive::runSortie([] {}).outcome, Outcome::Lost);
}

// An endless run counts as Won although the hero is dead at its end: the crash is how it finishes.
TEST(Play, AnEndlessRunGoesPastItsFirstBossAndEndsInACrash) {
    Battle battle;
    battle.start({.mode = BattleMode::Endless, .extraLives = 3});
    EXPECT_EQ(drive::flySortie().outcome, Outcome::Won);
    EXPECT_TRUE(battle.hero().hasDie());
    EXPECT_GT(GameData::getInstance().highWave, 5);
    expectNothingMissing();
}

TEST(Play, AStrongPlaneFinishesARaceBeforeTheClock) {
    Battle battle;
    battle.upgradeFully();
    // Set before the start and expected to be still set after the win: finishing the battle
    // doesn't end the race.
    PVEDataManager::getInstance().raceRunning = true;
    battle.start({.mode = BattleMode::Pvp, .extraLives = 3});
    const drive::Sortie race = drive::flySortie();
    EXPECT_EQ(race.outcome, Outcome::Won);
    // 175 seconds of 60 frames, or 10,500 frames.
    EXPECT_LT(race.frames, 175 * 60);
    EXPECT_TRUE(PVEDataManager::getInstance().raceRunning);
    EXPECT_GT(GameData::getInstance().battleJewelScore, 10'000);
    expectNothingMissing();
}

TEST(Play, TheFestivalIsFlownToItsBossForBells) {
    Battle battle;
    battle.upgradeFully();
    battle.start({.mode = BattleMode::Activity, .extraLives = 3});
    EXPECT_EQ(drive::flySortie().outcome, Outcome::Won);
    EXPECT_EQ(GameData::getInstance().battleBossKills, 1);
    EXPECT_GT(GameData::getInstance().battleBellCount, 10);
    expectNothingMissing();
}

class Spread : public testing::TestWithParam<support::BattleSetup> {};

TEST_P(Spread, AStrongPlaneWins) {
    Battle battle;
    battle.upgradeFully();
    battle.loseBeginnersLuck();
    // A copy, because the parameter is const. The lives are filled in here, so the table below
    // holds only what tells one battle from another.
    support::BattleSetup setup = GetParam();
    setup.extraLives = 3;
    battle.start(setup);
    EXPECT_EQ(drive::flySortie().outcome, Outcome::Won);
    // The bool is compared as a number: one boss kill in boss mode or on a boss level, none on
    // other levels.
    EXPECT_EQ(GameData::getInstance().battleBossKills,
              setup.mode == BattleMode::Boss || qor::isBossLevel(setup.number));
    expectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(Play, Spread,
                         testing::ValuesIn(std::vector<support::BattleSetup>{
                             {.number = 10},
                             {.number = 16},
                             {.number = 44, .difficulty = Difficulty::HARD, .plane = 5},
                             {.number = 131, .winStreak = 10, .plane = 9},
                             {.number = 260},
                             {.mode = BattleMode::Boss, .number = 0, .difficulty = Difficulty::HELL},
                             {.mode = BattleMode::Boss, .number = 16, .plane = 13},
                             {.mode = BattleMode::Boss, .number = 32}}),
                         [](const auto& info) {
                             // Gives names such as Boss16 and Level44. Test names must be unique
                             // within the suite, so two entries with the same mode and number
                             // would clash even if their difficulty or plane differed.
                             return (info.param.mode == BattleMode::Boss ? "Boss" : "Level") +
                                    std::to_string(info.param.number);
                         });

TEST(Play, OneSeedGivesOneRunDrawnOrNot) {
    // Plays one battle to its end and returns all that must repeat. The state is read before
    // leave(), while the layer still exists.
    const auto play = [](Drawing drawing, std::uint32_t seed) {
        Battle battle(drawing);
        battle.start({.number = 4, .extraLives = 3, .seed = seed});
        drive::Autopilot pilot;
        int frame = 0;
        drive::runSortie([&] {
            // A screenshot is a frame too, so both kinds of run take it unsteered.
            if (++frame % 20 == 0)
                drawing == Drawing::None ? battle.runFrames() : void(battle.screenshot());
            pilot.step();
        });
        pilot.release();
        // The two random draws come last and show where the generators stand: a run that drew one
        // number more would differ here even if its picture were the same. Braces evaluate in
        // order, so both runs draw in the same sequence.
        const auto result = std::tuple{frame, battleState(), tessel::Random::next48(), tessel::Random::unit()};
        battle.leave();
        return result;
    };
    const auto undrawn = play(Drawing::None, 7);
    // Plain == in EXPECT_TRUE keeps a failure from printing the long lists of floats. The run with
    // seed 8 shows that the comparison can tell two battles apart.
    EXPECT_TRUE(play(Drawing::OnRequest, 7) == undrawn);
    EXPECT_FALSE(play(Drawing::None, 8) == undrawn);
}

TEST(Play, APauseFreezesTheBattle) {
    Battle battle;
    battle.upgradeFully();
    battle.start({.number = 25, .extraLives = 3});
    for (int pause = 0; pause < 5; ++pause) {
        drive::flySortie(230);
        qor::GameManager::getInstance().pauseAllGameAction();
        // Two frames pass before the first snapshot, so that only what still moves after them
        // counts as not frozen.
        battle.runFrames(2);
        const std::vector<float> before = battleState();
        battle.runSeconds(2);
        EXPECT_EQ(battleState(), before) << pause;
        qor::GameManager::getInstance().resumeAllGameAction();
        battle.runFrames();
        // One frame after resuming, something must have moved; without this a battle that stays
        // stuck would pass.
        EXPECT_NE(battleState(), before);
    }
}

// The sanitizers are what this one is for.
TEST(Play, DyingRevivingAndLeavingAtAnyMomentLeaveNothingBehind) {
    Battle battle;
    battle.upgradeFully();
    // Comes after upgradeFully, so that the zero is what the battles start with.
    GameData::getInstance().setDodgeLevel(0, 0);
    for (int moment = 0; moment < 12; ++moment) {
        // Mode goes by thirds, lives by halves and the bomb by quarters, so no two of the twelve
        // moments are set up alike. The bomb falls at 0, 4 and 8, once in each mode.
        const BattleMode mode = std::array{BattleMode::Normal, BattleMode::Boss, BattleMode::Endless}[moment % 3];
        battle.start({.mode = mode, .number = 10 + moment, .extraLives = moment % 2});
        // Straight up into whatever comes.
        drive::runSortie(
            [&] {
                // Climbs 4 a frame and stops once the height is 680 or more.
                battle.hero().onMouseDraged({0, battle.hero().getPositionY() < 680 ? 4 : 0});
            },
            400 + 97 * moment);
        // Used right before leaving, so the battle is torn down with the bomb just begun.
        if (moment % 4 == 0)
            battle.hero().useBomb();
        battle.leave();
        EXPECT_EQ(qor::GameLayer::getCurrent(), nullptr);
        // Frames without a battle give any action or callback left over from it the chance to run.
        battle.runFrames(5);
    }
    // Makes sure that the plane really died in some of the battles, without which the test would
    // show little.
    EXPECT_GT(GameData::getInstance().accHeroDieCount, 2);
}

} // namespace
