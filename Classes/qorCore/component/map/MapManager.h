#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/map/MapData.h"
#include "tessel/scene/Node.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cc {

/// Holds one editor tile map and builds its layers as nodes. The map's top edge lies at the top of the design area.
/// The sizes are 0 while no map is loaded.
class MapManager : public SingletonT<MapManager> {
public:
    using PropertyHandler = std::function<void(tessel::Node* layer, const std::map<int, int>& properties)>;

    static inline bool sUseAntialiasTextures_ = true;

    /// Forgets the map and the layers made before.
    void initWithFile(const std::string& path);
    const MapData& getMapData() const { return map; }

    int getTileWidth() const { return map.tileWidth; }
    int getTileHeight() const { return map.tileHeight; }
    int getMapWidthByTile() const { return map.width; }
    int getMapHeightByTile() const { return map.height; }
    int getMapWidthByPixel() const { return map.width * map.tileWidth; }
    int getMapHeightByPixel() const { return map.height * map.tileHeight; }
    int getMapLayerCount() const { return static_cast<int>(map.layers.size()); }
    /// Null out of range.
    const MulitLayerData* getMapLayerDataByIndex(int index) const;

    /// 0 outside the map.
    int getPhyDataValueByTile(int x, int y) const;
    /// The point is in pixels from the map's top left; -1 outside the map.
    int getPhyDataValueByScenePosition(tessel::Vec2 point) const;

    /// Runs on each layer that is made from now on.
    void registerPropertyHandler(PropertyHandler handler) { propertyHandlers.push_back(std::move(handler)); }
    /// Adds all layers to the parent, in one container far behind and one far in front of its other children.
    void createMapLayer(tessel::Node* parent);
    /// Null out of range, and for a ground layer without tiles.
    tessel::Node* createMapLayerByIndex(int index);
    /// The game calls this once a frame, to move the layers that do not simply scroll with the map.
    void doLogic();

private:
    tessel::Node* createBuild(const MulitLayerData& layer, const MulitLayerData::BuildPoint& point) const;
    tessel::Node* createBuildPiece(const MapData::BIChildData& child) const;
    void applyProperties(tessel::Node* node, const std::map<int, int>& properties);

    MapData map;
    tessel::Ref<tessel::Node> back;
    tessel::Ref<tessel::Node> front;
    std::vector<PropertyHandler> propertyHandlers;
    std::vector<std::function<void()>> layerMovers;
};

} // namespace cc
