/*
 * Exercises the services around a scene: state changes, button and stick input, placed objects,
 * two cameras, and nodes for lights and ripples. Many of these services are singletons, so a test
 * sets up the one it needs, feeds it a few calls and steps either engine frames or the service's
 * own update. Results are read from getters or, in the drawn tests, from single pixels of a
 * screenshot. Numbers such as 240 and 427 recur because they are half of the 480 by 854 screen.
 */
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/SpriteEx.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "qorCore/component/scene/BaseScene.h"
#include "qorCore/component/scene/CameraManager.h"
#include "qorCore/component/scene/ControlManager.h"
#include "qorCore/component/scene/GameCameraManager.h"
#include "qorCore/component/scene/GameObjectManager.h"
#include "qorCore/component/scene/GameStateManager.h"
#include "qorCore/component/scene/LayerLightShadow.h"
#include "qorCore/component/scene/PhysicsRippleSprite.h"
#include "qorCore/component/scene/SceneNode.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/ColorLayer.h"
#include "tests/core/SampleFiles.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

namespace {

using support::isNear;
using tessel::Color3B;
using tessel::Vec2;
using testing::ElementsAre;
using SceneServices = samples::SampleFilesTest;
using DrawnSceneServices = samples::DrawnSampleFilesTest;

TEST_F(SceneServices, AStateChangeRunsTheLatestFactoryThroughItsTransition) {
    cc::GameStateManager& states = cc::GameStateManager::getInstance();
    // The returned factory accepts any arguments, so the same helper can stand for a state, which
    // is called with none, and for the transition.
    const auto named = [](const char* name) {
        return [name](auto...) -> tessel::Scene* {
            cc::BaseScene* scene = cc::BaseScene::create();
            scene->setName(name);
            return scene;
        };
    };
    // State 1 is registered twice, and the later factory must win. State 2 has a factory that
    // yields no scene and state 3 has none at all; both must leave the running scene alone.
    states.regiterGameState(1, named("replaced"));
    states.regiterGameState(1, named("menu"));
    states.regiterGameState(2, [] { return nullptr; });
    // Each row gives the state, the flag for the first change, the expected result and the scene
    // that then runs. With the flag set the new scene starts directly, without it the transition's
    // scene takes over, hence "fade" in the last row.
    for (const auto& [state, first, changes, running] : {std::tuple{1, true, true, "menu"},
                                                         {2, false, false, "menu"},
                                                         {3, false, false, "menu"},
                                                         {1, false, true, "fade"}}) {
        EXPECT_EQ(states.setGameState(state, first, named("fade")), changes);
        engine.runFrames();
        EXPECT_EQ(engine.scene()->getName(), running);
    }
}

TEST_F(SceneServices, ButtonEventsShowForOneFrameAndHoldingAtOnce) {
    using State = cc::ControlManager::ControlState;
    cc::ControlManager& controls = cc::ControlManager::getInstance();
    // No buttons exist before the count is set, so this call must be ignored and not write out of
    // range.
    controls.setButtonState(0, State::Held, true);
    EXPECT_FALSE(controls.testButtonState(0, State::Held));
    controls.initButtonControlCount(1);
    std::vector<std::string> seen;
    // Notes the states before each frame runs, so the first entry shows what holds straight after
    // the setters. Each entry lists the numbers of the states that are on.
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame, engine.runFrames()) {
            std::string& flags = seen.emplace_back();
            for (int state = 0; state <= 5; ++state) {
                flags += controls.testButtonState(0, State{state}) ? std::to_string(state) : "";
            }
        }
    };
    controls.setButtonState(0, State::Pressed, true);
    controls.setButtonState(0, State::Held, true);
    watch(3);
    controls.setButtonState(0, State::Released, true);
    watch(3);
    controls.setActivate(false);
    controls.setButtonState(0, State::Held, true);
    watch(1);
    // Read in order: holding (3) is on at once, while the press (1) shows only after the next
    // frame and for that frame alone. The release (2) works likewise and takes the holding with it
    // one frame later. The last entry shows that a control that is switched off ignores the
    // setter.
    EXPECT_THAT(seen, ElementsAre("34", "13", "3", "3", "23", "4", "4"));

    controls.setActivate(true);
    controls.initJoyControlCount(2);
    controls.setJoyState(1, State::DoubleTapped, true, 90, 0.5f);
    controls.setJoyState(0, State::Pressed, true, 0, 0);
    engine.runFrames();
    EXPECT_TRUE(controls.testJoyState(1, State::DoubleTapped));
    EXPECT_EQ(controls.getJoyState(1, State::DoubleTapped).x, 90);
    controls.initJoyControlCount(1);
    engine.runFrames();
    EXPECT_FALSE(controls.testJoyState(0, State::Pressed));
}

