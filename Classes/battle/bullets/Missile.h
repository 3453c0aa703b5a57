#pragma once

#include "battle/bullets/Bullet.h"

namespace qor {

/// A bullet that leaves its emitter in a wide curve and then homes on the target that was nearest at the launch.
/// Without a target it explodes where the curve ends.
class Missile : public Bullet {
public:
    /// Seconds of the curve before the homing starts.
    static constexpr float INIT_MOVE_TIME = 0.7f;

    static Missile* create();

    void initWith(tessel::SpriteFrame* frame, BulletEmitter* emitter) override;
    /// The launch, once the emitter has placed the missile.
    void moveToTarget();
    void update(float seconds) override;
    bool attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) override;
    void recover() override;
    void removeBullet() override;
    void resetForPool() override;

private:
    Missile();

    void faceTravel();
    void home();

    tessel::Ref<tessel::Node> target;
    tessel::Vec2 previousPosition{0, 0};
    float secondsFlown = 0;
    bool launchesLeft = false;
    bool homes = false;
    bool onCurve = false;
};

} // namespace qor
