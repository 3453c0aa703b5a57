/*
 * Runs actions on nodes of a test engine and checks what they did after an exact number of frames.
 * A frame is a tick of 1/60 second, so 30 frames are the middle of an action of one second.
 * Motions are judged by the node's properties, calls by the letters they leave in `trace`, whose
 * order and number show when and how often each ran. The expected values therefore depend on the
 * frame counts, and changing one means working out the other again.
 */
#include "tessel/actions/Actions.h"

#include "tessel/actions/ActionManager.h"
#include "tessel/actions/Animation.h"
#include "tessel/actions/SpeedAction.h"
#include "tessel/render/SpriteFrame.h"
#include "tessel/scene/Sprite.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace tessel;
using namespace tessel::actions;

// The engine is declared before the node, whose initializer adds it to the engine's scene.
class Actions : public testing::Test {
protected:
    /// Writes a letter into `trace`.
    InstantAction* mark(char letter) {
        return call([this, letter] { trace += letter; });
    }

    void runTagged(Action* action, int tag) {
        action->setTag(tag);
        node->runAction(action);
    }

    support::TestEngine engine;
    Ref<Node> node = engine.add(Node::create());
    std::string trace;
};

using Reading = Vec3 (*)(const Node&);
// Each reading gives a Vec3, with zeros for unused parts, so that one distance check serves all
// properties.
const Reading POSITION = [](const Node& n) { return n.getPosition3D(); };
const Reading SCALE = [](const Node& n) { return Vec3(n.getScaleX(), n.getScaleY(), n.getScaleZ()); };
const Reading ROTATION = [](const Node& n) { return n.getRotation3D(); };
const Reading SKEW = [](const Node& n) { return Vec3(n.getSkewX(), n.getSkewY(), 0); };
const Reading COLOR = [](const Node& n) { return Vec3(n.getColor().r, n.getColor().g, n.getColor().b); };
const Reading OPACITY = [](const Node& n) { return Vec3(n.getOpacity(), 0, 0); };

