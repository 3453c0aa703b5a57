#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct PvpShop {
    cc::AnimationID image;
    int price = 0; ///< PvP coins.

    static PvpShop read(const TableRow& cells) { return {cells.image(0), cells.integer(1, COST)}; }
};

/// The goods of the PvP shop.
class RDPvpShopData : public RunDataBaseT<PvpShop> {
public:
    static constexpr int TABLE_TYPE = 30;

    RDPvpShopData() : RunDataBaseT(TABLE_TYPE) {}

    /// Null when the row is missing.
    const PvpShop* getDataByIndex(int index) const { return findRow(index); }
};

} // namespace qor
