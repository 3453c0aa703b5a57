/*
 * Handles hits on an emitter: it places the boxes that hit tests compare, takes the damage and
 * reports the outcome to the emitter's group. A hit goes from checkAttack to attackBy, which
 * lowers the hit points and then calls the group's hurt or death handler; a survivor also flashes
 * red. Boxes come from the body node, so an emitter without a body leaves the caller's shape
 * untouched. The locked and flashing flags keep a sight mark or a flash from being started twice.
 */
#include "battle/bullets/BulletEmitter.h"

#include "battle/bullets/BulletEmitterGroup.h"
#include "battle/collision/Collision.h"
#include "battle/effects/FollowThis.h"
#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/Spine.h"
#include "tessel/actions/Actions.h"

namespace qor {
namespace {

constexpr float PICK_UP_HALF_SIZE = 10;
constexpr float LARGE_PICK_UP_HALF_SIZE = 20;
constexpr float WIDE_HALF_SIZE = 100;
constexpr float FLASH_SECONDS = 0.1f;

} // namespace

tessel::Vec2 BulletEmitter::getBodyWorldPosition() const {
    return convertToWorldSpace(body ? body->getPosition() : tessel::Vec2{0, 0});
}

// The out-parameters keep their old contents when there is no body, when the index is not listed,
// or when the pick-up box is asked for while no hero exists.
void BulletEmitter::getShapeAndTrans(int index, b2PolygonShape& shape, b2Transform& transform) {
    if (!body)
        return;
    const auto place = [&](const tessel::Vec2& halfSize, const tessel::Vec2& centre) {
        placeBox(shape, transform, halfSize, getBodyWorldPosition(), Tools::getGlobalRotation(body), centre);
    };
    // A rect holds full sizes but placeBox takes half sizes, hence scale / 2: a box 40 wide in a
    // group scaled to 0.5 gets a half width of 10.
    const auto placeRect = [&](const tessel::Rect& rect, float scale) {
        place(rect.size.toVec2() * (scale / 2), rect.getCenter());
    };
    const float groupScale = group ? group->getScale() : 1;
    switch (index) {
    case ATTACK_SHAPE: placeRect(body->getAttackBox(), 1); break;
    case BODY_SHAPE: placeRect(body->getCollisionBox(), groupScale); break;
    case NEAR_MISS_SHAPE: placeRect(body->getAttackBox(), groupScale); break;
    case WIDE_SHAPE: place(tessel::Vec2(WIDE_HALF_SIZE), {0, 0}); break;
    case PICK_UP_SHAPE:
        if (const Player* hero = GameLayer::getCurrentHero())
            place(tessel::Vec2(hero->isShielded() ? LARGE_PICK_UP_HALF_SIZE : PICK_UP_HALF_SIZE), {0, 0});
        break;
    }
}

void BulletEmitter::getAABB(int index, AABB& box) {
    // The bounds use the larger pick-up size without asking for the hero, so they stay the same
    // whether or not the shield is up.
    if (index == PICK_UP_SHAPE && body)
        box = AABB::around(getBodyWorldPosition(), tessel::Vec2(LARGE_PICK_UP_HALF_SIZE));
    else
        box = boundsOf(*this, index);
}

bool BulletEmitter::checkAABB(AABB& box) {
    return boundsOf(*this, BODY_SHAPE).intersects(box);
}

tessel::Vec2 BulletEmitter::getRandomHurtPos() {
    return body ? Tools::getRandomPosInRect(body->getCollisionBox()) : getPosition();
}

// Returns true for contact with the body box even if the emitter survives the hit; the result of
// attackBy is not passed on. A near miss returns false, so it does not count as a hit.
bool BulletEmitter::checkAttack(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform,
                                bool nearTest) {
    if (const auto contact = findContact(*this, BODY_SHAPE, shape, transform)) {
        attackBy(attacker, false);
        if (attacker)
            attacker->onAttackedTarget(group, contact->point, contact->normal);
        return true;
    }
    // The near-miss box is tried only after the body box was missed, and the flag on the attacker
    // stops a bullet from reporting again in the frames that follow.
    if (!nearTest || !attacker || attacker->hasNearAttacked())
        return false;
    if (const auto contact = findContact(*this, NEAR_MISS_SHAPE, shape, transform)) {
        attacker->setNearAttacked(true);
        if (group)
            group->onEmitterNearAttack(this, contact->point);
    }
    return false;
}

// True means that the hit was treated as a death. A missing attacker, or a bomb on an emitter
// without a group, does no damage but still runs through the steps below.
bool BulletEmitter::attackBy(Attacker* attacker, bool bomb) {
    if (hasDie())
        return true;
    const int damage = bomb ? (group ? group->getBombCostHp(this) : 0) : (attacker ? attacker->getAttack() : 0);
    // With 30 hit points an attack of 12 leaves 18 and the emitter lives on; with 10 left the
    // result is -2, which is raised to 0 and leads to onEmitterDie.
    hp = std::max(0, saturatingSubtract(hp, damage));

    // The player's plane is told of every hit as a death, and decides for itself about dodges and lives.
    if (!isPlayerGroup()) {
        if (group)
            group->onEmitterHurtBy(this, hp, maxHp);
        if (hp > 0) {
            flashRed();
            return false;
        }
    }
    if (group)
        group->onEmitterDie(this);
    return true;
}

void BulletEmitter::flashRed() {
    if (!body || flashing)
        return;
    using namespace tessel::actions;
    // Cleared by the last step of the sequence, so hits during the 0.2 seconds of a flash do not
    // stack further tints on the body.
    flashing = true;
    body->runAction(sequence({tintTo(FLASH_SECONDS, 255, 0, 0), tintTo(FLASH_SECONDS, 255, 255, 255),
                              call(watcher.guard([this] { flashing = false; }))}));
}

void BulletEmitter::lockedByMissileWhenPaused() {
    if (locked)
        return;
    locked = true;
    GameLayer* layer = GameLayer::getCurrent();
    cc::Spine* sight = layer ? cc::Spine::create("spinetx") : nullptr;
    if (!sight)
        return;
    sight->setAnimation(0, "spiStr", true);
    // The animation loops, but the end of its first pass removes the sight and unlocks the
    // emitter, so one lock shows one pass.
    sight->setCompleteListener(watcher.guard([this, sight](const skeleton::TrackEntryPtr&) {
        locked = false;
        sight->removeFromParent();
    }));
    layer->addChild(sight, GameLayer::Z_SKELETONS);
    // The sight is a child of the layer and not of the emitter, so this action has to keep it in
    // place over the emitter.
    layer->runActionWhenPaused(FollowThis::create(this, {0, 0}), sight);
}

} // namespace qor
