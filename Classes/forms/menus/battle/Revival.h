#pragma once

#include "data/GameTypes.h"

namespace qor {

class FormBase;

/// What both revive offers do with the lost battle: bring the plane back, or go on to the defeat screen.
class Revival {
public:
    /// Notes which battle is running.
    explicit Revival(FormBase& offer);

    /// -1 in a boss battle.
    int getLevel() const { return level; }

    /// Revives for the price. A player who can't pay is shown the shop, over the offer, and gets false.
    bool buy(Currency currency, int price) const;
    /// Counts an offer as taken, so that the next death gets the next one.
    void advanceStage() const;
    /// Closes the offer and puts the plane back.
    void revive() const;
    void decline() const;

private:
    FormBase& offer;
    BattleMode mode;
    int level;
    int boss;
};

} // namespace qor
