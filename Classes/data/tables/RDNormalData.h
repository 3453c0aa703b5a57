/*
 * Describes each level by its texts, its three recommended powers, its three wave lists and the
 * stars that open the harder difficulties. The level number is the row index as it stands, without
 * an offset: level 5 is row 5, the sixth row. A level past the last row gets empty texts, empty
 * wave lists and zeros.
 */
#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct NormalData {
    std::string headLine;
    std::string intro;
    int attack = 0; ///< The recommended power on normal difficulty.
    int degree = 0; ///< On hard.
    int mapId = 0;  ///< On hell.
    std::vector<int> normalWaves;
    std::vector<int> hardWaves;
    std::vector<int> hellWaves;
    int openHardStars = 0;
    int openHellStars = 0;

    static NormalData read(const TableRow& cells) {
        return {cells.text(0),
                cells.text(1),
                cells.integer(2, AMOUNT),
                cells.integer(3, AMOUNT),
                cells.integer(4, AMOUNT),
                cells.list(5),
                cells.list(6),
                cells.list(7),
                cells.integer(8, COST),
                cells.integer(9, COST)};
    }
};

/// The normal levels, by level; row 0 is the trial flight.
class RDNormalData : public RunDataBaseT<NormalData> {
public:
    static constexpr int TABLE_TYPE = 0;

    RDNormalData() : RunDataBaseT(TABLE_TYPE) {}

    const std::string& getHeadLine(int level) const { return row(level).headLine; }
    const std::string& getIntr(int level) const { return row(level).intro; }
    int getAttack(int level) const { return row(level).attack; }
    int getDegree(int level) const { return row(level).degree; }
    // Despite the name this is not a map number: it is cell 4, read as an amount like the attack
    // and degree beside it.
    int getMapID(int level) const { return row(level).mapId; }
    const std::vector<int>& getNormalWaveID(int level) const { return row(level).normalWaves; }
    const std::vector<int>& getHardWaveID(int level) const { return row(level).hardWaves; }
    const std::vector<int>& getHellWaveID(int level) const { return row(level).hellWaves; }
    // A missing level gives 0 here, the same as a level that asks for no stars.
    int getOpenHardStars(int level) const { return row(level).openHardStars; }
    int getOpenHellStars(int level) const { return row(level).openHellStars; }
};

} // namespace qor
