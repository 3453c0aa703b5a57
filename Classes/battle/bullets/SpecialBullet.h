#pragma once

#include "battle/bullets/Bullet.h"
#include "qorCore/component/base/CreateSimpleT.h"

namespace qor {

/// Mirrors `vector` on the line whose unit normal is `normal`.
tessel::Vec2 getReflectVecN(const tessel::Vec2& vector, const tessel::Vec2& normal);

/// The bullet that emitters fire. It flies straight, changing its speed in steps, and by its model or image may
/// lock on a target, curl, and bounce off the edges of the screen and off what it hits.
class SpecialBullet : public cc::CreateSimpleT<SpecialBullet, Bullet> {
public:
    SpecialBullet();

    void initWith(tessel::SpriteFrame* frame, BulletEmitter* emitter) override;
    void calculateStatics() override;
    void update(float seconds) override;
    void onAttackedTarget(Attackable* target, const tessel::Vec2& point, const tessel::Vec2& normal) override;

    /// Bounces off a surface with that normal; a zero one leaves the heading.
    void doBounceLogicN(const tessel::Vec2& normal);
    /// Bounces off a point.
    void doBounceLogic(const tessel::Vec2& point);

private:
    /// A circling motion that is added to the straight one.
    struct Curl {
        float radius = 0; ///< 0 for a bullet that does not curl.
        float arcSpeed = 0;
        float sense = 1;
        float step = 0; ///< Radians a frame.
        float angle = 0;
        tessel::Vec2 chord{0, 0}; ///< One frame's way along the circle, from angle 0.

        void setStep(float radians);
    };

    void stepSpeed();
    void move();
    void keepOnScreen();

    int edgeBounces = 0;
    int targetBounces = 0;
    bool bouncesAtTop = false;
    Curl curl;
};

} // namespace qor
