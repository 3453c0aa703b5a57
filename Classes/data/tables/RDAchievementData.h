/*
 * Loads the thresholds, text and jewel reward of each achievement and hands them out by row index.
 */
#pragma once

#include "data/GameTypes.h"
#include "data/tables/RunDataBaseT.h"
#include "data/util/GuardedArray.h"

namespace qor {

struct AchievementReward {
    int type = 0;
    GuardedArray<int, ACHIEVEMENT_LEVEL_COUNT> thresholds;
    std::string description; ///< Holds one "%d" for the threshold.
    int jewels = 0;

    static AchievementReward read(const TableRow& cells) {
        // The threshold columns start at 1 and column 7 is the description, so more than six
        // levels would run into it.
        AchievementReward reward{cells.integer(0), {}, cells.text(7), cells.integer(8, AMOUNT)};
        for (int level = 0; level < ACHIEVEMENT_LEVEL_COUNT; ++level) {
            reward.thresholds[level] = cells.integer(1 + level, COST);
        }
        return reward;
    }
};

/// The achievements, by type.
class RDAchievementData : public RunDataBaseT<AchievementReward> {
public:
    static constexpr int TABLE_TYPE = 13;

    RDAchievementData() : RunDataBaseT(TABLE_TYPE) {}

    int getAchievementType(int type) const { return row(type).type; }
    // `type` picks the row and `level` counts from 0: level 2 is the cell of column 3.
    int getAchievementNumber(int type, int level) const { return row(type).thresholds[level]; }
    const std::string& getRewardDescribtion(int type) const { return row(type).description; }
    int getRewardNum(int type) const { return row(type).jewels; }
};

} // namespace qor
