/*
 * Pixel tests of the renderer and the nodes that draw. The Drawing tests build a small scene in a
 * new engine, have it drawn and compare single pixels, or counts of one colour, with what geometry
 * and blending call for. Positions are points on a stage of 480 x 854 with y going up, while
 * images have row 0 at the top. Later shots of a test see the scene as its earlier steps left it,
 * so the order of the steps matters. The last test stands apart: its child process exits with a
 * sprite still held.
 */
#include "tessel/base/Log.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/render/ProgramState.h"
#include "tessel/render/Renderer.h"
#include "tessel/render/SpriteFrame.h"
#include "tessel/scene/Camera.h"
#include "tessel/scene/ClippingNode.h"
#include "tessel/scene/ColorLayer.h"
#include "tessel/scene/DrawNode.h"
#include "tessel/scene/FadeTransition.h"
#include "tessel/scene/RenderTexture.h"
#include "tessel/scene/Sprite.h"
#include "tessel/scene/SpriteBatchNode.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace tessel {
namespace {

using support::countPixels;
using support::isNear;

constexpr Color3B RED = Color3B::RED, GREEN = Color3B::GREEN, BLUE = Color3B::BLUE, WHITE = Color3B::WHITE,
                  BLACK = Color3B::BLACK;

struct Probe {
    Vec2 point;
    Color3B color;
};

// A ColorLayer is placed by its lower left corner, so the area can be read as it stands: {30, 0,
// 10, 10} covers x from 30 to 40.
ColorLayer* box(const Color3B& color, const Rect& area) {
    ColorLayer* layer = ColorLayer::create(Color4B(color), area.size.width, area.size.height);
    layer->setPosition(area.origin);
    return layer;
}

/// 20 x 20: red and green above, blue and white below.
Texture* quarters() {
    Image image(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            image.at(x, y) = Color4B(y < 10 ? (x < 10 ? RED : GREEN) : (x < 10 ? BLUE : WHITE));
    }
    return Texture::create(image);
}

// A sprite is placed by its centre: 20 x 20 at (100, 100) covers 90 to 110 both ways.
Sprite* spriteAt(Texture* texture, const Vec2& position) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(position);
    return sprite;
}

Sprite* plainSprite(const Color4B& color, const Vec2& position) {
    return spriteAt(Texture::create(Image(20, 20, color)), position);
}

/// Clips its children to its content.
class ScissorNode : public Node {
public:
    // The scissor has to be on before the children are visited and off again afterwards, or it
    // would cut the siblings that follow. The rectangle is in the node's own space, and the
    // transform passed with it makes it follow the node and its parents.
    void visit(Renderer& renderer, const Mat4& parentTransform) override {
        renderer.pushScissor({{0, 0}, getContentSize()}, transformWithin(parentTransform));
        Node::visit(renderer, parentTransform);
        renderer.popScissor();
    }
};

class Drawing : public testing::Test {
protected:
    // Takes one shot and reads all probes from it. The message names the point, since a failure
    // would otherwise lead only to this helper.
    void expectShot(std::initializer_list<Probe> probes) {
        engine.screenshot();
        for (const auto& [point, color] : probes)
            EXPECT_TRUE(isNear(engine.pixel(point), color)) << "at " << point.x << ", " << point.y;
    }

    // GoogleTest makes a new fixture for each test, so no scene carries over to the next.
    support::TestEngine engine{support::Drawing::OnRequest};
};

// At x = 35 all five boxes overlap and white wins by its z-order, though it was added first. At 25
// blue beats green as the later of two equals. At 45 only yellow is left, which reaches past its
// parent.
TEST_F(Drawing, ChildrenGoByZOrderThenByAddingAndNegativeOnesBehindTheParent) {
    Node* parent = engine.add(box(RED, {0, 0, 40, 10}));
    parent->addChild(box(WHITE, {30, 0, 10, 10}), 1);
    parent->addChild(box(GREEN, {10, 0, 30, 10}));
    parent->addChild(box(BLUE, {20, 0, 20, 10}));
    parent->addChild(box(Color3B::YELLOW, {0, 0, 50, 10}), -1);
    expectShot({{{5, 5}, RED}, {{15, 5}, GREEN}, {{25, 5}, BLUE}, {{35, 5}, WHITE}, {{45, 5}, Color3B::YELLOW}});
    EXPECT_EQ(countPixels(engine.screenshot(), BLACK, 0), 480 * 854 - 500);
}

