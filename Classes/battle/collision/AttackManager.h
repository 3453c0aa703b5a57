#pragma once

#include "battle/collision/Attackable.h"
#include "battle/collision/Attacker.h"
#include "battle/collision/Roster.h"
#include "battle/collision/TargetList.h"
#include "qorCore/component/base/SingletonT.h"

#include <vector>

namespace tessel {
class Scheduler;
}

namespace qor {

/// Knows who can hurt and who can be hurt on each side. Once every battle tick it lets each attacker try the other
/// side's attackables, in the order of their registration, and then tests the pick-ups against the hero. It owns
/// nothing. Whatever registers during a pass takes part from the next one; whatever is removed takes no further part.
class AttackManager : public cc::SingletonT<AttackManager> {
public:
    ~AttackManager();

    /// The manager always runs on the battle's scheduler.
    void setScheduler(tessel::Scheduler* /*scheduler*/) {}
    void startLoop();
    void pauseLoop();
    /// Forgets everyone.
    void reset();
    /// The pass.
    void update(float seconds);

    void regiestAttacker(Attacker* attacker);
    void regiestAttackable(Attackable* attackable);
    void regiestBuffs(ShapeDelegate* pickUp);
    /// Safe during a pass, where it also undoes any registration made before the pass ends.
    void removeAttacker(Attacker* attacker);
    void removeAttackable(Attackable* attackable);
    void removePlayerAttackable(Attackable* attackable);
    void removeBuffs(ShapeDelegate* pickUp);
    static void tryRemoveAttacker(Attacker* attacker);
    static void tryRemoveAttackable(Attackable* attackable);
    static void tryRemoveBuffs(ShapeDelegate* pickUp);

    /// The nearest living part of the other side, or null.
    tessel::Node* getNearestTarget(Attacker* attacker);
    tessel::Node* getNearestTarget(const tessel::Vec2& from, bool playerSide);
    /// Whether the shape touches an enemy that can be attacked.
    bool hasTarget(const b2PolygonShape* shape, const b2Transform& transform);

    /// Bombs every enemy attackable, or the ordinary monsters only.
    void clearAllEnemys();
    void clearAllMonster();
    /// These three leave harmless bullets and lasers alone.
    /// The flag is one that the level scripts pass; it changes nothing.
    void clearEnemyBullets(bool = false);
    void clearPlayerBullets();
    /// The bullets of the enemy with that scene object id, each with a sparkle.
    void clearEmitterBullets(int id);

    const Roster<Attacker>& getAttackers(bool playerSide) const { return (playerSide ? player : enemy).attackers; }
    const Roster<Attackable>& getAttackables(bool playerSide) const {
        return (playerSide ? player : enemy).attackables;
    }
    const std::vector<ShapeDelegate*>& getBuffs() const { return pickUps; }

private:
    struct Side {
        Roster<Attacker> attackers;
        Roster<Attackable> attackables;
    };

    template <class Work>
    void runPass(Work work);
    template <class Member>
    void enrol(Member* member, Roster<Member> Side::*roster);
    template <class Member>
    void dismiss(Member* member, Roster<Member> Side::*roster);
    void updateList();
    void collectPickUps();
    void bombEnemies(bool (*isTarget)(Attackable*));

    Side player;
    Side enemy;
    Side pending;
    TargetList playerTargets{player.attackables};
    TargetList enemyTargets{enemy.attackables};
    std::vector<ShapeDelegate*> pickUps;
    std::vector<ShapeDelegate*> touchedPickUps;
    bool iterating = false;
    unsigned passNumber = 0;
};

} // namespace qor
