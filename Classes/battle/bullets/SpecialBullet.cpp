/*
 * Moves a bullet by one step per update: age, change speed, move, then deal with the screen edge.
 * initWith copies the bounce and curl settings from the image, and calculateStatics derives the
 * curl's step and angle, so it must run after initWith and once the rotation is set. Bounces
 * change direction, velocity and rotation together and reverse a curl.
 */
#include "battle/bullets/SpecialBullet.h"

#include "battle/bullets/Angles.h"
#include "battle/bullets/BulletImageInfo.h"
#include "battle/collision/ShapeManager.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"

namespace qor {
namespace {

constexpr float SLOWED_FACTOR = 0.2f;
constexpr int LOCK_AFTER_FRAMES = 20;
/// The bits of an image's curl sense code.
constexpr int CURL_REVERSED = 1;
constexpr int CURL_BACKWARD = 2;

// A positive angle turns counterclockwise: (1, 0) by a quarter turn gives (0, 1).
tessel::Vec2 turned(const tessel::Vec2& vector, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace

tessel::Vec2 getReflectVecN(const tessel::Vec2& vector, const tessel::Vec2& normal) {
    return glm::reflect(vector, normal);
}

// Change the step only through here, since the chord depends on it. Radius 10 and a quarter turn
// give the chord (-10, 10).
void SpecialBullet::Curl::setStep(float radians) {
    step = radians;
    chord = turned({radius, 0}, step) - tessel::Vec2{radius, 0};
}

SpecialBullet::SpecialBullet() : CreateSimpleT(SPECIAL) {}

void SpecialBullet::initWith(tessel::SpriteFrame* frame, BulletEmitter* emitter) {
    Bullet::initWith(frame, emitter);
    const BulletImageInfo* info = getImageInfo();
    edgeBounces = info ? info->edgeBounces : 0;
    targetBounces = info ? info->targetBounces : 0;
    bouncesAtTop = info && info->bouncesAtTop;
    // Clears the curl of an earlier use, which an image without one would otherwise inherit.
    curl = {};
    if (info && info->curls) {
        curl.radius = static_cast<float>(info->curlRadius);
        // Each bit flips the sign of the step that calculateStatics derives, so both together
        // cancel out.
        curl.arcSpeed = static_cast<float>(info->curlSpeed) * (info->curlSenseCode & CURL_BACKWARD ? -1.0f : 1.0f);
        curl.sense = info->curlSenseCode & CURL_REVERSED ? -1 : 1;
    }
}

void SpecialBullet::calculateStatics() {
    if (curl.radius == 0)
        return;
    // Radius 50, arc speed 5 and sense 1 give -0.1 radians a frame.
    curl.setStep(-curl.sense * curl.arcSpeed / curl.radius);
    curl.angle = tessel::toRadians(180 - getRotation());
}

void SpecialBullet::update(float /*seconds*/) {
    if (ageOneFrame()) {
        onDie(getPosition(), truncateToInt(getRotation()));
        return;
    }
    stepSpeed();
    move();
    // The slowing lasts for one move and must be set anew for each frame.
    slowed = false;
    keepOnScreen();
}

void SpecialBullet::stepSpeed() {
    // An interval of 0 turns the steps off and must be tested before the modulo.
    if (model->speedStepInterval == 0 || speed == model->targetSpeed || framesFlown % model->speedStepInterval != 0)
        return;
    const float stepped = speed + model->speedStep;
    // Clamps at the target: from 5 to 8 in steps of 2 the speed goes 7, then 8. Slowing down needs
    // a negative step.
    setMotion(speed < model->targetSpeed ? std::min(stepped, model->targetSpeed)
                                         : std::max(stepped, model->targetSpeed),
              direction);
}

void SpecialBullet::move() {
    const tessel::Vec2 straight = slowed ? velocity * SLOWED_FACTOR : velocity;
    if (curl.radius != 0) {
        // Slowing affects the straight part alone; the circling keeps its pace.
        const tessel::Vec2 way = straight + turned(curl.chord, curl.angle);
        curl.angle += curl.step;
        setRotation(headingOf(way));
        setPosition(getPosition() + way);
    } else if (locked) {
        setPosition(getPosition() + Tools::angleSpeed2CoorSpeed(truncateToInt(lockAngle), truncateToInt(speed)));
    } else {
        setPosition(getPosition() + straight);
        // Tested after the move, so a lock steers from the next frame on.
        if (model->kind == BulletKind::LockLater && framesFlown >= LOCK_AFTER_FRAMES)
            lockOnNearestTarget();
    }
}

void SpecialBullet::keepOnScreen() {
    const ShapeManager& shapes = ShapeManager::getInstance();
    if (edgeBounces > 0) {
        tessel::Vec2 inward = shapes.getScreenPos(getPosition());
        if (inward == tessel::Vec2{0, 0})
            return;
        // A bullet that may not bounce at the top flies on, but the bounce is still spent. With 2
        // left it uses them up in two frames beyond the top, and the off-screen test applies from
        // the third.
        if (!bouncesAtTop && inward.y == 1)
            inward.y = 0;
        doBounceLogicN(inward);
        --edgeBounces;
    } else if (model->kind == BulletKind::Grinding ? shapes.specialScreen(getPosition())
                                                   : shapes.checkOutScreen(getPosition())) {
        if (model->kind == BulletKind::BurstAtEdge)
            onDie(getPosition(), truncateToInt(getRotation()));
        else
            vanish();
    }
}

void SpecialBullet::onAttackedTarget(Attackable* target, const tessel::Vec2& point, const tessel::Vec2& normal) {
    if (targetBounces > 0) {
        --targetBounces;
        doBounceLogicN(-normal);
    }
    Bullet::onAttackedTarget(target, point, normal);
}

void SpecialBullet::doBounceLogicN(const tessel::Vec2& normal) {
    if (glm::length(normal) == 0)
        return;
    const bool curls = curl.radius != 0;
    // A curling bullet travels along its rotation, while direction holds the straight part alone,
    // so the rotation is what gets mirrored. Heading (0.6, -0.8) on normal (0, 1) becomes (0.6,
    // 0.8).
    direction = getReflectVecN(curls ? directionOf(getRotation()) : direction, glm::normalize(normal));
    setMotion(speed, direction);
    setRotation(headingOf(direction));
    // The mirrored path circles the other way round.
    if (curls)
        curl.setStep(-curl.step);
}

void SpecialBullet::doBounceLogic(const tessel::Vec2& point) {
    // A bullet exactly on the point gives a zero normal and keeps its heading.
    doBounceLogicN(getPosition() - point);
}

} // namespace qor
