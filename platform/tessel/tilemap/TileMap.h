#pragma once

#include "tessel/base/Value.h"
#include "tessel/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// An orthogonal map from a TMX file, anchored at its lower left corner. It draws its tile and image layers itself,
/// so all its children are its user's and lie over them.
class TileMap : public Node {
public:
    struct ObjectGroup {
        std::string name;
        /// In file order. Each has "id", "name", "type", "width", "height", and as "x" and "y" its lower left corner
        /// from the map's; then its custom properties, as texts, which replace entries of the same name.
        std::vector<ValueMap> objects;
    };

    /// Null, with one log line, when the file or one of its pictures is missing or corrupt.
    static TileMap* create(const std::string& file);
    ~TileMap() override;

    /// Null when the map has no such group.
    const ObjectGroup* getObjectGroup(std::string_view name) const;

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    friend class TileMapReader;
    struct Patch;

    TileMap();

    std::vector<ObjectGroup> groups;
    std::vector<Patch> patches;
};

} // namespace tessel
