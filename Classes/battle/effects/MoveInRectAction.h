#pragma once

#include "tessel/actions/Action.h"
#include "tessel/base/Geometry.h"

namespace qor {

/// Moves its node for ever inside a rectangle, bouncing off the sides.
class MoveInRectAction : public tessel::Action {
public:
    /// Clockwise degrees, and units a tick.
    static MoveInRectAction* create(int angle, int speed, const tessel::Rect& rect);

    void step(float /*seconds*/) override { update(0); }
    void update(float progress) override;
    bool isDone() const override { return false; }

private:
    MoveInRectAction(int angle, int speed, const tessel::Rect& rect);

    void turnTo(int degrees);

    int angle = 0;
    int speed;
    tessel::Vec2 low;
    tessel::Vec2 high;
    tessel::Vec2 velocity{0, 0};
};

} // namespace qor
