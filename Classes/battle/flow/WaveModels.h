#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace qor {

/// The wave that a model is playing: a scene, and the row of it where the scroll starts.
struct WaveCursor {
    void loadWaveD(int wave);

    int waveSceneId = 0;
    int waveStartRow = 0;
};

/// A battle with a fixed list of waves for each difficulty.
struct WaveLists : WaveCursor {
    /// An unknown difficulty keeps the current list.
    void chooseDifficulty(int difficulty);

    /// Normal, hard and hell.
    std::array<std::vector<int>, 3> waves;
    std::vector<int> currentWaves;
};

/// One normal level.
struct DungeonM : WaveLists {
    /// The recommended power on the three difficulties.
    int attack = 0;
    int degree = 0;
    int mapId = 0;
    std::string headline;
    std::string intro;
};

/// One boss challenge.
struct BossM : WaveLists {};

/// A row of waves of which one is drawn at random.
struct WaveChoice : WaveCursor {
    std::vector<int> waveIds;
};

struct EndlessWaveM : WaveChoice {
    /// The number of waves played in all after which the next row takes over.
    int stageThreshold = 0;
};

struct PVPWaveM : WaveChoice {};
struct ActiWaveM : WaveChoice {};

/// The models of one mode, in the order of their table.
template <class Model>
class ModelList {
public:
    int size() const { return static_cast<int>(models.size()); }

protected:
    Model* at(int index) { return index >= 0 && index < size() ? &models[index] : nullptr; }
    Model* atOrLast(int index) { return at(std::min(index, size() - 1)); }

    std::vector<Model> models;
};

struct NormalDungeonM : ModelList<DungeonM> {
    void load();
    DungeonM* getNormalLevel(int index) { return at(index); }
};

struct BossDungeonM : ModelList<BossM> {
    void load();
    BossM* getBossLevel(int index) { return at(index); }
};

struct EndlessDungeonM : ModelList<EndlessWaveM> {
    void load();
    EndlessWaveM* getEndlessWave(int index) { return atOrLast(index); }
};

struct PVPDungeonM : ModelList<PVPWaveM> {
    /// Reads the table of the player's PvP tier.
    void load();
    PVPWaveM* getPvpWave(int index) { return atOrLast(index); }
};

struct ActiDungeonM : ModelList<ActiWaveM> {
    void load();
    ActiWaveM* getActiWave(int index) { return atOrLast(index); }
};

} // namespace qor