class Rock : public cc::BaseObject {
public:
    // Copies the parameter inside the hook, so a later check can tell that the placement was
    // already filled in when the hook ran.
    void initAfterCreate() override { parameterAtCreation = getPlacement().parameter; }
    void onActivate() override {}
    void doLogic() override {}
    void onDeactivate() override {}

    int parameterAtCreation = 0;
};

TEST_F(SceneServices, PlacedObjectsAreMadeByTheAiOfTheirClassAndCopiesLeaveAfterASecond) {
    cc::SceneDataManager::getInstance().initWithSceneID(0);
    cc::GameObjectManager& objects = cc::GameObjectManager::getInstance();
    objects.init(engine.scene());
    // The creator is looked up by number and must be registered before the scene's objects are
    // created, since they are made through it.
    objects.registerGameObjectCreator(7, [] { return tessel::autoreleased(new Rock); });
    objects.createAndAddAllSceneGameObejctToSceneNode();
    ASSERT_EQ(objects.getGameObjects().size(), 1u);
    cc::BaseObject* placed = objects.getSrcObjectByActorID(0);
    EXPECT_EQ(placed->getPlacement().className, "bird");
    EXPECT_EQ(placed->getPlacement().rect, tessel::Rect(-10, -20, 40, 30));
    EXPECT_EQ(placed->getPlacement().maxHitPoints, 60);
    // The static_cast relies on the creator registered above making a Rock. The 55 must reach the
    // object before its creation hook runs.
    EXPECT_EQ(static_cast<Rock*>(objects.createGameObjectByActorID(0, 1, 55))->parameterAtCreation, 55);
    EXPECT_EQ(objects.createGameObjectByActorID(2), nullptr);

    cc::AniPlayer* body = cc::AniPlayer::create("dot", 0);
    placed->setAniPlayer(body);
    placed->setObjectDir(cc::BaseObject::Dir::Left);
    EXPECT_TRUE(body->getPlayer()->isFlippedX());
    placed->changeObjectProperty(1, 5);
    placed->setObjectProperty(2, 1);
    placed->changeObjectProperty(2, 5);
    // If both changes counted, the sum would be 5 + 6 = 11. It is 6, so a change does not take
    // effect on every property; one of the two was set beforehand and the other was not.
    EXPECT_EQ(placed->getObjectProperty(1) + placed->getObjectProperty(2), 6);

    objects.registerGameObjectCreator(300, [] { return tessel::autoreleased(new Rock); });
    cc::BaseObject* copy = objects.cloneGameObjectByActorID(1, 1);
    cc::BaseObject* loose = objects.createGameObjectByAIID(7);
    for (cc::BaseObject* object : {copy, loose}) {
        objects.addGameObjectToScene(object);
        objects.registerActivedGameObject(object);
    }
    // A copy does not count as the source object of its actor, even after it has joined the scene.
    EXPECT_EQ(objects.getSrcObjectByActorID(1), nullptr);
    objects.unRegisterActivedGameObject(copy);
    objects.removeGameObject(loose);
    EXPECT_EQ(objects.getGameObjects().size() + objects.getActivedGameObjects().size(), 1u);
    // Both objects are already off the lists, but one node stays in the scene for about another
    // second. After 59 frames it is still there beside the placed object, and after 61 it is gone.
    engine.runFrames(59);
    EXPECT_EQ(objects.getSceneNode()->getChildrenCount(), 2u);
    engine.runFrames(2);
    EXPECT_EQ(objects.getSceneNode()->getChildrenCount(), 1u);
}

class GameCamera : public samples::DrawnSampleFilesTest {
protected:
    using Manager = cc::GameCameraManager;

