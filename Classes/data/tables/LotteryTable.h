/*
 * Reads the prize rows of seven wheels that share one layout and differ only in their table type.
 * The suffix does not follow the type: RDLotteryData_4 reads table 7, RDLotteryData_5 table 17.
 * Until init() has run, or for a sector outside the rows, the getters answer from a default
 * record.
 */
#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct LotteryReward {
    cc::AnimationID image;
    int number = 0;
    std::string description;
    int probability = 0; ///< Percent.
    int type = 0;        ///< A CANBUY_TYPE.

    static LotteryReward read(const TableRow& cells) {
        return {cells.image(0), cells.integer(1, AMOUNT), cells.text(2), cells.integer(3, PERCENT), cells.integer(4)};
    }
};

/// The sectors of a lucky wheel.
class LotteryTable : public RunDataBaseT<LotteryReward> {
public:
    using RunDataBaseT::RunDataBaseT;

    const cc::AnimationID& getRewardImage(int sector) const { return row(sector).image; }
    int getRewardNumber(int sector) const { return row(sector).number; }
    const std::string& getRewardDescription(int sector) const { return row(sector).description; }
    // A missing sector gives 0, so it adds nothing to a sum of the odds.
    int getRewardProbability(int sector) const { return row(sector).probability; }
    int getRewardType(int sector) const { return row(sector).type; }
};

using RDLotteryData = TableOfType<LotteryTable, 4>;
using RDLotteryData_2 = TableOfType<LotteryTable, 5>;
using RDLotteryData_3 = TableOfType<LotteryTable, 6>;
using RDLotteryData_4 = TableOfType<LotteryTable, 7>;
using RDLotteryData_5 = TableOfType<LotteryTable, 17>;
using RDLotteryData_6 = TableOfType<LotteryTable, 19>;
using RDLotteryData_7 = TableOfType<LotteryTable, 20>;

} // namespace qor
