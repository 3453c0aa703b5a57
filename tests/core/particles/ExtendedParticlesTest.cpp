/*
 * Drives the extended particle system from its data file to the finished quads and checks the
 * results against numbers worked out by hand. Tests on the shared fixture start from a freshly
 * built manager that has read the probe file, show one or more groups by name, step the engine by
 * frames or seconds, and then read raw particle slots, quads or reported events. Others build a
 * file in memory, version by version, and damage or cut it to see what the reader keeps. The
 * manager is one shared object that outlives a test, so it has to be renewed before a file is read
 * for a new purpose.
 */
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/particles/ParticleLayer.h"
#include "qorCore/component/particles/ParticleSystemQuadExtend.h"
#include "tessel/base/Random.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogLines.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using namespace std::string_literals;
using Slot = ParticleDataExtend;
using tessel::Vec2;

constexpr const char* FILE_NAME = "ParticleEx/particle.bin";
constexpr int PROBE_EVENT = 7;

cc::ExtendParticleDataManager& manager() {
    return cc::ExtendParticleDataManager::getInstance();
}

/// The manager keeps the first record and callback of each name for good, so only a new one takes others.
void renewManager() {
    // Destroying and constructing in the same storage keeps the address, so getInstance goes on
    // returning a live object. The two calls belong together: anything that used the manager
    // between them would touch a destroyed object.
    std::destroy_at(&manager());
    std::construct_at(&manager());
}

// The cast to a reference throws std::bad_cast if the emitter has another type, so a wrong fixture
// ends the test instead of being read as something else. The layer has to be called "main".
ParticleSystemQuadExtend& emitterOf(cc::ParticleGroup* group, const std::string& name = "e0") {
    return dynamic_cast<ParticleSystemQuadExtend&>(*group->getParticleLayer("main")->getEmitter(name));
}

// The particle store is indexed by attribute first and particle second. The two halves of a pair
// must be neighbouring attributes, so pass the first of them: X gives X and the one after it.
Vec2 pairAt(const ParticleSystemExtend& emitter, int attribute, int slot = 0) {
    return {emitter.getParticles()[attribute][slot], emitter.getParticles()[attribute + 1][slot]};
}

// Accepts a difference of less than 0.05 on each axis, which leaves room for rounding summed over
// many frames. The listener prints the actual pair when a check fails.
MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f;
}

class ExtendedParticles : public testing::Test {
protected:
    explicit ExtendedParticles(support::Drawing drawing = support::Drawing::None)
        : engine({.drawing = drawing, .dataFolder = FRESHJET_FIXTURE_PACK_DIR}) {
        // Seeding comes before anything is loaded or emitted, so the random spreads repeat from
        // run to run. The manager is renewed before the file is read because it would otherwise
        // keep records left by an earlier test.
        tessel::Random::seedRun(1);
        renewManager();
        manager().initWithFile(FILE_NAME);
        // The callback captures this fixture and stays in the manager after the fixture is gone.
        // That works because each later test that uses the manager renews it before running a
        // frame.
        manager().registGlobleParticleEventCallBack(
            PROBE_EVENT, [this](int, auto& name, int value, float amount, auto& text, auto*, auto*, float, float) {
                // Packs an event into one string: name, value, text, then the amount in tenths,
                // cut to a whole number. Name "pass", value 42, text "hello" and amount 1.5 give
                // "pass42hello15".
                heard.push_back(name + std::to_string(value) + text + std::to_string(static_cast<int>(amount * 10)));
            });
    }

    cc::ParticleGroup* show(const std::string& name) { return engine.add(manager().createParticleGroupByName(name)); }

    support::TestEngine engine;
    std::vector<std::string> heard;
};

