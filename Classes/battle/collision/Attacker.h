#pragma once

#include "battle/collision/Roster.h"
#include "battle/collision/ShapeDelegate.h"

namespace qor {

class Attackable;
class TargetList;

/// Something that hurts what it touches: a bullet, a missile, a laser or an enemy's own body.
/// It leaves the attack manager by itself when it is destroyed.
class Attacker : public ShapeDelegate {
public:
    static constexpr int DEADLY_ATTACK = 10'000'000;

    ~Attacker() override;

    virtual bool hasNearAttacked() { return false; }
    virtual void setNearAttacked(bool /*nearAttacked*/) {}
    virtual bool isPlayerGroup() { return false; }
    virtual int getAttack() { return DEADLY_ATTACK; }
    /// Whether one attack may hit several targets.
    virtual bool canAttackMulti() { return false; }
    /// Told by the target when a hit has landed; the target is null for an emitter without a group.
    virtual void onAttackedTarget(Attackable* target, const tessel::Vec2& point, const tessel::Vec2& normal) = 0;
    /// One tick's attack on the other side: offers the attack shape to each target until one is hit.
    virtual void attackLogic(TargetList& targets);

    /// Holds the attack shape with a margin. Worth overriding where that is known without building the shape.
    virtual AABB getAttackBounds();

private:
    friend class AttackManager;
    friend class Roster<Attacker>;
    RosterTicket ticket;
};

} // namespace qor
