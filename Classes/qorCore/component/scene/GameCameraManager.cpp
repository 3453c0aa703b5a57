/*
 * Steers a camera whose distance is its zoom: halving z doubles the scale. `update` steps the
 * shake and the zoom first, because the limits and the easing depend on the scale. It then picks a
 * target, clamps it and moves towards it as the move mode says. The scene rectangle is cached; a
 * move, a zoom or an `init` marks it stale, and the next read works it out again.
 */
#include "qorCore/component/scene/GameCameraManager.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cc {
namespace {

constexpr float FIELD_OF_VIEW = 60;
constexpr float FAR_PLANE = 1000;
/// The height seen for each unit of distance at that field of view.
constexpr float HEIGHT_PER_DEPTH = 1.1566f;

/// From where a unit of the scene is a design unit.
float plainDepth() {
    return GlobleConfig::getInstance().getDesignResolutionSize().height / HEIGHT_PER_DEPTH;
}

} // namespace

void GameCameraManager::init(tessel::Node* parent, unsigned short cameraFlag) {
    const tessel::Size& design = GlobleConfig::getInstance().getDesignResolutionSize();
    camera = tessel::Camera::createPerspective(FIELD_OF_VIEW, design.width / design.height, 0, FAR_PLANE);
    camera->setPosition3D({0, 0, plainDepth()});
    camera->setCameraFlag(cameraFlag);
    parent->addChild(camera);
    // Without this, the first `update` would take the camera's starting place for a move and call
    // the callback.
    lastPosition = camera->getPosition();
    viewRectStale = true;
}

void GameCameraManager::init(tessel::Scene* scene) {
    camera = scene->getDefaultCamera();
    lastPosition = camera->getPosition();
    viewRectStale = true;
}

void GameCameraManager::reset() {
    // The follow mode is left as it is. In Object mode with no object, `findTarget` falls back to
    // the camera's own position, so the view stays where it is.
    focusObject = lockedObject = nullptr;
    viewRect = {};
    viewRectStale = false;
}

float GameCameraManager::getCameraScale() const {
    // A camera at z 0 would divide by zero, so it counts as scale 1.
    return camera && camera->getPositionZ() != 0 ? plainDepth() / camera->getPositionZ() : 1;
}

void GameCameraManager::setCameraScale(float scale) {
    if (camera && scale != 0) {
        // With a design height of 640 the plain depth is about 553, so scale 2 puts the camera at
        // about 277.
        camera->setPositionZ(plainDepth() / scale);
        viewRectStale = true;
    }
}

tessel::Vec2 GameCameraManager::getCameraOffset() const {
    if (!camera) {
        return {0, 0};
    }
    // The camera's position is the middle of the view. With a design centre of (480, 320), scale 2
    // and the camera at (1000, 500), the corner is (760, 340).
    return camera->getPosition() - GlobleConfig::getInstance().getDesignCenter() / getCameraScale();
}

const tessel::Rect& GameCameraManager::getCameraSceneRect() {
    // The camera is tested first, so without one the stale mark is kept for later.
    if (camera && std::exchange(viewRectStale, false)) {
        const tessel::Size seen = tessel::Director::instance().getWinSize() / getCameraScale();
        viewRect = {camera->getPosition() - seen.toVec2() / 2.0f, seen};
    }
    return viewRect;
}

tessel::Rect GameCameraManager::getViewRect() const {
    return {getCameraOffset(), tessel::Director::instance().getVisibleSize() / getCameraScale()};
}

bool GameCameraManager::isInView(const tessel::Mat4& transform, const tessel::Size& size) const {
    return getViewRect().intersectsRect(tessel::transformRect(transform, {{0, 0}, size}));
}

void GameCameraManager::followObject(tessel::Node* object, tessel::Vec2 offset) {
    followMode = FollowMode::Object;
    focusObject = object;
    focusOffset = offset;
}

void GameCameraManager::followPoint(tessel::Vec2 point, tessel::Vec2 offset) {
    followMode = FollowMode::Point;
    focusPoint = point;
    focusOffset = offset;
}

void GameCameraManager::setMoveMode(MoveMode mode, float easeDivisor, float stepLength) {
    moveMode = mode;
    // Raising the divisor to at least 1 rules out a division by zero in `approach`. The step loses
    // its sign because the direction comes from the gap.
    divisor = std::max(easeDivisor, 1.0f);
    step = std::abs(stepLength);
}

void GameCameraManager::setCameraStaticLimit(Side side, float value) {
    if (float* limit = findAt(staticLimits, static_cast<int>(side))) {
        *limit = value;
    }
}

void GameCameraManager::setExtraLimit(const tessel::Rect& rect, LimitMode mode) {
    extraLimit = rect;
    limitMode = mode;
}