    // The second argument matches the camera mask that a node needs to be drawn by this camera, as
    // the clip test below shows.
    GameCamera() { manager.init(engine.scene(), 2); }

    // Calls update directly and runs no engine frames, so the counts in these tests are camera
    // updates. Rounding hides the fractions that easing leaves.
    Vec2 positionAfter(int updates) {
        for (int update = 0; update < updates; ++update) {
            manager.update();
        }
        return glm::round(manager.getCamera()->getPosition());
    }

    Manager& manager = Manager::getInstance();
};

TEST_F(GameCamera, MovesTowardsItsTargetByItsMode) {
    int moves = 0;
    manager.setPositionChangeCallback([&moves] { ++moves; });
    manager.followPoint({990, 30}, {10, -5});
    // The target is the point plus its offset, 1000, 25. Each row goes on from where the last one
    // stopped. Step moves up to 10 per axis and update, giving 30, 25. Ease covers a tenth of the
    // remaining way each time: 970 * 0.9 * 0.9 * 0.9 is about 707, and 1000 - 707 = 293.
    for (const auto& [mode, expected] : {std::pair{Manager::MoveMode::Stay, Vec2(0, 0)},
                                         {Manager::MoveMode::Step, Vec2(30, 25)},
                                         {Manager::MoveMode::Ease, Vec2(293, 25)},
                                         {Manager::MoveMode::Jump, Vec2(1000, 25)}}) {
        manager.setMoveMode(mode);
        EXPECT_EQ(positionAfter(3), expected);
    }
    // The callback counts only updates that move the camera: none for Stay, three each for Step
    // and Ease, and one for Jump, which has already arrived by its second update.
    EXPECT_EQ(moves, 7);
    // The visible area starts half a screen left of and below the camera: 1000 - 240 = 760 and 25
    // - 427 = -402.
    EXPECT_LT(glm::distance(manager.getCameraSceneRect().origin, Vec2(760, -402)), 0.01f);
    // Creating a new scene resets the camera manager, so its visible area is empty until it is set
    // up again.
    cc::BaseScene::create();
    EXPECT_EQ(manager.getCameraSceneRect(), tessel::Rect());
}

TEST_F(GameCamera, KeepsItsViewInsideEachKindOfLimit) {
    manager.setMoveMode(Manager::MoveMode::Jump);
    tessel::Node* hero = engine.add(tessel::Node::create());
    hero->setPosition(5000, -5000);
    manager.followObject(hero);
    manager.setSceneRect({0, 0, 2000, 2000});
    // The hero is far outside, so the camera stops half a screen from the edge: 2000 - 240 = 1760
    // across and 0 + 427 upwards.
    EXPECT_EQ(positionAfter(1), Vec2(1760, 427));
    manager.setCameraStaticLimit(Manager::Side::Right, 1500);
    EXPECT_EQ(positionAfter(1), Vec2(1260, 427));
    // In vertical mode only the bottom and top of this rectangle count. The bottom of 100 raises y
    // to 527, while x stays at 1260 although the rectangle is only 600 wide.
    manager.setExtraLimit({0, 100, 600, 1000}, Manager::LimitMode::Vertical);
    EXPECT_EQ(positionAfter(1), Vec2(1260, 527));
    manager.setCameraScale(2);
    // A scale of zero must be ignored. The scale of 2 stays, which halves the visible width, so
    // the camera may go up to 1500 - 120 = 1380.
    manager.setCameraScale(0);
    EXPECT_EQ(positionAfter(1).x, 1380);
}

