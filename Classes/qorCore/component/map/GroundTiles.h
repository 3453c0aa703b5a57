#pragma once

#include "tessel/base/Ref.h"
#include "tessel/render/Quad.h"
#include "tessel/render/Texture.h"

#include <map>
#include <vector>

namespace tessel {
class ProgramState;
class Renderer;
} // namespace tessel

namespace cc {

class MapData;
struct MulitLayerData;

/// What a node needs to draw a ground layer, copied out of the map. Its origin is the map's bottom left corner.
class GroundTiles {
public:
    /// Columns and rows, both ends included. Rows count from the top.
    struct Range {
        glm::ivec2 first{0, 0};
        glm::ivec2 last{-1, -1};

        bool operator==(const Range&) const = default;
    };
    using QuadsByTexture = std::map<int, std::vector<tessel::Quad>>;

    GroundTiles(const MapData& map, const MulitLayerData& layer);

    tessel::Size getPixelSize() const { return tessel::Size(tessel::Vec2(tileCount) * tileSize); }
    /// The smallest range around the tiles that are not empty.
    const Range& getFilledRange() const { return filled; }
    int getTileCountOfTexture(int texture) const;

    /// The tiles in view of a node with that transform, and one more on each side.
    Range findVisibleRange(const tessel::Mat4& transform) const;
    /// Refills `quads` with the tiles of the range.
    void collect(const Range& range, const tessel::Color4B& color, QuadsByTexture& quads) const;
    void draw(tessel::Renderer& renderer, const tessel::Mat4& transform, const QuadsByTexture& quads,
              tessel::ProgramState* shader) const;

private:
    static constexpr int EMPTY = -1;
    static constexpr int BEYOND_ANY_MAP = 999999;

    struct Tile {
        int texture = EMPTY;
        tessel::Rect area;
    };

    glm::ivec2 tileCount;
    tessel::Vec2 tileSize;
    std::vector<Tile> tiles;
    std::map<int, tessel::Ref<tessel::Texture>> textures;
    Range filled{{BEYOND_ANY_MAP, BEYOND_ANY_MAP}, {0, 0}};
};

} // namespace cc
