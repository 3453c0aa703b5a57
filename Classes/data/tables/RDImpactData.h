#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct Imapct {
    float jumpSeconds = 0;
    float returnSeconds = 0;
    float repeatSeconds = 0;
    float reserved = 0;
    float jumpHeight = 0;
    std::string pausesText;
    std::vector<int> pauses; ///< Seconds between the rams of a series.

    static Imapct read(const TableRow& cells) {
        const std::string& pauses = cells.text(5);
        return {cells.decimal(0),
                cells.decimal(1),
                cells.decimal(2),
                cells.decimal(3),
                cells.decimal(4),
                pauses,
                pauses.empty() ? std::vector<int>{} : cells.list(5, AMOUNT)};
    }
};

/// The ways in which a monster rams the player's plane.
class RDImpactData : public RunDataBaseT<Imapct> {
public:
    static constexpr int TABLE_TYPE = 9;

    RDImpactData() : RunDataBaseT(TABLE_TYPE) {}

    /// Null when the row is missing.
    const Imapct* getImapctByIndex(int index) const { return findRow(index); }
};

} // namespace qor
