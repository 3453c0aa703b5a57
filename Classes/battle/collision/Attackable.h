#pragma once

#include "battle/collision/AABB.h"
#include "battle/collision/Roster.h"

class b2PolygonShape;
struct b2Transform;

namespace tessel {
class Node;
}

namespace qor {

class Attacker;

/// Something that can be hurt: a plane, an enemy, one of their emitters, or a bullet that can be shot down.
/// It leaves the attack manager by itself when it is destroyed.
class Attackable {
public:
    virtual ~Attackable();

    virtual bool isPlayerGroup() = 0;
    virtual bool canBeAttackBy() { return !hasDie(); }
    virtual bool checkAABB(AABB& /*box*/) { return true; }
    /// Takes an attack with that shape and answers whether it landed. A bomb has no attacker and no shape.
    virtual bool attackBy(Attacker* /*attacker*/, const b2PolygonShape& /*shape*/, const b2Transform& /*transform*/,
                          bool /*bomb*/) {
        return false;
    }
    virtual void lockedByMissile() {}
    virtual bool hasDie() = 0;
    /// The part of this object that is nearer to `from` than `best`, which is lowered to its distance; or null.
    virtual tessel::Node* getNearestTarget(const tessel::Vec2& /*from*/, float& /*best*/) { return nullptr; }
    virtual bool hasTarget(const b2PolygonShape* /*shape*/, const b2Transform& /*transform*/) { return false; }
    virtual float getPosY() = 0;
    virtual float getPosX() = 0;

    /// Holds every shape that `attackBy` tests; attackers that lie outside are not even offered.
    virtual AABB getHitBounds() { return AABB::everywhere(); }

private:
    friend class AttackManager;
    friend class Roster<Attackable>;
    RosterTicket ticket;
};

} // namespace qor
