#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/map/GroundTiles.h"
#include "tessel/scene/Node.h"

namespace cc {

/// Draws a ground layer from quads that it keeps until other tiles come into view. Its colour and opacity are
/// uniforms of its shader, so changing them rebuilds nothing.
class MapGroundLayerCheckDirty : public CreateSimpleT<MapGroundLayerCheckDirty, tessel::Node> {
public:
    MapGroundLayerCheckDirty(const MapData& map, const MulitLayerData& layer);

    void draw(tessel::Renderer& renderer, const tessel::Mat4& transform) override;

protected:
    void updateColor() override;

private:
    GroundTiles tiles;
    GroundTiles::Range shown;
    GroundTiles::QuadsByTexture quads;
};

} // namespace cc
