/*
 * Turns lines, polygons and circles into triangles once, when they are asked for, and hands the
 * whole list to the renderer on each draw. Shapes all end in `addTriangle`, which fills two lists
 * in step: the finished vertices and their untinted colours. When the node's tint changes, the
 * vertices are coloured anew from the second list, so the shapes need not be built again.
 */
#include "tessel/scene/DrawNode.h"

#include "tessel/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessel {
namespace {

constexpr int CIRCLE_SEGMENTS = 48;

/// Positive when the way from `a` over `b` to `c` bends counter-clockwise.
float bend(const Vec2& a, const Vec2& b, const Vec2& c) {
    // For (0, 0), (1, 0), (1, 1) this is 1 * 1 - 0 * 1 = 1, a left turn; its size is twice the
    // triangle's area.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums the signed areas of a fan from the first point, which holds for concave outlines too. The
// square (0, 0), (0, 1), (1, 1), (1, 0) gives -1 - 1 = -2: clockwise. Fewer than three points give
// 0.
bool runsClockwise(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += bend(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

std::array<Vec2, 3> cornerAt(const std::vector<Vec2>& outline, std::size_t i) {
    // The size is added before 1 is taken off, so the unsigned index cannot wrap: of 4 points,
    // corner 0 gets 3, 0 and 1. The outline must not be empty.
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

/// A corner of a counter-clockwise outline whose triangle lies wholly inside; the first when the outline crosses
/// itself.
std::size_t findEar(const std::vector<Vec2>& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::array<Vec2, 3> corner = cornerAt(outline, i);
        const auto intrudes = [&corner](const Vec2& point) {
            const auto& [a, b, c] = corner;
            // Points equal to a corner are passed over by value, so a repeated point does not
            // block its own ear. Points on an edge do intrude.
            return point != a && point != b && point != c && bend(a, b, point) >= 0 && bend(b, c, point) >= 0 &&
                   bend(c, a, point) >= 0;
        };
        if (bend(corner[0], corner[1], corner[2]) >= 0 && std::ranges::none_of(outline, intrudes))
            return i;
    }
    return 0;
}

std::array<Vec2, 4> rectangle(const Vec2& corner, const Vec2& opposite) {
    return {corner, Vec2(opposite.x, corner.y), opposite, Vec2(corner.x, opposite.y)};
}

} // namespace

DrawNode* DrawNode::create(float lineWidth) {
    auto* node = autoreleased(new DrawNode);
    node->setLineWidth(lineWidth);
    return node;
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    // A line without length has no direction, and normalizing it would divide by zero.
    if (from == to)
        return;
    const Vec2 along = glm::normalize(to - from) * (lineWidth / 2);
    // With width 2, a line from (0, 0) to (10, 0) has `across` (0, 1) and covers y from -1 to 1.
    // Its ends are not lengthened.
    const Vec2 across(-along.y, along.x);
    addTriangle(from - across, to - across, to + across, color);
    addTriangle(from - across, to + across, from + across, color);
}

void DrawNode::drawRect(const Vec2& corner, const Vec2& opposite, const Color4F& color) {
    drawPoly(rectangle(corner, opposite), true, color);
}

void DrawNode::drawPoly(std::span<const Vec2> points, bool closed, const Color4F& color) {
    for (std::size_t i = 1; i < points.size(); ++i)
        drawLine(points[i - 1], points[i], color);
    // Two points would only get the same line twice.
    if (closed && points.size() > 2)
        drawLine(points.back(), points.front(), color);
}

void DrawNode::drawSolidRect(const Vec2& corner, const Vec2& opposite, const Color4F& color) {
    drawSolidPoly(rectangle(corner, opposite), color);
}

void DrawNode::drawSolidPoly(std::span<const Vec2> points, const Color4F& color) {
    std::vector<Vec2> outline(points.begin(), points.end());
    // The ear test takes a left turn for an outward corner, so the outline must run
    // counter-clockwise.
    if (runsClockwise(outline))
        std::ranges::reverse(outline);
    // Each round cuts off one point, even when no true ear is found, so the loop ends after n - 2
    // triangles.
    while (outline.size() >= 3) {
        const std::size_t ear = findEar(outline);
        const auto [a, b, c] = cornerAt(outline, ear);
        addTriangle(a, b, c, color);
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, const Color4F& color) {
    const auto rim = [&](int segment) {
        // The remainder makes the last rim point exactly the first one, leaving no seam.
        const float angle = toRadians(360.0f * static_cast<float>(segment % CIRCLE_SEGMENTS) / CIRCLE_SEGMENTS);
        return center + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    for (int segment = 0; segment < CIRCLE_SEGMENTS; ++segment)
        addTriangle(center, rim(segment), rim(segment + 1), color);
}

void DrawNode::clear() {
    vertices.clear();
    colors.clear();
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    for (const Vec2& corner : {a, b, c}) {
        colors.push_back(color.toBytes());
        vertices.push_back({.position = {corner, 0}, .color = displayed(colors.back())});
    }
}

Color4B DrawNode::displayed(const Color4B& own) const {
    // Premultiplying comes last, as it needs the final alpha.
    return (own * Color4B(getDisplayedColor(), getDisplayedOpacity())).premultiplied();
}

void DrawNode::updateColor() {
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].color = displayed(colors[i]);
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform) {
    renderer.drawTriangles({.programState = getProgramState()}, vertices, transform);
}

} // namespace tessel