void GameCameraManager::setCameraScaleTo(float scale, int inFrames, int holdFrames, int outFrames) {
    zoom.start(getCameraScale(), scale, inFrames, holdFrames, outFrames);
}

void GameCameraManager::setCameraScaleTo(CameraZoom::State leg, int frames, float scale) {
    zoom.startLeg(leg, getCameraScale(), scale, frames);
}

void GameCameraManager::setCameraScaleLockTo(tessel::Node* object, CameraZoom::State leg, int frames, float scale) {
    lockedObject = object;
    setCameraScaleTo(leg, frames, scale);
}

void GameCameraManager::update() {
    if (!camera) {
        return;
    }
    shake.step();
    if (zoom.getState() == CameraZoom::State::Idle) {
        // The lock is dropped one update after the zoom ends, so the frame that reaches the final
        // scale still looks at the object.
        lockedObject = nullptr;
    } else {
        setCameraScale(zoom.step(getCameraScale()));
    }
    const tessel::Vec2 from = camera->getPosition();
    // The shake is added before the clamp, so shaking at an edge cannot show what lies beyond the
    // limits. It also passes through `approach`, so nothing shakes in Stay mode.
    const tessel::Vec2 to = keepInLimits(findTarget() + shake.getOffset());
    camera->setPosition(approach(from.x, to.x), approach(from.y, to.y));
    lastShake = shake.getOffset();
    // The comparison is with the position after the previous update, so a move made directly on
    // the camera since then counts too. The rectangle is marked stale before the callback, which
    // can therefore read the new one.
    if (std::exchange(lastPosition, camera->getPosition()) != camera->getPosition()) {
        viewRectStale = true;
        callIfSet(onMoved);
    }
}

tessel::Vec2 GameCameraManager::findTarget() const {
    // A lock overrides the follow mode and ignores `focusOffset`.
    if (lockedObject) {
        return lockedObject->getPosition();
    }
    if (followMode == FollowMode::Object && focusObject) {
        return focusObject->getPosition() + focusOffset;
    }
    // Without the shake that it holds already, or shaking would carry the camera off.
    return followMode == FollowMode::Point ? focusPoint + focusOffset : camera->getPosition() - lastShake;
}

// Clamps the middle of the view so that its edges stay inside the limits. They are applied in
// turn, so where two conflict the later one wins: scene rectangle, static limits, extra limit.
tessel::Vec2 GameCameraManager::keepInLimits(tessel::Vec2 target) const {
    const tessel::Vec2 reach = GlobleConfig::getInstance().getDesignCenter() / getCameraScale();
    const auto keepAbove = [&](int axis, float edge) { target[axis] = std::max(target[axis], edge + reach[axis]); };
    const auto keepBelow = [&](int axis, float edge) { target[axis] = std::min(target[axis], edge - reach[axis]); };
    const auto keepInside = [&](int axis, const tessel::Rect& rect) {
        // The low edge is applied last and wins when the rectangle is smaller than the view. With
        // a width of 800 from 0 and a reach of 480, x is first cut to 320 and then raised to 480.
        keepBelow(axis, rect.origin[axis] + rect.size.toVec2()[axis]);
        keepAbove(axis, rect.origin[axis]);
    };
    for (const auto& [axis, mode] : {std::pair{0, LimitMode::Horizontal}, {1, LimitMode::Vertical}}) {
        if (sceneRect.size != tessel::Size{}) {
            keepInside(axis, sceneRect);
        }
        // `Side` orders the array as low and high for x, then low and high for y, so axis 1 reads
        // entries 2 and 3. An edge of exactly -1 counts as no limit.
        if (const float low = staticLimits[2 * axis]; low != NO_LIMIT) {
            keepAbove(axis, low);
        }
        if (const float high = staticLimits[2 * axis + 1]; high != NO_LIMIT) {
            keepBelow(axis, high);
        }
        if (limitMode == mode || limitMode == LimitMode::Both) {
            keepInside(axis, extraLimit);
        }
    }
    return target;
}

float GameCameraManager::approach(float from, float to) const {
    const float gap = to - from;
    switch (moveMode) {
    case MoveMode::Jump: return to;
    // With divisor 10 and scale 1, a gap of 100 moves 10 and leaves 90. The jump over the last
    // unit ends an approach that would otherwise only keep shrinking.
    case MoveMode::Ease: return std::abs(gap) <= 1 ? to : from + gap * getCameraScale() / divisor;
    // With a step of 10 and a gap of -25 the moves are -10, -10 and then the remaining -5, so the
    // target is never overshot.
    case MoveMode::Step: return std::abs(gap) <= step ? to : from + std::copysign(step, gap);
    case MoveMode::Stay: break;
    }
    return from;
}

} // namespace cc
