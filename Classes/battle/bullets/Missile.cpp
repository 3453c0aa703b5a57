/*
 * Flies a missile in two phases. moveToTarget starts a timed curve as a node action, which moves
 * the missile, while update ages it, culls it off the screen and turns it along its path. After
 * INIT_MOVE_TIME a missile that had a target at launch stops the curve and steers itself frame by
 * frame. Call initWith first, then place the missile, then moveToTarget, which measures from the
 * present position.
 */
#include "battle/bullets/Missile.h"

#include "battle/bullets/Angles.h"
#include "battle/bullets/BulletEmitter.h"
#include "battle/bullets/MissilePoolManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/collision/ShapeManager.h"
#include "battle/effects/FrameBasedAction.h"
#include "data/GameRules.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "tessel/actions/Actions.h"

namespace qor {
namespace {

constexpr int CURVE_TAG = 0;
/// Where the curve ends without a target: above the design area.
constexpr float EMPTY_SKY_Y = 952;
constexpr float CURVE_WIDTH = 240;
constexpr float CURVE_HEIGHT_UP = 360;
constexpr float CURVE_HEIGHT_DOWN = -120;
/// A sum of frame times may fall short of the exact time by this much.
constexpr float ROUNDING_SECONDS = 0.001f;

/// An enemy that has left the screen is as good as dead.
bool isGone(tessel::Node& target) {
    // A node that is no Attackable also counts as gone.
    auto* attackable = dynamic_cast<Attackable*>(&target);
    return !attackable || attackable->hasDie() || !target.isRunning();
}

} // namespace

Missile* Missile::create() {
    return tessel::autoreleased(new Missile);
}

Missile::Missile() : Bullet(MISSILE) {}

// Clears what an earlier flight left behind, since missiles are reused. previousPosition waits for
// moveToTarget.
void Missile::initWith(tessel::SpriteFrame* frame, BulletEmitter* emitter) {
    Bullet::initWith(frame, emitter);
    target = nullptr;
    homes = false;
    onCurve = false;
    secondsFlown = 0;
    // Both bounds are excluded: 180 launches to the left, 90 and 270 to the right.
    launchesLeft = emitter->getStartOffsetAngle() > 90 && emitter->getStartOffsetAngle() < 270;
}

void Missile::moveToTarget() {
    const tessel::Vec2 start = getPosition();
    target = AttackManager::getInstance().getNearestTarget(start, playerSide);
    homes = target != nullptr;
    const tessel::Vec2 way = (homes ? target->convertToWorldSpace({0, 0}) : tessel::Vec2{start.x, EMPTY_SKY_Y}) - start;

    // The first control point lies away from the target's height and the second towards it. For a
    // target above, the missile dips towards -360 before it swings up.
    const float side = launchesLeft ? -CURVE_WIDTH : CURVE_WIDTH;
    const float height = way.y > 0 ? CURVE_HEIGHT_UP : CURVE_HEIGHT_DOWN;
    // A speed of 0 would divide by zero; the curve then lasts just INIT_MOVE_TIME.
    const float frames = speed > 0 ? glm::length(way) / speed : 0;
    const float seconds = frames / FRAMES_PER_SECOND + INIT_MOVE_TIME;
    const auto explode = [this] {
        if (!hasDie())
            onDie(getPosition(), truncateToInt(getRotation()));
    };
    using namespace tessel::actions;
    tessel::Action* curve = sequence({bezierBy(seconds, {{side, -height}, {side, height}, way}), call(explode)});
    curve->setTag(CURVE_TAG);
    runAction(curve);
    previousPosition = start;
    onCurve = true;
}

void Missile::update(float seconds) {
    if (ageOneFrame()) {
        onDie(getPosition(), truncateToInt(getRotation()));
        return;
    }
    if (ShapeManager::getInstance().checkOutScreen512(getPosition())) {
        vanish();
        return;
    }
    secondsFlown += seconds;
    // The slack makes a sum such as 0.6999 count as 0.7; without it the homing could start a frame
    // late.
    if (homes && secondsFlown >= INIT_MOVE_TIME - ROUNDING_SECONDS)
        home();
    if (onCurve)
        faceTravel();
}

void Missile::faceTravel() {
    // A missile that has not moved has no direction of travel, so it keeps its rotation.
    if (getPosition() != previousPosition)
        setRotation(headingOf(getPosition() - previousPosition));
    previousPosition = getPosition();
}

void Missile::home() {
    if (target && isGone(*target))
        target = nullptr;
    if (target) {
        // Stops the curve once, on the first homing frame. Left running, it would go on moving the
        // missile and explode it at its end.
        if (std::exchange(onCurve, false))
            stopActionByTag(CURVE_TAG);
        setRotation(headingOf(target->convertToWorldSpace({0, 0}) - getPosition()));
    }
    // Rotation and speed lose their fractions: 45.9 degrees at speed 7.8 moves as 45 at 7.
    setPosition(getPosition() + Tools::angleSpeed2CoorSpeed(truncateToInt(getRotation()), truncateToInt(speed)));
}

bool Missile::attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) {
    return takeShot(attacker, shape, transform, bomb, BulletEmitterM::SHOOTABLE_IF_MORTAL);
}

void Missile::recover() {
    leaveHitTests();
    MissilePoolManager::getInstance().recoverMissile(this);
}

void Missile::removeBullet() {
    MissilePoolManager::getInstance().removeMissile(this);
}

void Missile::resetForPool() {
    Bullet::resetForPool();
    // An idle missile must not hold on to its last target.
    target = nullptr;
}

} // namespace qor
