#pragma once

#include "tessel/render/Quad.h"
#include "tessel/scene/Node.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tessel {

/// Keeps the lines and filled shapes that it is given, and draws them every frame until it is cleared.
class DrawNode : public Node {
public:
    static constexpr float DEFAULT_LINE_WIDTH = 2;

    static DrawNode* create(float lineWidth = DEFAULT_LINE_WIDTH);

    /// For the lines drawn from now on.
    void setLineWidth(float width) { lineWidth = width; }
    float getLineWidth() const { return lineWidth; }

    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawRect(const Vec2& corner, const Vec2& opposite, const Color4F& color);
    void drawPoly(std::span<const Vec2> points, bool closed, const Color4F& color);
    void drawSolidRect(const Vec2& corner, const Vec2& opposite, const Color4F& color);
    /// The outline may be concave, and run either way round.
    void drawSolidPoly(std::span<const Vec2> points, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, const Color4F& color);
    void clear();
    bool isEmpty() const { return vertices.empty(); }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    void updateColor() override;

private:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    Color4B displayed(const Color4B& own) const;

    /// Three to a triangle.
    std::vector<Vertex> vertices;
    /// Each vertex's colour before the node's tint.
    std::vector<Color4B> colors;
    float lineWidth = DEFAULT_LINE_WIDTH;
};

} // namespace tessel
