#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"

namespace tessel {

/// A corner of something drawn. Texture coordinates start at the image's top left.
struct Vertex {
    Vec3 position{0, 0, 0};
    Color4B color = Color4B::WHITE;
    Vec2 uv{0, 0};
};

/// Four corners, drawn as two triangles.
struct Quad {
    /// `area` has y up.
    void setArea(const Rect& area) {
        topLeft.position = {area.getMinX(), area.getMaxY(), 0};
        bottomLeft.position = {area.getMinX(), area.getMinY(), 0};
        topRight.position = {area.getMaxX(), area.getMaxY(), 0};
        bottomRight.position = {area.getMaxX(), area.getMinY(), 0};
    }
    /// `area` has y down, and the whole texture is (0, 0, 1, 1).
    void setTextureArea(const Rect& area) {
        topLeft.uv = {area.getMinX(), area.getMinY()};
        bottomLeft.uv = {area.getMinX(), area.getMaxY()};
        topRight.uv = {area.getMaxX(), area.getMinY()};
        bottomRight.uv = {area.getMaxX(), area.getMaxY()};
    }
    void setColor(const Color4B& color) {
        topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
    }

    Vertex topLeft, bottomLeft, topRight, bottomRight;
};

} // namespace tessel
