/*
 * Reads the sample map and follows it from plain numbers to nodes, scrolling and drawn pixels.
 * Each test loads the map anew through loadField, then queries the manager or lets it build layers
 * under a node. The manager is a single shared object, so references to it stay good when the file
 * is read again.
 */
#include "qorCore/component/map/MapManager.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/map/MapGroundLayer.h"
#include "qorCore/component/scene/GameCameraManager.h"
#include "tessel/scene/Sprite.h"
#include "tests/core/SampleFiles.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

namespace {

using support::isNear;
using tessel::Color3B;
using tessel::Vec2;
using testing::ElementsAre;
using testing::Pair;

cc::MapManager& loadField() {
    cc::MapManager::getInstance().initWithFile("MAP/field.map");
    return cc::MapManager::getInstance();
}

using EditorMap = samples::SampleFilesTest;
using DrawnEditorMap = samples::DrawnSampleFilesTest;

TEST_F(EditorMap, LayersPropertiesAndPhysicsAreRead) {
    const cc::MapManager& map = loadField();
    EXPECT_EQ(std::tuple(map.getMapWidthByPixel(), map.getMapHeightByTile(), map.getMapLayerCount()),
              std::tuple(30, 2, 3));
    EXPECT_THAT(map.getMapLayerDataByIndex(0)->properties, ElementsAre(Pair(2, 50), Pair(65535, 8)));
    EXPECT_THAT(map.getMapLayerDataByIndex(1)->properties, ElementsAre(Pair(4, 1)));
    EXPECT_EQ(map.getMapLayerDataByIndex(3), nullptr);
    // Tiles are 10 wide and the map 30, so x = 29 is the last pixel inside and x = 30 the first
    // outside, which gives -1, as does a height of 1e30. An x of -9 still falls on column 0,
    // because -0.9 tiles is cut towards zero. Asked by tile, a column outside gives 0 instead.
    EXPECT_THAT(
        (std::array{map.getPhyDataValueByTile(1, 0), map.getPhyDataValueByTile(3, 0),
                    map.getPhyDataValueByScenePosition({29, 19}), map.getPhyDataValueByScenePosition({-9, 0}),
                    map.getPhyDataValueByScenePosition({30, 0}), map.getPhyDataValueByScenePosition({0, 1e30})}),
        ElementsAre(2, 0, -6, 1, -1, -1));

    std::string flat = samples::files().at("MAP/field.map");
    // Leaves the tiles with a width of 0, by which no position can be divided; the layers must
    // still be read, and each position counts as outside.
    flat[16] = 0;
    engine.writeFile("MAP/field.map", flat);
    EXPECT_EQ(loadField().getMapLayerCount(), 3);
    EXPECT_EQ(map.getPhyDataValueByScenePosition({0, 0}), -1) << "tiles without width";
}

TEST_F(EditorMap, BuildsArePlacedWithTheirExtrasAndWithoutPiecesThatDoNotExist) {
    tessel::Node* stage = tessel::Node::create();
    loadField().createMapLayer(stage);
    // The two halves of the map are separate children of the stage, one far behind and one far in
    // front, and a layer keeps its own smaller order inside its half.
    const tessel::Node* back = stage->getChildren().at(0);
    const tessel::Node* front = stage->getChildren().at(1);
    EXPECT_EQ(std::tuple(back->getLocalZOrder(), back->getChildrenCount(), front->getLocalZOrder()),
              std::tuple(-1000, 1u, 1000));
    const tessel::Node* layer = front->getChildren().at(0);
    EXPECT_EQ(std::pair(layer->getLocalZOrder(), layer->getChildrenCount()), std::pair(2, std::size_t{2}));

    const tessel::Node* build = layer->getChildren()[0];
    EXPECT_EQ(build->getPosition(), Vec2(23, 840));
    EXPECT_EQ(std::tuple(build->getRotation(), build->getScaleX(), build->getScaleY()), std::tuple(90, 2, 0.5f));
    // Stops the test on a wrong count, because the lines below index both children and cast the
    // first without a check.
    ASSERT_EQ(build->getChildrenCount(), 2u);
    const auto* turned = static_cast<tessel::Sprite*>(build->getChildren()[0]);
    EXPECT_EQ(std::tuple(turned->isFlippedX(), turned->getRotation(), turned->getPosition()),
              std::tuple(true, 90, Vec2(7, -14)));
    EXPECT_EQ(tessel::Color4B(turned->getDisplayedColor(), turned->getDisplayedOpacity()),
              tessel::Color4B(255, 128, 0, 64));
    EXPECT_EQ(build->getChildren()[1]->getPosition(), Vec2(10, -5)) << "an unknown transform is the plain one";
}

TEST_F(EditorMap, AParallaxLayerGoesPartOfTheCamerasWay) {
    cc::GameCameraManager& camera = cc::GameCameraManager::getInstance();
    camera.init(engine.scene());
    cc::GlobleConfig::getInstance().setDesignResolutionSize({10, 854});
    cc::MapManager& map = loadField();
    tessel::Node* ground = nullptr;
    // Registered before the layers are made, because the handler receives each layer together with
    // its properties; it keeps the one that has property 2.
    map.registerPropertyHandler(
        [&](tessel::Node* layer, const auto& properties) { ground = properties.contains(2) ? layer : ground; });
    map.createMapLayer(engine.scene());
    // The view is 10 wide, so a camera at 13 has its left edge at 8, and the layer's property of
    // 50 percent moves it by 4. At 500 the edge counts as 20 at most, the map's 30 less the view's
    // 10, which gives 10.
    for (const auto& [cameraX, layerX] : {std::pair{13.f, 4.f}, {500.f, 10.f}}) {
        camera.getCamera()->setPositionX(cameraX);
        map.doLogic();
        EXPECT_NEAR(ground->getPositionX(), layerX, 0.01f);
    }
}

TEST_F(DrawnEditorMap, BothGroundLayersShowTheTilesInViewWithTheirTint) {
    cc::MapManager& map = loadField();
    auto* plain = cc::MapGroundLayer::create(map.getMapData(), *map.getMapLayerDataByIndex(0));
    EXPECT_EQ(plain->getTiles().getTileCountOfTexture(0), 3);
    EXPECT_EQ(plain->getTiles().getFilledRange(), (cc::GroundTiles::Range{{0, 0}, {2, 1}}));
    // The screen is 854 high and the map 20, so 834 puts this layer at the top, where the same
    // pixels can be checked for both.
    plain->setPosition(0, 834);
    // Both start hidden, so that the loop below can show and measure them one at a time.
    for (tessel::Node* layer : {engine.add(map.createMapLayerByIndex(0)), engine.add<tessel::Node>(plain)}) {
        layer->setVisible(false);
    }
    for (tessel::Node* layer : engine.scene()->getChildren()) {
        layer->setVisible(true);
        // Far outside the view the layer must leave all pixels black; moving it back then requires
        // its tiles to be filled in again.
        layer->setPositionX(-1000);
        EXPECT_EQ(support::countPixels(engine.screenshot(), Color3B::BLACK), 480 * 854);
        layer->setPositionX(0);
        layer->setColor({255, 255, 128});
        layer->setOpacity(128);
        engine.screenshot();
        // Half opacity over black halves the red from 255 to 128. The blue tile is halved twice,
        // by the tint's 128 and by the opacity, which leaves 64.
        EXPECT_TRUE(isNear(engine.pixel({5, 849}), {128, 0, 0}));
        EXPECT_TRUE(isNear(engine.pixel({25, 839}), {0, 0, 64}));
        EXPECT_TRUE(isNear(engine.pixel({15, 839}), Color3B::BLACK)) << "an item that does not exist";
        layer->setVisible(false);
    }
}

} // namespace
