#pragma once

#include "tessel/scene/Node.h"
#include "tessel/tilemap/TileMapData.h"

#include <string>
#include <string_view>

namespace tessel {

/// An orthogonal map from a TMX file, anchored at its lower left corner. It draws its tile and image layers itself,
/// so all its children are its user's and lie over them.
class TileMap : public Node {
public:
    using ObjectGroup = TileMapData::ObjectGroup;

    /// Null, with one log line, when the file or one of its pictures is missing or corrupt.
    static TileMap* create(const std::string& file);

    /// Null when the map has no such group.
    const ObjectGroup* getObjectGroup(std::string_view name) const;

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    void updateColor() override;

private:
    explicit TileMap(TileMapData data);

    TileMapData data;
};

} // namespace tessel
