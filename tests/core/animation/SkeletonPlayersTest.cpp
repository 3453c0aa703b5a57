/*
 * Plays skeleton animations on three levels: the bare Spine node, the SpineAniPlayer that adds
 * play states and boxes, and the AniPlayer that holds either a clip or a skeleton. The tests run
 * whole frames and mostly read progress from the height of one bone, which serves as a clock. Two
 * themes recur: listeners and changes of file that take effect a frame late, and nodes that are
 * removed before that frame comes. Raw node pointers are held by the scene or the autorelease
 * pool, and a Ref is used where a node has to outlive its removal.
 */
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/animation/SpineAniPlayer.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/audio/Audio.h"
#include "tessel/base/Log.h"
#include "tessel/scene/DrawNode.h"
#include "tests/core/SampleFiles.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

namespace {

using namespace samples;
using cc::AniPlayerType;
using cc::AniPlayState;
using skeleton::TrackEntryPtr;
using tessel::Rect;
using tessel::Vec2;
using testing::ElementsAre;

// The actions of the sample skeletons. "swing" takes 30 frames and lifts the hand by 1 in each.
constexpr int SWING = 0;
constexpr int REST = 1;
// An action of the data that has no skeleton animation: its duration is -1 and a player of it
// holds no skeleton.
constexpr int NAMELESS = 2;

// The bone rises by 1 a frame during "swing", so this is the frame of the animation being shown.
// Rounding removes the small errors of the interpolation.
long handHeight(const cc::SkeletonHolder* holder) {
    return std::lround(holder->getSkeletonAnimation()->getSkeleton().findBone("hand")->local.position.y);
}

using SpineNode = SampleFilesTest;

TEST_F(SpineNode, NodesShareTheirDataAndAFailureIsTriedAgain) {
    // Two nodes of one name must refer to the same data object, not to equal copies.
    EXPECT_EQ(&cc::Spine::create("arm")->getSkeleton().getData(), &cc::Spine::create("arm")->getSkeleton().getData());
    // A skeleton needs both its atlas and its json. The files appear one by one, and create must
    // look again each time, so a failure may not be remembered.
    EXPECT_EQ(cc::Spine::create("late"), nullptr);
    engine.writeFile("EFFECT/late.atlas", files().at("EFFECT/arm.atlas"));
    EXPECT_EQ(cc::Spine::create("late"), nullptr);
    engine.writeFile("EFFECT/late.json", files().at("EFFECT/arm.json"));
    EXPECT_NE(cc::Spine::create("late"), nullptr);
    EXPECT_FALSE(tessel::missingNames().contains("file ANIMATION/late.sp"));

    cc::EditorDataManager& editor = cc::EditorDataManager::getInstance();
    // Half a second for 30 frames, so 60 frames are one second here. An animation that can't be
    // found gives -1.
    EXPECT_EQ(editor.getSpineAnimationDurationBy(ARM_SKELETON, SWING), 0.5f);
    EXPECT_EQ(editor.getSpineAnimationDurationBy(ARM_SKELETON, NAMELESS), -1);
    EXPECT_EQ(editor.getSpineAnimationDurationBy(WITHOUT_FILES, SWING), -1);
}

TEST_F(SpineNode, ListenersRunAFrameLaterWithEntriesThatHaveLeftTheTrack) {
    cc::Spine* arm = engine.add(cc::Spine::create("arm"));
    std::vector<std::string> heard;
    const auto note = [&heard](std::string what) {
        return [&heard, what](const TrackEntryPtr& entry) { heard.push_back(what + " " + entry->animation->name); };
    };
    arm->setEndListener(note("end"));
    arm->setEventListener([&](const TrackEntryPtr&, const skeleton::Event& event) { heard.push_back(event.name); });
    // The first listener is posted and runs a frame later; the second runs at once, while the
    // animation is being advanced.
    arm->setCompleteListener(note("posted"), note("at once"));
    arm->setTrackCompleteListener(arm->setAnimation(0, "swing", false), note("own"));
    const int soundsBefore = tessel::Audio::instance().lastId();
    // Stops when the two events and the immediate listener have been heard; the posted ones are
    // still waiting at this point.
    ASSERT_TRUE(engine.runUntil([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, ElementsAre("mute", "loud", "at once swing"));
    // Both events were reported, but only one of them makes a sound.
    EXPECT_EQ(tessel::Audio::instance().lastId(), soundsBefore + 1);
    EXPECT_FLOAT_EQ(tessel::Audio::instance().find(soundsBefore + 1)->volume, 0.3f) << "not the event's volume";

    heard.clear();
    // The track is emptied before the posted listeners have had their turn. They still read the
    // name of the animation, so the entry has to be kept alive for them.
    arm->clearTrack(0);
    engine.runFrames();
    EXPECT_THAT(heard, ElementsAre("own swing", "posted swing", "end swing"));
}

TEST_F(SpineNode, APostedListenerIsDroppedWithItsNodeAndTheSecondNeedsAFirst) {
    int calls = 0;
    const auto count = [&calls](const TrackEntryPtr&) { ++calls; };
    cc::Spine* doomed = engine.add(cc::Spine::create("arm"));
    // The immediate listener removes the node while a call of the posted one is due; that call
    // must be dropped with the node.
    doomed->setCompleteListener(count, [doomed](const TrackEntryPtr&) { doomed->removeFromParent(); });
    doomed->setAnimation(0, "swing", false);
    cc::Spine* deaf = engine.add(cc::Spine::create("arm"));
    // Without a first listener the second isn't called either, although this looping animation
    // completes within the second.
    deaf->setCompleteListener(nullptr, count);
    deaf->setAnimation(0, "swing", true);
    engine.runSeconds(1);
    // The one child left is the second node, so the first did remove itself and its immediate
    // listener ran.
    EXPECT_EQ(engine.scene()->getChildrenCount(), 1u);
    EXPECT_EQ(calls, 0);
}

TEST_F(SpineNode, ATrackCanBeReversedPausedAndBrokenOff) {
    cc::Spine* arm = engine.add(cc::Spine::create("arm"));
    // Reversing and breaking off an empty track must do nothing, and leave no mark on the
    // animation set afterwards.
    arm->reverseAnimation(0);
    arm->breakTrack(0);
    arm->setAnimation(0, "swing", true);
    arm->reverseAnimation(0);
    engine.runFrames(10);
    // Played backwards, the hand comes down from 30, so after 10 frames it is at 20.
    EXPECT_EQ(handHeight(arm), 20);
    arm->reverseAnimation(0);
    engine.runFrames(5);
    arm->pauseAnimation();
    engine.runFrames(5);
    // Reversing again doesn't go on from 20: the hand is where five frames of forward play from
    // the start put it, and the five paused frames add nothing.
    EXPECT_EQ(handHeight(arm), 5);
    arm->resumeAnimation();
    arm->breakTrack(0);
    engine.runFrames(45);
    // From frame 5, 45 more make 50, which would be frame 20 of the next round if it still looped.
    // At 30 the animation has stopped at its end.
    EXPECT_EQ(handHeight(arm), 30);

    // 10 + 5 + 45 frames are one second; the five paused ones aren't counted.
    EXPECT_NEAR(arm->getSkeletonAnimation()->getTime(), 1, 0.001);
    arm->getSkeletonAnimation()->setTimeScale(0);
    EXPECT_EQ(arm->getSkeletonAnimation()->getTime(), 0);
}

TEST_F(SpineNode, SlotChildrenFollowTheirBoneAndTheStage) {
    cc::Spine* arm = engine.add(cc::Spine::create("arm"));
    // The reference keeps the node valid for the checks after the skeleton has let go of it.
    const tessel::Ref<tessel::Node> sword = tessel::Node::create();
    EXPECT_FALSE(arm->addSlotChild("nowhere", sword));
    EXPECT_EQ(arm->shiftSlotChild("hand"), nullptr);
    ASSERT_TRUE(arm->addSlotChild("hand", sword));
    arm->addSlotChild("body", tessel::Node::create());
    // The action is there to show that a slot child gets its frames like any other node in the
    // scene.
    sword->runAction(tessel::actions::moveBy(0.1f, {3, 0}));
    arm->setAnimation(0, "swing", false);
    arm->setOpacity(200);
    EXPECT_EQ(sword->getDisplayedOpacity(), 200);
    EXPECT_EQ(arm->getSlotChild("body")->getDisplayedOpacity(), 0) << "a slot's alpha below 1 counts as 0 until drawn";
    engine.runFrames(10);
    // The opacity of 200 times a slot alpha of one half.
    EXPECT_EQ(arm->getSlotChild("body")->getDisplayedOpacity(), 100);
    EXPECT_EQ(sword->getPositionX(), 3);
    // The child sits in a holder that is moved with the bone: ten frames of "swing" lift it to 10,
    // while the child's own position stays free for its action.
    EXPECT_LT(glm::distance(sword->getParent()->getPosition(), Vec2(5, 10)), 0.01f);
    EXPECT_EQ(sword->getParent()->getRotation(), -30);

    arm->removeFromParent();
    // Leaving the scene has to reach the slot children as well.
    EXPECT_FALSE(sword->isRunning());
    // Shifting hands the first child back and takes it out of the slot, so the list is empty
    // afterwards.
    EXPECT_EQ(arm->shiftSlotChild("hand"), sword);
    EXPECT_TRUE(arm->getSlotChildren("hand").empty());
}

using DrawnSpineNode = DrawnSampleFilesTest;

TEST_F(DrawnSpineNode, ASlotChildIsDrawnOverItsSlotAndClippedWithIt) {
    cc::Spine* arm = engine.add(cc::Spine::create("arm"));
    arm->setPosition(200, 400);
    engine.screenshot();
    EXPECT_TRUE(support::isNear(engine.pixel({205, 400}), tessel::Color3B::BLUE));

    tessel::DrawNode* cloth = tessel::DrawNode::create();
    // The circle is much larger than the clipping area, so where it ends on screen is decided by
    // the clipping alone.
    cloth->drawSolidCircle({0, 0}, 100, tessel::Color4B::RED);
    arm->addSlotChild("hand", cloth);
    engine.screenshot();
    EXPECT_TRUE(support::isNear(engine.pixel({205, 400}), tessel::Color3B::RED));
    EXPECT_TRUE(support::isNear(engine.pixel({242, 418}), tessel::Color3B::RED));
    // Five pixels above the last point and well inside the circle of radius 100, so black here
    // means that the clip edge lies in between.
    EXPECT_TRUE(support::isNear(engine.pixel({242, 423}), tessel::Color3B::BLACK));
}

// Adds players of the arm skeleton to the scene, where the engine's frames advance them.
class SkeletonPlayer : public SampleFilesTest {
protected:
    cc::SpineAniPlayer* add(int action, AniPlayState state = AniPlayState::Loop) {
        return engine.add(cc::SpineAniPlayer::create({.fileID = ARM_SKELETON, .actionID = action, .playState = state}));
    }
};

TEST_F(SkeletonPlayer, OnlyTheOnceStateStopsLoopingAndItMarksTheEnd) {
    cc::SpineAniPlayer* held = add(SWING, AniPlayState::Held);
    cc::SpineAniPlayer* once = add(SWING);
    int loops = 0;
    held->setPlayOverFunction([&loops](void*) { ++loops; });
    // The player is created looping and switched afterwards, so the state must also apply to an
    // animation that is already running.
    once->setPlayState(AniPlayState::Once, false);
    engine.runFrames(70);
    // 70 frames are two rounds of 30 and 10 more, so a held skeleton loops and reports each round,
    // unlike a held clip, which stays on its first sequence.
    EXPECT_EQ(std::pair(loops, handHeight(held)), std::pair(2, 10L));
    EXPECT_EQ(std::pair(once->isEnded(), handHeight(once)), std::pair(true, 30L));
    // The same action without force doesn't wake an ended player; only the reset does.
    once->setActionID(SWING, false, 0);
    EXPECT_TRUE(once->isEnded());
    once->reset();
    // No frame has run since the reset, so a height of 1 means that the reset itself applies the
    // first frame.
    EXPECT_EQ(std::pair(once->isEnded(), handHeight(once)), std::pair(false, 1L));
}

TEST_F(SkeletonPlayer, TimeStandsStillForAnExtraDurationOrAHiddenParentAndFollowsTheRate) {
    cc::SpineAniPlayer* arm = add(SWING);
    arm->setExDuration(3);
    engine.runFrames(10);
    // Without the extra duration ten frames would lift the hand to 10.
    EXPECT_EQ(handHeight(arm), 4);

    arm->setSkipWhenParentHidden(true);
    engine.scene()->setVisible(false);
    engine.runFrames(2);
    // The height is taken after two hidden frames, so the player needn't stop in the very frame in
    // which the parent is hidden.
    const long stopped = handHeight(arm);
    engine.runFrames(10);
    EXPECT_EQ(handHeight(arm), stopped);
    engine.scene()->setVisible(true);
    arm->setPlayRate(2);
    engine.runFrames(5);
    // Five frames at double rate are worth 10; the tolerance leaves room for one step lost on
    // resuming.
    EXPECT_NEAR(handHeight(arm), stopped + 9, 1);
}

TEST_F(SkeletonPlayer, BoxesPolygonsFlipAndSkinComeFromItsFiles) {
    cc::SpineAniPlayer* arm = add(SWING);
    EXPECT_EQ(arm->getAttackBox(), Rect(1, 2, 10, 20));
    EXPECT_THAT(arm->getCollisionPolygons("hull"), ElementsAre(ElementsAre(Vec2(5, 0), Vec2(25, 0), Vec2(5, 10))));
    EXPECT_EQ(arm->getCollisionPolygons("").size(), 1u);
    EXPECT_TRUE(arm->getCollisionPolygons("block").empty());
    arm->setActionID(REST, false, 0);
    EXPECT_EQ(arm->getContentSize(), tessel::Size(8, 9));
    // Flipping twice in a row shows that the call sets a state and doesn't toggle it.
    for (bool flipped : {true, true, false}) {
        arm->setFlippedX(flipped);
        EXPECT_EQ(arm->getSkeletonAnimation()->getScaleY(), flipped ? -1 : 1);
    }
    arm->setI18nFunc(nullptr, "cn");
    const skeleton::Skeleton& body = arm->getSkeletonAnimation()->getSkeleton();
    // The language selects another skin, recognised by the size of the hand's attachment; the sign
    // of the vertex doesn't matter.
    EXPECT_EQ(std::abs(body.getAttachment(*body.findSlot("hand"))->vertices[0].x), 6);

    const cc::SpineAniPlayer* empty = add(NAMELESS);
    engine.runFrames();
    EXPECT_EQ(empty->getSkeletonAnimation(), nullptr);
    // The box comes from the editor's data, so it is there even without a skeleton.
    EXPECT_EQ(empty->getCollisionBox(), Rect(0, 0, 2, 2));
}

TEST_F(SkeletonPlayer, AResetToOtherDataReplacesTheSkeletonEvenIfThePlayerDiesFirst) {
    cc::SpineAniPlayer* arm = add(SWING);
    const tessel::Ref<tessel::Node> old = arm->getSkeletonAnimation();
    // A target without files is refused and the current action stays.
    arm->resetAnimation({WITHOUT_FILES, REST});
    EXPECT_EQ(arm->getActionID(), SWING);
    arm->resetAnimation({ARM_SKELETON, REST});
    // Within the same file only the action changes, so the skeleton node is kept.
    EXPECT_EQ(arm->getSkeletonAnimation(), old.get());
    arm->resetAnimation({LEG_SKELETON, SWING});
    // The old skeleton is hidden at once, before any frame has run, so that the two are never seen
    // together.
    EXPECT_FALSE(old->isVisible());
    engine.runFrames(5);
    EXPECT_EQ(std::pair(arm->getChildrenCount(), handHeight(arm)), std::pair(std::size_t{1}, 5L));

    arm->resetAnimation({ARM_SKELETON, SWING});
    // The player dies with a change of file still waiting, and the frame that follows must not
    // reach for it.
    arm->removeFromParent();
    tessel::drainAutoreleased();
    engine.runFrames();
}

using AnimationNode = SampleFilesTest;

TEST_F(AnimationNode, TheKindFollowsTheFilesAndAClipWins) {
    EXPECT_EQ(cc::AniPlayer::create(SHIP_CLIP, 0)->getPlayerType(), AniPlayerType::Clip);
    EXPECT_EQ(cc::AniPlayer::create("arm", 0)->getPlayerType(), AniPlayerType::Skeleton);
    // An animation without files and a default id give null, not an empty node.
    EXPECT_EQ(cc::AniPlayer::create(WITHOUT_FILES, 0), nullptr);
    EXPECT_EQ(cc::AniPlayer::create(cc::AnimationID{}), nullptr);
    EXPECT_THAT(tessel::missingNames(), testing::Contains("animation ghost"));
    EXPECT_THAT(tessel::missingNames(), testing::Each(testing::Not(testing::HasSubstr("cantFind"))));
}

TEST_F(AnimationNode, ItChangesKindFromInsideItsOwnCallback) {
    cc::AniPlayer* node = engine.add(cc::AniPlayer::create(SHIP_CLIP, STILL, 0, true, AniPlayState::Once));
    const tessel::Node* clip = node->getPlayer();
    node->resetAnimation({.fileID = DOT_CLIP, .actionID = 0, .playState = AniPlayState::Once});
    // A change from clip to clip keeps the inner player, which then changes its file by itself.
    EXPECT_EQ(node->getPlayer(), clip);
    // The clip is replaced while it is calling this function, so it may not be destroyed there. It
    // is only hidden, and leaves the node one frame later.
    node->setPlayOverFunction([node](void*) { node->resetAnimation({ARM_SKELETON, SWING}); });
    engine.runFrames(2);
    EXPECT_EQ(node->getCollisionBox(), Rect(-5, -6, 10, 12));
    EXPECT_FALSE(clip->isVisible());
    engine.runFrames();
    EXPECT_EQ(node->getChildrenCount(), 1u);

    node->setRotation(40);
    node->runAction(
        tessel::actions::sequence({tessel::actions::tintTo(0, 100, 100, 100), tessel::actions::tintBy(0, 5, 0, 0)}));
    engine.runFrames(2);
    // The tint is set to 100 and then raised by 5 in red; the node has to pass it down to the
    // parts of the skeleton.
    EXPECT_EQ(node->getPlayerChildrenVec().at(0)->getDisplayedColor(), tessel::Color3B(105, 100, 100));
    const cc::AniPlayer* copy = node->clone(false);
    EXPECT_EQ(std::pair(copy->getPlayerType(), copy->getRotation()), std::pair(AniPlayerType::Skeleton, 40.0f));
}

TEST_F(AnimationNode, AResetToNothingLeavesItEmptyUntilTheNext) {
    cc::AniPlayer* node = engine.add(cc::AniPlayer::create(SHIP_CLIP, WALK));
    // Unlike the players of a single kind, which ignore such a request, this node gives up its
    // player.
    node->resetAnimation({WITHOUT_FILES, 0});
    engine.runFrames();
    // An empty node has to survive its update and its getters, and it has nothing to clone.
    node->update(0);
    EXPECT_EQ(node->getPlayerType(), AniPlayerType::None);
    EXPECT_EQ(node->getCollisionBox(), Rect());
    EXPECT_EQ(node->clone(false), nullptr);
    node->resetAnimation({DOT_CLIP, 0});
    // There is no old player to wait for, so the new one is in place without a frame.
    EXPECT_EQ(node->getChildrenCount(), 1u);
}

} // namespace