TEST_F(Drawing, SpritesFlipTurnAndUnpack) {
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        // The two upper corners are enough to tell apart all eight ways of turning and mirroring a
        // square.
        Color3B topLeft, topRight;
    };
    // Turned clockwise, the lower left blue comes to the upper left and red moves to the right. A
    // skew of 180 about x turns the picture upside down but keeps its sides.
    const std::array<Case, 7> cases{{
        {"plain", [](Sprite&) {}, RED, GREEN},
        {"flipped x", [](Sprite& s) { s.setFlippedX(true); }, GREEN, RED},
        {"flipped y", [](Sprite& s) { s.setFlippedY(true); }, BLUE, WHITE},
        {"clockwise", [](Sprite& s) { s.setRotation(90); }, BLUE, RED},
        {"rotation skew", [](Sprite& s) { s.setRotationSkewX(180); }, BLUE, WHITE},
        {"about y",
         [](Sprite& s) {
             s.setRotation3D({0, 180, 0});
         },
         GREEN, RED},
        {"packed turned",
         [](Sprite& s) {
             // The region counts as stored a quarter turn clockwise, so drawing turns it back: the
             // right side of the texture, green over white, becomes the top from left to right.
             s.setTextureRect({0, 0, 20, 20}, true);
         },
         GREEN, WHITE},
    }};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        engine.scene()->removeAllChildren();
        each.change(*engine.add(spriteAt(quarters(), {100, 100})));
        // The third probe lies just outside the edge at 110 and would catch a sprite that grew or
        // turned about another point.
        expectShot({{{95, 105}, each.topLeft}, {{105, 105}, each.topRight}, {{111, 105}, BLACK}});
    }
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceAndMirrorsWithTheSprite) {
    // The red piece belongs to a picture of 40 x 20, with its centre (15, 5) away from the
    // picture's: (20, 10) + (15, 5) = (35, 15). Mirrored within the full width, it goes to 40 - 35
    // = 5.
    auto* frame = SpriteFrame::createWithTexture(quarters(), {0, 0, 10, 10}, false, {15, 5}, {40, 20});
    Sprite* sprite = engine.add(Sprite::createWithSpriteFrame(frame));
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    expectShot({{{35, 15}, RED}, {{35, 5}, BLACK}, {{5, 15}, BLACK}});
    sprite->setFlippedX(true);
    expectShot({{{5, 15}, RED}, {{35, 15}, BLACK}});
}

TEST_F(Drawing, BlendModesAndCascadingOpacity) {
    engine.add(box({0, 100, 200}, {0, 0, 200, 20}));
    engine.add(plainSprite({200, 0, 0, 128}, {10, 10}));
    engine.add(plainSprite({200, 100, 0, 255}, {30, 10}))->setBlendFunc(BlendFunc::ADDITIVE);
    const std::array<std::uint8_t, 4> straight{200, 0, 0, 128};
    engine.add(spriteAt(Texture::createWithData(straight, PixelFormat::RGBA8888, 1, 1), {50, 10}))->setScale(20);

    Node* group = engine.add(Node::create());
    group->setCascadeOpacityEnabled(true);
    group->setOpacity(128);
    group->addChild(plainSprite({200, 0, 0, 255}, {70, 10}));

    auto* batch = engine.add(SpriteBatchNode::createWithTexture(Texture::create(Image(20, 20, {50, 50, 50, 255}))));
    batch->setBlendFunc(BlendFunc::ADDITIVE);
    batch->addChild(spriteAt(batch->getTexture(), {90, 10}));
    // A clear pixel adds nothing, whatever colour it keeps.
    engine.add(plainSprite({255, 255, 255, 0}, {110, 10}));

    // Alpha 128 is about half: red 200 / 2, green 100 / 2 and blue 200 / 2. The half-clear image,
    // the raw pixel and the opaque sprite in a group of opacity 128 all have to agree on it.
    // Additive sprites are summed instead: {200, 100, 0} on {0, 100, 200} gives 200 in each
    // channel.
    const Color3B half(100, 50, 100);
    expectShot({{{10, 10}, half},
                {{30, 10}, {200, 200, 200}},
                {{50, 10}, half},
                {{70, 10}, half},
                {{90, 10}, {50, 150, 250}},
                {{110, 10}, {0, 100, 200}}});
}

