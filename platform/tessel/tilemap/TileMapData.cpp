/*
 * Reads an orthogonal TMX map into textured quads and lists of objects, turning the file's
 * downward y into an upward one. Reader takes the parts of the map in file order and stops at the
 * first that fails, so load gives either a complete map or nothing. Tile sets are stored by their
 * first tile number, and tile layers look their tiles up there, so a set has to come before the
 * layers that use it. Tile and image layers both add their quads through addQuad, which groups
 * them into patches.
 */
#include "tessel/tilemap/TileMapData.h"

#include "tessel/base/Log.h"
#include "tessel/files/PackedData.h"
#include "tessel/render/TextureCache.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace tessel {
namespace {

constexpr int LARGEST_TILE = 8192;

// The top bits of a tile's number say how it is mirrored.
constexpr std::uint32_t FLIPPED_X = 1u << 31;
constexpr std::uint32_t FLIPPED_Y = 1u << 30;
constexpr std::uint32_t TRANSPOSED = 1u << 29;
// Bit 28 belongs neither to the number nor to the flags above, so it is ignored.
constexpr std::uint32_t TILE_NUMBER = (1u << 28) - 1;

using Element = pugi::xml_node;

/// Always finite.
float numberOf(Element element, const char* attribute) {
    return Value(element.attribute(attribute).value()).asFloat();
}

Vec2 pairOf(Element element, const char* x, const char* y) {
    return {numberOf(element, x), numberOf(element, y)};
}

/// A layer's offset, y up.
Vec2 offsetOf(Element layer) {
    return pairOf(layer, "offsetx", "offsety") * Vec2(1, -1);
}

/// The tile numbers of a layer, from its top left; not `count` of them when they are corrupt.
std::vector<std::uint32_t> readTiles(Element data, std::size_t count) {
    // Takes the three ways in which TMX writes tiles: base64 with or without compression,
    // comma-separated numbers, or one element per tile. The caller compares the number of tiles
    // with the size of the map.
    std::vector<std::uint32_t> tiles;
    const std::string_view encoding = data.attribute("encoding").value();
    if (encoding == "base64") {
        Bytes bytes = decodeBase64(data.text().get());
        if (*data.attribute("compression").value())
            bytes = inflateBytes(bytes, count * 4);
        // Four bytes a tile, lowest first: 01 00 00 80 is tile 1 with FLIPPED_X. The last byte is
        // widened before its shift, which could otherwise reach the sign bit of an int. Leftover
        // bytes that make no whole tile are dropped.
        for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
            tiles.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | std::uint32_t{bytes[i + 3]} << 24);
    } else if (encoding == "csv") {
        char* end = nullptr;
        // strtoul skips the line breaks between rows, and the step after it skips one comma if
        // there is one. When no number can be read, end stays at text and the loop stops.
        for (const char* text = data.text().get();; text = end + (*end == ',')) {
            const auto tile = static_cast<std::uint32_t>(std::strtoul(text, &end, 10));
            if (end == text)
                break;
            tiles.push_back(tile);
        }
    } else {
        for (const Element tile : data.children("tile"))
            tiles.push_back(tile.attribute("gid").as_uint());
    }
    return tiles;
}

// Moves only the texture corners, so the tile keeps its place. The transposition has to come
// before the flips: TRANSPOSED with FLIPPED_X is then a quarter turn clockwise, where the
// picture's bottom left corner shows at the top left.
void mirror(Quad& quad, std::uint32_t tile) {
    if (tile & TRANSPOSED)
        std::swap(quad.bottomLeft.uv, quad.topRight.uv);
    if (tile & FLIPPED_X) {
        std::swap(quad.topLeft.uv, quad.topRight.uv);
        std::swap(quad.bottomLeft.uv, quad.bottomRight.uv);
    }
    if (tile & FLIPPED_Y) {
        std::swap(quad.topLeft.uv, quad.bottomLeft.uv);
        std::swap(quad.topRight.uv, quad.bottomRight.uv);
    }
}

/// Reads one file. Each step gives false once something has been found wrong, and logged.
class Reader {
public:
    explicit Reader(const std::string& file) : file(file) {}

