#pragma once

#include "tessel/base/Geometry.h"

#include <cmath>

// Headings of the battle are clockwise degrees, like the rotation of nodes: 0 is right, 90 down, 270 up.
namespace qor {

/// Of length 1.
inline tessel::Vec2 directionOf(float heading) {
    const float radians = tessel::toRadians(-heading);
    return {std::cos(radians), std::sin(radians)};
}

/// From 180 to 540.
inline float headingOf(const tessel::Vec2& direction) {
    return 360 - tessel::toDegrees(std::atan2(direction.y, direction.x));
}

} // namespace qor
