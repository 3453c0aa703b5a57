/*
 * Works on rectangles as a pair of extreme corners, and turns that pair back into an origin and a
 * size at the end.
 */
#include "tessel/base/Geometry.h"

#include <glm/common.hpp>

#include <initializer_list>

namespace tessel {
namespace {

Vec2 farCorner(const Rect& rect) {
    return rect.origin + rect.size.toVec2();
}

} // namespace

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    const Vec2 high = glm::min(farCorner(*this), farCorner(other));
    // Without the clamp, rectangles that lie apart would get a negative size: x spans 0 to 2 and 5
    // to 9 give low 5 and high 2, so width 0.
    return {low, Size(glm::max(high - low, 0.0f))};
}

Rect Rect::unionWith(const Rect& other) const {
    const Vec2 low = glm::min(origin, other.origin);
    return {low, Size(glm::max(farCorner(*this), farCorner(other)) - low)};
}

Rect transformRect(const Mat4& transform, const Rect& rect) {
    Vec2 low = transformPoint(transform, rect.origin);
    Vec2 high = low;
    // A rotation or mirroring can make any corner the extreme one, so all four are compared.
    for (const Vec2& corner :
         {Vec2(rect.getMaxX(), rect.getMinY()), Vec2(rect.getMinX(), rect.getMaxY()), farCorner(rect)}) {
        const Vec2 point = transformPoint(transform, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, Size(high - low)};
}

} // namespace tessel
