#pragma once

#include "tessel/scene/Node.h"

namespace tessel {

/// A rectangle of the node's colour and opacity, placed by its bottom left corner. Without a size it covers the window.
class ColorLayer : public Node {
public:
    static ColorLayer* create(const Color4B& fill = Color4B::CLEAR);
    static ColorLayer* create(const Color4B& fill, float width, float height);
    explicit ColorLayer(const Color4B& fill = Color4B::CLEAR);

    void draw(Renderer& renderer, const Mat4& transform) override;
};

} // namespace tessel
