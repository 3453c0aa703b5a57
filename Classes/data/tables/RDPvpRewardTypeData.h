#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct PropInfo {
    cc::AnimationID image;
    int amount = 0;
    int weight = 0;
    int type = 0;

    static PropInfo read(const TableRow& cells) {
        return {cells.image(0), cells.integer(1, AMOUNT), cells.integer(2, AMOUNT), cells.integer(3)};
    }
};

/// The prizes that PvP boxes hold.
class RDPvpRewardTypeData : public RunDataBaseT<PropInfo> {
public:
    static constexpr int TABLE_TYPE = 23;

    RDPvpRewardTypeData() : RunDataBaseT(TABLE_TYPE) {}

    /// Null when the row is missing.
    const PropInfo* getImapctByIndex(int index) const { return findRow(index); }
};

} // namespace qor
