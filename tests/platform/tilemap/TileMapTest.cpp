/*
 * Writes small maps as text, loads them through TileMap::create and checks the pixels, objects or
 * log lines that come out. The fixture supplies an engine and one tile image, and load puts the
 * text where the map's relative paths lead to that image. Drawing tests add the map to the scene
 * and take a screenshot before they read pixels. Tests of refused maps expect null and count what
 * was logged.
 */
#include "tessel/tilemap/TileMap.h"

#include "tessel/tilemap/TileMapData.h"

#include "tests/support/LogLines.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace tessel;
using support::isNear;

const std::string TILE_SET =
    R"(<tileset firstgid="1" tilewidth="20" tileheight="20"><image source="../art/tiles.png"/></tileset>)";

/// A map of 2 x 2 tiles of 20 x 20.
std::string mapOf(const std::string& content) {
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="20" tileheight="20">)" + content + "</map>";
}

std::string csvLayer(const std::string& tiles) {
    return R"(<layer><data encoding="csv">)" + tiles + "</data></layer>";
}

/// Has two tiles: 1 is red with a blue left half, 2 is green.
class TileMaps : public testing::Test {
protected:
    TileMaps() {
        // The loop runs through the 800 pixels row by row: columns 0 to 9 are blue, 10 to 19 red
        // and 20 to 39 green. The uneven colouring of tile 1 is what makes mirroring visible.
        Image tiles(40, 20);
        for (int i = 0; i < 40 * 20; ++i)
            tiles.at(i % 40, i / 40) = i % 40 < 10 ? Color4B::BLUE : i % 40 < 20 ? Color4B::RED : Color4B::GREEN;
        engine.writeImage("art/tiles.png", tiles);
    }

    TileMap* load(const std::string& text) {
        // Each load overwrites the same file, so the tests rely on create reading it anew.
        // "../art/tiles.png" is resolved from the maps folder and so reaches the image the
        // constructor wrote.
        engine.writeFile("maps/a.tmx", text);
        return TileMap::create("maps/a.tmx");
    }

    support::TestEngine engine{support::Drawing::OnRequest};
};

TEST_F(TileMaps, EveryEncodingDrawsTheSameTiles) {
    engine.writeFile("maps/set.tsx", TILE_SET);
    // Tile 1, tile 2; nothing, tile 1 mirrored.
    const std::string contents[]{
        TILE_SET + csvLayer("\n1,2,\n0,2147483649\n"),
        TILE_SET + R"(<layer><data><tile gid="1"/><tile gid="2"/><tile/><tile gid="2147483649"/></data></layer>)",
        TILE_SET + R"(<layer><data encoding="base64"> AQAAAAIAAAAAAAAAAQAAgA== </data></layer>)",
        R"(<tileset firstgid="1" source="set.tsx"/><layer><data encoding="base64" compression="zlib">)"
        "eJxjZGBgYGKAAEYGhgYAALwAhQ==</data></layer>"};
    for (const std::string& content : contents) {
        // The added layer is hidden. If it were drawn, its four copies of tile 2 would paint the
        // whole map green.
        TileMap* map = load(mapOf(content + R"(<layer visible="0"><data encoding="csv">2,2,2,2</data></layer>)"));
        ASSERT_TRUE(map) << content;
        EXPECT_EQ(map->getContentSize(), Size(40, 40));
        // The map of the previous round has to go, or its pixels could stand in for tiles that the
        // new one fails to draw.
        engine.scene()->removeAllChildren();
        engine.add(map);
        engine.screenshot();
        // Points count from the lower left corner. (25, 10) is 5 into the lower right tile, where
        // an unmirrored tile 1 would be blue; mirrored, it is red there.
        for (const auto& [point, color] : {std::pair{Vec2(5, 30), Color3B::BLUE},
                                           {{30, 30}, Color3B::GREEN},
                                           {{10, 10}, Color3B::BLACK},
                                           {{25, 10}, Color3B::RED}})
            EXPECT_TRUE(isNear(engine.pixel(point), color)) << content;
    }
}

