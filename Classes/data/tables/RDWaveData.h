#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct WaveData {
    int sceneId = 0;
    int startY = 0;

    static WaveData read(const TableRow& cells) { return {cells.integer(0), cells.integer(1)}; }
};

/// The waves that levels are made of: a scene of enemies and the height at which it starts.
class RDWaveData : public RunDataBaseT<WaveData> {
public:
    static constexpr int TABLE_TYPE = 1;

    RDWaveData() : RunDataBaseT(TABLE_TYPE) {}

    int getId(int wave) const { return row(wave).sceneId; }
    int getPosY(int wave) const { return row(wave).startY; }
};

} // namespace qor
