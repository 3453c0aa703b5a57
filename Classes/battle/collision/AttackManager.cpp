/*
 * Keeps attackers and attackables in rosters for each side and lets them meet once a frame. update
 * runs as a pass: the enemy's attackers try the player's targets, the player's attackers try the
 * enemy's, then pick-ups are collected. Members that register during a pass wait in pending and
 * join their side when the outermost pass ends. Bombs and searches work on the same rosters.
 */
#include "battle/collision/AttackManager.h"

#include "battle/bullets/Bullet.h"
#include "battle/collision/Collision.h"
#include "battle/enemies/Monster.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/player/Player.h"
#include "tessel/loop/Scheduler.h"

namespace qor {
namespace {

constexpr float ANY_DISTANCE = 2147483648.0f;
/// The particle effect that stands in for a bullet whose enemy has died.
constexpr int CLEARED_BULLET_EFFECT = 2;

// Passes over attackers that are not a Bullet, and bullets whose attack is below 1.
template <class Visitor>
void forEachHarmfulBullet(const Roster<Attacker>& attackers, Visitor visit) {
    attackers.forEach([&](Attacker* attacker) {
        auto* bullet = dynamic_cast<Bullet*>(attacker);
        if (bullet && bullet->getAttack() >= 1)
            visit(*bullet);
    });
}

} // namespace

AttackManager::~AttackManager() {
    reset();
}

void AttackManager::startLoop() {
    if (tessel::Scheduler* scheduler = GameManager::getInstance().getGameScheduler())
        scheduler->scheduleUpdate(this);
}

void AttackManager::pauseLoop() {
    if (tessel::Scheduler* scheduler = GameManager::getInstance().getGameScheduler())
        scheduler->unscheduleUpdate(this);
}

// Forgets the members and ends a running iteration. passNumber keeps counting, so an old ticket
// cannot match a later pass.
void AttackManager::reset() {
    iterating = false;
    for (Side* side : {&player, &enemy, &pending}) {
        side->attackers.clear();
        side->attackables.clear();
    }
    pickUps.clear();
}

// Outside a pass the member joins its side directly. During one it waits in pending, unless it was
// dismissed in that same pass: a member that left in pass 7 cannot register again until pass 7 is
// over.
template <class Member>
void AttackManager::enrol(Member* member, Roster<Member> Side::*roster) {
    if (!iterating)
        ((member->isPlayerGroup() ? player : enemy).*roster).add(member);
    else if (member->ticket.leftInPass != passNumber)
        (pending.*roster).add(member);
}

// Looks in all the rosters, because the member may still be pending. The ticket is written into
// the member, which must therefore still exist.
template <class Member>
void AttackManager::dismiss(Member* member, Roster<Member> Side::*roster) {
    for (Side* side : {&player, &enemy, &pending})
        (side->*roster).remove(member);
    if (iterating)
        member->ticket.leftInPass = passNumber;
}

void AttackManager::regiestAttacker(Attacker* attacker) {
    enrol(attacker, &Side::attackers);
}

void AttackManager::regiestAttackable(Attackable* attackable) {
    enrol(attackable, &Side::attackables);
}

void AttackManager::regiestBuffs(ShapeDelegate* pickUp) {
    // A pick-up registered twice is kept once, so it cannot be collected twice in a frame.
    if (std::ranges::find(pickUps, pickUp) == pickUps.end())
        pickUps.push_back(pickUp);
}

void AttackManager::removeAttacker(Attacker* attacker) {
    dismiss(attacker, &Side::attackers);
}

void AttackManager::removeAttackable(Attackable* attackable) {
    dismiss(attackable, &Side::attackables);
}

// Leaves no ticket, unlike removeAttackable, so the target may register again within the same
// pass.
void AttackManager::removePlayerAttackable(Attackable* attackable) {
    player.attackables.remove(attackable);
}

void AttackManager::removeBuffs(ShapeDelegate* pickUp) {
    std::erase(pickUps, pickUp);
}

void AttackManager::tryRemoveAttacker(Attacker* attacker) {
    getInstance().removeAttacker(attacker);
}

void AttackManager::tryRemoveAttackable(Attackable* attackable) {
    getInstance().removeAttackable(attackable);
}

void AttackManager::tryRemoveBuffs(ShapeDelegate* pickUp) {
    getInstance().removeBuffs(pickUp);
}

/// A hit can set off a bomb, so passes nest; only the outermost one ends the iteration.
template <class Work>
void AttackManager::runPass(Work work) {
    if (iterating) {
        work();
        return;
    }
    iterating = true;
    // Raised before the work, so that dismissals during this pass carry its number.
    ++passNumber;
    work();
    // Must be cleared before updateList, or the waiting members would be sent back to pending.
    iterating = false;
    updateList();
}

// Each waiting member leaves pending before it registers, and its side is asked only now. The
// rosters are compacted here, when the pass no longer walks them.
void AttackManager::updateList() {
    pending.attackers.forEach([this](Attacker* attacker) {
        pending.attackers.remove(attacker);
        regiestAttacker(attacker);
    });
    pending.attackables.forEach([this](Attackable* attackable) {
        pending.attackables.remove(attackable);
        regiestAttackable(attackable);
    });
    for (Side* side : {&player, &enemy, &pending}) {
        side->attackers.compact();
        side->attackables.compact();
    }
}

void AttackManager::update(float /*seconds*/) {
    runPass([this] {
        playerTargets.measure();
        enemy.attackers.forEach([this](Attacker* attacker) { attacker->attackLogic(playerTargets); });
        // Measured only after the enemy's attacks, so that the player's attackers meet the targets
        // as those attacks left them.
        enemyTargets.measure();
        player.attackers.forEach([this](Attacker* attacker) { attacker->attackLogic(enemyTargets); });
        collectPickUps();
    });
}

void AttackManager::collectPickUps() {
    const Player* hero = GameLayer::getCurrentHero();
    BulletEmitter* hull = hero ? hero->getMainEmitter() : nullptr;
    // The hull may have died earlier in this same pass; a dead one collects nothing.
    if (pickUps.empty() || !hull || hull->hasDie())
        return;
    AABB reach;
    hull->getAABB(PICK_UP_SHAPE, reach);

    // Touched pick-ups are gathered first and told afterwards, because a collected one may take
    // itself out of pickUps, which would upset a loop over that list.
    touchedPickUps.clear();
    for (ShapeDelegate* pickUp : pickUps) {
        AABB box;
        pickUp->getAABB(BODY_SHAPE, box);
        if (box.intersects(reach))
            touchedPickUps.push_back(pickUp);
    }
    for (ShapeDelegate* pickUp : touchedPickUps)
        pickUp->onShapeCollide();
}

tessel::Node* AttackManager::getNearestTarget(Attacker* attacker) {
    const auto* node = dynamic_cast<tessel::Node*>(attacker);
    return node ? getNearestTarget(node->getPosition(), attacker->isPlayerGroup()) : nullptr;
}

// Searches the side opposite to playerSide. The last part returned wins, so a candidate must
// return null unless it beats best. The result is null if no target qualifies.
tessel::Node* AttackManager::getNearestTarget(const tessel::Vec2& from, bool playerSide) {
    tessel::Node* nearest = nullptr;
    float best = ANY_DISTANCE;
    getAttackables(!playerSide).forEach([&](Attackable* candidate) {
        if (tessel::Node* part = candidate->canBeAttackBy() ? candidate->getNearestTarget(from, best) : nullptr)
            nearest = part;
    });
    return nearest;
}

bool AttackManager::hasTarget(const b2PolygonShape* shape, const b2Transform& transform) {
    bool found = false;
    enemy.attackables.forEach([&](Attackable* candidate) {
        // The walk has no early exit; once a target is found, the remaining candidates are skipped
        // without a shape test.
        found = found || (candidate->canBeAttackBy() && candidate->hasTarget(shape, transform));
    });
    return found;
}

// Hits each chosen enemy with the bomb flag, a null attacker and a default shape, so attackBy must
// not rely on those for a bomb. As a pass, it defers what the hits register; called from within
// update, it joins the running pass.
void AttackManager::bombEnemies(bool (*isTarget)(Attackable*)) {
    const PlacedShape none;
    runPass([&] {
        enemy.attackables.forEach([&](Attackable* target) {
            if (isTarget(target))
                target->attackBy(nullptr, none.polygon, none.transform, true);
        });
    });
}

void AttackManager::clearAllEnemys() {
    bombEnemies([](Attackable*) { return true; });
}

void AttackManager::clearAllMonster() {
    bombEnemies([](Attackable* target) { return dynamic_cast<Monster*>(target) != nullptr; });
}

void AttackManager::clearEnemyBullets(bool) {
    forEachHarmfulBullet(enemy.attackers, [](Bullet& bullet) { bullet.vanish(); });
}

void AttackManager::clearPlayerBullets() {
    forEachHarmfulBullet(player.attackers, [](Bullet& bullet) { bullet.vanish(); });
}

void AttackManager::clearEmitterBullets(int id) {
    forEachHarmfulBullet(enemy.attackers, [id](Bullet& bullet) {
        if (bullet.getOwnerID() != id)
            return;
        // The effect takes the bullet's position before it vanishes. Without a current layer the
        // bullet vanishes with no effect.
        if (GameLayer* layer = GameLayer::getCurrent())
            layer->addParticleEffect(CLEARED_BULLET_EFFECT, bullet.getPosition());
        bullet.vanish();
    });
}

} // namespace qor