TEST_F(Actions, ClonesOfEveryKindPassTheirMiddleAndReachTheirEnd) {
    struct Case {
        Ref<FiniteTimeAction> action;
        Reading read;
        Vec3 middle, end;
    };
    const std::vector<Vec2> points{{0, 0}, {30, 60}, {100, 0}};
    // The values follow from the start set in the loop below: position (10, 20), scale 2, rotation
    // 30, opacity and colours 100. The first move is halfway at ((10 + 110) / 2, (20 + 0) / 2) =
    // (60, 10). Turning to 350 takes the short way, 40 degrees back from 390, so its middle is
    // 370. The tint by 300 would reach 400 and stops at 255. The sequence has done its first move
    // by 0.5 s and a third of the second, 10 of 30, which gives (20, 30).
    const std::vector<Case> cases{
        {moveTo(1, {110, 0}), POSITION, {60, 10, 0}, {110, 0, 0}},
        {moveBy3D(1, {100, 0, 8}), POSITION, {60, 20, 4}, {110, 20, 8}},
        {jumpTo(1, {110, 20}, 50, 1), POSITION, {60, 70, 0}, {110, 20, 0}},
        {jumpBy(1, {100, 0}, 50, 2), POSITION, {60, 20, 0}, {110, 20, 0}},
        {jumpBy(1, {100, 0}, 50, 0), POSITION, {60, 20, 0}, {110, 20, 0}},
        {bezierTo(1, {{10, 100}, {90, 100}, {90, 20}}), POSITION, {50, 80, 0}, {90, 20, 0}},
        {bezierBy(1, {{0, 80}, {80, 80}, {80, 0}}), POSITION, {50, 80, 0}, {90, 20, 0}},
        {splineTo(1, points), POSITION, {30, 60, 0}, {100, 0, 0}},
        {splineBy(1, points, 0.5f), POSITION, {40, 80, 0}, {110, 20, 0}},
        {splineTo(1, {{0, 0}, {0, 16}, {16, 16}, {16, 0}}), POSITION, {8, 18, 0}, {16, 0, 0}},
        {splineTo(1, {{5, 5}}), POSITION, {5, 5, 0}, {5, 5, 0}},
        {scaleTo(1, 4, 1), SCALE, {3, 1.5, 1}, {4, 1, 1}},
        {scaleBy3D(1, {2, 3, 5}), SCALE, {3, 4, 3}, {4, 6, 5}},
        {rotateTo(1, 350), ROTATION, {0, 0, 370}, {0, 0, 350}},
        {rotateBy(1, 350), ROTATION, {0, 0, 205}, {0, 0, 380}},
        {rotateTo3D(1, {90, 0, 10}), ROTATION, {45, 0, 20}, {90, 0, 10}},
        {rotateBy3D(1, {360, 0, 0}), ROTATION, {180, 0, 30}, {360, 0, 30}},
        {orbitCamera(1, {.angleZDelta = 180}), ROTATION, {0, -90, 30}, {0, -180, 30}},
        {skewTo(1, 20, 10), SKEW, {15, 5, 0}, {20, 10, 0}},
        {skewBy(1, 20, 10), SKEW, {20, 5, 0}, {30, 10, 0}},
        {fadeIn(1), OPACITY, {178, 0, 0}, {255, 0, 0}},
        {fadeOut(1), OPACITY, {50, 0, 0}, {0, 0, 0}},
        {tintTo(1, 0, 200, 100), COLOR, {50, 150, 100}, {0, 200, 100}},
        {tintBy(1, -200, 20, 300), COLOR, {0, 110, 250}, {0, 120, 255}},
        {ease(moveBy(1, {80, 0}), Easing::PowerIn, 3), POSITION, {20, 20, 0}, {90, 20, 0}},
        {repeat(moveBy(0.25f, {10, 0}), 4), POSITION, {30, 20, 0}, {50, 20, 0}},
        {sequence({moveBy(0.25f, {10, 0}), nullptr, moveBy(0.75f, {0, 30})}), POSITION, {20, 30, 0}, {20, 50, 0}},
        {spawn({moveBy(1, {0, 30}), moveBy(0.25f, {10, 0})}), POSITION, {20, 35, 0}, {20, 50, 0}},
    };
    for (const Case& each : cases) {
        // Names the index of the case in a failure, since all cases share the same checks.
        SCOPED_TRACE(&each - cases.data());
        Node* subject = engine.add(Node::create());
        subject->setPosition(10, 20);
        subject->setScale(2, 2);
        subject->setRotation(30);
        subject->setSkewX(10);
        subject->setOpacity(100);
        subject->setColor({100, 100, 100});
        // Only the clone runs, so a parameter that cloning lost would show in the values read.
        subject->runAction(each.action->clone());
        engine.runFrames(30);
        EXPECT_LT(glm::distance(each.read(*subject), each.middle), 0.01f);
        engine.runFrames(30);
        EXPECT_LT(glm::distance(each.read(*subject), each.end), 0.01f);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
    }
}

// Relies on the enum listing each curve as In, Out, InOut in a row. Out mirrors In, and InOut at
// 0.75 is the second half's middle: CubicIn gives 0.125, so Out gives 0.875 and InOut 1 - 0.125 /
// 2 = 0.9375. BackInOut does not follow from BackIn this way and has its own value.
TEST(Easing, CurvesHaveTheirKnownValuesAndMirrorEachOther) {
    using enum Easing;
    const std::pair<Easing, float> atHalf[]{{BackIn, -0.0877f},   {BounceIn, 0.2344f},   {CircleIn, 0.1340f},
                                            {CubicIn, 0.125f},    {ElasticIn, -0.0156f}, {ExponentialIn, 0.03125f},
                                            {QuadraticIn, 0.25f}, {QuarticIn, 0.0625f},  {QuinticIn, 0.03125f},
                                            {SineIn, 0.2929f},    {PowerIn, 0.25f}};
    for (const auto& [in, value] : atHalf) {
        const auto form = [in = in](int offset) { return static_cast<Easing>(static_cast<int>(in) + offset); };
        EXPECT_NEAR(applyEasing(in, 0.5f), value, 1e-3) << static_cast<int>(in);
        EXPECT_NEAR(applyEasing(form(1), 0.5f), 1 - value, 1e-3);
        EXPECT_NEAR(applyEasing(form(2), 0.75f), in == BackIn ? 1.0997f : 1 - value / 2, 1e-3);
    }
}

