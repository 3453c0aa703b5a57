#pragma once

#include "qorCore/component/map/MulitLayerData.h"
#include "tessel/base/Ref.h"
#include "tessel/render/Texture.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

class InputStream;

/// An editor tile map, read from three files in turn: the map, its items (ground tiles) and its builds (scenery put
/// together from several pictures). It counts as loaded only when all three could be read.
class MapData {
public:
    /// A rectangle of one texture, in pixels.
    struct ModuleData {
        int texture = 0;
        tessel::Rect rect;
    };

    struct MIData {
        int module = 0;
        int value = 0; ///< For the game to interpret.
    };

    struct BIChildData {
        int module = 0;
        int x = 0;
        int y = 0;
        int transform = 0;
    };
    using BIData = std::vector<BIChildData>;

    /// The textures of the items or of the builds, and the modules cut from them.
    struct Sheets {
        std::vector<std::string> textureNames;
        std::vector<ModuleData> modules;
    };

    void clear() { *this = {}; }
    /// Each answers whether its file could be read.
    bool initWithFile(const std::string& path);
    bool initMapItemDataWithFile(const std::string& path);
    bool initBuildItemDataWithFile(const std::string& path);
    void initUsedTexture();

    std::string getItemFilePath() const { return "MAP/" + itemFile + ".mitem"; }
    std::string getBuildFilePath() const { return "MAP/" + buildFile + ".bitem"; }
    bool hasTile(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    /// Null for an empty tile, and for an item or module that does not exist.
    const ModuleData* findTileModule(const MulitLayerData& layer, int x, int y) const;
    tessel::Texture* findTexture(const Sheets& sheets, int index) const;

    bool loaded = false;
    int width = 0; ///< In tiles.
    int height = 0;
    int tileWidth = 0; ///< In pixels.
    int tileHeight = 0;
    std::vector<MulitLayerData> layers;
    std::vector<std::int8_t> physics; ///< One value for each tile, row by row from the top.
    Sheets itemSheets;
    std::vector<MIData> items;
    Sheets buildSheets;
    std::vector<BIData> builds;

private:
    void readLayer(InputStream& stream, int index);

    std::string itemFile;
    std::string buildFile;
    std::map<std::string, tessel::Ref<tessel::Texture>> textures;
};

} // namespace cc