TEST_F(GameCamera, ZoomsInRestsAndReturnsOrStaysLockedUntilTold) {
    std::vector<long> percents;
    const auto record = [&](int updates) {
        for (int update = 0; update < updates; ++update) {
            manager.update();
            percents.push_back(std::lround(manager.getCameraScale() * 100));
        }
    };
    // Scale 2 is reached in two updates, held for two and undone in four. In percent that is 150,
    // 200, then 200, 200, then 175 down to 100, where it stays.
    manager.setCameraScaleTo(2, 2, 2, 4);
    record(9);
    EXPECT_THAT(std::exchange(percents, {}), ElementsAre(150, 200, 200, 200, 175, 150, 125, 100, 100));

    tessel::Node* boss = engine.add(tessel::Node::create());
    boss->setPosition(70, 80);
    manager.setMoveMode(Manager::MoveMode::Jump);
    manager.followPoint({1, 2});
    // With a duration of 0 the scale of 3 applies at the first update. The lock has no end of its
    // own: fifty updates later the camera is still on the boss and not on the followed point.
    manager.setCameraScaleLockTo(boss, cc::CameraZoom::State::In, 0, 3);
    record(2);
    EXPECT_EQ(positionAfter(50), Vec2(70, 80));
    // Zooming out ends the lock. The scale falls from 300 percent to 100 in two updates, and the
    // camera then returns to the point it followed before.
    manager.setCameraScaleTo(cc::CameraZoom::State::Out, 2, 0);
    record(2);
    EXPECT_THAT(percents, ElementsAre(300, 300, 200, 100));
    EXPECT_EQ(positionAfter(1), Vec2(1, 2));
}

TEST_F(GameCamera, ShakesAboutItsPlaceAndComesToRestThere) {
    manager.setMoveMode(Manager::MoveMode::Jump);
    // The swing starts at 4, and every two updates it changes sides and loses 1. This gives -3, 2,
    // -1 and then rest at 0.
    manager.getShake().startDamped(4, 0, 2);
    for (float x : {-3, 2, -1, 0, 0}) {
        EXPECT_EQ(positionAfter(2), Vec2(x, 0));
    }
    manager.getShake().startRandom(30, 50);
    int jumps = 0;
    // Each round takes three updates: one that must move the camera and two that must leave it
    // there. Ten rounds use up the 30 updates of the shake, so the next update has to bring it
    // back to its place.
    for (Vec2 last{0, 0}; jumps < 10; ++jumps) {
        const Vec2 now = positionAfter(1);
        EXPECT_NE(std::exchange(last, now), now);
        EXPECT_EQ(positionAfter(2), now);
        EXPECT_TRUE(tessel::Rect(-50, -50, 100, 100).containsPoint(now));
    }
    EXPECT_EQ(positionAfter(1), Vec2(0, 0));
}

TEST_F(GameCamera, DrawsAClipThatItHasScrolledTo) {
    cc::AniPlayer* dot = engine.add(cc::AniPlayer::create("dot", 0));
    dot->setCameraMask(2);
    dot->setPosition(3000, 0);
    manager.getCamera()->setPosition(3000, 0);
    engine.screenshot();
    EXPECT_TRUE(isNear(engine.pixel({245, 422}), Color3B::BLUE));
    EXPECT_TRUE(manager.isInView(dot->getNodeToWorldTransform(), {10, 10}));
    // The view begins at 3000 - 240 = 2760. A clip at 2749 that reaches 10 further ends at 2759,
    // just outside.
    dot->setPosition(2749, 0);
    EXPECT_FALSE(manager.isInView(dot->getNodeToWorldTransform(), {10, 10}));
}

TEST_F(SceneServices, ThePlainCameraCentresItsFocusWithinItsLimit) {
    cc::CameraManager& camera = cc::CameraManager::getInstance();
    tessel::Node* world = engine.add(tessel::Node::create());
    tessel::Node* hero = engine.add(tessel::Node::create());
    hero->setPosition(200, 450);
    camera.init(world);
    camera.setFocusObject(hero, 20);
    camera.setCameraScaleTo(cc::CameraZoom::State::In, 0, 2);
    camera.active();
    engine.runFrames();
    // This camera moves and scales the world node itself, so the test asks where a point of that
    // node ends up. The focus of 200 + 20 = 220 must land in the middle of the screen.
    EXPECT_EQ(world->convertToWorldSpace({220, 400}), Vec2(240, 427));
    camera.inactive();
    // While the camera is inactive, a look without the immediate flag changes nothing, even after
    // a frame.
    camera.lookTo({0, 400}, false);
    engine.runFrames();
    EXPECT_EQ(camera.getCenter(), Vec2(220, 400));
    camera.lookTo({0, 400}, true);
    // An immediate look works even on an inactive camera but still keeps to the limit. At scale 2
    // half the view is 120 wide, so a wish for x 0 ends at 120.
    EXPECT_EQ(camera.getCenter(), Vec2(120, 400));
}

