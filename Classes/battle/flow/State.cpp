/*
 * Each mode looks up its next model with its own counter and stores the result in the dungeon
 * manager, null where no row matches.
 */
#include "battle/flow/State.h"

#include "battle/flow/DungeonManager.h"

namespace qor {

void NormalState::execute(DungeonManager& dungeon) {
    dungeon.level = dungeon.levels.getNormalLevel(dungeon.curLevel);
}

void BossState::execute(DungeonManager& dungeon) {
    dungeon.boss = dungeon.bosses.getBossLevel(dungeon.bossIndex);
}

void EndlessState::execute(DungeonManager& dungeon) {
    dungeon.endlessRow = dungeon.endlessRows.getEndlessWave(dungeon.endlessStage);
}

void PvpState::execute(DungeonManager& dungeon) {
    // Beyond the last row the lookup stays on it, so longer battles keep drawing from there.
    dungeon.pvpRow = dungeon.pvpRows.getPvpWave(dungeon.wavesPlayed);
}

void activityState::execute(DungeonManager& dungeon) {
    dungeon.activityRow = dungeon.activityRows.getActiWave(dungeon.wavesPlayed);
}

} // namespace qor
