/*
 * Starts battles in several modes, steps the DungeonManager through its waves and compares where
 * the level scene stands with what the tables ask for. A place is the scene's id with its height,
 * and equal places mean the same wave. Banners, the wave count and the ram triggers are checked on
 * the way. A wave is entered by beginWave first and by nextWave from then on.
 */
#include "battle/flow/DungeonManager.h"

#include "battle/flow/Scene.h"
#include "data/PVEDataManager.h"
#include "data/tables/RDEndlessData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RDWaveData.h"
#include "data/tables/RunDataManager.h"
#include "tests/battle/BattleTest.h"

namespace {

class Dungeon : public BattleTest {
protected:
    /// The scene and the place in it.
    using Place = std::pair<int, float>;

    static Place place() { return {layer().getSceneId(), layer().getLevelScene()->getPositionY()}; }

    // Turns a row of the wave table into the place where the scene stands when that wave starts:
    // position 600 gives 600 * 32 - 19200 = 0, and 590 gives -320. These are whole numbers, which
    // a float holds exactly, so places can be compared with ==.
    static Place placeOf(int wave) {
        const auto& waves = qor::RunDataManager::table<qor::RDWaveData>();
        return {waves.getId(wave), waves.getPosY(wave) * 32 - 19200};
    }

    qor::DungeonManager& dungeon = qor::DungeonManager::getInstance();
};

TEST_F(Dungeon, ALevelAnnouncesAllButItsClosingWaveAndThenStays) {
    startEmpty();
    EXPECT_EQ(text("tb6"), "0/3");
    dungeon.beginWave();
    for (const char* banner : {"1/3", "2/3", "3/3"}) {
        EXPECT_EQ(text("tb4"), banner);
        EXPECT_EQ(text("tb6"), banner);
        EXPECT_TRUE(isShown("tb3"));
        runSeconds(1.55f);
        EXPECT_FALSE(isShown("tb3") || isShown("tb4"));
        // Set by hand, so that the change to the next wave has something to clear.
        data.ramTriggers[7] = true;
        dungeon.nextWave();
        EXPECT_FALSE(data.ramTriggers[7]);
    }
    // The third nextWave has led to the closing wave, which shows no banner and is not part of the
    // "3".
    EXPECT_FALSE(isShown("tb3"));
    runFrames(5);
    const Place closing = place();
    dungeon.nextWave();
    EXPECT_EQ(place(), closing);
}

TEST_F(Dungeon, EveryDifficultyOfALevelHasWavesOfItsOwnAndAsksForMorePower) {
    for (const int level : {1, 259, 260}) {
        std::set<Place> firstWaves;
        for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty) {
            startEmpty({.number = level, .difficulty = difficulty});
            dungeon.beginWave();
            firstWaves.insert(place());
        }
        // The places are kept in a set, so three remain only if no two difficulties start alike.
        EXPECT_EQ(firstWaves.size(), 3u) << level;
        const auto& levels = qor::RunDataManager::table<qor::RDNormalData>();
        // The three columns are compared as the rising power that the difficulties ask for, and
        // the highest must be within reach of a fully upgraded plane.
        EXPECT_LT(levels.getAttack(level), levels.getDegree(level));
        EXPECT_LT(levels.getDegree(level), levels.getMapID(level));
        upgradeFully();
        EXPECT_LE(levels.getMapID(level), data.planeTotalPower()) << "within reach";
    }
}

TEST_F(Dungeon, EndlessRowsChangeWithTheWavesPlayedInAllAndNeverRepeatAWave) {
    const auto& rows = qor::RunDataManager::table<qor::RDEndlessData>();
    const int lastRow = qor::TableRow::countRows(qor::RDEndlessData::TABLE_TYPE) - 1;
    startEmpty({.mode = BattleMode::Endless});
    dungeon.beginWave();
    int row = 0;
    // Goes on past the limit of the last row, to show that this row then stays in use.
    for (int played = 1; played < rows.getScendRange(lastRow) + 30; ++played) {
        const Place before = place();
        EXPECT_EQ(text("tb6"), std::to_string(played));
        // Finding the place exactly once also means that the row does not list the same wave
        // twice.
        EXPECT_EQ(std::ranges::count(rows.getNormalWaveID(row), before, placeOf), 1) << played;
        // The comparison adds 0 or 1, so a wave moves on by one row at most. A row with a limit of
        // 10 gives way once the tenth wave has been played.
        row = std::min(lastRow, row + (played >= rows.getScendRange(row)));
        dungeon.nextWave();
        EXPECT_NE(place(), before);
    }
}

TEST_F(Dungeon, ARaceRepeatsItsLastWaveAndFollowsTheTier) {
    std::set<Place> firstWaves;
    for (const int tier : {0, 2, 3}) {
        PVEDataManager::getInstance().pvpRank = tier;
        // The tier has to be set before this call, which loads the waves for it.
        dungeon.loadPvp();
        startEmpty({.mode = BattleMode::Pvp});
        dungeon.beginWave();
        firstWaves.insert(place());
        const int total = dungeon.getNormalTotalWave();
        // With one call for each wave the last one is surely reached, and the call after that must
        // neither move the scene nor raise the count.
        for (int wave = 0; wave < total; ++wave)
            dungeon.nextWave();
        const Place last = place();
        runFrames(10);
        dungeon.nextWave();
        EXPECT_EQ(place(), last);
        EXPECT_EQ(data.curWave, total);
    }
    EXPECT_EQ(firstWaves.size(), 3u);
}

TEST_F(Dungeon, AnUnknownLevelOrBossHasNoWaves) {
    for (const BattleMode mode : {BattleMode::Normal, BattleMode::Boss}) {
        // Neither table has a row 999, so no scene may be loaded, even after four seconds.
        start({.mode = mode, .number = 999});
        runSeconds(4);
        EXPECT_EQ(layer().getSceneId(), 0);
    }
}

} // namespace
