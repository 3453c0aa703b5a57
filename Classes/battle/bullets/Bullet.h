#pragma once

#include "battle/bullets/BulletBase.h"
#include "tessel/base/Ref.h"
#include "tessel/scene/Sprite.h"

#include <vector>

namespace tessel {
class ParticleSystem;
}

namespace qor {

class BulletImageInfo;
struct ParticleInfo;

/// A pooled sprite that flies from an emitter and goes back to its pool when it hits, expires or leaves the screen.
/// This class gives it its picture, hit box, trails and death; `SpecialBullet` and `Missile` give it its flight.
class Bullet : public tessel::Sprite, public BulletBase {
public:
    enum PoolType { PLAIN = 0, MISSILE = 1, SPECIAL = 2 };

    ~Bullet() override;

    /// Makes a new or used bullet ready for the emitter to place. The frame may be null.
    virtual void initWith(tessel::SpriteFrame* frame, BulletEmitter* emitter);
    /// Works out what follows from where the emitter has placed and turned the bullet.
    virtual void calculateStatics() {}
    /// From now on the bullet flies straight toward the point.
    virtual void setLockPoint(tessel::Vec2 point);
    /// Locks on where the nearest target is now, if there is one.
    void lockOnNearestTarget();

    /// Shows the death effects and leaves.
    void onDie(const tessel::Vec2& position, int rotation) override;
    /// Leaves without a trace: off its parent and back to the pool.
    void vanish();
    /// Back to the pool and out of the hit tests.
    virtual void recover();
    /// Out of the pool for good.
    virtual void removeBullet();
    /// Lets go of all that belongs to the last flight; the pool calls it on every bullet that it takes back.
    virtual void resetForPool();

    int getPoolType() const { return poolType; }
    void setPoolType(int type) { poolType = type; }

    bool attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) override;
    void onAttackedTarget(Attackable* target, const tessel::Vec2& point, const tessel::Vec2& normal) override;
    /// One box serves for every index.
    void getShapeAndTrans(int index, b2PolygonShape& shape, b2Transform& transform) override;
    void getAABB(int index, AABB& bounds) override;
    AABB getAttackBounds() override;
    AABB getHitBounds() override { return getAttackBounds(); }
    float getPosX() override { return getPosition().x; }
    float getPosY() override { return getPosition().y; }

    using tessel::Sprite::setPosition;
    void setPosition(const tessel::Vec2& position) override;
    void onEnter() override;

protected:
    explicit Bullet(PoolType poolType = PLAIN);

    /// Null unless the model names a row of the bullet image table.
    BulletImageInfo* getImageInfo() const;

    tessel::Vec2 direction{0, 0}; ///< Of length 1.
    float lockAngle = 0;
    bool locked = false;
    bool slowed = false;

private:
    struct Trail {
        tessel::Ref<tessel::ParticleSystem> system;
        const ParticleInfo* link;
    };

    void showImage(tessel::SpriteFrame* frame);
    void addLinkedEffects();
    void removeLinkedEffects();

    float reach = 0; ///< At scale 1, no corner of the box is further from the bullet's position.
    std::vector<Trail> trails;
    tessel::Rect box; ///< Its origin is the offset of the box's centre.
    tessel::Node* envNode = nullptr;
    int poolType;
};

} // namespace qor