// Frames divided by 60 is seldom exact as a float, yet a delay must end neither a tick early nor
// late. With 7 frames, nothing is called by tick 6, `a` has run by tick 13 and `b` runs on tick
// 14.
TEST_F(Actions, WholeFramesEndOnTheirTickDespiteRounding) {
    for (const int frames : {1, 2, 3, 7, 10, 33, 59, 420, 3600}) {
        trace.clear();
        const float seconds = static_cast<float>(frames) / 60;
        node->runAction(sequence({delay(seconds), mark('a'), delay(seconds), mark('b')}));
        engine.runFrames(frames - 1);
        EXPECT_EQ(trace, "") << frames;
        engine.runFrames(frames);
        EXPECT_EQ(trace, "a") << frames;
        engine.runFrames(1);
        EXPECT_EQ(trace, "ab") << frames;
    }
}

// A pass of 0.025 s lasts one and a half ticks. In 300 ticks, 5 seconds, 200 passes fit only if
// the time left over goes into the next pass; starting each on a whole tick would give 150. The
// 0.004 s passes are shorter than a tick, so several fall into one and each must still call.
TEST_F(Actions, LoopsKeepTheirPaceAndCallOncePerPass) {
    node->runAction(repeatForever(sequence({delay(0.025f), mark('f')})));
    node->runAction(repeat(sequence({mark('r'), delay(0.004f)}), 7));
    engine.runFrames(300);
    EXPECT_EQ(std::ranges::count(trace, 'f'), 200);
    EXPECT_EQ(std::ranges::count(trace, 'r'), 7);
}

TEST_F(Actions, ZeroDurationsAndCountsEndAtOnce) {
    // One tick must get through all of these: zero repeats call nothing, three call three times,
    // and a negative duration counts as over.
    node->runAction(sequence({moveTo(0, {5, 6}), blink(0, 0), repeat(mark('x'), 0), repeat(mark('r'), 3), sequence({}),
                              ease(mark('e'), Easing::BackOut), spawn({mark('s'), fadeOut(-1)})}));
    engine.runFrames(1);
    EXPECT_EQ(trace, "rrres");
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A loop whose pass takes no time runs once per tick, so it cannot hold up the frame.
    node->runAction(repeatForever(mark('f')));
    engine.runFrames(2);
    EXPECT_EQ(trace, "rrresff");
}

// The call lies at 0.4 / 0.5 = 0.8 of the sequence. These curves overshoot or fall back, so
// progress can pass such a point more than once, and the node must still end at the exact sum of
// both moves.
TEST_F(Actions, AnEaseThatSwingsOverASequenceCallsOnceAndLandsExactly) {
    for (const Easing easing : {Easing::BackInOut, Easing::ElasticOut, Easing::BounceOut}) {
        trace.clear();
        node->setPosition(0, 0);
        node->runAction(ease(sequence({moveBy(0.4f, {40, 0}), mark('a'), moveBy(0.1f, {0, 10})}), easing));
        engine.runFrames(30);
        EXPECT_EQ(trace, "a");
        EXPECT_LT(glm::distance(node->getPosition(), Vec2(40, 10)), 1e-3f);
    }
}

