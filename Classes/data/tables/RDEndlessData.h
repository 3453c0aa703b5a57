#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct EndlessLevel {
    int range = 0;
    std::vector<int> waves;

    static EndlessLevel read(const TableRow& cells) { return {cells.integer(0), cells.list(1)}; }
};

/// The stages of endless mode, each with the waves that it draws from.
class RDEndlessData : public RunDataBaseT<EndlessLevel> {
public:
    static constexpr int TABLE_TYPE = 3;

    RDEndlessData() : RunDataBaseT(TABLE_TYPE) {}

    int getScendRange(int stage) const { return row(stage).range; }
    const std::vector<int>& getNormalWaveID(int stage) const { return row(stage).waves; }
};

} // namespace qor
