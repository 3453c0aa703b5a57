/*
 * Gives typed access to three tables with the same four columns, table types 10, 11 and 12, whose
 * rows are filled by the inherited init().
 */
#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct DailyTaskReward {
    int target = 0;
    std::string description;
    int type = 0; ///< A DailyTaskType.
    cc::AnimationID image;

    // The braces fill the fields in the order of their declaration, so moving a field means moving
    // its cell here too.
    static DailyTaskReward read(const TableRow& cells) {
        return {cells.integer(0, COST), cells.text(1), cells.integer(2), cells.image(3)};
    }
};

/// A set of six daily tasks.
class DailyTaskTable : public RunDataBaseT<DailyTaskReward> {
public:
    using RunDataBaseT::RunDataBaseT;

    int getRewardNumber(int task) const { return row(task).target; }
    const std::string& getRewardDescribtion(int task) const { return row(task).description; }
    int getRewardType(int task) const { return row(task).type; }
    const cc::AnimationID& getRewardImage(int task) const { return row(task).image; }
};

using RDDailyTaskData_1 = TableOfType<DailyTaskTable, 10>;
using RDDailyTaskData_2 = TableOfType<DailyTaskTable, 11>;
using RDDailyTaskData_3 = TableOfType<DailyTaskTable, 12>;

} // namespace qor