TEST_F(TileMaps, AnImageLayerHangsFromTheTopWithItsOpacity) {
    engine.add(load(mapOf(R"(<imagelayer offsety="5" opacity="0.5"><image source="../art/tiles.png"/></imagelayer>)")));
    engine.screenshot();
    // The image is 20 high and starts 5 below the map's top at 40, so it covers 15 to 35. At 17
    // half of the green shows over black, and 37 lies above the image.
    EXPECT_TRUE(isNear(engine.pixel({30, 17}), {0, 128, 0}));
    EXPECT_TRUE(isNear(engine.pixel({30, 37}), Color3B::BLACK));
}

TEST_F(TileMaps, ObjectsComeInFileOrderFromTheBottomWithTheirPropertiesWinning) {
    // The first object's y is turned to count from the bottom: 40 - 4 - 6 = 30. An object with a
    // gid has its y at its lower edge already, so its height is not taken off: 40 - 30 = 10. The
    // ids 9 and 2 would change places if the objects were sorted.
    const TileMap* map = load(mapOf(R"(<objectgroup name="obj">
        <object id="9" x="3" y="4" width="5" height="6"><properties><property name="id" value="41"/>
            <property name="sp" value="path"/></properties></object>
        <object id="2" gid="1" x="1" y="30" width="20" height="20"/></objectgroup>)"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getObjectGroup("other"), nullptr);
    const std::vector<ValueMap>& objects = map->getObjectGroup("obj")->objects;
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].at("id").asInt(), 41);
    EXPECT_EQ(objects[0].at("sp").asString(), "path");
    EXPECT_EQ(objects[0].at("y").asFloat(), 30);
    EXPECT_EQ(objects[1].at("id").asInt(), 2);
    EXPECT_EQ(objects[1].at("y").asFloat(), 10);
}

TEST_F(TileMaps, TheTilesOfAllLayersTogetherAreBounded) {
    support::LogLines log;
    // Empty tiles count too.
    constexpr int COLUMNS = 1024, ROWS = TileMapData::MAX_TILES / COLUMNS / 2;
    std::string empty;
    for (int i = 0; i < COLUMNS * ROWS; ++i)
        empty += "0,";
    // ROWS is chosen so that one layer takes half of MAX_TILES: two layers just fit and a third
    // goes over, though no single layer is too large.
    const std::string layer = csvLayer(empty);
    const auto mapOfLayers = [&](int count) {
        std::string map = R"(<map width="1024" height=")" + std::to_string(ROWS) + R"(" tilewidth="1" tileheight="1">)";
        for (int i = 0; i < count; ++i)
            map += layer;
        return map + "</map>";
    };
    EXPECT_TRUE(load(mapOfLayers(2)));
    EXPECT_EQ(load(mapOfLayers(3)), nullptr);
    // The lines of both loads are taken together, so a single one also shows that the map that
    // fits logged nothing.
    const std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("tile layers hold more than"), std::string::npos) << lines[0];
}

TEST_F(TileMaps, ABrokenMapGivesNullAndOneLogLine) {
    support::LogLines log;
    // The second text breaks off inside its data tag. The third asks for 4 * 10^12 tiles, more
    // than 32 bits can count. Further down, a layer is one tile short, tile 3 exceeds the two in
    // the image, and tile 1 is used without a tile set.
    const std::string texts[]{
        "",
        mapOf(TILE_SET + csvLayer("1,1,1,1")).substr(0, 200),
        R"(<map width="2000000" height="2000000" tilewidth="1" tileheight="1"/>)",
        R"(<map width="1" height="1" tilewidth="nan" tileheight="1"/>)",
        R"(<map orientation="isometric" width="1" height="1" tilewidth="1" tileheight="1"/>)",
        mapOf(TILE_SET + csvLayer("1,1,1")),
        mapOf(TILE_SET + csvLayer("1,1,1,3")),
        mapOf(csvLayer("1,1,1,1")),
        mapOf(TILE_SET + R"(<layer><data encoding="base64" compression="zlib">eJxjZGBg</data></layer>)"),
        mapOf(R"(<tileset firstgid="1" source="lost.tsx"/>)"),
        mapOf(R"(<imagelayer><image source="lost.png"/></imagelayer>)")};
    for (const std::string& text : texts) {
        EXPECT_EQ(load(text), nullptr) << text;
        // take empties the log, so the count covers this text alone.
        EXPECT_EQ(log.take().size(), 1u) << text;
    }
}

} // namespace
