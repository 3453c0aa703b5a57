#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/map/GroundTiles.h"
#include "tessel/scene/Node.h"

namespace cc {

/// Draws the tiles of a ground layer that are in view, finding them anew in every frame.
class MapGroundLayer : public CreateSimpleT<MapGroundLayer, tessel::Node> {
public:
    MapGroundLayer(const MapData& map, const MulitLayerData& layer);

    const GroundTiles& getTiles() const { return tiles; }
    void draw(tessel::Renderer& renderer, const tessel::Mat4& transform) override;

private:
    GroundTiles tiles;
    GroundTiles::QuadsByTexture quads;
};

} // namespace cc
