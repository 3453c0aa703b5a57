/*
 * Offers the display data of the hangar planes in two ways: one value for one index, or a whole
 * column over all rows.
 */
#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct ZhuanQ {
    std::string name;
    cc::AnimationID image;
    int speed = 0;
    int income = 0;
    cc::AnimationID secondImage;

    static ZhuanQ read(const TableRow& cells) {
        return {cells.text(0), cells.image(1), cells.integer(2, PERCENT), cells.integer(3, PERCENT), cells.image(4)};
    }
};

/// How the hangar planes are shown, by hangar level - 1.
class RDZhuanQData : public RunDataBaseT<ZhuanQ> {
public:
    static constexpr int TABLE_TYPE = 16;

    RDZhuanQData() : RunDataBaseT(TABLE_TYPE) {}

    // The caller subtracts the 1: hangar level 3 is index 2. Level 0 would be index -1, which
    // findRow() rejects, so the name is empty.
    const std::string& getName(int index) const { return row(index).name; }
    const cc::AnimationID& getImg(int index) const { return row(index).image; }
    int getSpeed(int index) const { return row(index).speed; }
    int getIncome(int index) const { return row(index).income; }
    const cc::AnimationID& getImg1(int index) const { return row(index).secondImage; }

    // Each call copies the column into a new vector in row order, so entry i matches getName(i);
    // before init() it is empty.
    std::vector<std::string> getAllName() const { return column(&ZhuanQ::name); }
    std::vector<cc::AnimationID> getAllImg() const { return column(&ZhuanQ::image); }
    std::vector<int> getAllSpeed() const { return column(&ZhuanQ::speed); }
    std::vector<int> getAllIncome() const { return column(&ZhuanQ::income); }
    std::vector<cc::AnimationID> getAllImg1() const { return column(&ZhuanQ::secondImage); }
};

} // namespace qor
