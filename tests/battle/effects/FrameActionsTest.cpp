/*
 * Runs the frame-based and timed actions on bare nodes and compares positions tick by tick. Most
 * tests go through trace(), which plays one action on a new node and returns the rounded x after
 * each tick, so the length of the list also tells how many ticks the action took. Actions that
 * involve a second node are stepped by hand.
 */
#include "battle/effects/CircleBy.h"
#include "battle/effects/DynamicMoveBy.h"
#include "battle/effects/DynamicMoveTo.h"
#include "battle/effects/FBMoveBy.h"
#include "battle/effects/FBProgressFromTo.h"
#include "battle/effects/FollowThis.h"
#include "battle/effects/FrameDelay.h"
#include "battle/effects/MoveInRectAction.h"
#include "battle/effects/MoveToTarget.h"
#include "battle/effects/RollAction.h"
#include "battle/effects/ShakeScreen.h"
#include "tessel/actions/Actions.h"
#include "tessel/loop/Director.h"
#include "tessel/widgets/ProgressTimer.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using support::IsAt;
using testing::ElementsAre;

class FrameActions : public testing::Test, public support::TestEngine {
protected:
    tessel::Node* nodeAt(float x, float y) {
        tessel::Node* node = add(tessel::Node::create());
        node->setPosition(x, y);
        return node;
    }

    /// The node's x after each tick of the action, for at most eight ticks.
    std::vector<int> trace(tessel::Action* action, float startX = 0) {
        tessel::Node* node = nodeAt(startX, 50);
        node->runAction(action);
        std::vector<int> xs;
        // Stops when the action has finished, or after eight ticks for those that go on forever.
        while (node->getNumberOfRunningActions() > 0 && xs.size() < 8) {
            runFrames();
            xs.push_back(static_cast<int>(std::lround(node->getPositionX())));
        }
        return xs;
    }
};

