#include "battle/collision/TargetList.h"

#include "battle/collision/Attackable.h"
#include "battle/collision/Attacker.h"
#include "battle/collision/Collision.h"

namespace qor {

void TargetList::measure() {
    bounds.resize(roster.placeCount());
    for (std::size_t place = 0; place < bounds.size(); ++place)
        bounds[place] = measure(place);
}

bool TargetList::attack(std::size_t place, Attacker& attacker, const PlacedShape& shape) {
    Attackable* target = at(place);
    if (!target || !target->canBeAttackBy())
        return false;
    const bool pierces = attacker.canAttackMulti();
    const bool landed = target->attackBy(&attacker, shape.polygon, shape.transform, false);
    // A hit may give the target another body, and a hit by a piercing attacker is not always answered as one.
    if (landed || pierces)
        bounds[place] = measure(place);
    return landed;
}

AABB TargetList::measure(std::size_t place) const {
    Attackable* target = at(place);
    return target ? target->getHitBounds() : AABB{};
}

} // namespace qor
