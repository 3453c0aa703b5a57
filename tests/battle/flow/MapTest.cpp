/*
 * Checks the scrolling background by writing a small map file, loading it through the manager and
 * measuring how its layers move. The tests cover placement of the tiles, the speed factor,
 * freezing with the battle and the wrap-around at the screen's edge. The design offset of a tall
 * window is checked as well. The singletons outlive a test, so the managers are set up again
 * before a map is built.
 */
#include "battle/flow/Map.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/MapLayer.h"
#include "battle/flow/MapManager.h"
#include "data/util/DataOutputStreamEx.h"
#include "data/util/String.h"
#include "tessel/render/Image.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

constexpr int STRIP = 0;
constexpr int DECORATION = 1;

class Background : public testing::Test {
protected:
    struct Layer {
        int kind = STRIP;
        int anchor = 0;
        int overlap = 0;
        int delay = 0;
        std::string image = "tile.png";
    };

    /// A map of layers that sink 2 units a frame and are tagged with their place, over an image of 101 x 256.
    qor::Map* build(const std::vector<Layer>& layers) {
        qor::GameManager::getInstance().init();
        engine.writeImage("tile.png", tessel::Image(101, 256));
        qor::DataOutputStreamEx out(engine.dataFolder() / "maps.bin");
        // The header announces one map, its id 5, which create() asks for below, and the number of
        // its layers.
        for (const int value : {1, 5, static_cast<int>(layers.size())})
            out.writeShort(value);
        // The order and width of these writes are the file format, so they must change together
        // with the loader. Tags are given by place in the list, even to layers that will be
        // skipped.
        for (int tag = 0; const Layer& layer : layers) {
            out.writeUTF(layer.image);
            out.writeShort(layer.kind);
            out.writeShort(layer.anchor);
            out.writeChar(2);
            out.writeShort(-200);
            out.writeShort(tag++);
            out.writeBoolean(false);
            out.writeShort(layer.overlap);
            out.writeShort(layer.delay);
        }
        // The bytes have to reach the disk before the manager reads the file.
        out.flush();
        qor::MapManager::getInstance().load("maps.bin");
        return map = engine.add(qor::Map::create(5));
    }

    // A layer's first child holds the tiles, so this node, not the layer, shows where they are
    // placed.
    tessel::Node& tiles(int tag) const { return *map->getChildByTag(tag)->getChildren().front(); }
    float bottomOf(int tag) const { return tiles(tag).convertToWorldSpace({0, 0}).y; }

    support::TestEngine engine;
    qor::Map* map = nullptr;
};

TEST_F(Background, LayersAreTiledAnchoredOrSkipped) {
    // On a screen 480 x 854, a tile 101 wide is centred at 189.5, rounded to 190, or set right at
    // 480 - 101 = 379. An overlap of 56 leaves a step of 256 - 56 = 200. An overlap of the full
    // height would leave no step at all; 855 tiles show that about one unit is kept, so the tiling
    // ends. The unknown kind and the layer without an image are left out.
    build({{.anchor = 1}, {.anchor = 2, .overlap = 56}, {.overlap = 256}, {.kind = 7}, {.image = "gone.png"}});
    ASSERT_EQ(map->getChildrenCount(), 3u);
    EXPECT_EQ(tiles(0).getChildrenCount(), 6u);
    EXPECT_EQ(tiles(0).getPositionX(), 190);
    EXPECT_EQ(tiles(1).getChildren()[1]->getPositionY(), 200);
    EXPECT_EQ(tiles(1).getPositionX(), 379);
    EXPECT_EQ(tiles(2).getChildrenCount(), 855u);
    map->showMapItem(99);
    EXPECT_EQ(qor::Map::create(6)->getChildrenCount(), 0u);
}

TEST_F(Background, ItMovesOnlyAtASetSpeedAndFreezesWithTheBattle) {
    const tessel::Node* layer = build({{}})->getChildByTag(0);
    const auto distanceInTenFrames = [&] {
        const float before = layer->getPositionY();
        engine.runFrames(10);
        return before - layer->getPositionY();
    };
    EXPECT_EQ(distanceInTenFrames(), 0);
    // The speed is a factor on the layer's own 2 units a frame: 20 x 2 x 10 frames = 400.
    // resetSpeed() returns to a factor of 1, thus 20.
    map->setSpeed(20);
    EXPECT_EQ(distanceInTenFrames(), 400);
    map->resetSpeed();
    EXPECT_EQ(distanceInTenFrames(), 20);
    qor::GameManager::getInstance().pauseAllGameAction();
    qor::GameManager::getInstance().pauseAllGameAction();
    EXPECT_EQ(distanceInTenFrames(), 0);
    qor::GameManager::getInstance().resumeAllGameAction();
    qor::GameManager::getInstance().resumeAllGameAction();
    EXPECT_EQ(distanceInTenFrames(), 20);

    // Quitting the battle sets the map still until a speed is given again.
    qor::GameManager::getInstance().clearWhenQuitGameScene();
    EXPECT_EQ(distanceInTenFrames(), 0);
    map->resetSpeed();
    EXPECT_EQ(distanceInTenFrames(), 20);
}

TEST_F(Background, OnlyActiveLayersComeRoundAgain) {
    // At factor 5 the layers sink 10 units a frame, which is why the limits below allow 10 units
    // of slack. The strip's bottom must stay above -256 and not rise over 0, or a gap would show.
    // The decoration leaves at about -256 and returns at about 854, a round of 1110 units or 111
    // frames. The delayed layer stays parked at -10,000 throughout.
    build({{}, {.delay = 9999}, {.kind = DECORATION}})->setSpeed(5);
    int passes = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        const float before = bottomOf(2);
        engine.runFrames();
        ASSERT_TRUE(bottomOf(0) <= 0 && bottomOf(0) > -256) << frame;
        if (bottomOf(2) > before) {
            ++passes;
            EXPECT_LE(before, -246);
            EXPECT_GE(bottomOf(2), 844);
        }
    }
    EXPECT_GE(passes, 4);
    EXPECT_EQ(bottomOf(1), -10'000);
}

TEST(DesignOffset, IsHalfOfWhatTheWindowHasOver) {
    // At 480 wide the scale is 1, so the window has 960 - 854 = 106 units over, half of them on
    // each side.
    support::TestEngine engine({.frameSize = {480, 960}});
    qor::GameManager::getInstance().init();
    EXPECT_EQ(qor::GameManager::getInstance().getDesignOffset(), tessel::Size(0, 53));
}

} // namespace