    bool read() {
        // Owns the nodes that every Element points into, so it has to outlive the reading of all
        // parts.
        pugi::xml_document document;
        const Element root = parse(document, file).child("map");
        columns = root.attribute("width").as_int();
        rows = root.attribute("height").as_int();
        cell = pairOf(root, "tilewidth", "tileheight");
        // A file that could not be parsed gives an empty element, whose width of 0 is caught here.
        // Dividing the limit by the rows, known by then to be at least 1, avoids an overflow in
        // columns * rows: with 1000 rows, up to 1048 columns pass.
        if (columns < 1 || rows < 1 || columns > TileMapData::MAX_TILES / rows || !isTileSize(cell))
            return refuse("it is missing, cut off or has no usable size");
        if (std::string_view(root.attribute("orientation").as_string("orthogonal")) != "orthogonal")
            return refuse("it is not orthogonal");
        // Set before the parts are read, because image layers and objects measure from the map's
        // upper edge.
        map.size = Size(cell * Vec2(columns, rows));
        return std::all_of(root.begin(), root.end(), [this](Element part) { return readPart(part); });
    }

    TileMapData map;

private:
    struct TileSet {
        Ref<Texture> texture;
        Vec2 tile;
        float margin;
        float spacing;
    };

    static bool isTileSize(Vec2 size) {
        return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= LARGEST_TILE;
    }

    /// Null for a file that is missing or not well-formed.
    static Element parse(pugi::xml_document& document, const std::string& path) {
        const std::string text = FileSystem::instance().getStringFromFile(path);
        return document.load_buffer(text.data(), text.size()) ? document.root() : Element();
    }

    /// The texture cache logs a picture that it cannot load.
    static Texture* pictureOf(Element owner, const std::string& ownerFile) {
        return TextureCache::instance().addImage(
            pathBeside(ownerFile, owner.child("image").attribute("source").value()));
    }

    bool refuse(const std::string& reason) const {
        log("Cannot read the tile map %s: %s", file.c_str(), reason.c_str());
        return false;
    }

    // Tile sets and object groups are handled before the visibility test, so hidden groups are
    // still read. Hidden layers are skipped whole and do not count towards the tile limit.
    // Elements of other kinds are passed over.
    bool readPart(Element part) {
        const std::string_view kind = part.name();
        if (kind == "tileset")
            return readTileSet(part);
        if (kind == "objectgroup")
            readObjects(part);
        if (!part.attribute("visible").as_bool(true))
            return true;
        if (kind == "layer")
            return readTileLayer(part);
        return kind != "imagelayer" || readImageLayer(part);
    }

    // A set may stand in the map or in a file of its own. Its first tile number comes from the
    // map's element in both cases, while its picture is looked up beside the file that names it.
    bool readTileSet(Element reference) {
        pugi::xml_document document;
        const pugi::xml_attribute source = reference.attribute("source");
        const std::string ownFile = source ? pathBeside(file, source.value()) : file;
        const Element element = source ? parse(document, ownFile).child("tileset") : reference;
        TileSet set{nullptr, pairOf(element, "tilewidth", "tileheight"), numberOf(element, "margin"),
                    numberOf(element, "spacing")};
        if (!isTileSize(set.tile) || set.margin < 0 || set.spacing < 0)
            return refuse("a tile set is missing or has no usable size");
        set.texture = pictureOf(element, ownFile);
        // Stored even without a picture, but the false returned then ends the reading before any
        // tile could use the set.
        tileSets.emplace(reference.attribute("firstgid").as_uint(), set);
        return set.texture;
    }

    bool readImageLayer(Element layer) {
        Texture* picture = pictureOf(layer, file);
        if (!picture)
            return false;
        const Size size = picture->getContentSize();
        Quad& quad = addQuad(layer, picture);
        // The picture hangs from the map's upper left corner: in a map 320 high, one 100 high has
        // its lower edge at 220, and an "offsety" of 20 lowers that to 200.
        quad.setArea({offsetOf(layer) + Vec2(0, map.size.height - size.height), size});
        quad.setTextureArea({0, 0, 1, 1});
        return true;
    }

    bool readTileLayer(Element layer) {
        const int count = columns * rows;
        // Checked before the tiles are decoded. Since read keeps count within the limit, the
        // subtraction cannot go below zero.
        if (tilesRead > TileMapData::MAX_TILES - count)
            return refuse("its tile layers hold more than " + std::to_string(TileMapData::MAX_TILES) + " tiles");
        tilesRead += count;
        const std::vector<std::uint32_t> tiles = readTiles(layer.child("data"), count);
        if (std::ssize(tiles) != count)
            return refuse("a layer has the wrong number of tiles");
        for (int i = 0; i < count; ++i) {
            // Tiles run from the top left, row by row. In a map of 10 by 5 cells of 16, tile 23 is
            // in column 3 of the third row, so its corner is at (48, 32) before the offset.
            const Vec2 corner = offsetOf(layer) + cell * Vec2(i % columns, rows - 1 - i / columns);
            if ((tiles[i] & TILE_NUMBER) != 0 && !addTile(layer, tiles[i], corner))
                return refuse("a tile is in no tile set");
        }
        return true;
    }

