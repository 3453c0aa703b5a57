#pragma once

#include "tessel/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace qor {

/// An upright box in world units. A fresh one is empty: it meets nothing.
struct AABB {
    static constexpr float FAR = std::numeric_limits<float>::max();

    tessel::Vec2 min{FAR, FAR};
    tessel::Vec2 max{-FAR, -FAR};

    static AABB around(const tessel::Vec2& centre, const tessel::Vec2& halfSize) {
        return {centre - halfSize, centre + halfSize};
    }
    static AABB everywhere() { return around({0, 0}, {FAR, FAR}); }

    /// Touching edges count.
    bool intersects(const AABB& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    void merge(const AABB& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }
};

} // namespace qor
