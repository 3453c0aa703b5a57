#include "qorCore/component/tutorial/TeachDataManager.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "qorCore/component/tutorial/TeachStep.h"
#include "qorCore/component/tutorial/TeachStepTypes.h"
#include "tests/support/LogLines.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace std::string_literals;

constexpr int EVERY_TYPE = 10;
constexpr int BY_ITSELF = 11;
constexpr int CAREFUL_DRAG = 12;

cc::TeachDataManager& file() {
    return cc::TeachDataManager::getInstance();
}

tessel::Vec2 fromTop(float x, float y) {
    return {x, 854 - y};
}

class Tutorial : public testing::Test {
protected:
    Tutorial() {
        file().initWithFile("teachData.bin");
        cc::registerUIDefaultTeachType();
        qor::registerUIDefaultTeachType();
        ui.show("lesson");
        for (const char* name : {"first", "second"})
            ui.get(name).setTouchEndCallback([this, name](cc::UIBase*) { clicks += name; });
    }

    bool reachesStep(int step) {
        return ui.runUntil([&] { return tutor.getCurrentStep() == step; }, 100);
    }

    bool shows(cc::TeachStep::Part part) { return cc::TeachStep{tutor.getLayer(), 0, 0}.find(part) != nullptr; }
    tessel::Color3B faceOf(const char* button) { return ui.pixel(ui.centreOf(button) - tessel::Vec2{30, 0}); }

    support::UIScene ui{support::Drawing::OnRequest};
    cc::TeachManager& tutor = cc::TeachManager::getInstance();
    std::string clicks;
};

TEST_F(Tutorial, EveryStepTypeIsPlayedThroughByTouches) {
    ui.screenshot();
    const tessel::Color3B face = faceOf("first");
    tutor.runTeachByIndex(EVERY_TYPE);
    ASSERT_TRUE(reachesStep(1));
    ui.tapOn("first");
    ui.runFrames(60);
    ui.screenshot();
    EXPECT_TRUE(support::isNear(faceOf("first"), face, 40)) << "in the hole";
    EXPECT_TRUE(support::isNear(faceOf("second"), face * tessel::Color3B{85, 85, 85})) << "under the mask";
    EXPECT_TRUE(shows(cc::TeachStep::Bubble) && shows(cc::TeachStep::Hand));
    ui.tapOn("second");
    ui.drag(ui.centreOf("second"), ui.centreOf("first"));
    EXPECT_EQ(clicks, "") << "too early, beside the target, and begun beside it";
    ui.tapOn("first");
    EXPECT_EQ(clicks, "first");

    ASSERT_TRUE(reachesStep(3));
    ui.runFrames(5);
    ui.drag(fromTop(200, 640), fromTop(380, 640));
    EXPECT_FALSE(shows(cc::TeachStep::Hand) || reachesStep(4)) << "a drag from outside only clears the hints";
    ui.drag(fromTop(80, 640), fromTop(380, 640));
    ASSERT_TRUE(reachesStep(4));
    ui.runFrames(61);
    ui.tap(fromTop(250, 350));
    EXPECT_FALSE(reachesStep(5)) << "the hole is not the touch area";
    ui.tap(fromTop(50, 50));
    EXPECT_TRUE(ui.runUntil([&] { return tutor.getCurrentSequence() == -1; }, 30));
    ui.runFrames();
    EXPECT_EQ(ui.manager.getTeachLayer()->getChildrenCount(), 0u);
}

TEST_F(Tutorial, StepsActByThemselvesAndOneWithoutItsTargetIsSkipped) {
    ui.popUp("lesson-popup");
    tutor.runTeachByIndex(BY_ITSELF);
    ui.runFrames(25);
    EXPECT_FALSE(shows(cc::TeachStep::Hand));
    ui.runFrames(10);
    EXPECT_TRUE(shows(cc::TeachStep::Hand) && !shows(cc::TeachStep::Bubble));
    EXPECT_TRUE(ui.runUntil([&] { return !tutor.isTeaching(); }, 60));
    EXPECT_FALSE(ui.manager.isPopUpFormExit()) << "the step's own tap closed it";
    EXPECT_EQ(clicks, "");
}

TEST_F(Tutorial, AStepWhoseFormClosesBeforeOrWhileItPointsMovesOn) {
    for (const int closesAt : {10, 40}) {
        ui.popUp("lesson-popup");
        tutor.runTeachByIndex(BY_ITSELF);
        ui.runFrames(closesAt);
        EXPECT_EQ(shows(cc::TeachStep::Hand), closesAt > 30) << closesAt;
        ui.touchDown(ui.centreOf("third"));
        ui.manager.removePopUpForm();
        ui.runFrames(4);
        ui.touchUp(ui.centreOf("first"));
        EXPECT_GE(tutor.getCurrentStep(), 2) << closesAt;
        EXPECT_TRUE(ui.runUntil([&] { return !tutor.isTeaching(); }, 60)) << closesAt;
    }
    EXPECT_EQ(clicks, "");
}

