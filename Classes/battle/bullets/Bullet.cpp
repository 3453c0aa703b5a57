/*
 * Takes a bullet from its pool into flight and back. `initWith` copies what is needed of the
 * emitter and picks the picture and hit box; entering the stage then joins the hit tests, derives
 * the direction from the rotation and starts the trails, so the rotation has to be set by then.
 * Death shows its effects and ends in `vanish`, which stops the trails, takes the bullet off its
 * parent and hands it to the pool.
 */
#include "battle/bullets/Bullet.h"

#include "battle/bullets/Angles.h"
#include "battle/bullets/BulletEmitter.h"
#include "battle/bullets/BulletImageInfo.h"
#include "battle/bullets/BulletPoolManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/collision/Collision.h"
#include "battle/collision/ShapeManager.h"
#include "battle/effects/ParticleLinker.h"
#include "battle/effects/ParticlePoolManager.h"
#include "battle/flow/GameManager.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/render/SpriteFrameCache.h"

namespace qor {

Bullet::Bullet(PoolType poolType) : poolType(poolType) {}

Bullet::~Bullet() = default;

void Bullet::initWith(tessel::SpriteFrame* frame, BulletEmitter* emitter) {
    GameManager::getInstance().registerNodeUseCustomSchedulerAndActionManager(this);
    initFrom(*emitter);
    envNode = emitter->getBulletEnvNode();
    locked = false;
    slowed = false;
    setVisible(true);
    setColor(tessel::Color3B::WHITE);
    setOpacity(255);
    showImage(frame);
    // Needs the box that `showImage` has just set. The far corner lies at the centre's offset plus
    // half the size: an offset of (1, 0) and a size of 4 by 8 give (3, 4), so a reach of 5.
    reach = glm::length(glm::abs(box.origin) + glm::abs(box.size.toVec2()) / 2.0f);
    // A pooled bullet may still have the blending of its last flight, so a model that is not
    // additive has to set its texture's own again.
    if (model->has(BulletEmitterM::ADDITIVE))
        setBlendFunc(tessel::BlendFunc::ADDITIVE);
    else if (getTexture())
        setBlendFunc(getTexture()->getDefaultBlendFunc());
}

BulletImageInfo* Bullet::getImageInfo() const {
    return ShapeManager::getInstance().getBulletImageInfo(model->imageInfoId);
}

void Bullet::showImage(tessel::SpriteFrame* frame) {
    // A row of the image table wins over the frame that the emitter passed in, and brings its own
    // box.
    if (const BulletImageInfo* info = getImageInfo()) {
        box = info->box;
        frame = info->animation ? info->animation->getFrames().front().get()
                                : tessel::SpriteFrameCache::instance().getSpriteFrameByName(info->name);
        runAction(info->getAnimate());
    } else {
        // The box holds full sizes, which `getShapeAndTrans` halves again: a shape size of 6 by 4
        // makes a box of 12 by 8 and, at scale 1, half extents of 6 by 4.
        box = {{0, 0}, ShapeManager::getInstance().getShapeSize(model->bulletImage.c_str()) * 2};
    }
    if (frame)
        setSpriteFrame(frame);
    else
        setTexture(static_cast<tessel::Texture*>(nullptr));
}

void Bullet::onEnter() {
    Sprite::onEnter();
    if (!model)
        return;
    joinHitTests();
    direction = directionOf(getRotation());
    addLinkedEffects();
}

void Bullet::setPosition(const tessel::Vec2& position) {
    Sprite::setPosition(position);
    for (const Trail& trail : trails)
        trail.system->setPosition(position + trail.link->offset);
}

void Bullet::setLockPoint(tessel::Vec2 point) {
    locked = true;
    // The angle is not brought below 360: a point straight below gives 450, which turns the bullet
    // just as 90 would.
    lockAngle = headingOf(point - getPosition());
    setRotation(lockAngle);
}

void Bullet::lockOnNearestTarget() {
    if (const tessel::Node* target = AttackManager::getInstance().getNearestTarget(getPosition(), playerSide))
        setLockPoint(target->convertToWorldSpace({0, 0}));
}

void Bullet::addLinkedEffects() {
    // Trails that are still there from an earlier entry are kept rather than doubled.
    if (!envNode || !trails.empty())
        return;
    for (const ParticleInfo& link : ParticleLinker::getInstance().getLinkedBulletParticles(model->index)) {
        tessel::ParticleSystem* system = ParticlePoolManager::getInstance().getParticleSystem(link.file);
        if (!system)
            continue;
        trails.push_back({system, &link});
        system->removeFromParent();
        GameManager::getInstance().registerNodeUseCustomSchedulerAndActionManager(system);
        // A callback left from the system's earlier use could otherwise go off during this flight.
        system->setFinishedCallback(nullptr);
        system->setPosition(getPosition() + link.offset);
        system->resetSystem();
        envNode->addChild(system, envZ);
    }
}

void Bullet::removeLinkedEffects() {
    for (const Trail& trail : trails) {
        trail.system->removeFromParent();
        ParticlePoolManager::getInstance().recoverParticleSystem(trail.link->file, trail.system);
    }
    trails.clear();
}

void Bullet::onDie(const tessel::Vec2& position, int rotation) {
    // A hit on the hero can clear all bullets, this one too, before it is told of its hit.
    if (!getParent())
        return;
    showDieEffects(position, rotation);
    vanish();
}

void Bullet::vanish() {
    // The parent may hold the last reference, and `recover` still needs the bullet after it has
    // left the parent.
    const tessel::Ref<Bullet> self = this;
    removeLinkedEffects();
    removeFromParent();
    recover();
}

void Bullet::recover() {
    leaveHitTests();
    BulletPoolManager::getInstance().recoverBullet(this);
}

void Bullet::removeBullet() {
    BulletPoolManager::getInstance().removeBullet(this);
}

void Bullet::resetForPool() {
    // After `vanish` these two steps have been done already; a bullet taken back through `recover`
    // alone still has its trails to give up.
    leaveHitTests();
    removeLinkedEffects();
    cleanup();
    envNode = nullptr;
}

bool Bullet::attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) {
    return takeShot(attacker, shape, transform, bomb, BulletEmitterM::SHOOTABLE);
}

void Bullet::onAttackedTarget(Attackable* /*target*/, const tessel::Vec2& point, const tessel::Vec2& /*normal*/) {
    if (model->kind == BulletKind::Grinding)
        slowed = true;
    if (!model->has(BulletEmitterM::PIERCING))
        onDie(point, 0);
}

void Bullet::getShapeAndTrans(int /*index*/, b2PolygonShape& shape, b2Transform& transform) {
    // A mirrored sprite has a negative scale, which must not make the half sizes negative.
    const tessel::Vec2 scale = glm::abs(tessel::Vec2(getScaleX(), getScaleY()));
    placeBox(shape, transform, scale * box.size.toVec2() / 2.0f, getPosition(), getRotation(), scale * box.origin);
}

void Bullet::getAABB(int index, AABB& bounds) {
    bounds = boundsOf(*this, index);
}

AABB Bullet::getAttackBounds() {
    // The larger scale serves both axes, so the square holds the box at any rotation: a reach of 5
    // at scales 1 and 2 gives 10 to each side, plus the margin.
    const float scale = std::max(std::abs(getScaleX()), std::abs(getScaleY()));
    return AABB::around(getPosition(), tessel::Vec2(reach * scale + BOUNDS_MARGIN));
}

} // namespace qor
