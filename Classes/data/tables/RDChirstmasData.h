/*
 * Lists what the shop sells, with the price in bells and the rate of each item, looked up by row
 * index.
 */
#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct ChirstmasData {
    int propType = 0;
    cc::AnimationID image;
    int bells = 0; ///< The price.
    int rate = 0;

    static ChirstmasData read(const TableRow& cells) {
        return {cells.integer(0), cells.image(1), cells.integer(2, COST), cells.integer(3, AMOUNT)};
    }
};

/// The goods of the Christmas shop.
class RDChirstmasData : public RunDataBaseT<ChirstmasData> {
public:
    static constexpr int TABLE_TYPE = 35;

    RDChirstmasData() : RunDataBaseT(TABLE_TYPE) {}

    int getPropType(int item) const { return row(item).propType; }
    const cc::AnimationID& getPropImage(int item) const { return row(item).image; }
    // A missing row reads as a price of 0, the same as a free item, so check `item` against
    // getRowCount() first.
    int getBellNum(int item) const { return row(item).bells; }
    int getPropRate(int item) const { return row(item).rate; }
};

} // namespace qor
