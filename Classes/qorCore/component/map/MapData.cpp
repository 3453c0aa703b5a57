/*
 * Reads a tile map in steps that build on one another. initWithFile clears everything and gets the
 * names behind getItemFilePath and getBuildFilePath; the item and build readers then fill their
 * sheets, and initUsedTexture loads the pictures that those name. Only the build reader sets
 * loaded, judging by its own file, so it must come after the other two have succeeded. Lookups go
 * from tile to item to module to texture and end in null at a missing link.
 */
#include "qorCore/component/map/MapData.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/EditorShapes.h"
#include "qorCore/component/editorData/InputStream.h"
#include "tessel/render/TextureCache.h"

namespace cc {
namespace {

constexpr int VALUES_PER_BUILD_POINT = 3;
constexpr int NO_PROPERTY = -1;

MulitLayerData::BuildPoint readBuildPoint(InputStream& stream) {
    // The file holds y first, so it is read ahead; the braces then run the other two reads from
    // left to right.
    const int y = stream.ReadJInt16();
    return {stream.ReadJInt16(), y, stream.ReadJInt16()};
}

MulitLayerData::BuildExData readBuildExtra(InputStream& stream) {
    const auto lowByte = [&stream] { return static_cast<std::uint8_t>(stream.ReadJInt16()); };
    return {.rotation = stream.ReadJInt16(),
            .scalePercent = {stream.ReadJInt16(), stream.ReadJInt16()},
            .color = {lowByte(), lowByte(), lowByte(), lowByte()},
            .offset = {stream.ReadJInt16(), stream.ReadJInt16()}};
}

void readBuilds(InputStream& stream, MulitLayerData& layer) {
    // The number counts single values, not points: 12 means 4 points.
    layer.buildPoints = stream.ReadList(stream.ReadJInt32() / VALUES_PER_BUILD_POINT, readBuildPoint);
    for (int left = stream.checkCount(stream.ReadJInt32()); left > 0; --left) {
        const int key = stream.ReadJInt32();
        layer.buildExtras[key] = readBuildExtra(stream);
    }
}

MapData::Sheets readSheets(InputStream& stream) {
    return {stream.ReadList(stream.ReadInt8(), &InputStream::ReadStringUTF8), stream.ReadList([](InputStream& in) {
                return MapData::ModuleData{in.ReadInt8(), readRect(in)};
            })};
}

MapData::BIData readBuild(InputStream& stream) {
    return stream.ReadList(stream.ReadInt8(), [](InputStream& in) {
        return MapData::BIChildData{in.ReadUInt8(), in.ReadJInt16(), in.ReadJInt16(), in.ReadInt8()};
    });
}

} // namespace

bool MapData::initWithFile(const std::string& path) {
    clear();
    InputStream stream(path);
    itemFile = stream.ReadStringUTF8();
    buildFile = stream.ReadStringUTF8();
    // A negative size becomes 0, as two negative ones would multiply to a positive tile count.
    // Even 32767 by 32767 tiles fit an int.
    width = std::max<int>(stream.ReadJInt16(), 0);
    height = std::max<int>(stream.ReadJInt16(), 0);
    tileWidth = stream.ReadInt8();
    tileHeight = stream.ReadInt8();
    for (int index = 0, count = stream.ReadCount(); index < count; ++index) {
        readLayer(stream, index);
    }
    physics = stream.ReadList(width * height, &InputStream::ReadInt8);
    stream.ReadJInt16(); // For the editor only.
    if (!stream.isIntact()) {
        clear();
    }
    return stream.isIntact();
}

void MapData::readLayer(InputStream& stream, int index) {
    MulitLayerData layer;
    // This is the place in the file. It can differ from the place in layers, since layers of other
    // kinds are not stored.
    layer.index = index;
    layer.kind = MulitLayerData::Kind{stream.ReadInt8()};
    const bool isGround = layer.kind == MulitLayerData::Kind::Ground;
    if (isGround) {
        layer.tiles = stream.ReadList(width * height, &InputStream::ReadJInt16);
    } else if (layer.kind == MulitLayerData::Kind::Build) {
        readBuilds(stream, layer);
    } else {
        return;
    }
    for (int left = stream.ReadCount(); left > 0; --left) {
        const int key = isGround ? stream.ReadJUInt16() : stream.ReadJInt16();
        layer.properties[key] = stream.ReadJInt16();
    }
    // Ground keys are read unsigned and cannot be -1, so this affects build layers.
    layer.properties.erase(NO_PROPERTY);
    layers.push_back(std::move(layer));
}

bool MapData::initMapItemDataWithFile(const std::string& path) {
    InputStream stream(path);
    itemSheets = readSheets(stream);
    items = stream.ReadList([](InputStream& in) { return MIData{in.ReadJInt16(), in.ReadInt8()}; });
    if (!stream.isIntact()) {
        itemSheets = {};
        items.clear();
    }
    return stream.isIntact();
}

bool MapData::initBuildItemDataWithFile(const std::string& path) {
    constexpr int EDITOR_BYTES = 3;
    InputStream stream(path);
    const int buildCount = stream.checkCount(stream.ReadInt8());
    for (int group = 0; group < buildCount; ++group) {
        // Each build has a length byte here, followed by that many bytes. They are passed over to
        // reach the sheets, and the same build count serves again for the list below.
        stream.Skip(stream.checkCount(stream.ReadInt8()));
    }
    buildSheets = readSheets(stream);
    stream.Skip(EDITOR_BYTES);
    builds = stream.ReadList(buildCount, readBuild);
    loaded = stream.isIntact();
    if (!loaded) {
        buildSheets = {};
        builds.clear();
    }
    return loaded;
}

void MapData::initUsedTexture() {
    for (const Sheets* sheets : {&itemSheets, &buildSheets}) {
        // Items and builds share one map by name, so a picture named by both takes a single entry.
        for (const std::string& name : sheets->textureNames) {
            const std::string path = GlobleConfig::getInstance().getAnimationImagePath(name + ".png");
            textures[name] = tessel::TextureCache::instance().addImage(path);
        }
    }
}

const MapData::ModuleData* MapData::findTileModule(const MulitLayerData& layer, int x, int y) const {
    // Rows lie one after another: in a map 10 tiles wide, tile (3, 2) is entry 2 * 10 + 3 = 23. In
    // a layer without tiles the -1 finds no item.
    const MIData* item = hasTile(x, y) ? findAt(items, valueOr(findAt(layer.tiles, y * width + x), -1)) : nullptr;
    return item ? findAt(itemSheets.modules, item->module) : nullptr;
}

tessel::Texture* MapData::findTexture(const Sheets& sheets, int index) const {
    const std::string* name = findAt(sheets.textureNames, index);
    return name ? orEmpty(findIn(textures, *name)).get() : nullptr;
}

} // namespace cc