// At 20 frames a second the counts stay the same, so these actions go by ticks and not by time.
// FBMoveTo spends its first tick at the start and arrives on the fifth. The Dynamic ones step on
// the first tick as well, so a 4-frame move to 100 ends at 125. ShakeScreen's second number is how
// many ticks each offset is held.
TEST_F(FrameActions, NFramesAreNPlusOneUpdatesAtAnyFrameRate) {
    tessel::Director::instance().setAnimationInterval(0.05f);
    EXPECT_THAT(trace(FrameDelay::create(1)), ElementsAre(0, 0));
    EXPECT_THAT(trace(FBMoveTo::create(4, {100, 0})), ElementsAre(0, 25, 50, 75, 100));
    EXPECT_THAT(trace(FBMoveBy::create(2, {10, 0}), 5), ElementsAre(5, 10, 15));
    EXPECT_THAT(trace(DynamicMoveBy::create(2, {2, 0})), ElementsAre(2, 4, 6));
    EXPECT_THAT(trace(DynamicMoveBy::create(DynamicMoveBy::FOREVER, {1, 0})), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(trace(DynamicMoveTo::create(4, {100, 0})), ElementsAre(25, 50, 75, 100, 125));
    EXPECT_THAT(trace(ShakeScreen::create(5, 1, 6)), ElementsAre(0, 6, 0, -6, 0, 0));
    EXPECT_THAT(trace(ShakeScreen::create(6, 2, 6)), ElementsAre(0, 0, 6, 6, 0, 0, 0));
}

// With no frames to share the way among, each move ends after a single tick: FBMoveTo where it
// started, DynamicMoveTo at its target. A hold of 0 shakes like a hold of 1.
TEST_F(FrameActions, CountsBelowOneDivideNothingByZero) {
    EXPECT_THAT(trace(FBMoveTo::create(0, {100, 0})), ElementsAre(0));
    EXPECT_THAT(trace(DynamicMoveTo::create(0, {100, 0})), ElementsAre(100));
    EXPECT_THAT(trace(ShakeScreen::create(2, 0, 6)), ElementsAre(0, 6, 0));
}

TEST_F(FrameActions, AProgressCallsBackOnceOnItsLastTick) {
    auto* timer = add(tessel::ProgressTimer::create(tessel::Sprite::create()));
    std::vector<float> calledAt;
    // The value is set before the callback runs, which is why the callback reads 0. The one entry
    // after twelve frames shows that it isn't called again.
    timer->runAction(FBProgressFromTo::create(
        4, 100, 0, tessel::actions::call([&] { calledAt.push_back(timer->getPercentage()); })));
    runFrames(2);
    EXPECT_EQ(timer->getPercentage(), 75);
    runFrames(10);
    EXPECT_THAT(calledAt, ElementsAre(0));
}

TEST_F(FrameActions, CirclesChasesAndBounces) {
    // The circle's centre and radius decide the place, and the start at 99 is ignored.
    EXPECT_THAT(trace(CircleBy::create(4 / 60.0f, {0, 50}, 10, -360), 99), ElementsAre(0, -10, 0, 10));
    // At a wall the node stops for that tick and the rest of the step is dropped: 9 + 4 gives 10,
    // and the next tick 6.
    EXPECT_THAT(trace(MoveInRectAction::create(0, 4, {0, 0, 10, 100}), 1), ElementsAre(5, 9, 10, 6, 2, 0, 4, 8));

    tessel::Node* ball = nodeAt(5, 6);
    // An angle of 90 points down: the height goes 6, 2, 0, 4, 8 in the four frames below.
    ball->runAction(MoveInRectAction::create(90, 4, {0, 0, 10, 100}));
    tessel::Node* prey = nodeAt(100, 0);
    tessel::Node* hunter = nodeAt(0, 0);
    hunter->runAction(MoveToTarget::create(4 / 60.0f, prey));
    runFrames(2);
    // After two of four frames the hunter is halfway, at (50, 0). It aims anew in each frame, so
    // the third takes it half of what is left to the new place, to (50, 40), and the fourth all
    // the way.
    prey->setPosition(50, 80);
    runFrames();
    EXPECT_THAT(hunter->getPosition(), IsAt(50, 40));
    runFrames();
    EXPECT_THAT(hunter->getPosition(), IsAt(50, 80));
    EXPECT_THAT(ball->getPosition(), IsAt(5, 8));
}

// The place followed is that on the stage, not the one within the parent: 10 + 1 + 100 = 111. Once
// the followed node leaves its parent, the follower is removed too, and the reference keeps it
// alive for the last check.
TEST_F(FrameActions, AFollowerGoesWithWhatItFollows) {
    tessel::Node* followed = tessel::Node::create();
    followed->setPosition(1, 2);
    nodeAt(10, 20)->addChild(followed);
    const tessel::Ref<tessel::Node> follower = nodeAt(0, 0);
    follower->runAction(FollowThis::create(followed, {100, 0}));
    runFrames();
    EXPECT_THAT(follower->getPosition(), IsAt(111, 22));
    followed->removeFromParent();
    runFrames();
    EXPECT_EQ(follower->getParent(), nullptr);
}

TEST_F(FrameActions, ARollingSpriteAndItsCopyTakeTurns) {
    for (const auto& [speed, x, copyX] : {std::tuple{30.0f, 130.0f, 30.0f}, {-30.0f, -30.0f, 70.0f}}) {
        tessel::Node* stage = nodeAt(0, 0);
        auto* sprite = tessel::Sprite::createWithTexture(tessel::Texture::createBlank(100, 10));
        sprite->setPosition(50, 0);
        stage->addChild(sprite);
        // The action puts the copy under the sprite's parent, as its second child, so the sprite
        // needs a parent by now. The two stay one width of 100 apart, with the copy behind in the
        // direction of travel: 130 and 30 going right, -30 and 70 going left.
        sprite->runAction(RollAction::create(speed));
        runFrames(4);
        EXPECT_EQ(sprite->getPositionX(), x);
        EXPECT_EQ(stage->getChildren().at(1)->getPositionX(), copyX);
    }
}

} // namespace
} // namespace qor
