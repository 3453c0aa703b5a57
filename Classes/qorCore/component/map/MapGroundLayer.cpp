/*
 * Sizes the node to the whole layer and, at each draw, refills its kept quads and passes them to
 * the renderer.
 */
#include "qorCore/component/map/MapGroundLayer.h"

namespace cc {

MapGroundLayer::MapGroundLayer(const MapData& map, const MulitLayerData& layer) : tiles(map, layer) {
    setContentSize(tiles.getPixelSize());
}

void MapGroundLayer::draw(tessel::Renderer& renderer, const tessel::Mat4& transform) {
    // The tint goes into the quads, so a changed colour or opacity shows at the next draw.
    const tessel::Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    tiles.collect(tiles.findVisibleRange(transform), tint.premultiplied(), quads);
    tiles.draw(renderer, transform, quads, getProgramState());
}

} // namespace cc
