#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <numbers>

namespace tessel {

// These are not cleared by default: write `Vec2 point{};` and `Mat4 transform{1.0f};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180.0f);
}

constexpr float toDegrees(float radians) {
    return radians * (180.0f / std::numbers::pi_v<float>);
}

/// A width and a height.
struct Size {
    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}
    explicit Size(const Vec2& extent) : width(extent.x), height(extent.y) {}

    Vec2 toVec2() const { return {width, height}; }
    constexpr Size operator+(const Size& other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(const Size& other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;

    float width = 0;
    float height = 0;
};

/// An upright rectangle from its corner of least x and y. Its edges belong to it.
struct Rect {
    Rect() = default;
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    Rect(const Vec2& origin, const Size& size) : origin(origin), size(size) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    Vec2 getCenter() const { return {getMidX(), getMidY()}; }

    bool containsPoint(const Vec2& point) const {
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    bool intersectsRect(const Rect& other) const {
        return getMaxX() >= other.getMinX() && other.getMaxX() >= getMinX() && getMaxY() >= other.getMinY() &&
               other.getMaxY() >= getMinY();
    }
    /// The common part, which has no width or no height when there is none.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both.
    Rect unionWith(const Rect& other) const;
    bool operator==(const Rect&) const = default;

    Vec2 origin{0, 0};
    Size size;
};

inline Vec2 transformPoint(const Mat4& transform, const Vec2& point) {
    return {transform[0].x * point.x + transform[1].x * point.y + transform[3].x,
            transform[0].y * point.x + transform[1].y * point.y + transform[3].y};
}

/// The smallest upright rectangle around the transformed corners.
Rect transformRect(const Mat4& transform, const Rect& rect);

} // namespace tessel