    bool addTile(Element layer, std::uint32_t tile, Vec2 corner) {
        // The set that holds a tile is the last one whose first number is not above the tile's.
        // With sets starting at 1 and 101, tile 100 finds 101 as the following set and so belongs
        // to the first, at index 99.
        const auto following = tileSets.upper_bound(tile & TILE_NUMBER);
        if (following == tileSets.begin())
            return false;
        const auto& [first, set] = *std::prev(following);
        const Vec2 pitch = set.tile + set.spacing;
        // The last tile in a row needs no spacing after it, so one spacing is added back. With
        // margin 1, spacing 2 and tiles of 16, a picture 71 wide holds (71 - 1 + 2) / 18 = 4.
        const Vec2 fitting = (set.texture->getContentSize().toVec2() - set.margin + set.spacing) / pitch;
        const auto index = static_cast<int>((tile & TILE_NUMBER) - first);
        const int perRow = fitting.x >= 1 ? static_cast<int>(fitting.x) : 0;
        // The test for 0 comes first because the next one divides by perRow. An index past the
        // last full row of the picture is refused.
        if (perRow == 0 || static_cast<float>(index / perRow + 1) > fitting.y)
            return false;
        Quad& quad = addQuad(layer, set.texture);
        // Takes the size of the set's tile, not of the cell, so a larger tile reaches up and to
        // the right out of its cell.
        quad.setArea({corner, Size(set.tile)});
        // Half a pixel short on every side, or a scaled map shows its neighbours in the picture as seams.
        const Vec2 pixel = set.margin + pitch * Vec2(index % perRow, index / perRow);
        quad.setTextureArea(set.texture->toTextureArea({pixel + 0.5f, Size(set.tile - 1.f)}));
        // Has to follow setTextureArea, whose corners it swaps.
        mirror(quad, tile);
        return true;
    }

    // Starts a new patch unless the last one matches; joining an earlier one would upset the order
    // from back to front. The reference holds until the next quad is added, so callers fill the
    // quad in at once.
    Quad& addQuad(Element layer, Texture* texture) {
        const std::uint8_t opacity = Color4F(0, 0, 0, layer.attribute("opacity").as_float(1)).toBytes().a;
        if (map.patches.empty() || map.patches.back().texture != texture || map.patches.back().opacity != opacity)
            map.patches.push_back({texture, opacity, {}});
        return map.patches.back().quads.emplace_back();
    }

    void readObjects(Element group) {
        std::vector<ValueMap>& objects = map.groups.emplace_back().objects;
        map.groups.back().name = group.attribute("name").value();
        for (const Element object : group.children("object")) {
            const Vec2 size = pairOf(object, "width", "height");
            // The file gives the top left corner, except for an object that shows a tile.
            const float bottom = numberOf(object, "y") + (object.attribute("gid") ? 0 : size.y);
            // In a map 320 high, an object at y 100 and 40 high has its lower edge at 320 - 140 =
            // 180; one that shows a tile has it at 220.
            const Vec2 corner = offsetOf(group) + Vec2(numberOf(object, "x"), map.size.height - bottom);
            ValueMap entries{{"id", object.attribute("id").as_int()},
                             {"name", object.attribute("name").value()},
                             {"type", object.attribute("type").value()},
                             {"x", corner.x},
                             {"y", corner.y},
                             {"width", size.x},
                             {"height", size.y}};
            // Custom properties come last so that they replace the entries above. A property
            // without a "value" attribute gives the text inside its element.
            for (const Element property : object.child("properties").children("property"))
                entries[property.attribute("name").value()] =
                    property.attribute("value").as_string(property.text().get());
            objects.push_back(std::move(entries));
        }
    }

    // Refers to the caller's string, which has to outlive the reader.
    const std::string& file;
    int columns = 0;
    int rows = 0;
    Vec2 cell{};
    int tilesRead = 0;
    /// By the number of their first tile.
    std::map<std::uint32_t, TileSet> tileSets;
};

} // namespace

std::optional<TileMapData> TileMapData::load(const std::string& file) {
    Reader reader(file);
    return reader.read() ? std::optional(std::move(reader.map)) : std::nullopt;
}

} // namespace tessel
