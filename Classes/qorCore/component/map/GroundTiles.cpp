/*
 * Copies a ground layer into a flat tile array once, then turns the part in view into quads. The
 * constructor resolves tiles to textures, so the map's textures must be loaded before it runs. For
 * a frame, findVisibleRange gives the range, collect fills the caller's quads from it, and draw
 * submits them texture by texture. The caller keeps the quads between frames, and they must come
 * from the same GroundTiles.
 */
#include "qorCore/component/map/GroundTiles.h"

#include "qorCore/component/map/MapData.h"
#include "qorCore/component/scene/GameCameraManager.h"
#include "tessel/loop/Director.h"
#include "tessel/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

// The game camera's view counts only while that camera is the one being drawn; otherwise the
// visible screen area from the origin is used.
tessel::Rect findViewInWorld() {
    const GameCameraManager& game = GameCameraManager::getInstance();
    if (game.getCamera() && game.getCamera() == tessel::Camera::getVisitingCamera()) {
        return game.getViewRect();
    }
    return {{0, 0}, tessel::Director::instance().getVisibleSize()};
}

/// The tile that holds a distance, `margin` tiles on, kept within one tile of the map.
int tileAt(float distance, float tileLength, float margin, int count) {
    // With tiles 32 long, distance 100 lies in tile 3, so margin -1 gives 2 and margin 1 gives 4.
    // The limit is applied before the cast, since casting a float too large for int is undefined.
    const float tile = std::floor(distance / tileLength) + margin;
    return tile >= 0 ? static_cast<int>(std::min(tile, static_cast<float>(count))) : -1;
}

/// Half a texel in from each edge. Smooth filtering would else blend in what lies beside the tile in its image, and
/// show a seam whenever the layer stands between two pixels.
tessel::Rect betweenOuterTexels(const tessel::Rect& rect) {
    return {rect.origin + 0.5f, tessel::Size(rect.size.toVec2() - 1.0f)};
}

} // namespace

GroundTiles::GroundTiles(const MapData& map, const MulitLayerData& layer)
    : tileCount(map.width, map.height), tileSize(map.tileWidth, map.tileHeight) {
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            // Empty tiles are added too, because collect finds a tile by y * tileCount.x + x.
            Tile& tile = tiles.emplace_back();
            const MapData::ModuleData* piece = map.findTileModule(layer, x, y);
            if (tessel::Texture* texture = piece ? map.findTexture(map.itemSheets, piece->texture) : nullptr) {
                tile = {piece->texture, texture->toTextureArea(betweenOuterTexels(piece->rect))};
                textures[piece->texture] = texture;
                // With no filled tile at all, first stays far beyond last, and a loop over the
                // range does nothing.
                filled = {glm::min(filled.first, {x, y}), glm::max(filled.last, {x, y})};
            }
        }
    }
}

int GroundTiles::getTileCountOfTexture(int texture) const {
    return static_cast<int>(std::ranges::count(tiles, texture, &Tile::texture));
}

GroundTiles::Range GroundTiles::findVisibleRange(const tessel::Mat4& transform) const {
    if (tileSize.x <= 0 || tileSize.y <= 0) {
        return {};
    }
    const tessel::Rect view = tessel::transformRect(glm::inverse(transform), findViewInWorld());
    const float top = getPixelSize().height;
    // Rows count down from the top while y grows upwards, hence the subtraction. In a map 320 high
    // with tiles of 32, a view from y 0 to 96 starts at row 7, or 6 with the margin.
    const glm::ivec2 first{tileAt(view.getMinX(), tileSize.x, -1, tileCount.x),
                           tileAt(top - view.getMaxY(), tileSize.y, -1, tileCount.y)};
    const glm::ivec2 last{tileAt(view.getMaxX(), tileSize.x, 1, tileCount.x),
                          tileAt(top - view.getMinY(), tileSize.y, 1, tileCount.y)};
    // Cutting to the filled range also keeps collect inside the array, as tileAt may answer -1 or
    // the tile count itself.
    return {glm::max(first, filled.first), glm::min(last, filled.last)};
}

void GroundTiles::collect(const Range& range, const tessel::Color4B& color, QuadsByTexture& quads) const {
    for (auto& [texture, list] : quads) {
        // The lists are emptied but not removed, so their memory is used again in the next frame.
        list.clear();
    }
    for (int y = range.first.y; y <= range.last.y; ++y) {
        for (int x = range.first.x; x <= range.last.x; ++x) {
            const Tile& tile = tiles[y * tileCount.x + x];
            if (tile.texture != EMPTY) {
                tessel::Quad& quad = quads[tile.texture].emplace_back();
                // The quad covers the whole tile although its texture area is a texel smaller. Row
                // 0 of 10 with tiles of 32 lands at y = 288.
                quad.setArea({tessel::Vec2(x, tileCount.y - 1 - y) * tileSize, tessel::Size(tileSize)});
                quad.setTextureArea(tile.area);
                quad.setColor(color);
            }
        }
    }
}

void GroundTiles::draw(tessel::Renderer& renderer, const tessel::Mat4& transform, const QuadsByTexture& quads,
                       tessel::ProgramState* shader) const {
    for (const auto& [index, list] : quads) {
        tessel::Texture* texture = textures.at(index);
        renderer.drawQuads({texture, texture->getDefaultBlendFunc(), shader}, list, transform);
    }
}

} // namespace cc
