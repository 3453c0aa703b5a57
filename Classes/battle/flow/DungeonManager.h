#pragma once

#include "battle/flow/WaveModels.h"
#include "qorCore/component/base/SingletonT.h"

#include <memory>

namespace qor {

class State;

/// Feeds a battle its waves. It knows the waves of every level, boss and mode, places the scene for the next wave
/// whenever a gate opens, and announces the wave on the HUD.
class DungeonManager : public cc::SingletonT<DungeonManager> {
public:
    /// The level that flies a plane on trial.
    static constexpr int TRIAL_LEVEL = 0;

    void load();
    /// After the player's PvP tier has changed.
    void loadPvp();

    void beginWave();
    void nextWave();

    /// Wave ids, or -1 when the row has none. An endless row never gives the same wave twice running.
    int getRandomWave(int lastIndex);
    int getPvpRandomWave();
    int getActiRandomWave();

    /// The last wave number that is shown; the closing wave is not counted.
    int getNormalTotalWave();
    void showWaveNum();

    /// Whether the battle is level 0 of the normal mode.
    bool isTrialFlight() const;

    /// The level of the coming battle; -1 outside the normal mode.
    int curLevel = -1;
    int bossIndex = 0;

private:
    friend class NormalState;
    friend class BossState;
    friend class EndlessState;
    friend class PvpState;
    friend class activityState;

    /// False when the mode has no more waves and the scene stays where it is.
    bool advance();
    bool advanceList(WaveLists* model, int difficulty);
    bool advanceEndless();
    bool advanceTable(WaveChoice* row, int rowCount);
    void play(WaveCursor& model, int wave);

    NormalDungeonM levels;
    BossDungeonM bosses;
    EndlessDungeonM endlessRows;
    PVPDungeonM pvpRows;
    ActiDungeonM activityRows;

    std::shared_ptr<State> state;
    DungeonM* level = nullptr;
    BossM* boss = nullptr;
    EndlessWaveM* endlessRow = nullptr;
    PVPWaveM* pvpRow = nullptr;
    ActiWaveM* activityRow = nullptr;

    /// The scene node's y at the start of the wave.
    int waveOffset = 0;
    int wavesPlayed = 0;
    int endlessStage = 0;
    int lastEndlessIndex = -1;
    int totalWaves = 0;
};

} // namespace qor
