#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace cc {

/// One layer of a tile map: a grid of ground tiles, or builds placed on tiles.
struct MulitLayerData {
    enum class Kind { Ground = 0, Build = 1 };

    struct BuildPoint {
        int x = 0;
        int y = 0;
        int build = 0;

        /// The key of the point's entry in `buildExtras`.
        int key() const { return x << 16 | y; }
    };

    /// How one placed build differs from the plain one.
    struct BuildExData {
        int rotation = 0;
        tessel::Vec2 scalePercent{100, 100};
        tessel::Color4B color{255, 255, 255, 255};
        tessel::Vec2 offset{0, 0}; ///< With y pointing down.
    };

    bool isEmptyGroundLayer() const {
        return std::ranges::none_of(tiles, [](std::int16_t tile) { return tile >= 0; });
    }

    int index = 0; ///< The position in the file.
    Kind kind = Kind::Ground;
    std::vector<std::int16_t> tiles; ///< Item indices, row by row from the top; a negative one is an empty tile.
    std::vector<BuildPoint> buildPoints;
    std::map<int, int> properties;
    std::map<int, BuildExData> buildExtras;
};

} // namespace cc
