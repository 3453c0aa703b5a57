#pragma once

#include "tessel/actions/Action.h"
#include "tessel/base/Geometry.h"

namespace qor {

/// Moves its node along a circle, from the angle at which it stands. Positive degrees turn counter-clockwise.
class CircleBy : public tessel::IntervalAction {
public:
    static CircleBy* create(float seconds, tessel::Vec2 centre, float radius, int degrees);

    void startWithTarget(tessel::Node* node) override;
    void update(float progress) override;

private:
    CircleBy(float seconds, tessel::Vec2 centre, float radius, int degrees);

    tessel::Vec2 centre;
    float radius;
    float sweep; ///< Radians, like the start angle.
    float startAngle = 0;
};

} // namespace qor
