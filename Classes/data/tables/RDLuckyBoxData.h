/*
 * Holds one row per prize with three separate chances, so a single list of prizes carries three
 * sets of odds. The getters take the same prize index, which joins the image, amount, type and
 * odds of one row.
 */
#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct LuckyReward {
    cc::AnimationID image;
    int number = 0;
    std::string description;
    int probability1 = 0;
    int type = 0;
    int probability2 = 0;
    int probability3 = 0;
    int starType = 0;

    // The odds are not side by side: they come from columns 3, 5 and 6, with the type in column 4.
    // The fields are declared in that same order, which the braces depend on.
    static LuckyReward read(const TableRow& cells) {
        return {cells.image(0),
                cells.integer(1, AMOUNT),
                cells.text(2),
                cells.integer(3, PERCENT),
                cells.integer(4),
                cells.integer(5, PERCENT),
                cells.integer(6, PERCENT),
                cells.integer(7)};
    }
};

/// The prizes of the hangar's draws, with three sets of odds in percent.
class RDLuckyBoxData : public RunDataBaseT<LuckyReward> {
public:
    static constexpr int TABLE_TYPE = 18;

    RDLuckyBoxData() : RunDataBaseT(TABLE_TYPE) {}

    const cc::AnimationID& getRewardImage(int prize) const { return row(prize).image; }
    int getRewardNumber(int prize) const { return row(prize).number; }
    const std::string& getRewardDescription(int prize) const { return row(prize).description; }
    // A prize index outside the rows has a chance of 0 in all three sets.
    int getRewardProbability1(int prize) const { return row(prize).probability1; }
    int getRewardType(int prize) const { return row(prize).type; }
    int getRewardProbability2(int prize) const { return row(prize).probability2; }
    int getRewardProbability3(int prize) const { return row(prize).probability3; }
    int getStarType(int prize) const { return row(prize).starType; }
};

} // namespace qor
