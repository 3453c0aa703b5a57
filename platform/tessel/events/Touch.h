#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/base/Object.h"

namespace tessel {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger from going down to lifting; the same object in every phase. Locations are in design units, in world
/// coordinates (y up) unless they say view (y down).
class Touch : public Object {
public:
    Touch(int id, const Vec2& pointInView, float viewHeight)
        : id(id), viewHeight(viewHeight), start(pointInView), previous(pointInView), current(pointInView) {}

    int getId() const { return id; }
    Vec2 getLocation() const { return toWorld(current); }
    Vec2 getPreviousLocation() const { return toWorld(previous); }
    Vec2 getStartLocation() const { return toWorld(start); }
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    const Vec2& getLocationInView() const { return current; }
    const Vec2& getPreviousLocationInView() const { return previous; }
    const Vec2& getStartLocationInView() const { return start; }

    void moveTo(const Vec2& pointInView) {
        previous = current;
        current = pointInView;
    }

private:
    Vec2 toWorld(const Vec2& point) const { return {point.x, viewHeight - point.y}; }

    int id;
    float viewHeight;
    Vec2 start;
    Vec2 previous;
    Vec2 current;
};

} // namespace tessel
