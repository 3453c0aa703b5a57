#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct WingmanData {
    int groupId = 0; ///< The emitter group of level limit 1.
    std::string name;
    int unlockCost = 0; ///< Jewels.
    std::vector<int> upgradeCounts;
    std::vector<int> upgradeCosts; ///< Coins.

    static WingmanData read(const TableRow& cells) {
        return {cells.integer(0, POSITION), cells.text(1), cells.integer(2, COST), cells.list(3, COST),
                cells.list(4, COST)};
    }
};

/// The wingmen. Upgrade step k leads from level limit k + 1 to the next.
class RDWingmanIDData : public RunDataBaseT<WingmanData> {
public:
    static constexpr int TABLE_TYPE = 15;

    RDWingmanIDData() : RunDataBaseT(TABLE_TYPE) {}

    int getGroupID(int wingman) const { return row(wingman).groupId; }
    const std::string& getWingmanName(int wingman) const { return row(wingman).name; }
    int getUnlockCost(int wingman) const { return row(wingman).unlockCost; }
    const std::vector<int>& getUpgradeCount(int wingman) const { return row(wingman).upgradeCounts; }
    const std::vector<int>& getUpgradeCost(int wingman) const { return row(wingman).upgradeCosts; }
};

} // namespace qor
