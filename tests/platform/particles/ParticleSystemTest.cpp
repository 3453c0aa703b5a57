/*
 * Checks particle systems by where their particles appear on screen, by how many are alive and by
 * when they finish. Most tests build a system through start(), which fills in default settings,
 * then run a number of frames and look at a pixel or a count. The last one goes through plist
 * files instead, to see that broken ones are refused.
 */
#include "tessel/particles/ParticleSystem.h"

#include "tests/support/AllocationCounter.h"
#include "tests/support/LogLines.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace tessel;
using support::isNear;

/// A white PNG of one pixel, gzipped, in base64.
constexpr const char* EMBEDDED_DOT =
    "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzMEGJOVFj3QCKW5PF8eQijnJP/hZGDh/M//9HZetDRRm8HT1c1nnlNAEALOOGoZEAAAA";

class Particles : public testing::Test {
protected:
    Particles() { engine.writeImage("fx/dot.png", Image(4, 4, Color4B::WHITE)); }

    /// Ten red squares of size 10 that are born at (200, 400) in the first frame and live a second, unless changed.
    ParticleSystem* start(ValueMap changes = {}) {
        // merge adds only the keys that changes lacks, so a test's own settings win. 600 particles
        // over a life of one second make 600 a second, or ten in a frame. The texture is named in
        // "art/", but the picture lies in "fx/", the folder passed along with the dictionary.
        changes.merge(ValueMap{{"maxParticles", 600},
                               {"duration", 0.01},
                               {"particleLifespan", 1.0},
                               {"startParticleSize", 10},
                               {"finishParticleSize", -1},
                               {"startColorRed", 1},
                               {"startColorAlpha", 1},
                               {"finishColorRed", 1},
                               {"finishColorAlpha", 1},
                               {"sourcePositionx", 200},
                               {"sourcePositiony", 400},
                               {"textureFileName", "art/dot.png"}});
        // Clears away the system of an earlier round, whose particles could cover the pixel being
        // checked.
        engine.scene()->removeAllChildren();
        ParticleSystem* system = engine.add(ParticleSystem::create());
        EXPECT_TRUE(system->initWithDictionary(changes, "fx/"));
        return system;
    }

    support::TestEngine engine{support::Drawing::OnRequest};
};

TEST_F(Particles, AreWhereTheirSettingsPutThemAfterHalfASecond) {
    // At half a second, speed 100 gives 50 units and an acceleration of 400 gives 400 × 0.5² / 2 =
    // 50, so the two together reach about 300. The radius shrinks from 100 towards 20 and is then
    // 60, after a turn of 180 × 0.5 = 90 degrees, which puts the particle 60 below the centre.
    const std::tuple<ValueMap, Vec2, Color3B> cases[]{
        {{{"speed", 100}, {"angle", 90}}, {200, 450}, Color3B::RED},
        {{{"gravityx", 400}}, {251, 400}, Color3B::RED},
        {{{"speed", 100}, {"radialAcceleration", 400}}, {298, 400}, Color3B::RED},
        {{{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 20}, {"rotatePerSecond", 180}},
         {200, 340},
         Color3B::RED},
        {{{"finishParticleSize", 90}}, {223, 423}, Color3B::RED},
        {{{"startParticleSize", 100}, {"rotationEnd", 90}}, {265, 400}, Color3B::RED},
        {{{"finishColorRed", 0}, {"finishColorBlue", 1}}, {200, 400}, {127, 0, 127}},
        {{{"startColorAlpha", 0.08}, {"finishColorAlpha", 0.08}, {"blendFuncSource", 770}, {"blendFuncDestination", 1}},
         {200, 400},
         {200, 0, 0}},
        {{{"textureFileName", "lost.png"}, {"textureImageData", EMBEDDED_DOT}}, {200, 400}, Color3B::RED}};
    // Some points test the extent. A size halfway from 10 to 90 is 50, so 23 from the centre is
    // still inside. A square of 100 turned by 45 degrees reaches about 70 sideways and covers 65,
    // where an unturned one ends at 50. Ten faint particles each add 0.08 × 255, about 20, making
    // 200.
    for (const auto& [changes, point, color] : cases) {
        start(changes);
        engine.runFrames(29);
        engine.screenshot();
        EXPECT_TRUE(isNear(engine.pixel(point), color)) << changes.begin()->first;
    }
}

