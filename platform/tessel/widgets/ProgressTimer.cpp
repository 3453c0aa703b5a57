/*
 * Draws part of a sprite by cutting its textured quad to an outline. Drawing picks a rectangle or
 * a sweep around the midpoint, both held as a fan of points in fractions of the picture. Each
 * point becomes a vertex by blending the quad's corners, so position and texture stay in step, and
 * the fan is sent as triangles that share its first point.
 */
#include "tessel/widgets/ProgressTimer.h"

#include "tessel/scene/Sprite.h"
#include "tessel/widgets/FramePainter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessel {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

/// A convex or star-shaped outline around its first point, in fractions of the picture.
struct Fan {
    void add(Vec2 point) { points[count++] = point; }

    /// The middle, the start, four corners and the end.
    std::array<Vec2, 7> points{};
    int count = 0;
};

Fan barOf(float share, Vec2 midpoint, Vec2 changeRate) {
    // At 25 percent a rate of (1, 0) gives an extent of 0.25 by 1; a rate of 0 leaves that side
    // full.
    const Vec2 extent = glm::clamp(1.f - changeRate * (1 - share), 0.f, 1.f);
    // Centred on the midpoint but pushed inside the picture: with an extent of 0.25, a midpoint x
    // of 0.5 gives 0.375 to 0.625, and one of 0 gives 0 to 0.25.
    const Vec2 low = glm::clamp(midpoint - extent / 2.f, Vec2(0), 1.f - extent);
    const Vec2 high = low + extent;
    return {{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, 4};
}

/// Where a ray, at an angle clockwise from straight up, leaves the picture.
Vec2 edgePoint(Vec2 from, float angle) {
    constexpr float PARALLEL = 1e-6f;
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // More than the picture's diagonal, so an edge sets the final reach.
    float reach = 2;
    for (const int axis : {0, 1})
        if (std::abs(ray[axis]) > PARALLEL)
            reach = std::min(reach, ((ray[axis] > 0 ? 1 : 0) - from[axis]) / ray[axis]);
    return from + ray * reach;
}

Fan sweepOf(float share, Vec2 midpoint, bool reversed) {
    // A reversed sweep is the mirror image of a clockwise one.
    const auto mirrored = [reversed](Vec2 point) { return reversed ? Vec2(1 - point.x, point.y) : point; };
    const Vec2 middle = mirrored(midpoint);
    const float angle = share * FULL_TURN;
    Fan fan;
    fan.add(midpoint);
    fan.add({midpoint.x, 1});
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const float fromTop = std::atan2(std::abs(corner.x - middle.x), corner.y - middle.y);
        // Left corners come after the half turn. From the centre at 50 percent, the corners at 45
        // and 135 degrees are added and those at 225 and 315 are not.
        if ((corner.x > 0 ? fromTop : FULL_TURN - fromTop) <= angle)
            fan.add(mirrored(corner));
    }
    fan.add(mirrored(edgePoint(middle, angle)));
    return fan;
}

Vertex vertexAt(const Quad& quad, Vec2 share, Color4B tint) {
    const auto mixed = [&](auto member) {
        return glm::mix(glm::mix(quad.bottomLeft.*member, quad.bottomRight.*member, share.x),
                        glm::mix(quad.topLeft.*member, quad.topRight.*member, share.x), share.y);
    };
    return {mixed(&Vertex::position), quad.topLeft.color * tint, mixed(&Vertex::uv)};
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return autoreleased(new ProgressTimer(sprite));
}

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    if (sprite)
        setContentSize(sprite->getContentSize());
}

ProgressTimer::~ProgressTimer() = default;

void ProgressTimer::setPercentage(float value) {
    // NaN fails the comparison and becomes 0.
    percentage = value > 0 ? std::min(value, 100.f) : 0;
}

void ProgressTimer::setMidpoint(Vec2 point) {
    // The search for the edge point needs a start inside the picture, or its distances could turn
    // negative.
    midpoint = glm::clamp(point, 0.f, 1.f);
}

void ProgressTimer::draw(Renderer& renderer, const Mat4& transform) {
    if (!sprite || !sprite->getTexture() || percentage == 0 || !renderer.isDrawing())
        return;
    const float share = percentage / 100;
    const Fan fan = type == Type::Bar ? barOf(share, midpoint, barChangeRate) : sweepOf(share, midpoint, reversed);
    const Color4B tint = vertexColorOf(*this, *sprite->getTexture());
    const auto vertex = [&](int index) { return vertexAt(sprite->getQuad(), fan.points[index], tint); };
    for (int i = 2; i < fan.count; ++i) {
        const std::array triangle{vertex(0), vertex(i - 1), vertex(i)};
        renderer.drawTriangles({sprite->getTexture(), sprite->getBlendFunc(), getProgramState()}, triangle, transform);
    }
}

} // namespace tessel
