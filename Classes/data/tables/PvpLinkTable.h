#pragma once

#include "data/tables/RunDataBaseT.h"

#include <array>

namespace qor {

/// Row numbers of other PvP box tables.
template <int N>
struct PvpLinks {
    std::array<int, N> rows{};

    static PvpLinks read(const TableRow& cells) {
        PvpLinks links;
        for (int column = 0; column < N; ++column) {
            links.rows[column] = cells.second(column);
        }
        return links;
    }
};

/// A table whose cells point at rows of other tables: a PvP box leads to prize groups, and those to prizes.
template <int N>
class PvpLinkTable : public RunDataBaseT<PvpLinks<N>> {
public:
    using RunDataBaseT<PvpLinks<N>>::RunDataBaseT;

    /// Null when the row is missing.
    const PvpLinks<N>* getImapctByIndex(int index) const { return this->findRow(index); }
};

using rewardProp1st = PvpLinks<1>;
using rewardProp2nd = PvpLinks<4>;
using rewardProp3th = PvpLinks<3>;

using RDPvpProp1stData = TableOfType<PvpLinkTable<1>, 24>;
using RDPvpProp2ndData = TableOfType<PvpLinkTable<4>, 25>;
using RDPvpProp3thData = TableOfType<PvpLinkTable<3>, 26>;
using RDPvpBoxUpData = TableOfType<PvpLinkTable<3>, 27>;
using RDPvpBoxDownData = TableOfType<PvpLinkTable<3>, 28>;

} // namespace qor