TEST(ParticleTimeLine, InterpolatesAndGoesOnPastItsEnd) {
    // Points are pairs of percent and value. Time 1 of 4 is 25 percent, halfway up to 100, hence
    // 50. Time 6 of 4 is 150 percent, and the last slope of -2 per percent carries on to -100.
    const cc::ExtendParticleData::TimeLine peak{{{0, 0}, {50, 100}, {100, 0}}};
    cc::ExtendParticleData::TimeLineChecker checker{&peak};
    // The times jump back as well as forward, so one checker must also answer correctly after it
    // has already looked further along the line.
    for (auto [time, value] : {std::pair{1, 50}, {3, 50}, {2, 100}, {4, 0}, {6, -100}, {0, 0}})
        EXPECT_FLOAT_EQ(checker.getTimeLineValue(time, 4), value) << time;
    // A length of zero leaves no percentage to compute, and the expected answer is plain 0.
    EXPECT_EQ(checker.getTimeLineValue(1, 0), 0);

    // The last two points share 100 percent, so the segment between them has no width and no slope
    // to extend. Time 2 of 1 lies past the end and must give the last value, 7.
    const cc::ExtendParticleData::TimeLine cliff{{{0, 1}, {100, 2}, {100, 7}}};
    EXPECT_EQ(cc::ExtendParticleData::TimeLineChecker{&cliff}.getTimeLineValue(2, 1), 7);
    EXPECT_EQ(cc::ExtendParticleData::TimeLineChecker{}.getTimeLineValue(1, 2), 0);
}

TEST_F(ExtendedParticles, AParticleFallsGrowsSpinsAndFades) {
    auto& emitter = emitterOf(show("probe-flight"));
    engine.runFrames(30);
    // Half a second: the speed gained in frame n moves it from frame n on, so it fell 120 * (1 + ... + 30) / 3600.
    EXPECT_THAT(pairAt(emitter, Slot::X), IsAbout(30, -15.5f));
    const tessel::Quad quad = emitter.updateParticleQuads()[0];
    // At half life the quad is 10 wide, so its corner is 5 right and 5 up from the centre, a
    // distance of 7.07. A clockwise turn of 45 degrees lays that corner level with the centre,
    // which is why y stays at -15.5.
    EXPECT_THAT(quad.topRight.position, IsAbout(30 + 7.07f, -15.5f)) << "half of size 20, turned by 45 degrees";
    EXPECT_TRUE(support::isNear(quad.topLeft.color.rgb(), {64, 0, 64}));
    EXPECT_NEAR(quad.topLeft.color.a, 128, 1);
}

TEST_F(ExtendedParticles, AParticleSpiralsInTheRadiusMode) {
    auto& emitter = emitterOf(show("probe-orbit"));
    engine.runFrames(60);
    // The centre ends 50 straight below the emitter, and the corner lies 4 right of and 10 above
    // it. Checking both separates an error in the orbit from one in the building of the quad.
    EXPECT_THAT(pairAt(emitter, Slot::X), IsAbout(0, -50));
    EXPECT_THAT(emitter.updateParticleQuads()[0].topRight.position, IsAbout(4, -40));
}

TEST_F(ExtendedParticles, AFanSpreadsItsAnglesAndSharesItsLooks) {
    auto& emitter = emitterOf(show("probe-fan"));
    engine.runFrames();
    for (int i = 0; i < 3; ++i) {
        const Vec2 direction = pairAt(emitter, Slot::DirectionX, i);
        // Three particles leave at 60, 80 and 100 degrees. The angle is rebuilt from the direction
        // pair with atan2, so the speed does not matter here.
        EXPECT_NEAR(tessel::toDegrees(std::atan2(direction.y, direction.x)), 60 + 20 * i, 0.01);
        EXPECT_EQ(pairAt(emitter, Slot::Color, i), pairAt(emitter, Slot::Color));
        EXPECT_EQ(pairAt(emitter, Slot::Width, i), pairAt(emitter, Slot::Width));
    }
    // Equal widths alone would also pass if no random spread had been applied. A width other than
    // 20 shows that one was drawn and then shared by the whole fan.
    EXPECT_NE(pairAt(emitter, Slot::Width).x, 20);
}