// Holds only if each action adds its change since the last tick instead of writing an absolute
// position: 100 + 7 across and 50 + 7 up.
TEST_F(Actions, MotionsAddToEachOtherAndToDirectChanges) {
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(bezierBy(1, {{0, 10}, {0, 90}, {0, 50}}));
    engine.runFrames(20);
    node->setPosition(node->getPosition() + Vec2(7, 7));
    engine.runFrames(40);
    EXPECT_LT(glm::distance(node->getPosition(), Vec2(107, 57)), 1e-2f);
}

TEST_F(Actions, CompositesDriveTheirPartsByProgressAndCannotCloneWhatIsNotClonable) {
    // Fails if a composite steps it, and is never done, so the sequence has to move on by the
    // duration of 0.1 s, 6 ticks.
    struct Probe : FiniteTimeAction {
        Probe() : FiniteTimeAction(0.1f) {}
        void step(float) override { ADD_FAILURE() << "stepped"; }
        void update(float progress) override { last = progress; }
        bool isDone() const override { return false; }
        float last = -1;
    };
    const auto probe = makeRef<Probe>();
    // The probe defines no clone of its own, so the sequence around it gives null rather than a
    // copy that lacks a part.
    EXPECT_EQ(node->runAction(sequence({probe, mark('a')}))->clone(), nullptr);
    engine.runFrames(3);
    EXPECT_NEAR(probe->last, 0.5f, 1e-4);
    engine.runFrames(3);
    EXPECT_EQ(probe->last, 1);
    EXPECT_EQ(trace, "a");
}

// The delay of 0.1 s is 6 ticks, so `b` comes on ticks 6, 12 and 18 of the 19.
TEST_F(Actions, ALoopInsideASequenceGoesOnByItself) {
    node->runAction(sequence({mark('a'), repeatForever(sequence({delay(0.1f), mark('b')}))}));
    engine.runFrames(19);
    EXPECT_EQ(trace, "abbb");
}

TEST_F(Actions, SpeedChangesWhileItRuns) {
    SpeedAction* speed = SpeedAction::create(repeatForever(moveBy(1, {60, 0})), 1);
    node->runAction(speed);
    engine.runFrames(30);
    speed->setSpeed(1.6f);
    engine.runFrames(100);
    // 30 ticks at speed 1 move 30, and 100 ticks at 1.6 move 160. The new speed leaves the way
    // already gone as it is.
    EXPECT_NEAR(node->getPositionX(), 190, 0.01f);
}

// Two blinks in a second take 30 ticks each and hide the node for the first 15. It is hidden at
// tick 10, shown at 20 and hidden again at 35, where stopping has to show it.
TEST_F(Actions, BlinkLeavesTheNodeAsItWasEvenWhenStopped) {
    node->runAction(blink(1, 2));
    engine.runFrames(10);
    EXPECT_FALSE(node->isVisible());
    engine.runFrames(10);
    EXPECT_TRUE(node->isVisible());
    engine.runFrames(15);
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AnimateShowsEachFrameForItsTime) {
    Texture* strip = Texture::createBlank(3, 1);
    std::vector<SpriteFrame*> frames;
    for (const float x : {0, 1, 2})
        frames.push_back(SpriteFrame::createWithTexture(strip, {x, 0, 1, 1}));
    Sprite* sprite = engine.add(Sprite::create());
    sprite->runAction(animate(Animation::create(frames, 2.f / 60))->clone());
    // Each picture lasts two ticks, but the first tick already ends 1/60 s in, so picture 0 is
    // seen once and picture 1 from tick 2. The last picture stays after the end.
    for (const float x : {0, 1, 1, 2, 2, 2, 2}) {
        engine.runFrames(1);
        EXPECT_EQ(sprite->getTextureRect().origin.x, x);
    }
}