TEST_F(SceneServices, ASceneNodeReturnsToItsPlaceAndOrder) {
    cc::SceneNode* node = engine.add(cc::SceneNode::create());
    node->setForcedZOrder(4);
    // Screen positions count down from the top, so 54 becomes 854 - 54 = 800. The callback and the
    // forced order are applied in the frame, which is how the order 9 set afterwards turns back
    // into 4.
    node->setCallback([node] { node->setScreenPosition({10, 54}); });
    node->setLocalZOrder(9);
    engine.runFrames();
    EXPECT_EQ(std::pair(node->getPosition(), node->getLocalZOrder()), std::pair(Vec2(10, 800), 4));
}

TEST_F(DrawnSceneServices, LightsCutHolesIntoTheDarknessAndAFlashBurnsOut) {
    EXPECT_EQ(cc::LayerLightShadow::create(tessel::Size(480, 854), "none.png"), nullptr);
    engine.add(tessel::ColorLayer::create(tessel::Color4B::WHITE));
    cc::LayerLightShadow* night = engine.add(cc::LayerLightShadow::create(tessel::Size(480, 854), "vfs/glow.png"));
    // Lights of the scene are placed on screen by the game camera; fixed lights are already on screen.
    cc::GameCameraManager& camera = cc::GameCameraManager::getInstance();
    camera.init(engine.scene(), 2);
    // With the camera 100, 50 away from the design centre, the hero at 400, 550 appears at 300,
    // 500 and the flash at 100, 700. The fixed light must stay at 100, 100.
    camera.getCamera()->setPosition(cc::GlobleConfig::getInstance().getDesignCenter() + Vec2(100, 50));
    cc::BaseObject* hero = engine.add(tessel::autoreleased(new Rock));
    hero->setPosition(400, 550);
    night->addObjectLight(hero);
    night->addFixedLight({100, 100});
    night->addTempLight({{200, 750}, 10, 4});
    engine.runFrames(8);
    engine.screenshot();
    // The pairs for the fixed light and the flash lie 4 pixels apart, on either side of the edge
    // of the light. The hero's own spot at 300, 500 is dark, because its light does not sit on its
    // position.
    for (const auto& [point, lit] : {std::pair{Vec2(108, 116), true},
                                     {{112, 116}, false},
                                     {{334, 618}, true},
                                     {{300, 500}, false},
                                     {{110, 700}, true},
                                     {{114, 700}, false}}) {
        EXPECT_TRUE(isNear(engine.pixel(point), lit ? Color3B::WHITE : Color3B::BLACK)) << point.x << " " << point.y;
    }
    engine.runFrames(12);
    EXPECT_EQ(night->getTempLightCount(), 0u);
}

TEST_F(DrawnSceneServices, ARippleSpreadsBendsThePictureAndDiesDown) {
    tessel::Texture* texture = tessel::TextureCache::instance().addImage("vfs/sheet.png");
    EXPECT_EQ(cc::PhysicsRippleSprite::create(texture, cc::PhysicsRippleSpriteConfig{.quadsAcross = 0}), nullptr);
    auto* water = engine.add(cc::PhysicsRippleSprite::create(texture, cc::PhysicsRippleSpriteConfig{30, 10, 1, 0}));
    water->setScale(10);
    const tessel::Image calm = engine.screenshot();
    EXPECT_TRUE(isNear(engine.pixel({250, 50}), Color3B::BLUE));

    water->addRipple({10.5f, 4.5f}, 0);
    // This ripple lies entirely outside the water and must leave it unchanged.
    water->addRipple({-40, 4}, 3);
    // The heights are read on both sides of the screenshot because drawing also advances the water
    // by one step. The hit cell goes from -512 to 0, and its neighbour gets half of that less a
    // 32nd: 256 - 8 = 248. Another screenshot in between would change these numbers.
    EXPECT_EQ(std::pair(water->getHeightAt(10, 5), water->getHeightAt(11, 5)), std::pair(-512.f, 0.f));
    EXPECT_FALSE(engine.screenshot() == calm);
    EXPECT_EQ(std::pair(water->getHeightAt(10, 5), water->getHeightAt(11, 5)), std::pair(0.f, -248.f));
    engine.runFrames(900);
    EXPECT_NEAR(water->getHeightAt(11, 5), 0, 0.01f);
}

} // namespace
