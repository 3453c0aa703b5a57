/*
 * Fills a rectangle with the colour and opacity that the base node computes, so tint and fading
 * from a cascading parent show without more code.
 */
#include "tessel/scene/ColorLayer.h"

#include "tessel/loop/Director.h"
#include "tessel/render/Renderer.h"

namespace tessel {

ColorLayer* ColorLayer::create(const Color4B& fill) {
    return autoreleased(new ColorLayer(fill));
}

ColorLayer* ColorLayer::create(const Color4B& fill, float width, float height) {
    ColorLayer* layer = create(fill);
    layer->setContentSize({width, height});
    return layer;
}

ColorLayer::ColorLayer(const Color4B& fill) {
    // The position places the bottom left corner, yet the centre anchor below remains the point
    // for turning and scaling.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    setColor(fill.rgb());
    setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const Mat4& transform) {
    renderer.fillRect({{0, 0}, getContentSize()}, Color4B(getDisplayedColor(), getDisplayedOpacity()), transform);
}

} // namespace tessel