TEST_F(ExtendedParticles, ParticlesAreBornInTheirZone) {
    auto* group = show("probe-zones");
    engine.runFrames();
    // Folds the positions into one quadrant and divides by the half extents 100 and 50. An ellipse
    // of that size then becomes the unit circle and a rectangle the unit square, so one limit of 1
    // serves for both axes.
    const auto distances = [&](const char* name, auto measure) {
        std::vector<float> result;
        for (int i = 0; i < 200; ++i)
            result.push_back(measure(glm::abs(pairAt(emitterOf(group, name), Slot::X, i)) / Vec2{100, 50}));
        return result;
    };
    const auto round = [](Vec2 point) { return glm::length(point); };
    using namespace testing;
    EXPECT_THAT(distances("ring", round), Each(FloatNear(1, 0.001f)));
    // The upper limit alone would accept a bare ring, so at least one particle must also lie well
    // inside. An even spread over the area would put about 4 percent, or 8 of the 200, within 0.2.
    EXPECT_THAT(distances("disc", round), AllOf(Each(Le(1.001f)), Contains(Lt(0.2f))));
    // On the edge of the unit square the larger coordinate is 1, whichever side the particle was
    // born on.
    EXPECT_THAT(distances("frame", [](Vec2 point) { return std::max(point.x, point.y); }), Each(FloatEq(1)));
    EXPECT_THAT(pairAt(emitterOf(group, "dot"), Slot::X), IsAbout(4, 6));
}

TEST_F(ExtendedParticles, ARateEmitterRunsItsPassesAndThenItsGroupLeaves) {
    // The reference keeps the group alive after it has left the scene, so that its parent can
    // still be asked for at the end.
    const tessel::Ref group = show("probe-rate");
    engine.runFrames();
    EXPECT_EQ(emitterOf(group).getParticleCount(), 1);
    engine.runSeconds(5.5f);
    EXPECT_NEAR(emitterOf(group).getParticleCount(), 10, 1);
    engine.runSeconds(2);
    EXPECT_EQ(emitterOf(group).getParticleCount(), 0);
    // The group is empty but still running, so running out of particles is not by itself what
    // makes it leave. Only the next second takes it out of its parent.
    EXPECT_TRUE(group->isRunning());
    engine.runSeconds(1);
    EXPECT_EQ(group->getParent(), nullptr);
    EXPECT_EQ(heard, std::vector(3, "pass42hello15"s));
}

TEST_F(ExtendedParticles, BurstsWaitTheirIntervalFillOnlyFreeSlotsAndStartOverWhenShown) {
    auto* group = show("probe-bursts");
    // The checks fall at 0.4, 0.95, 1.5 and 2.05 seconds, between the bursts. The first two bursts
    // add 10 each, and the third finds only 5 of the 25 slots free.
    for (int expected : {0, 10, 20, 25}) {
        engine.runSeconds(expected == 0 ? 0.4f : 0.55f);
        EXPECT_EQ(emitterOf(group).getParticleCount(), expected);
    }
    // Showing the group again starts its emission over, although it was never hidden. With the
    // factor at 0.5 a burst of 10 shrinks to 5, and pausing emission keeps later bursts from
    // adding to it while those 5 live on.
    group->setVisible(true);
    ParticleSystemExtend::setTotalParticleCountFactor(0.5f);
    engine.runSeconds(0.9f);
    group->setPauseEmissions(true);
    engine.runSeconds(2);
    EXPECT_EQ(emitterOf(group).getParticleCount(), 5);
    // The factor is static and shared by all emitters, so it has to go back to 1 or later tests
    // would count too few particles.
    ParticleSystemExtend::setTotalParticleCountFactor(1);
}

TEST_F(ExtendedParticles, FreeParticlesStayBehindAndGroupedOnesFollow) {
    auto* group = show("probe-trail");
    group->setScale(2);
    engine.runFrames();
    // The move comes after the birth, since only then can the two kinds differ. The free particle
    // stays where it was in the world: 100 units are 50 in a group scaled by 2, so its corner goes
    // from 8 to -42, while the tied one keeps 8.
    group->setPosition(100, 0);
    EXPECT_THAT(emitterOf(group, "free").updateParticleQuads()[0].topRight.position, IsAbout(-42, 8));
    EXPECT_THAT(emitterOf(group, "tied").updateParticleQuads()[0].topRight.position, IsAbout(8, 8));
}