TEST_F(Actions, ZeroAndNegativeNumbersAreTags) {
    node->runAction(sequence({delay(0.1f), mark('u')}));
    // The letter is the tag's digit without its sign. Stopping -1 must spare the untagged `u`, and
    // stopping -2 ends just one of the two that share it, which leaves `u02`.
    for (const int tag : {0, -1, -2, -2})
        runTagged(sequence({delay(0.1f), mark(static_cast<char>('0' - tag))}), tag);
    node->stopActionByTag(-1);
    node->stopActionByTag(-2);
    EXPECT_EQ(node->getActionByTag(-1), nullptr);
    engine.runFrames(6);
    EXPECT_EQ(trace, "u02");
}

// An action added after the pause runs, while the one before it waits for `resume`. The action of
// the node off stage waits until its node is added.
TEST_F(Actions, PausingHoldsOnlyTheActionsThatExistAndOffStageActionsWait) {
    node->runAction(mark('a'));
    node->pause();
    node->runAction(mark('b'));
    const Ref<Node> offStage = Node::create();
    offStage->runAction(mark('c'));
    engine.runFrames(2);
    EXPECT_EQ(trace, "b");
    node->resume();
    engine.add(offStage.get());
    engine.runFrames(1);
    EXPECT_EQ(trace, "bac");
}

// The removal and the call after it fall in the same tick, so the call finds no parent. Nothing
// later runs: not `x`, nor `y` of the other action, which was due in that very tick.
TEST_F(Actions, ACallMayRemoveItsNodeAndTheRestOfThatTickStillRuns) {
    Node* doomed = engine.add(Node::create());
    doomed->runAction(sequence({delay(0.1f), removeSelf(), callWithNode([this](Node* self) {
                                                               trace += self->getParent() ? "parent" : "alone";
                                                           })->clone(),
                                delay(0.1f), mark('x')}));
    doomed->runAction(sequence({delay(0.1f), mark('y')}));
    engine.runFrames(20);
    EXPECT_EQ(trace, "alone");
}

TEST_F(Actions, AChainThatRestartsItselfKeepsItsPeriod) {
    for (const auto& [frames, calls] : {std::pair{5, 12}, {0, 60}}) {
        trace.clear();
        // The chain stops its own action from inside its last call and starts anew. A period of 5
        // ticks gives 60 / 5 = 12 calls; a period of 0 gives one per tick, not an endless run
        // within one.
        const std::function<void()> start = [&, frames = frames] {
            node->stopActionByTag(-1);
            runTagged(sequence({delay(static_cast<float>(frames) / 60), mark('x'), call(start)}), -1);
        };
        start();
        engine.runFrames(60);
        EXPECT_EQ(std::ssize(trace), calls);
        // The pending call refers to `start`, so it must be stopped before `start` goes out of
        // scope.
        node->stopAllActions();
    }
}

// The callback holds a second reference to the token. A count of 1 shows that the node, its action
// and the callback are all gone.
TEST_F(Actions, ANodeThatNeverCameOnStageIsNotKeptByItsActions) {
    const auto token = std::make_shared<int>();
    Node::create()->runAction(call([token] {}));
    engine.runFrames(3);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Actions, ASecondManagerRunsByItselfAndASteadyTickAllocatesNothing) {
    const Ref<ActionManager> manager = ActionManager::create();
    manager->addAction(repeatForever(sequence({ease(moveBy(0.1f, {6, 0}), Easing::SineOut), fadeOut(0.1f)})), node,
                       false);
    // The engine's frames do not drive this manager, so the node stays until `update` is called on
    // it directly.
    engine.runFrames(5);
    EXPECT_EQ(node->getPositionX(), 0);
    // Counting starts after the setup, so that only the ticks are measured. They last 2 s, ten
    // passes of 0.2 s that move 6 each, so restarting the loop must not allocate either.
    const support::AllocationCounter allocations;
    for (int tick = 0; tick < 120; ++tick)
        manager->update(1.f / 60);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_NEAR(node->getPositionX(), 60, 0.01f);
}

} // namespace
