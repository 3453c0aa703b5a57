/*
 * Turns a focus, a scale and a shake offset into the position and scale of one node. Each
 * scheduled frame steps the shake first, then the zoom, and places the node last, so the placement
 * uses that frame's values. Changing the focus or the limit only stores it; the node follows at
 * the next update, or at once through `lookTo`.
 */
#include "qorCore/component/scene/CameraManager.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/map/MapManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/loop/Director.h"

namespace cc {
namespace {

constexpr float FOCUS_DROP = 50;

} // namespace

CameraManager::CameraManager() : focusPoint(GlobleConfig::getInstance().getDesignCenter()), center(focusPoint) {
    setLimitByMap(false);
}

void CameraManager::active() {
    tessel::Director::instance().getScheduler()->scheduleUpdate(this);
}

void CameraManager::inactive() {
    tessel::Director::instance().getScheduler()->unscheduleUpdate(this);
}

void CameraManager::update(float) {
    shake.step();
    setCameraScale(zoom.step(scale));
    moveToFocus();
}

void CameraManager::moveToFocus() {
    const tessel::Vec2 middle = GlobleConfig::getInstance().getDesignCenter();
    const tessel::Vec2 reach = middle / scale;
    const tessel::Vec2 focus =
        focusObject ? focusObject->getPosition() + tessel::Vec2(focusLead, -FOCUS_DROP) : focusPoint;
    // `reach` is half the view in scene units, so the centre stays that far inside the limit. With
    // a half width of 480, scale 2 and a limit from 0 to 2000, x stays within 240 and 1760. If the
    // limit is narrower than the view, the outer `max` wins and the low edge is kept.
    center = glm::max(glm::min(focus, limit.origin + limit.size.toVec2() - reach), limit.origin + reach);
    if (world) {
        const tessel::Vec2 pivot = world->getAnchorPointInPoints();
        // The node scales about its anchor, so the distance from the anchor to the centre is
        // scaled before it is taken from the middle.
        world->setPosition(middle - (center + shake.getOffset() - pivot) * scale);
    }
}

void CameraManager::setFocusPoint(tessel::Vec2 point) {
    // An object would take precedence over the point in `moveToFocus`.
    focusObject = nullptr;
    focusPoint = point;
}

void CameraManager::setFocusObject(tessel::Node* object, float lead) {
    focusObject = object;
    focusLead = lead;
}

void CameraManager::lookTo(tessel::Vec2 point, bool atOnce) {
    setFocusPoint(point);
    if (atOnce) {
        moveToFocus();
    }
}

void CameraManager::setLimitByMap(bool on) {
    const MapManager& map = MapManager::getInstance();
    const tessel::Vec2 extent = on ? tessel::Vec2(map.getMapWidthByPixel(), map.getMapHeightByPixel())
                                   : GlobleConfig::getInstance().getDesignResolutionSize().toVec2();
    limit = {Tools::ConvertPointToGL({0, extent.y}), tessel::Size(extent)};
}

void CameraManager::setCameraScale(float value) {
    if (value == 0) {
        return;
    }
    scale = value;
    if (world) {
        world->setScale(scale);
    }
}

void CameraManager::setCameraScaleTo(float target, int inFrames, int holdFrames, int outFrames) {
    zoom.start(scale, target, inFrames, holdFrames, outFrames);
}

} // namespace cc
