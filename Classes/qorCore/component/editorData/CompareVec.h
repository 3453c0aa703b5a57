#pragma once

#include "tessel/base/Geometry.h"

#include <tuple>

namespace cc {

/// Orders points by x, then y, so that they can key a map.
struct compareVec2 {
    bool operator()(const tessel::Vec2& a, const tessel::Vec2& b) const {
        return std::tie(a.x, a.y) < std::tie(b.x, b.y);
    }
};

/// Orders points by x, then y, then z.
struct compareVec3 {
    bool operator()(const tessel::Vec3& a, const tessel::Vec3& b) const {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};

} // namespace cc
