#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/base/Object.h"
#include "tessel/base/Ref.h"
#include "tessel/events/Touch.h"

#include <map>
#include <string>

namespace tessel {

/// How the design resolution is fitted into a frame of another shape.
enum class FitPolicy {
    /// The whole design area, with bars where the frame is left over.
    ShowAll,
    /// The design height fills the frame, and the window is as wide as that makes it.
    FixedHeight,
    FixedWidth,
};

/// The screen as the game sees it: a frame of pixels with a window of design units fitted into it.
/// The frame keeps its size while the game runs, like a phone's. A desktop window that is resized is a surface of
/// another size, in which the same frame is shown scaled.
/// View coordinates are design units from the top left with y down; world coordinates have y up.
class View : public Object {
public:
    static constexpr Size DEFAULT_FRAME_SIZE{480, 854};

    static View* create(std::string title, const Size& frameSize = DEFAULT_FRAME_SIZE);

    const std::string& getTitle() const { return title; }
    /// Pixels.
    const Size& getFrameSize() const { return frameSize; }

    void setDesignResolutionSize(const Size& size, FitPolicy policy);
    /// Exactly what was set, whatever the frame's shape.
    const Size& getDesignResolutionSize() const { return designSize; }
    /// Design units; all of it is visible.
    const Size& getWinSize() const { return winSize; }
    const Size& getVisibleSize() const { return winSize; }
    /// Where the window lies in the frame, in pixels.
    const Rect& getViewportRect() const { return viewport; }
    /// Frame pixels to a design unit.
    float getScale() const { return scale; }

    void setSurfaceSize(const Size& pixels) { surfaceSize = pixels; }
    const Size& getSurfaceSize() const { return surfaceSize; }
    /// Where the window lies in the surface, in pixels.
    Rect getSurfaceViewport() const;
    /// From a surface pixel with y down.
    Vec2 surfaceToView(const Vec2& pixel) const;
    Vec2 viewToWorld(const Vec2& point) const { return {point.x, winSize.height - point.y}; }
    Vec2 worldToView(const Vec2& point) const { return viewToWorld(point); }

    /// Touches in view coordinates, dispatched at once. The mouse and the first finger have id 0. A begin for a finger
    /// that is down cancels its earlier touch; the other phases of a finger that is not down are ignored.
    void handleTouchBegin(int id, const Vec2& point);
    void handleTouchMove(int id, const Vec2& point) { continueTouch(TouchPhase::Moved, id, point); }
    void handleTouchEnd(int id, const Vec2& point) { continueTouch(TouchPhase::Ended, id, point); }
    void handleTouchCancel(int id, const Vec2& point) { continueTouch(TouchPhase::Cancelled, id, point); }
    /// Cancels the touch of every finger that is down.
    void cancelTouches();

private:
    View(std::string title, const Size& frameSize);
    void continueTouch(TouchPhase phase, int id, const Vec2& point);

    std::string title;
    Size frameSize;
    Size surfaceSize;
    Size designSize;
    Size winSize;
    Rect viewport;
    float scale = 1;
    std::map<int, Ref<Touch>> touches;
};

} // namespace tessel