TEST_F(Drawing, TexturesOfAnySizeWrap) {
    struct Case {
        Wrap wrap;
        Color3B near, far;
    };
    for (const Case& each : {Case{Wrap::Repeat, RED, GREEN},
                             {Wrap::MirroredRepeat, GREEN, RED},
                             {Wrap::ClampToEdge, GREEN, GREEN},
                             {Wrap::ClampToBorder, Color3B::YELLOW, Color3B::YELLOW}}) {
        engine.scene()->removeAllChildren();
        Texture* texture = quarters();
        texture->setWrap(each.wrap, Wrap::Repeat);
        texture->setBorderColor(Color4B(Color3B::YELLOW));
        engine.add(Sprite::createWithTexture(texture, {0, 0, 40, 40}))->setAnchorPoint({0, 0});
        // The sprite shows 40 x 40 of a 20 x 20 texture, so x past 20 goes through the wrap mode:
        // 25 repeats to 5, which is red, mirrors to 15, which is green, and clamps to the last
        // column, also green. The probe at (5, 15) is 25 down the texture, where the other axis
        // repeats in every case.
        expectShot({{{5, 35}, RED}, {{5, 15}, RED}, {{25, 35}, each.near}, {{35, 35}, each.far}});
    }
}

TEST_F(Drawing, ARegionOfATextureCanBeRewrittenBeforeAndAfterItIsDrawn) {
    Texture* texture = Texture::createBlank(2, 1);
    texture->setFilter(Filter::Nearest);
    engine.add(spriteAt(texture, {20, 10}))->setScale(20);
    texture->updateRegion(0, 0, 1, 1, std::array<std::uint8_t, 3>{255, 0, 0}, PixelFormat::RGB888);
    expectShot({{{10, 10}, RED}, {{30, 10}, BLACK}});
    // The texture has been drawn by now, so the write has to show in the next shot and leave the
    // red neighbour alone. A coverage byte of 255 becomes opaque white.
    texture->updateRegion(1, 0, 1, 1, std::array<std::uint8_t, 1>{255}, PixelFormat::Alpha8);
    expectShot({{{10, 10}, RED}, {{30, 10}, WHITE}});
}

// Three wide, so that a row of coverage is no whole number of words.
TEST_F(Drawing, ACoverageDrawsPremultipliedWhiteFromHalfTheBytesAndTakesOnlyCoverage) {
    Texture* texture =
        Texture::createWithData(std::array<std::uint8_t, 6>{255, 0, 255, 0, 0, 255}, PixelFormat::Alpha8, 3, 2);
    // One byte per texel goes in and two are kept. White multiplied by its coverage has the same
    // value in all three colours, so one value and alpha are enough.
    EXPECT_EQ(texture->getByteCount(), 3u * 2 * 2);
    texture->setFilter(Filter::Nearest);
    engine.add(spriteAt(texture, {30, 20}))->setScale(20);
    // Red brings no coverage, so the texel has to stay clear and (30, 30) black.
    texture->updateRegion(1, 0, 1, 1, std::array<std::uint8_t, 3>{255, 0, 0}, PixelFormat::RGB888);
    expectShot({{{10, 30}, WHITE}, {{30, 30}, BLACK}, {{50, 30}, WHITE}, {{10, 10}, BLACK}, {{50, 10}, WHITE}});
    texture->updateRegion(1, 1, 1, 1, std::array<std::uint8_t, 1>{255}, PixelFormat::Alpha8);
    expectShot({{{30, 10}, WHITE}, {{30, 30}, BLACK}});
}

