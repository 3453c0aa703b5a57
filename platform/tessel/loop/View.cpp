/*
 * Fits a window of design units into a frame of pixels, and turns touches on that window into
 * dispatched events. The design resolution and policy fix the scale, the window size and the
 * viewport; the surface viewport is worked out from these on request, and surface pixels are
 * mapped back through it. Touches that are down are kept by finger id, and the map is updated
 * before an ending is dispatched, so handlers see the new state.
 */
#include "tessel/loop/View.h"

#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessel {
namespace {

float scaleToFit(const Size& inner, const Size& outer) {
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

Rect centred(const Size& inner, const Size& outer) {
    return {(outer - inner).toVec2() / 2.0f, inner};
}

/// A part of a design unit at the frame's edge counts as a whole one, unless it is only a rounding error.
float wholeUnits(float units) {
    constexpr float ROUNDING_ERROR = 1e-3f;
    // With a 480x854 frame and a 320x480 design at fixed height, 269.79 units become 270.
    return std::ceil(units - ROUNDING_ERROR);
}

void dispatch(TouchPhase phase, Touch* touch) {
    Director::instance().getEventDispatcher()->dispatchTouch(phase, touch);
}

} // namespace

View* View::create(std::string title, const Size& frameSize) {
    return autoreleased(new View(std::move(title), frameSize));
}

View::View(std::string title, const Size& frameSize)
    : title(std::move(title)), frameSize(frameSize), surfaceSize(frameSize), designSize(frameSize), winSize(frameSize),
      viewport({0, 0}, frameSize) {}

void View::setDesignResolutionSize(const Size& size, FitPolicy policy) {
    // Both sides are divisors below, so an empty size leaves the earlier fit in force.
    if (size.width <= 0 || size.height <= 0)
        return;
    designSize = winSize = size;
    viewport = {{0, 0}, frameSize};
    switch (policy) {
    case FitPolicy::ShowAll:
        scale = scaleToFit(size, frameSize);
        viewport = centred(size * scale, frameSize);
        break;
    case FitPolicy::FixedHeight:
        scale = frameSize.height / size.height;
        winSize.width = wholeUnits(frameSize.width / scale);
        break;
    case FitPolicy::FixedWidth:
        scale = frameSize.width / size.width;
        winSize.height = wholeUnits(frameSize.height / scale);
        break;
    }
}

Rect View::getSurfaceViewport() const {
    // Centring again is enough, because the viewport is always centred in the frame or fills it.
    const float zoom = scaleToFit(frameSize, surfaceSize);
    const Rect area = centred(viewport.size * zoom, surfaceSize);
    // At least one pixel a side, since surfaceToView divides by this size.
    return {std::round(area.origin.x), std::round(area.origin.y), std::max(1.0f, std::round(area.size.width)),
            std::max(1.0f, std::round(area.size.height))};
}

Vec2 View::surfaceToView(const Vec2& pixel) const {
    const Rect area = getSurfaceViewport();
    // The viewport counts y from the bottom and the pixel from the top, so its upper edge is
    // flipped first.
    const Vec2 topLeft(area.getMinX(), surfaceSize.height - area.getMaxY());
    return (pixel - topLeft) * winSize.toVec2() / area.size.toVec2();
}

void View::handleTouchBegin(int id, const Vec2& point) {
    handleTouchCancel(id, point);
    const Ref<Touch> touch = makeRef<Touch>(id, point, winSize.height);
    touches[id] = touch;
    dispatch(TouchPhase::Began, touch);
}

void View::continueTouch(TouchPhase phase, int id, const Vec2& point) {
    const auto found = touches.find(id);
    if (found == touches.end())
        return;
    // This reference keeps the touch alive once it is erased from the map.
    const Ref<Touch> touch = found->second;
    if (phase != TouchPhase::Moved)
        touches.erase(found);
    // A cancelled touch stays where it was last seen; the point passed in is ignored.
    touch->moveTo(phase == TouchPhase::Cancelled ? touch->getLocationInView() : point);
    dispatch(phase, touch);
}

void View::cancelTouches() {
    // The map is emptied first, so a handler may begin or end touches without disturbing this
    // loop.
    for (const auto& [id, touch] : std::exchange(touches, {}))
        dispatch(TouchPhase::Cancelled, touch);
}

} // namespace tessel
