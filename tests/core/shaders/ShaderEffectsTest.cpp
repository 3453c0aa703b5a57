#include "qorCore/component/shaders/ShaderManager.h"
#include "qorCore/component/shaders/ShaderNode.h"
#include "qorCore/component/shaders/ShaderUniformFloatChangeTo.h"
#include "qorCore/component/shaders/ShaderUniformVec4Change.h"
#include "qorCore/component/shaders/Shake.h"
#include "qorCore/component/shaders/SpriteBlur.h"
#include "tests/core/SampleFiles.h"
#include "tests/support/Pixels.h"

namespace {

using support::isNear;
using tessel::Color3B;
using tessel::Vec2;
using Shaders = samples::SampleFilesTest;
using DrawnShaders = samples::DrawnSampleFilesTest;

TEST_F(Shaders, StatesAreNewUnlessCachedAndShareOneProgram) {
    ShaderManager& shaders = ShaderManager::getInstance();
    const tessel::ProgramState* first = shaders.getOrCreateWithGLProgram("tint.fsh", false);
    const tessel::ProgramState* kept = shaders.getOrCreateWithGLProgram("tint.fsh", true);
    EXPECT_NE(first, kept);
    EXPECT_EQ(first->getProgram(), kept->getProgram());
    EXPECT_EQ(shaders.getOrCreateWithGLProgram("tint.fsh", true), kept);
    EXPECT_NE(shaders.getOrCreateWithGLProgram("tint.fsh", false), kept);

    EXPECT_EQ(shaders.getOrCreateWithGLProgram("own.vsh", "tint.fsh", true), nullptr);
    engine.writeFile("own.vsh", "void main() {}");
    const tessel::ProgramState* pair = shaders.getOrCreateWithGLProgram("own.vsh", "tint.fsh", true);
    ASSERT_NE(pair, nullptr);
    EXPECT_NE(pair->getProgram(), kept->getProgram());
    EXPECT_EQ(shaders.getCachedGLProgramState("own.vshtint.fsh"), pair);
}

TEST_F(Shaders, AMissingSourceOrStateChangesNothing) {
    ShaderManager& shaders = ShaderManager::getInstance();
    tessel::Sprite* sprite = engine.add(tessel::Sprite::create());
    sprite->runAction(ShaderUniformVec4Change::create("tint", {}));
    sprite->runAction(ShaderUniformFloatChangeTo::create(0, 0, 1, "amount"));
    engine.runFrames();
    shaders.initGLProgram(sprite, "tint.fsh");
    const tessel::ProgramState* state = sprite->getProgramState();
    shaders.initGLProgram(sprite, "none.fsh");
    EXPECT_EQ(sprite->getProgramState(), state);
    EXPECT_FALSE(shaders.checkShaderSourceCached("none.fsh"));
    EXPECT_EQ(ShaderNode::create("none.png", "tint.fsh", nullptr), nullptr);
    EXPECT_EQ(ShaderNode::create("vfs/glow.png", "none.fsh", nullptr)->getProgramState(), nullptr);
}

TEST_F(DrawnShaders, UniformActionsChangeWhatAShaderNodeShows) {
    int setUps = 0;
    ShaderNode* node = engine.add(ShaderNode::create("vfs/sheet.png", "tint.fsh", [&](tessel::Sprite*) { ++setUps; }));
    node->setPosition(100, 100);
    node->scheduleUpdate();
    node->runAction(ShaderUniformVec4Change::create("tint", {1, 0, 1, 1}));
    node->runAction(ShaderUniformFloatChangeTo::create(1, 1, 0, "amount")->reverse());
    engine.runFrames(14);
    engine.screenshot();
    EXPECT_TRUE(isNear(engine.pixel({100, 100}), {64, 0, 64}));
    EXPECT_EQ(setUps, 16);
}

TEST_F(DrawnShaders, TheBlurWeighsNeighboursByATent) {
    SpriteBlur* sprite = engine.add(SpriteBlur::create(tessel::Sprite::create("vfs/sheet.png"), 4, 2));
    sprite->setPosition(15, 5);
    // At the last red column the samples at -4, -2, 0 and 2 weigh 0, 2, 4 and 2, and the last one is green.
    engine.screenshot();
    EXPECT_TRUE(isNear(engine.pixel({9.5f, 5}), {191, 64, 0}));
    sprite->setBlurSampleNum(1);
    engine.screenshot();
    EXPECT_TRUE(isNear(engine.pixel({9.5f, 5}), Color3B::RED));
    sprite->setBlurSampleNum(2);
    sprite->setBlurRadius(0);
    engine.screenshot();
    EXPECT_TRUE(isNear(engine.pixel({9.5f, 5}), Color3B::RED));
}

TEST_F(Shaders, AShakeJittersAtItsFrequencyWithinItsStrengthAndReturns) {
    for (const auto& [seconds, frequency, jitters] : {std::tuple{2.f, 10.f, 19}, {1.f, -1.f, 59}, {0.f, 10.f, 0}}) {
        tessel::Node* node = engine.add(tessel::Node::create());
        const Vec2 home{50, 60};
        node->setPosition(home);
        node->runAction(Shake::create(seconds, 3, 8, frequency)->reverse());
        int moves = 0;
        for (Vec2 last = home; engine.runFrames(), node->getNumberOfRunningActions() > 0; last = node->getPosition()) {
            moves += node->getPosition() != last;
            EXPECT_TRUE(tessel::Rect(47, 52, 6, 16).containsPoint(node->getPosition()));
        }
        EXPECT_EQ(moves, jitters);
        EXPECT_EQ(node->getPosition(), home);
    }
}

} // namespace
