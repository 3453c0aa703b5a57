/*
 * Shows a loaded tile map as a node: create loads the data and gives null if that fails, the
 * constructor takes the data over, and draw sends its patches in order. Colours are written into
 * the quads ahead of drawing, in updateColor, so the constructor has to call it once.
 */
#include "tessel/tilemap/TileMap.h"

#include "tessel/render/Renderer.h"

#include <algorithm>

namespace tessel {

TileMap* TileMap::create(const std::string& file) {
    auto data = TileMapData::load(file);
    return data ? autoreleased(new TileMap(std::move(*data))) : nullptr;
}

TileMap::TileMap(TileMapData loaded) : data(std::move(loaded)) {
    setContentSize(data.size);
    updateColor();
}

const TileMap::ObjectGroup* TileMap::getObjectGroup(std::string_view name) const {
    const auto found = std::ranges::find(data.groups, name, &ObjectGroup::name);
    return found == data.groups.end() ? nullptr : &*found;
}

// The patch keeps its own opacity apart from the quads, so this can run again for each change
// without fading them further.
void TileMap::updateColor() {
    for (TileMapData::Patch& patch : data.patches) {
        const Color4B color(getDisplayedColor(), multiplyChannels(getDisplayedOpacity(), patch.opacity));
        for (Quad& quad : patch.quads)
            quad.setColor(color.premultiplied());
    }
}

void TileMap::draw(Renderer& renderer, const Mat4& transform) {
    for (const TileMapData::Patch& patch : data.patches)
        renderer.drawQuads({patch.texture, BlendFunc::ALPHA_PREMULTIPLIED, getProgramState()}, patch.quads, transform);
}

} // namespace tessel