TEST_F(Drawing, StencilsClipInvertNestAndHeedTheAlphaThreshold) {
    Image halfClear(20, 20, Color4B::WHITE);
    // The left half gets alpha 100, about 0.39: enough for the stencil at first, too little once
    // the threshold is 0.5.
    for (int y = 0; y < 20; ++y)
        std::fill_n(&halfClear.at(0, y), 10, Color4B(255, 255, 255, 100));
    ClippingNode* outer = engine.add(ClippingNode::create(box(WHITE, {0, 0, 100, 20})));
    ClippingNode* inner = ClippingNode::create(spriteAt(Texture::create(halfClear), {50, 10}));
    outer->addChild(inner);
    inner->addChild(ColorLayer::create(Color4B::RED));
    engine.add(box(BLUE, {200, 0, 20, 20}));
    expectShot({{{30, 10}, BLACK}, {{45, 10}, RED}, {{55, 10}, RED}, {{210, 10}, BLUE}});

    inner->setAlphaThreshold(0.5f);
    expectShot({{{45, 10}, BLACK}, {{55, 10}, RED}});
    inner->setInverted(true);
    // Inverted, the inner stencil is a hole from x = 50 to 60. The outer one still ends everything
    // at 100, hence the black at 110.
    expectShot({{{30, 10}, RED}, {{45, 10}, RED}, {{55, 10}, BLACK}, {{110, 10}, BLACK}});
    // No stencil covers nothing: inverted, that leaves all of the content, and otherwise none of
    // it.
    inner->setStencil(nullptr);
    expectShot({{{55, 10}, RED}});
    inner->setInverted(false);
    expectShot({{{55, 10}, BLACK}});
}

TEST_F(Drawing, ScissorsIntersectAndFollowAResizedSurface) {
    Node* outer = engine.add(autoreleased(new ScissorNode));
    Node* inner = autoreleased(new ScissorNode);
    outer->addChild(inner);
    for (Node* node : {outer, inner}) {
        node->setContentSize({100, 100});
        node->setPosition(60, 20);
    }
    inner->addChild(box(RED, {-500, -500, 2000, 2000}));
    // The outer node covers x 60 to 160 and y 20 to 120, the inner one x 120 to 220 and y 40 to
    // 140. They share 120 to 160 by 40 to 120, which is 40 x 80.
    EXPECT_EQ(countPixels(engine.screenshot(), RED), 40 * 80);
    expectShot({{{121, 41}, RED}, {{159, 119}, RED}});

    // Half the width shrinks the whole stage by half, so the same area takes 20 x 40 pixels. The
    // probes stay in points, a little further in because a pixel now spans two of them.
    Director::instance().getView()->setSurfaceSize({240, 854});
    EXPECT_EQ(countPixels(engine.screenshot(), RED), 20 * 40);
    expectShot({{{124, 44}, RED}, {{156, 116}, RED}});
}

TEST_F(Drawing, ADrawNodeFillsConcaveOutlinesAndStrokesLines) {
    DrawNode* node = engine.add(DrawNode::create(4));
    // A square of 30 x 30 with a notch of 10 x 20 cut in from above: 900 - 200 = 700 pixels. A
    // plain fan of triangles from the first corner would cover part of the notch.
    const std::array<Vec2, 8> cup{{{0, 30}, {10, 30}, {10, 10}, {20, 10}, {20, 30}, {30, 30}, {30, 0}, {0, 0}}};
    node->drawSolidPoly(cup, Color4B::RED);
    node->drawRect({100, 100}, {140, 140}, Color4B::GREEN);
    node->drawSolidCircle({200, 200}, 20, Color4B::BLUE);
    // The line of width 4 is centred on x = 100 and reaches 102, so 101 is green and 103 is not.
    // (217, 217) is 24 away from the circle's centre, beyond the radius of 20 but within its
    // bounding square.
    expectShot({{{15, 20}, BLACK}, {{101, 120}, GREEN}, {{103, 120}, BLACK}, {{217, 200}, BLUE}, {{217, 217}, BLACK}});
    EXPECT_EQ(countPixels(engine.screenshot(), RED), 700);
    node->setOpacity(128);
    expectShot({{{5, 5}, {128, 0, 0}}});
    node->clear();
    expectShot({{{5, 5}, BLACK}});
}

