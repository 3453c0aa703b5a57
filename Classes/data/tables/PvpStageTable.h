#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct PvpLevel {
    std::vector<int> waves;

    static PvpLevel read(const TableRow& cells) { return {cells.list(0)}; }
};

/// The stages of a PvP race for some tiers, each with the waves that it draws from.
class PvpStageTable : public RunDataBaseT<PvpLevel> {
public:
    using RunDataBaseT::RunDataBaseT;

    const std::vector<int>& getNormalWaveID(int stage) const { return row(stage).waves; }
};

using RDPvpData = TableOfType<PvpStageTable, 22>;
using RDPvp1Data = TableOfType<PvpStageTable, 29>;
using RDPvp11Data = TableOfType<PvpStageTable, 31>;

} // namespace qor
