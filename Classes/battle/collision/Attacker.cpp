/*
 * Walks one attacker through the targets whose measured bounds meet its own, stopping at the first
 * landed hit unless it pierces.
 */
#include "battle/collision/Attacker.h"

#include "battle/collision/AttackManager.h"
#include "battle/collision/Collision.h"

namespace qor {

Attacker::~Attacker() {
    if (ticket.roster)
        AttackManager::tryRemoveAttacker(this);
}

void Attacker::attackLogic(TargetList& targets) {
    const AABB bounds = getAttackBounds();
    std::size_t place = targets.findNear(bounds, 0);
    if (place == targets.size())
        return;

    // Waits for a first near target, so overridden bounds can spare an attacker the building of
    // its shape.
    const PlacedShape shape = PlacedShape::of(*this, ATTACK_SHAPE);
    for (; place < targets.size(); place = targets.findNear(bounds, place + 1)) {
        if (targets.attack(place, *this, shape) && !canAttackMulti())
            return;
    }
}

AABB Attacker::getAttackBounds() {
    return boundsOf(*this, ATTACK_SHAPE, BOUNDS_MARGIN);
}

} // namespace qor
