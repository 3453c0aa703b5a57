#pragma once

#include "battle/collision/AABB.h"
#include "battle/collision/Roster.h"

#include <vector>

namespace qor {

class Attackable;
class Attacker;
struct PlacedShape;

/// One side's attackables as the other side's attackers see them during a pass. Their bounds are measured once and
/// lie side by side, so that the many attackers that are near nothing cost a few comparisons each.
class TargetList {
public:
    explicit TargetList(const Roster<Attackable>& roster) : roster(roster) {}

    /// Takes the bounds of all targets as they stand now.
    void measure();

    std::size_t size() const { return bounds.size(); }
    /// Null where a target has left.
    Attackable* at(std::size_t place) const { return roster.at(place); }
    /// The first place from `place` on whose target's bounds meet the box, or `size()`.
    std::size_t findNear(const AABB& box, std::size_t place) const {
        while (place < bounds.size() && !bounds[place].intersects(box))
            ++place;
        return place;
    }
    /// Offers the attack to one target, if it is still there and can be attacked, and gives its answer.
    bool attack(std::size_t place, Attacker& attacker, const PlacedShape& shape);

private:
    AABB measure(std::size_t place) const;

    const Roster<Attackable>& roster;
    std::vector<AABB> bounds;
};

} // namespace qor
