#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"
#include "tessel/render/Renderer.h"

#include <string>

namespace tessel {

class Node;
class SpriteFrame;

/// The cached sprite frame of that name, or else the whole of that image file; null when there is neither.
SpriteFrame* frameOfImage(const std::string& image);

/// A node's displayed colour and opacity as a vertex colour for a texture.
Color4B vertexColorOf(const Node& node, const Texture& texture);

/// Draws parts of a sprite frame with a node's colour and shader. Parts are measured from the top left of the upright,
/// untrimmed picture, however it is stored in its sheet; areas are in the node's space, and mirror the picture when
/// their width or height is negative.
class FramePainter {
public:
    FramePainter(Renderer& renderer, const Mat4& transform, const Node& node, const SpriteFrame& frame);

    void drawPart(const Rect& part, const Rect& area) const;
    /// Stretches only `middle` and the edges beside it; an empty one stands for the middle third. The borders shrink
    /// when the area is smaller than they are.
    void drawSliced(Rect middle, const Rect& area) const;

private:
    Renderer& renderer;
    const Mat4& transform;
    const SpriteFrame& frame;
    Material material;
    Color4B color;
};

} // namespace tessel