TEST_F(Particles, StayInTheWorldTheParentOrTheEmitter) {
    using enum ParticleSystem::PositionType;
    // The particles are born at (200, 400); then the scene moves up by 50 and the emitter right by
    // 80. Free ones follow neither, Relative ones only the scene, and Grouped ones both.
    for (const auto& [type, point] : {std::pair{Free, Vec2(200, 400)}, {Relative, {200, 450}}, {Grouped, {280, 450}}}) {
        engine.scene()->setPosition(0, 0);
        ParticleSystem* system = start();
        system->setPositionType(type);
        engine.runFrames(2);
        engine.scene()->setPosition(0, 50);
        system->setPosition(280, 400);
        system->setRotation(90);
        engine.screenshot();
        EXPECT_TRUE(isNear(engine.pixel(point), Color3B::RED)) << static_cast<int>(type);
    }
}

TEST_F(Particles, EmitAtTheRateThatFillsTheSystemWithoutAllocating) {
    ParticleSystem* system = start({{"maxParticles", 30}, {"duration", -1}});
    // Frames that pass while paused must not be made up for later, or the count of 15 below would
    // be higher.
    system->pauseEmissions();
    engine.runFrames(10);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->resumeEmissions();
    // Starts after the system is set up, so it counts only what running frames allocates.
    const support::AllocationCounter allocations;
    engine.runFrames(30);
    // 30 particles over a life of one second are born at 30 a second, which makes 15 in 30 frames.
    EXPECT_EQ(system->getParticleCount(), 15);
    engine.runFrames(200);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_NEAR(system->getParticleCount(), 29, 1);
}

TEST_F(Particles, ABurstWithItsOwnRateEmitsItsWholeCount) {
    for (const int count : {1, 7, 14, 36}) {
        // Rate times duration is the count: 7 / 0.05 is 140 a second, or 2.33 a frame, and 7 after
        // the three frames that the burst lasts. Rounding must not lose the last one.
        const ParticleSystem* system =
            start({{"maxParticles", count}, {"duration", 0.05}, {"emissionRate", count / 0.05}});
        engine.runFrames(10);
        EXPECT_EQ(system->getParticleCount(), count);
    }
}

TEST_F(Particles, FinishOncePerRunAndMayRestartOrRemoveThemselves) {
    // The reference keeps the system alive after it has removed itself from the scene.
    const Ref<ParticleSystem> system = start();
    int finishes = 0;
    system->setFinishedCallback([&] {
        if (++finishes == 2)
            system->resetSystem();
    });
    engine.runFrames(58);
    EXPECT_EQ(finishes, 0);
    engine.runFrames(60);
    EXPECT_EQ(finishes, 1);

    system->setAutoRemoveOnFinish(true);
    system->resetSystem();
    engine.runFrames(200);
    // The second finish restarts the system from its own callback, which must hold off the
    // removal. Only the third, with no restart, takes it out of the scene.
    EXPECT_EQ(finishes, 3);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(Particles, ABrokenFileGivesNullAndOneLogLine) {
    support::LogLines log;
    const auto file = [](const std::string& count, const std::string& key, const std::string& texture) {
        return "<plist><dict><key>maxParticles</key><real>" + count + "</real><key>" + key + "</key><string>" +
               texture + "</string></dict></plist>";
    };
    const std::string sound = file("5", "textureFileName", "dot.png");
    // In turn: a file cut short, a list in place of the dictionary, a count far too large, a
    // negative count, a texture that doesn't exist, and image data too short for a picture.
    for (const std::string& text :
         {sound.substr(0, 70), std::string("<plist><array/></plist>"), file("2e9", "textureFileName", "dot.png"),
          file("-1", "textureFileName", "dot.png"), file("5", "textureFileName", "lost.png"),
          file("5", "textureImageData", "H4sIAAAA")}) {
        engine.writeFile("fx/a.plist", text);
        EXPECT_EQ(ParticleSystem::create("fx/a.plist"), nullptr) << text;
        EXPECT_EQ(log.take().size(), 1u) << text;
    }
    // The same name with good contents loads, so the earlier failures must not stick to it.
    engine.writeFile("fx/a.plist", sound);
    EXPECT_NE(ParticleSystem::create("fx/a.plist"), nullptr);
}

} // namespace