TEST_F(ExtendedParticles, SubEmittersRideTheirParticleUntilItDiesAndLeavesAGroup) {
    auto& rocket = emitterOf(show("probe-riders"), "rocket");
    // There is one smoke emitter for each of the four rocket slots, each with three dust emitters
    // of its own. They exist from the start but stay paused until a particle occupies their slot.
    const auto riders = rocket.getSubEmitters("smoke");
    ASSERT_EQ(riders.size(), 4u);
    EXPECT_EQ(riders[0]->getSubEmitters("dust").size(), 3u);
    EXPECT_TRUE(riders[0]->isPaused());

    engine.runFrames(6);
    // A rider takes a tenth of the direction of the particle in its own slot, so its pair is
    // multiplied by 10 before the comparison.
    EXPECT_THAT(pairAt(*riders[2], Slot::DirectionX) * 10.0f,
                IsAbout(pairAt(rocket, Slot::DirectionX, 2).x, pairAt(rocket, Slot::DirectionX, 2).y));
    EXPECT_THAT(pairAt(*riders[2], Slot::Color), IsAbout(0, 1));
    while (rocket.getParticleCount() > 1) {
        engine.runFrames();
        // Living particles are kept packed at the front, so the slots below this count are alive
        // and the riders from it onwards must be paused. Each death also leaves one more child:
        // with 3 alive there are 4 riders and 1 group, which makes 5.
        const int alive = rocket.getParticleCount();
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(riders[slot]->isPaused(), slot >= alive);
            EXPECT_TRUE(slot >= alive || riders[slot]->getPosition() == pairAt(rocket, Slot::X, slot));
        }
        EXPECT_EQ(rocket.getChildrenCount(), 4u + 4 - alive);
    }
}

TEST_F(ExtendedParticles, AGroupReportsItsEndAndItsEventsSpawnAboveIt) {
    const tessel::Ref group = show("probe-layers");
    group->setPosition(200, 300);
    std::string reports;
    group->onGroupFinished = [&](auto*) { reports += "finished "; };
    group->onGroupRemoved = [&](auto*) { reports += "removed"; };
    // Waiting stops as soon as anything is reported, so the exact string checked next also proves
    // that both reports arrive together and in this order.
    ASSERT_TRUE(engine.runUntil([&] { return !reports.empty(); }, 40));
    EXPECT_EQ(reports, "finished removed");
    EXPECT_FALSE(group->isVisible());
    engine.runFrames();
    EXPECT_EQ(group->getParent(), nullptr);

    // The spawned group hangs on the scene and not on the group that caused it, so it stays when
    // that one leaves. Its place is the group's 200, 300 plus an offset of 5, 6.
    const tessel::Node* spawned = engine.scene()->getChildByTag(cc::ParticleGroup::SPAWNED_TAG);
    ASSERT_NE(spawned, nullptr);
    EXPECT_THAT(spawned->getPosition(), IsAbout(205, 306));
    EXPECT_EQ(spawned->getLocalZOrder(), 1);
}

TEST_F(ExtendedParticles, CellsLoopOrStopOnTheLast) {
    // Each digit is one frame: 1 if the quad's left edge is at u 0.5, else 0. The grid shows two
    // frames of one cell and three of the other, then repeats after five; the packed animation
    // holds its last cell.
    for (auto [name, expected] : {std::pair{"probe-grid", "0011100111"}, {"probe-packed", "0011111111"}}) {
        auto& emitter = emitterOf(show(name));
        std::string cells;
        while (cells.size() < 10) {
            engine.runFrames();
            cells += emitter.updateParticleQuads()[0].topLeft.uv.x == 0.5f ? '1' : '0';
        }
        EXPECT_EQ(cells, expected) << name;
    }
}

TEST_F(ExtendedParticles, APathRepeatsFromItsStartAndAResetRunsItAgain) {
    auto* group = show("probe-path");
    // No frame has run yet, so the start of the path must already be applied when the group is
    // shown.
    EXPECT_THAT(group->getPosition(), IsAbout(110, 100));
    engine.runSeconds(2);
    EXPECT_THAT(group->getPosition(), IsAbout(170, 190));
    // The three events below stand for three passes, and a scale of 8 is what three doublings
    // give. The passes therefore build on each other.
    EXPECT_NEAR(group->getScaleX(), 8, 0.01);
    EXPECT_EQ(heard, std::vector(3, "step50"s));
    group->reset();
    EXPECT_THAT(group->getPosition(), IsAbout(110, 100));
}

