/*
 * Supplies the image, amount and text of each sign-in reward from table 14.
 */
#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct SignData {
    cc::AnimationID image;
    int number = 0;
    std::string description;

    static SignData read(const TableRow& cells) { return {cells.image(0), cells.integer(1, AMOUNT), cells.text(2)}; }
};

/// The sign-in rewards; row 0 is the first day of the cycle.
class RDSignData : public RunDataBaseT<SignData> {
public:
    static constexpr int TABLE_TYPE = 14;

    RDSignData() : RunDataBaseT(TABLE_TYPE) {}

    // `day` counts from 0, so the reward of the seventh day is row 6; a day past the last row gets
    // a default image.
    const cc::AnimationID& getRewardImage(int day) const { return row(day).image; }
    int getRewardNumber(int day) const { return row(day).number; }
    const std::string& getRewardDescription(int day) const { return row(day).description; }
};

} // namespace qor
