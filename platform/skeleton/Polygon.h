#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace skeleton {

using Triangle = std::array<glm::vec2, 3>;

/// Cuts a simple polygon of either winding, convex or not, into triangles.
std::vector<Triangle> triangulate(std::vector<glm::vec2> polygon);

/// Cuts a convex polygon down to its part inside the triangle. Each corner is (x, y, u, v), so texture coordinates
/// follow the cut. `scratch` only lends its memory.
void clipToTriangle(std::vector<glm::vec4>& polygon, const Triangle& triangle, std::vector<glm::vec4>& scratch);

} // namespace skeleton
