/*
 * Loads background descriptions from a big-endian binary file into a table by map id. The file is
 * a count of maps, then for each map its id, a count of layers and the layers.
 */
#include "battle/flow/MapManager.h"

#include "qorCore/component/base/BigEndianReader.h"
#include "qorCore/component/base/Lookup.h"
#include "tessel/files/FileSystem.h"

namespace qor {
namespace {

using std::int16_t;

// The id and the layer count, two bytes each.
constexpr size_t SMALLEST_MAP = 4;
// The fixed fields of readLayer take 14 bytes, which leaves two for the image name.
constexpr size_t SMALLEST_LAYER = 16;

// The order and width of these reads are the file format; moving one shifts all that follow.
MapM readLayer(cc::BigEndianReader& file) {
    MapM layer;
    layer.image = file.readString();
    layer.kind = file.read<int16_t>();
    layer.anchor = file.read<int16_t>();
    layer.visible = file.read<std::uint8_t>() != 0;
    layer.speed = file.read<int16_t>();
    layer.tag = file.read<int16_t>();
    layer.flipped = file.read<std::uint8_t>() != 0;
    layer.overlap = file.read<int16_t>();
    layer.delay = file.read<int16_t>();
    return layer;
}

} // namespace

void MapManager::load(const std::string& path) {
    const tessel::Bytes bytes = tessel::FileSystem::instance().getDataFromFile(path);
    cc::BigEndianReader file(bytes);
    for (int left = file.checkCount(file.read<int16_t>(), SMALLEST_MAP); left > 0; --left) {
        const int id = file.read<int16_t>();
        std::vector<MapM> layers(file.checkCount(file.read<int16_t>(), SMALLEST_LAYER));
        for (MapM& layer : layers)
            layer = readLayer(file);
        // A map that was cut off is dropped whole, while those read before it stay.
        if (file.isCutShort())
            return;
        // A later map with the same id replaces the earlier one.
        maps[id] = std::move(layers);
    }
}

const std::vector<MapM>* MapManager::getMap(int id) const {
    return cc::findIn(maps, id);
}

} // namespace qor
