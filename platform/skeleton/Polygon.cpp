/*
 * Splits polygons into triangles by cutting off ears, and clips a convex polygon against one
 * triangle edge after another. Both rest on the sign of `side`, so both settle the winding first:
 * `triangulate` reverses a clockwise polygon, while `clipToTriangle` multiplies by the triangle's
 * sign.
 */
#include "skeleton/Polygon.h"

#include <algorithm>

namespace skeleton {

namespace {

/// Positive when `point` lies to the left of the line from `from` to `to`.
float side(glm::vec2 from, glm::vec2 to, glm::vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Expects counter-clockwise order. Points are compared by value, so another point at the same
// place as a corner does not block it, but one on an edge does.
bool isEar(const Triangle& corner, const std::vector<glm::vec2>& polygon) {
    const auto blocks = [&corner](glm::vec2 point) {
        return std::find(corner.begin(), corner.end(), point) == corner.end() &&
               side(corner[0], corner[1], point) >= 0 && side(corner[1], corner[2], point) >= 0 &&
               side(corner[2], corner[0], point) >= 0;
    };
    return side(corner[0], corner[1], corner[2]) >= 0 && std::none_of(polygon.begin(), polygon.end(), blocks);
}

} // namespace

std::vector<Triangle> triangulate(std::vector<glm::vec2> polygon) {
    float area = 0;
    // Sums twice the signed area as a fan; parts outside a concave outline cancel out.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += side(polygon[0], polygon[i - 1], polygon[i]);
    if (area < 0)
        std::reverse(polygon.begin(), polygon.end());

    // A polygon that crosses itself runs out of ears, and the rest of it is dropped.
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; polygon.size() >= 3 && i < polygon.size();) {
        const std::size_t count = polygon.size();
        const Triangle corner{polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
        if (!isEar(corner, polygon)) {
            ++i;
            continue;
        }
        triangles.push_back(corner);
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
        // A cut changes the neighbouring corners, so ones refused before may now be ears. A square
        // gives two triangles.
        i = 0;
    }
    return triangles;
}

void clipToTriangle(std::vector<glm::vec4>& polygon, const Triangle& triangle, std::vector<glm::vec4>& scratch) {
    const float winding = glm::sign(side(triangle[0], triangle[1], triangle[2]));
    // A flat triangle has no inside, so nothing remains.
    if (winding == 0)
        polygon.clear();
    for (std::size_t edge = 0; edge < triangle.size(); ++edge) {
        const auto depth = [&](glm::vec4 point) {
            return winding * side(triangle[edge], triangle[(edge + 1) % 3], point);
        };
        scratch.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const glm::vec4 from = polygon[i];
            const glm::vec4 to = polygon[(i + 1) % polygon.size()];
            if (depth(from) >= 0)
                scratch.push_back(from);
            // The edge is crossed here, so the depths differ and the divisor is not 0. From depth
            // 3 to -1 the cut lies at 3 / 4 of the way.
            if ((depth(from) >= 0) != (depth(to) >= 0))
                scratch.push_back(glm::mix(from, to, depth(from) / (depth(from) - depth(to))));
        }
        polygon.swap(scratch);
    }
}

} // namespace skeleton
