#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct AirData2 {
    std::vector<int> levelCosts;
    std::vector<int> powerCosts;
    int costNum = 0;

    static AirData2 read(const TableRow& cells) {
        return {cells.list(0, COST), cells.list(1, COST), cells.integer(2, COST)};
    }
};

/// The coin amounts at which the menus point out that a plane can be upgraded or bought.
class RDAirIDData2 : public RunDataBaseT<AirData2> {
public:
    static constexpr int TABLE_TYPE = 33;

    RDAirIDData2() : RunDataBaseT(TABLE_TYPE) {}

    const std::vector<int>& getLevelCost(int plane) const { return row(plane).levelCosts; }
    const std::vector<int>& getPowerCost(int plane) const { return row(plane).powerCosts; }
    int getCostNum(int plane) const { return row(plane).costNum; }
};

} // namespace qor
