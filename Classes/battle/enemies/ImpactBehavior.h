#pragma once

namespace tessel {
class Node;
}

namespace qor {

struct Imapct;

/// A monster's ram: it jumps onto the place where the player's plane is and falls back to where it was.
class ImpactBehavior {
public:
    enum Mode { SINGLE = 1, REPEATED = 2, SERIES = 3 };

    /// A row that the impact table lacks gives a monster that never rams.
    ImpactBehavior(tessel::Node& monster, int row, int mode);
    ImpactBehavior(const ImpactBehavior&) = delete;
    ImpactBehavior& operator=(const ImpactBehavior&) = delete;
    ~ImpactBehavior();

    /// Starts ramming, unless already started. Only a single ram can be started again, once it has ended.
    void doLogic();
    void moveToPlayer();
    int getMode() const { return mode; }

private:
    tessel::Node& monster;
    const Imapct* impact;
    int mode;
    bool started = false;
};

} // namespace qor