TEST_F(ExtendedParticles, AHugeCountOfPassesWithoutLengthDoesNotStallTheFrame) {
    // The only point has no duration, so a pass takes no time and 2,147,483,647 of them would fall
    // due in one frame. Each pass moves the node by 1, so the final x of 10'000 is the number of
    // passes run in two frames.
    manager().addPathData({.name = "endless", .repeatCount = INT_MAX, .points = {{.target = {.value = {1, 0, 0}}}}});
    tessel::Node* node = engine.add(tessel::Node::create());
    manager().runPathToNode("endless", node);
    engine.runFrames(2);
    EXPECT_EQ(node->getPositionX(), 10'000);
}

TEST_F(ExtendedParticles, ASteadyFrameAllocatesNothing) {
    auto& emitter = emitterOf(show("attack1"));
    // Buffers must reach their full size before counting starts. That is why the emitter runs,
    // gets 100 extra particles and builds its quads once before the counter is created.
    engine.runSeconds(2);
    emitter.addParticles(100);
    emitter.updateParticleQuads();
    const support::AllocationCounter allocations;
    engine.runFrames(30);
    emitter.updateParticleQuads();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(ExtendedParticles, TheEditorFindsAddsAndDeletesRecordsByPath) {
    const std::vector<std::string> dust{"probe-riders", "main", "rocket", "smoke", "dust"};
    EXPECT_EQ(manager().getParticleEmitterEditorData(dust)->namePath, R"(probe-riders\main\rocket\smoke\dust)");
    EXPECT_EQ(manager().getParticleEmitterEditorData(std::span{dust}.first(1)), nullptr);

    // Removes the smoke entry from the tree, so a group created afterwards has none. Adding it
    // back to the live group by name and parent path restores all four, one for each rocket slot.
    manager().DeleteParticleEditorDataByPath(R"(probe-riders\main\rocket\smoke)");
    auto* group = show("probe-riders");
    EXPECT_TRUE(emitterOf(group, "rocket").getSubEmitters("smoke").empty());
    group->addParticleSystem("smoke", R"(probe-riders\main\rocket)");
    EXPECT_EQ(emitterOf(group, "rocket").getSubEmitters("smoke").size(), 4u);

    // Here the particle record goes while the tree entry stays. After a refresh the emitter is
    // therefore still found in the group but holds no particles.
    manager().DeleteExtendParticleDataByPath(R"(probe-riders\main\rocket)");
    engine.runFrames(3);
    group->refreshParticleSystemBaseOptions(R"(probe-riders\main\rocket)");
    EXPECT_EQ(emitterOf(group, "rocket").getParticleCount(), 0);
    manager().DeleteParticleEditorDataByPath("probe-riders");
    EXPECT_EQ(manager().createParticleGroupByName("probe-riders"), nullptr);
}

TEST(ParticlePath, ItsTextFormTakesOnlyWholePoints) {
    // Nearly every field holds its own index, so a reader that is off by one returns a visibly
    // wrong number: the variance checked below must be exactly fields 7, 8 and 9.
    std::string point = "1&0.5";
    for (int field = 2; field < 47; ++field)
        point += "&" + std::to_string(field == 40 ? 1 : field);
    cc::PathData path;
    // Of the three points, the middle one has too few fields and is dropped. The last is complete
    // but announces an event that breaks off after its name, so the point is kept without events.
    path.parseStringToPathPointData(point + "&1#boom#2#0.5#x|1&2&3|" + point + "&1#cut");
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.points[0].target.variance, tessel::Vec3(7, 8, 9));
    EXPECT_TRUE(path.points[0].skew.relative);
    EXPECT_EQ(path.points[0].skew.amount.variance, tessel::Vec3(45, 46, 0));
    EXPECT_EQ(path.points[0].events.at(0).name, "boom");
    EXPECT_TRUE(path.points[1].events.empty());
}

/// Group "g" with one emitter "g\l\e" and a record of every other kind, each as far as that version knows it.
std::string fileOfVersion(int version) {
    support::FileBytes out;
    support::FileBytes unknown;
    // Picks the real output if the version knows the field, else a buffer that is thrown away.
    // Fields can so be written in file order without a branch around each one.
    const auto from = [&](int first) -> support::FileBytes& { return version >= first ? out : unknown; };
    // Writes each number as a byte 1 and an integer in tenths, so 15 is read back as 1.5. The
    // zeros below take the same five bytes per number.
    const auto tenths = [](auto... values) {
        support::FileBytes bytes;
        (bytes.i8(1).i32(values), ...);
        return bytes;
    };
    const auto zeros = [](int count) { return std::string(5 * count, '\0'); };
    const auto node = [&](const auto&... names) {
        out.i32(1).text(names...).raw(tenths(15, 20)).i32(3);
        from(103).text("");
    };

    out.i16(version);
    from(105).text("header");
    from(106).i32(1).text("atlas", "").i32(1).text("frame").i32(1).i16(-16, 32, 8, 4);
    node("g", "remark");
    node("l", "remark");
    node("e");
    out.i32(0).i32(1).text("e", R"(g\l\e)", "path", "");
    from(106).text("atlas");
    out.text("");
    from(101).text("zone");
    out.i8(0, 1, 0, 0).i32(4).raw(tenths(10)).i32(1).i8(2, 0, 0, 0).i16(1, 1).i8(1);
    from(101).i8(2);
    from(105).i8(0, 0, 0, 0, 0, 0, 1);
    from(102).text("cells").i32(1, 9).raw(tenths(0)).text("").i32(0).raw(tenths(0)).text("").i32(0);
    out.i16(2);
    // Each line gets two points, 4 at 0 percent and 2 at 100 percent, stored as 0, 40, 1000 and 20
    // tenths.
    for (int type : {cc::ExtendParticleData::EmissionCount, cc::ExtendParticleData::Life})
        out.i16(type).raw(zeros(2)).i32(2).raw(tenths(0, 40, 1000, 20));
    // The zone point is stored with its low byte first, unlike the other integers. The bytes 32,
    // 0, 16, 0 give 16 << 16 | 32, and the event value 5 further down is written in the same way.
    from(101).i16(1).text("zone").i16(0, 0).i32(1).i8(32, 0, 16, 0);
    from(102).i16(1).text("grid", "").i32(4, 2).i16(1).text("cells", "grid").i8(0, 1).i32(1).i16(5, 2);
    from(103).i16(1).text("path").raw(zeros(6)).i8(0).i32(2).i8(0);
    from(104).i8(1);
    from(103).i32(1).i8(0).raw(tenths(5, 0)).i8(0).raw(zeros(18));
    // Each axis needs a value and a variance, so three axes take six numbers. The last group has
    // only two axes.
    for (int axes : {3, 3, 2})
        from(103).i8(1, 1, 0).raw(zeros(2 * axes));
    from(103).i16(1).i32(9).text("").i8(5, 0, 0, 0).raw(tenths(0)).text("");
    return out;
}

void readAlone(const support::TestEngine& engine, const std::string& bytes) {
    renewManager();
    engine.writeFile("alone.bin", bytes);
    manager().initWithFile("alone.bin");
}

TEST(ExtendedParticleFile, EachVersionHasItsOwnFieldsAndTheDefaultsOfLaterOnes) {
    const support::TestEngine engine;
    for (int version = 100; version <= 106; ++version) {
        SCOPED_TRACE(version);
        readAlone(engine, fileOfVersion(version));
        const cc::ParticleGroup* group = manager().createParticleGroupByName("g");
        ASSERT_NE(group, nullptr);
        EXPECT_THAT(group->getPosition(), IsAbout(1.5f, 2));
        EXPECT_EQ(group->getLocalZOrder(), 3);
        const auto record = manager().getParticleDataByNamePath(R"(g\l\e)");
        EXPECT_EQ(record->timeLines.at(1).points.at(1).value, 2);
        const cc::PathData& path = manager().getPathData("path");
        const std::array found{record->colorMode == 2,    record->emitterEvents.size() == 1,
                               path.points.size() == 1,   path.rebuildEachPass,
                               record->childInheritColor, record->packedName == "atlas"};
        // The entries are ordered by the version that brought them in, starting at 101. For
        // version 103 the first three must be there and the other three must still have their
        // defaults.
        for (int since = 101; bool isThere : found)
            EXPECT_EQ(isThere, version >= since++);
    }
    // The manager still holds the file of the last round, version 106, which has all the records
    // read here.
    EXPECT_EQ(manager().getPackedData("atlas")->frames.at("frame").at(0), (tessel::Rect{-16, 32, 8, 4}));
    EXPECT_EQ(manager().getRandomCustomParticleCreateZoneData("zone")->points.at(0), 16u << 16 | 32);
    EXPECT_EQ(manager().getPathData("path").points.at(0).events.at(0).value, 5);
}

TEST(ExtendedParticleFile, AHugeOrNegativeNumberAnywhereDoesNoHarm) {
    support::TestEngine engine;
    const support::LogLines quiet;
    const std::string whole = fileOfVersion(106);
    for (const std::string wild : {"\x7F\xFF\xFF\xFF", "\x7F", "\xFF\xFF"}) {
        // Overwrites the file at every byte position in turn, so lengths, counts, types and values
        // are all hit. Near the end the replacement runs past the last byte and makes the file
        // slightly longer.
        for (std::size_t place = 0; place < whole.size(); ++place) {
            readAlone(engine, std::string(whole).replace(place, wild.size(), wild));
            // A damaged file may be refused or still yield a group, and both are fine. If there is
            // one, it must get through being shown, run and removed; nothing more is asserted.
            if (cc::ParticleGroup* group = manager().createParticleGroupByName("g")) {
                engine.add(group);
                engine.runFrames(2);
                group->removeFromParent();
                engine.runFrames();
            }
        }
    }
    // Shows that the undamaged bytes do load. Otherwise the loop would also pass if every file
    // were simply refused.
    readAlone(engine, whole);
    EXPECT_TRUE(manager().isParticleGroupExist("g"));
}

TEST(ExtendedParticleFile, ACutOrBoastingFileAddsNothing) {
    const support::TestEngine engine;
    renewManager();
    const std::string whole = support::readFile(FRESHJET_FIXTURE_PACK_DIR "/"s + FILE_NAME);
    // The string suffix keeps the zero bytes, at which a plain literal would end. The bytes are
    // version 106, an empty header and then a count of 2,147,483,647, far more records than the
    // file holds.
    std::vector<std::string> files{"\0\x6A\0\0\x7F\xFF\xFF\xFF"s + whole};
    // Cuts the file at about forty evenly spaced lengths, starting with an empty one. The file
    // must have at least 40 bytes, or the step would be zero and the loop would not end.
    for (std::size_t size = 0; size < whole.size(); size += whole.size() / 40)
        files.push_back(whole.substr(0, size));
    support::LogLines log;
    for (const std::string& file : files) {
        engine.writeFile("bad.bin", file);
        manager().initWithFile("bad.bin");
    }
    // Exactly one line per file is expected, so a reader that complains twice or stays silent
    // fails as well.
    EXPECT_EQ(log.take(), std::vector(files.size(), "LoadFile :bad.bin Failed!"s));
    EXPECT_FALSE(manager().isParticleGroupExist("sdj"));
    EXPECT_FALSE(manager().previewMode);
    // Nothing in this test registers event 1, so the manager must provide that callback itself,
    // even when no file could be read.
    EXPECT_TRUE(manager().isGlobleParticleEventCallBackRegisted(1));
}

class DrawnParticles : public ExtendedParticles {
protected:
    DrawnParticles() : ExtendedParticles(support::Drawing::OnRequest) {}
};

TEST_F(DrawnParticles, EveryGroupOfTheGameShowsAndTheOneShotsLeave) {
    const std::set<std::string> endless{"attack1", "feijiwei", "zhuanzi", "zhuanlan", "zhuanlv"};
    for (const char* name : {"sdj", "PVP_baoshi1", "PVP_baoshi2", "attack1", "attack2", "shengdan", "feijiwei",
                             "goldout", "zhuanzi", "zhuanlan", "zhuanlv", "gold1", "gold2"}) {
        const tessel::Ref group = show(name);
        group->setPosition(240, 400);
        engine.runFrames(12);
        // The screen has 480 * 854 = 409,920 pixels, so more than 100 of them must differ from
        // black.
        EXPECT_LT(support::countPixels(engine.screenshot(), tessel::Color3B::BLACK), 480 * 854 - 100) << name;
        engine.runSeconds(3);
        EXPECT_EQ(group->getParent() != nullptr, endless.contains(name)) << name;
        // Clears away the endless groups, which would otherwise show up in the next group's
        // screenshot.
        group->removeFromParent();
    }
}

} // namespace