TEST_F(Tutorial, AStrictDragCountsOnlyWhenLiftedWithoutStraying) {
    tutor.runTeachByIndex(CAREFUL_DRAG);
    for (const float via : {130.0f, 110.0f}) {
        ui.touchDown(fromTop(80, 640));
        ui.touchMove(fromTop(via, 640));
        ui.touchMove(fromTop(180, 640));
        ui.runFrames(2);
        ASSERT_TRUE(tutor.isTeaching());
        ui.touchUp(fromTop(180, 640));
        ui.runFrames();
    }
    EXPECT_FALSE(tutor.isTeaching());
}

TEST_F(Tutorial, ASecondSequenceOrANewSceneEndsTheRunningOne) {
    for (const int none : {-1, 9, 13})
        tutor.runTeachByIndex(none);
    EXPECT_FALSE(tutor.isTeaching());
    tutor.runTeachByIndex(EVERY_TYPE);
    ui.popUp("lesson-popup");
    tutor.runTeachByIndex(BY_ITSELF);
    ui.runFrames(2);
    EXPECT_EQ(ui.manager.getTeachLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(tutor.getCurrentStep(), 0);
    ui.changeScene();
    EXPECT_EQ(tutor.getCurrentSequence(), -1);
    ui.runFrames(80);
}

/// Meant for the sanitizers: whatever a damaged file makes of the steps, they are played and left without harm.
TEST_F(Tutorial, DamagedStepsArePlayedWithoutHarm) {
    const support::LogLines quiet;
    const std::string sound = support::readFile(ui.dataFolder() / "teachData.bin");
    const std::filesystem::path damaged = ui.saveFolder() / "teachData.bin";
    std::mt19937 chance(5);
    for (int round = 0; round < 100; ++round) {
        std::string bytes = sound;
        for (int i = 0; i < 3; ++i)
            bytes[chance() % bytes.size()] = static_cast<char>(chance());
        support::writeFile(damaged, bytes);
        const int first = file().getTeachDataCount();
        file().initWithFile(damaged.string());
        ui.popUp("lesson-popup");
        for (int sequence = first; sequence < file().getTeachDataCount(); ++sequence) {
            tutor.runTeachByIndex(sequence);
            for (int touch = 0; touch < 3; ++touch) {
                ui.runFrames(62);
                ui.tapOn("first");
                ui.drag(fromTop(80, 640), fromTop(380, 640), 3);
                ui.tap(fromTop(50, 50));
            }
        }
        round % 2 ? ui.changeScene() : tutor.setTeachEnd();
        ui.runFrames(2);
        if (round % 2)
            ui.show("lesson");
    }
}

// One type with a field of each kind, and two sequences of one step that has a value too many.
const std::string ONE_STEP = "\0\1\0\0\0\x09\0\0\0\7\0\2hi\0\0\0\x0A\0\0\0\x14\0\0\0\x64\0\0\0\x32\0\0\0\x96"
                             "\0\3\0\4\0\7\xFF\xFF\xFF\x06\0\0\x03\xE8\xFF\xFF"s;
const std::string TWO_SEQUENCES = "\0\1\0\1t\0\x08\0\1\0\2\0\3\0\4\0\5\0\6\0\7\0\x08\0\2"s + ONE_STEP + ONE_STEP;

TEST(TutorialFile, ReadsEachKindAndKeepsTheWholeSequencesOfACutFile) {
    const support::TestEngine engine;
    support::LogLines log;
    engine.writeFile("t.bin", TWO_SEQUENCES.substr(0, TWO_SEQUENCES.size() - 1));
    file().initWithFile("t.bin");
    EXPECT_EQ(log.take(), std::vector{"LoadFile :t.bin Failed!"s});
    ASSERT_EQ(file().getTeachDataCount(), 1);
    EXPECT_EQ(file().getTeachDataByIndex(0, 0).valueIndexes, (std::vector{0, 0, 0, 0, 0, 0, 0, 1, 0}))
        << "both sevens share an entry";
    EXPECT_EQ(file().getTeachStringDataBy(0, 0, 1), "hi");
    EXPECT_EQ(file().getTeachRectDataBy(0, 0, 2), tessel::Rect(10, 20, 100, 50));
    EXPECT_EQ(file().getTeachFloatDataBy(0, 0, 3), 1.5f);
    EXPECT_EQ(file().getTeachAniDataBy(0, 0, 4), (std::array{3, 4}));
    EXPECT_EQ(file().getTeachVec2DataBy(0, 0, 6), tessel::Vec2(-2.5f, 10));
    EXPECT_EQ(file().getTeachAniDataBy(0, 0, 7), (std::array{-1, -1}));
    EXPECT_TRUE(file().getTeachIntDataBy(0, 0, 9) == 0 && file().getTeachActionDataBy(0, 0, 9) == -1);

    for (std::size_t place = 0; place < TWO_SEQUENCES.size(); ++place) {
        engine.writeFile("t.bin", std::string{TWO_SEQUENCES}.replace(place, 1, "\x7F"));
        file().initWithFile("t.bin");
    }
}

} // namespace