TEST_F(Drawing, StatesOfOneProgramKeepTheirOwnUniformsAndTextures) {
    // Uniforms start at zero in OpenGL. Without a gain the first state shows only its tint, and
    // without a tint the second shows only its texture, provided that neither leaves its values
    // behind in the shared program.
    Program* program = Program::create("uniform vec4 tint; uniform float gain; uniform sampler2D other;"
                                       "void main() { gl_FragColor = tint + gain * texture2D(other, vec2(0.5)); }");
    ProgramState* tinted = ProgramState::getOrCreate(program);
    EXPECT_EQ(ProgramState::getOrCreate(program), tinted);
    tinted->setUniformVec4("tint", {1, 0, 0, 1});
    tinted->setUniformFloat("unknown", 3);
    ProgramState* sampling = ProgramState::create(program);
    sampling->setUniformFloat("gain", 1);
    sampling->setUniformTexture("other", Texture::create(Image(1, 1, Color4B::BLUE)));
    engine.add(plainSprite(Color4B::WHITE, {10, 10}))->setProgramState(tinted);
    engine.add(plainSprite(Color4B::WHITE, {30, 10}))->setProgramState(sampling);
    engine.add(plainSprite(Color4B::GREEN, {50, 10}));
    expectShot({{{10, 10}, RED}, {{30, 10}, BLUE}, {{50, 10}, GREEN}});
}

TEST_F(Drawing, ABrokenShaderIsLoggedOnceAndDrawnPlain) {
    int lines = 0;
    setLogSink([&](std::string_view) { ++lines; });
    engine.add(plainSprite(Color4B::GREEN, {10, 10}))
        ->setProgramState(ProgramState::create(Program::create("nonsense")));
    // With the shot below, the broken program is drawn twice, and still only one line may be
    // logged.
    engine.screenshot();
    expectShot({{{10, 10}, GREEN}});
    // The sink refers to the local counter, so it has to go before the test returns.
    setLogSink({});
    EXPECT_EQ(lines, 1);
}

TEST_F(Drawing, ARenderTextureIsUprightSavesAndCanBeDrawnIntoItself) {
    for (const PixelFormat format : {PixelFormat::RGBA8888, PixelFormat::RGBA4444}) {
        RenderTexture* target = engine.add(RenderTexture::create(40, 20, format));
        target->setPosition(20, 10);
        target->beginWithClear({0, 0, 0, 0});
        ClippingNode* clip = ClippingNode::create(box(WHITE, {0, 0, 10, 20}));
        clip->addChild(spriteAt(quarters(), {10, 10}));
        // Between beginWithClear and end, visitNow draws into the target. The clip lets only the
        // left half through, red over blue, and is never part of the scene.
        clip->visitNow();
        target->end();
        expectShot({{{5, 15}, RED}, {{5, 5}, BLUE}, {{15, 15}, BLACK}});

        // The target's texture reads upside down in a sprite, and the skew turns it upright.
        // Centred at 40 the copy starts at x = 20, so red moves from 5 to 25.
        Sprite* copy = spriteAt(target->getTexture(), {40, 10});
        copy->setRotationSkewX(180);
        // This clears the texture that the copy is about to read, so its earlier picture has to
        // remain readable until the copy is drawn.
        target->beginWithClear({0, 0, 0, 0});
        copy->visitNow();
        target->end();
        expectShot({{{25, 15}, RED}, {{25, 5}, BLUE}, {{5, 15}, BLACK}});

        std::string path;
        // The path is used right after the call, so the callback has to run before saveToFile
        // returns.
        ASSERT_TRUE(target->saveToFile("shot.png", [&](RenderTexture*, const std::string& saved) { path = saved; }));
        const Image image = Image::load(path).value();
        // Row 5 from the top is y = 15 on the stage. The other pixel checks the saved alpha, which
        // a black stage cannot show.
        EXPECT_EQ(image.at(25, 5), Color4B::RED);
        EXPECT_EQ(image.at(5, 5), Color4B::CLEAR);
        target->removeFromParent();
    }
}

TEST_F(Drawing, EachCameraDrawsItsOwnMaskAndDepthGivesPerspective) {
    constexpr unsigned short FLAG = 2;
    // At 90 degrees half the visible height equals the distance, here 427, so at depth 0 one unit
    // is one point. The origin lands in the middle, (240, 427), and the red box covers x from 240
    // to 260.
    Camera* camera = engine.add(Camera::createPerspective(90, 480.0f / 854, 0, 1000));
    camera->setCameraFlag(FLAG);
    camera->setPosition3D({0, 0, 427});
    Node* seen = engine.add(box(RED, {0, 0, 20, 20}));
    seen->setCameraMask(FLAG);
    engine.add(box(BLUE, {30, 0, 20, 20}));
    // Black at (10, 10) shows that the default camera leaves out red, and black at (280, 437) that
    // the new one leaves out blue.
    expectShot({{{250, 437}, RED}, {{10, 10}, BLACK}, {{40, 10}, BLUE}, {{280, 437}, BLACK}});
    EXPECT_LT(glm::distance(camera->project({10, 10, 0}), Vec2(250, 437)), 0.01f);

    // Twice as far away, the box is half as large: 10 x 10 pixels, give or take its edges.
    seen->setPositionZ(-427);
    EXPECT_NEAR(countPixels(engine.screenshot(), RED), 100, 10);
}

