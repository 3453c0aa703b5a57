/*
 * Chooses the waves of a battle and moves the scene to where each one starts. `beginWave` zeroes
 * the counters and builds the state for the current mode, and `nextWave` then runs that state
 * before `advance` reads the row pointers, which are cleared and read here and open to the states
 * as friends. Whichever way the mode picks its wave, `play` loads it, and `wavesPlayed` serves
 * both as the index of the next wave and as the number on the banner. The manager is shared and
 * outlives a battle, so `curLevel` and the game mode must be set before `beginWave`.
 */
#include "battle/flow/DungeonManager.h"

#include "battle/effects/Delays.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/Hud.h"
#include "battle/flow/Scene.h"
#include "battle/flow/State.h"
#include "battle/flow/Window.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIBase.h"

namespace qor {
namespace {

constexpr int ROW_HEIGHT = 32;
constexpr int NO_WAVE = -1;
constexpr float BANNER_SECONDS = 1.5f;
constexpr const char* BANNER = "tb3";
constexpr const char* BANNER_NUMBER = "tb4";

std::shared_ptr<State> createState(BattleMode mode) {
    switch (mode) {
    case BattleMode::Normal: return std::make_shared<NormalState>();
    case BattleMode::Boss: return std::make_shared<BossState>();
    case BattleMode::Endless: return std::make_shared<EndlessState>();
    case BattleMode::Pvp: return std::make_shared<PvpState>();
    case BattleMode::Activity: return std::make_shared<activityState>();
    }
    return nullptr;
}

// The empty check comes first, so that a random index is never asked for out of zero entries.
int drawWave(const WaveChoice* row) {
    if (!row || row->waveIds.empty())
        return NO_WAVE;
    return row->waveIds[Tools::nextValue(static_cast<int>(row->waveIds.size()))];
}

void showBanner(bool visible) {
    hud::show(BANNER, visible);
    hud::show(BANNER_NUMBER, visible);
}

} // namespace

// The chosen rows are dropped before the tables load again, so a row picked earlier is not used
// afterwards. The state and the counters keep their values until `beginWave`.
void DungeonManager::load() {
    level = nullptr;
    boss = nullptr;
    endlessRow = nullptr;
    activityRow = nullptr;
    levels.load();
    bosses.load();
    endlessRows.load();
    activityRows.load();
    loadPvp();
}

void DungeonManager::loadPvp() {
    pvpRow = nullptr;
    pvpRows.load();
}

bool DungeonManager::isTrialFlight() const {
    return GameData::getInstance().gameMode == BattleMode::Normal && curLevel == TRIAL_LEVEL;
}

// The counters are reset before `nextWave`, since `wavesPlayed` is the index it starts from. A
// last index of -1 matches no entry, so the first endless draw is unrestricted.
void DungeonManager::beginWave() {
    waveOffset = wavesPlayed = endlessStage = 0;
    lastEndlessIndex = -1;
    state = createState(GameData::getInstance().gameMode);
    nextWave();
}

void DungeonManager::nextWave() {
    // Enemies that fly off behind the result screen still open their gate.
    const GameLayer* layer = GameLayer::getCurrent();
    if (!state || (layer && layer->isWon()))
        return;
    // The state runs and the hero is told even when `advance` then finds no wave; only the move of
    // the scene and the banner depend on it.
    state->execute(*this);
    if (Player* hero = GameLayer::getCurrentHero())
        hero->nextWava();
    if (!advance())
        return;

    // The scene is asked for after `advance`, because `play` may have replaced it.
    if (Scene* scene = layer ? layer->getLevelScene() : nullptr) {
        scene->setEnemyActiveBeginY(waveOffset + static_cast<int>(windowSize().height));
        scene->setPositionY(waveOffset);
        scene->resetActiveInfo();
    }
    showWaveNum();
}

bool DungeonManager::advance() {
    const GameData& data = GameData::getInstance();
    switch (data.gameMode) {
    case BattleMode::Normal: return advanceList(level, data.levelDifficulty);
    case BattleMode::Boss: return advanceList(boss, data.bossDifficulty);
    case BattleMode::Endless: return advanceEndless();
    case BattleMode::Pvp: return advanceTable(pvpRow, pvpRows.size());
    case BattleMode::Activity: return advanceTable(activityRow, activityRows.size());
    }
    return false;
}

// `wavesPlayed` is a zero-based index here: with three waves, the calls at 0, 1 and 2 play one
// each, and the call at 3 finds nothing and returns false. The difficulty is chosen before
// `currentWaves` is read.
bool DungeonManager::advanceList(WaveLists* model, int difficulty) {
    if (!model)
        return false;
    model->chooseDifficulty(difficulty);
    const int* wave = cc::findAt(model->currentWaves, wavesPlayed);
    if (wave)
        play(*model, *wave);
    return wave != nullptr;
}

bool DungeonManager::advanceEndless() {
    const int wave = getRandomWave(lastEndlessIndex);
    if (wave == NO_WAVE)
        return false;
    // `endlessRow` cannot be null here, as `getRandomWave` would have returned -1.
    play(*endlessRow, wave);
    // `play` has already counted this wave, so a threshold of 10 raises the stage as the tenth
    // wave starts.
    if (wavesPlayed >= endlessRow->stageThreshold)
        ++endlessStage;
    return true;
}

bool DungeonManager::advanceTable(WaveChoice* row, int rowCount) {
    // Past the last row, the last wave plays again.
    if (wavesPlayed >= rowCount)
        return rowCount > 0;
    const int wave = drawWave(row);
    if (wave != NO_WAVE)
        play(*row, wave);
    return wave != NO_WAVE;
}

void DungeonManager::play(WaveCursor& model, int wave) {
    // The wave must be loaded first: its start row and scene id are read from the model just
    // below. A start row of 100 gives an offset of 3200 less the scene height.
    model.loadWaveD(wave);
    waveOffset = model.waveStartRow * ROW_HEIGHT - ScenesM::HEIGHT;
    GameLayer* layer = GameLayer::getCurrent();
    if (layer && layer->getLevelScene() && layer->getSceneId() != model.waveSceneId)
        layer->replaceScene(model.waveSceneId);
    ++wavesPlayed;

    GameData& data = GameData::getInstance();
    if (data.gameMode != BattleMode::Boss)
        data.resetIsOverArray();
}

// `lastIndex` is passed by value because the caller hands in `lastEndlessIndex`, which the loop
// overwrites. With a single entry the loop ends after one draw instead of running forever.
int DungeonManager::getRandomWave(int lastIndex) {
    if (!endlessRow || endlessRow->waveIds.empty())
        return NO_WAVE;
    const int count = static_cast<int>(endlessRow->waveIds.size());
    do {
        lastEndlessIndex = Tools::nextValue(count);
    } while (count > 1 && lastEndlessIndex == lastIndex);
    return endlessRow->waveIds[lastEndlessIndex];
}

int DungeonManager::getPvpRandomWave() {
    return drawWave(pvpRow);
}

int DungeonManager::getActiRandomWave() {
    return drawWave(activityRow);
}

// Also stores the result in `totalWaves`: eleven waves give 10. In the boss and endless modes, or
// when the level is not found, the earlier value is returned.
int DungeonManager::getNormalTotalWave() {
    const GameData& data = GameData::getInstance();
    if (data.gameMode == BattleMode::Normal) {
        const DungeonM* model = levels.getNormalLevel(curLevel);
        if (const auto* waves = model ? cc::findAt(model->waves, data.levelDifficulty) : nullptr)
            totalWaves = static_cast<int>(waves->size()) - 1;
    } else if (data.gameMode == BattleMode::Pvp) {
        totalWaves = pvpRows.size() - 1;
    } else if (data.gameMode == BattleMode::Activity) {
        totalWaves = activityRows.size() - 1;
    }
    return totalWaves;
}

void DungeonManager::showWaveNum() {
    GameData& data = GameData::getInstance();
    if (data.gameMode == BattleMode::Boss || !hud::control(BANNER) || !hud::control(BANNER_NUMBER))
        return;
    const bool endless = data.gameMode == BattleMode::Endless;
    // This call also refreshes `totalWaves` for the text below. Of eleven waves, the first shows 1
    // out of 10 and the eleventh shows no banner.
    if (!endless && wavesPlayed > getNormalTotalWave())
        return;

    showBanner(true);
    data.setCurWave(wavesPlayed);
    hud::setText(BANNER_NUMBER, endless ? std::to_string(wavesPlayed) : hud::outOf(wavesPlayed, totalWaves));
    hud::form()->runAction(afterSeconds(BANNER_SECONDS, [] { showBanner(false); }));
}

} // namespace qor
