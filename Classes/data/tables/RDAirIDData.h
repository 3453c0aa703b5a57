#pragma once

#include "data/GameTypes.h"
#include "data/tables/RunDataBaseT.h"

namespace qor {

/// The price of one upgrade step.
struct UpgradeCost {
    Currency kind = Currency::Coins;
    int amount = 0;

    bool operator==(const UpgradeCost&) const = default;
};

struct AirData {
    int groupId = 0; ///< The emitter group of fire level 0.
    std::string name;
    int unlockStars = 0;
    int costType = 0; ///< What unlocks it: 1 coins, 2 jewels, 3 titan debris.
    int costNum = 0;
    std::vector<UpgradeCost> levelCosts; ///< By the current level limit.
    std::vector<UpgradeCost> powerCosts;
    std::vector<UpgradeCost> dodgeCosts;

    static AirData read(const TableRow& cells);
};

/// The planes: what unlocks them and what their three upgrade tracks cost.
class RDAirIDData : public RunDataBaseT<AirData> {
public:
    static constexpr int TABLE_TYPE = 8;

    RDAirIDData() : RunDataBaseT(TABLE_TYPE) {}

    int getGroupID(int plane) const { return row(plane).groupId; }
    const std::string& getPlaneName(int plane) const { return row(plane).name; }
    int getUnlockStars(int plane) const { return row(plane).unlockStars; }
    int getCostType(int plane) const { return row(plane).costType; }
    int getCostNum(int plane) const { return row(plane).costNum; }
    const std::vector<UpgradeCost>& getLevelCost(int plane) const { return row(plane).levelCosts; }
    const std::vector<UpgradeCost>& getPowerCost(int plane) const { return row(plane).powerCosts; }
    const std::vector<UpgradeCost>& getDodgeCost(int plane) const { return row(plane).dodgeCosts; }

    /// Null when the list has no such step.
    static const UpgradeCost* findStep(const std::vector<UpgradeCost>& costs, int step);
};

} // namespace qor