TEST_F(Drawing, ANodeWithItsBackHiddenShowsOnlyItsFaceThroughATurn) {
    Sprite* card = engine.add(plainSprite(Color4B(RED), {240, 427}));
    card->setScale(4);
    card->addChild(plainSprite(Color4B(GREEN), {10, 10}));
    for (auto [degrees, shown] :
         {std::pair{0, true}, {60, true}, {100, false}, {180, false}, {260, false}, {300, true}, {360, true}}) {
        card->setRotation3D({static_cast<float>(degrees), 0, 0});
        card->setBackHidden(false);
        EXPECT_GT(countPixels(engine.screenshot(), GREEN), 0) << degrees;
        // The face shows while the cosine of the turn is positive, below 90 and above 270 degrees.
        // Only the child's green is counted, so the child has to vanish together with the card.
        card->setBackHidden(true);
        EXPECT_EQ(countPixels(engine.screenshot(), GREEN) > 0, shown) << degrees;
    }
}

TEST_F(Drawing, AFadeGoesThroughBlack) {
    engine.add(ColorLayer::create(Color4B::RED));
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create(Color4B::BLUE));
    Director::instance().replaceScene(FadeTransition::create(1, next));
    // Each round takes the fade of one second about a quarter further: red half gone, black, blue
    // half there, blue. The fifth shows that the new scene stays.
    for (const Color3B& color : {Color3B(128, 0, 0), BLACK, Color3B(0, 0, 128), BLUE, BLUE}) {
        engine.runFrames(14);
        expectShot({{{240, 400}, color}});
    }
}

TEST_F(Drawing, SpritesOfOneTextureMergeBeyondABufferAndASteadyFrameAllocatesNothing) {
    Texture* texture = Texture::create(Image(1, 1, Color4B::RED));
    constexpr int COUNT = 20'000;
    for (int i = 0; i < COUNT; ++i) {
        // Rows of 400, 50 of them. The 0.5 puts each centre on the centre of a pixel, so a 1 x 1
        // sprite fills exactly one.
        Sprite* sprite = engine.add(spriteAt(texture, Vec2(i % 400, i / 400) + 0.5f));
        sprite->scheduleUpdate();
    }
    EXPECT_EQ(countPixels(engine.screenshot(), RED), COUNT);
    Renderer& renderer = Director::instance().getRenderer();
    EXPECT_EQ(renderer.getDrawCallCount(), 2);

    // The engine draws only on request, so runFrames would not draw without this. The shot above
    // has already let buffers grow to their size before counting starts.
    renderer.setDrawingEnabled(true);
    const support::AllocationCounter allocations;
    engine.runFrames(2);
    EXPECT_EQ(allocations.count(), 0u);
}

/// As singletons do, holds a drawn and scheduled sprite past the end of the engine and its display.
[[noreturn]] void exitHoldingASprite() {
    // Statics are destroyed in reverse order of construction, so this sprite outlasts those that
    // the engine first creates below.
    static Ref<Sprite> kept;
    {
        support::TestEngine engine(support::Drawing::EveryFrame);
        kept = engine.add(spriteAt(quarters(), {10, 10}));
        kept->setProgramState(ProgramState::create(Program::create(Program::STANDARD_FRAGMENT_SHADER)));
        engine.runFrames();
    }
    kept->scheduleUpdate();
    // std::exit destroys statics but no locals, which is why the engine has a block of its own.
    // The sprite's destructor runs in here.
    std::exit(0);
}

TEST(ProcessExit, IsSafeWithEngineObjectsStillHeld) {
    // In this style the child starts the test program anew instead of going on from a fork, which
    // would lose the parent's other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitHoldingASprite(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tessel
