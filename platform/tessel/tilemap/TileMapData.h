#pragma once

#include "tessel/base/Ref.h"
#include "tessel/base/Value.h"
#include "tessel/render/Quad.h"
#include "tessel/render/Texture.h"

#include <optional>
#include <string>
#include <vector>

namespace tessel {

/// What an orthogonal TMX file holds, with y up from the map's lower edge.
struct TileMapData {
    /// Tiles in all its tile layers together, empty ones too.
    static constexpr int MAX_TILES = 1 << 20;

    struct ObjectGroup {
        std::string name;
        /// In file order. Each has "id", "name", "type", "width", "height", and as "x" and "y" its lower left corner;
        /// then its custom properties, as texts, which replace entries of the same name.
        std::vector<ValueMap> objects;
    };

    /// Consecutive tiles of one picture and opacity.
    struct Patch {
        Ref<Texture> texture;
        std::uint8_t opacity = 255;
        std::vector<Quad> quads;
    };

    /// Nothing, with one log line, when the file, one of its tile sets or a picture is missing or corrupt.
    static std::optional<TileMapData> load(const std::string& file);

    Size size;
    /// The visible tile and image layers, back to front.
    std::vector<Patch> patches;
    std::vector<ObjectGroup> groups;
};

} // namespace tessel
