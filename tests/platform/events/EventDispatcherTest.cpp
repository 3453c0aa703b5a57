/*
 * Checks who hears an event and in which order, by letting listeners append to a shared trace and
 * comparing the whole string. The fixture's helpers make tracing listeners, hang them on nodes and
 * tap the screen; touches enter through the engine or straight through the view. Reading the trace
 * with traceAfter also empties it, so each expectation covers what happened since the last one.
 */
#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/scene/FadeTransition.h"
#include "tests/platform/Tracer.h"

namespace tessel {
namespace {

class Events : public TracingTest {
protected:
    /// Traces its name for a begin, followed by '~', '.' or '!' for a move, an end or a cancel.
    TouchListener* listener(const std::string& name, bool claims = true) {
        auto* made = TouchListener::create();
        // The lambdas copy name and claims, because they run long after this call has returned;
        // the trace is reached through this.
        made->onTouchBegan = [=, this](Touch*, Event*) {
            trace += name;
            return claims;
        };
        made->onTouchMoved = [=, this](Touch*, Event*) { trace += name + '~'; };
        made->onTouchEnded = [=, this](Touch*, Event*) { trace += name + '.'; };
        made->onTouchCancelled = [=, this](Touch*, Event*) { trace += name + '!'; };
        return made;
    }

    // The order of calls decides between nodes of equal zOrder: the one added later lies in front
    // and hears a touch first.
    Node* listening(Node* parent, int zOrder, EventListener* with) {
        Node* node = Node::create();
        dispatcher.addEventListenerWithSceneGraphPriority(with, node);
        parent->addChild(node, zOrder);
        return node;
    }

    // The node lies in front of the others at 1000, yet '*' is traced after the single-touch
    // listeners: the order on stage does not mix the two kinds.
    void listenToAllAtOnce() {
        auto* all = MultiTouchListener::create();
        all->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { trace += '*'; };
        listening(engine.scene(), 1000, all);
    }

    // Passing 0 runs no frame, so the trace holds only what the touch caused at once.
    std::string tap() {
        engine.tap({10, 10});
        return traceAfter(0);
    }

    EventDispatcher& dispatcher = *Director::instance().getEventDispatcher();
};

// Negative fixed priorities come before the scene graph and positive ones after it. Within the
// scene b leads with zOrder 5, then c as the later sibling of f. Among f and its children, d (9)
// and e (0) lie in front of their parent and g (-1) behind it. An invisible node still hears
// touches, as c shows; one outside the running scene does not.
TEST_F(Events, TouchesGoByFixedPriorityAndFromFrontToBack) {
    listenToAllAtOnce();
    dispatcher.addEventListenerWithFixedPriority(listener("h", false), 1);
    Node* back = listening(engine.scene(), 0, listener("f", false));
    listening(engine.scene(), 5, listener("b", false));
    listening(engine.scene(), 0, listener("c", false))->setVisible(false);
    listening(back, 9, listener("d", false));
    listening(back, -1, listener("g", false));
    listening(back, 0, listener("e", false));
    listening(Node::create(), 0, listener("off stage", false));
    dispatcher.addEventListenerWithFixedPriority(listener("a", false), -1);
    EXPECT_EQ(tap(), "abcdefgh*");
}

TEST_F(Events, OnlyClaimersGetLaterPhasesAndSwallowingIsReadAfterEachCallback) {
    listenToAllAtOnce();
    listening(engine.scene(), 0, listener("c"));
    TouchListener* middle = listener("b");
    listening(engine.scene(), 0, middle);
    TouchListener* front = listener("a", false);
    front->setSwallowTouches(true);
    listening(engine.scene(), 0, front);
    // The listener a is set to swallow but does not claim, so the touch goes on to b and c, and a
    // hears no move or end.
    engine.drag({0, 0}, {10, 10}, 1);
    EXPECT_EQ(traceAfter(0), "abc*b~c~b.c.");

    // In the first tap b starts to swallow during its end callback, so c already misses that end.
    // In the second b swallows the begin, and neither c nor '*' hears of it.
    middle->onTouchEnded = [middle](Touch*, Event*) { middle->setSwallowTouches(true); };
    EXPECT_EQ(tap(), "abc*");
    EXPECT_EQ(tap(), "ab");

    front->onTouchBegan = [](Touch*, Event* event) {
        event->stopPropagation();
        return false;
    };
    EXPECT_EQ(tap(), "");
}

TEST_F(Events, ACallbackMayRemoveNodesAndAddListeners) {
    Node* back = listening(engine.scene(), 0, listener("b"));
    auto* closing = TouchListener::create();
    listening(engine.scene(), 0, closing);
    // The begin is being dispatched while this changes the listeners: b is gone before its turn,
    // and n joins too late for this tap. The next tap traces "n" for the begin and "n." for the
    // end.
    closing->onTouchBegan = [&](Touch*, Event* event) {
        event->getCurrentTarget()->removeFromParent();
        back->removeFromParent();
        listening(engine.scene(), -1, listener("n"));
        return true;
    };
    EXPECT_EQ(tap(), "");
    EXPECT_EQ(tap(), "nn.");
}

TEST_F(Events, ATouchKnowsBothCoordinateSystemsAndItsFinger) {
    TouchListener* tracking = listener("t");
    Ref<Touch> moved;
    tracking->onTouchMoved = [&](Touch* touch, Event*) { moved = touch; };
    listening(engine.scene(), 0, tracking);
    View& view = *Director::instance().getView();
    // Finger 0 is not down yet, so this end is ignored and leaves no trace.
    view.handleTouchEnd(0, {1, 1});
    view.handleTouchBegin(0, {1, 1});
    view.handleTouchBegin(1, {10, 54});
    view.handleTouchMove(1, {20, 64});
    view.handleTouchMove(1, {25, 104});
    EXPECT_EQ(moved->getId(), 1);
    EXPECT_EQ(moved->getLocationInView(), Vec2(25, 104));
    // The view counts y from the top and the scene from the bottom, with a height of 854: 854 -
    // 104 = 750, 854 - 64 = 790 and 854 - 54 = 800.
    EXPECT_EQ(moved->getLocation(), Vec2(25, 750));
    EXPECT_EQ(moved->getPreviousLocation(), Vec2(20, 790));
    EXPECT_EQ(moved->getStartLocation(), Vec2(10, 800));

    // Finger 0 is still down, so its old touch is cancelled before the new one begins. That gives
    // "tt" for the first begins, "t!t" here and "t!t!" from cancelTouches.
    view.handleTouchBegin(0, {2, 2});
    view.cancelTouches();
    EXPECT_EQ(traceAfter(0), "ttt!tt!t!");
}

TEST_F(Events, CustomEventsRunAtOnceAndNest) {
    int payload = 7;
    // Captured by reference, since once gets its value only when this call returns. Removing
    // itself matters: the second "outer" carries no payload to read.
    CustomListener* once = dispatcher.addCustomEventListener("outer", [&](Event* event) {
        trace += std::to_string(*static_cast<int*>(event->getUserData()));
        dispatcher.removeEventListener(once);
        dispatcher.dispatchCustomEvent("inner");
    });
    dispatcher.addCustomEventListener("outer", [&](Event*) { trace += 'o'; });
    dispatcher.addCustomEventListener("inner", [&](Event*) { trace += 'i'; });
    dispatcher.dispatchCustomEvent("outer", &payload);
    dispatcher.dispatchCustomEvent("outer");
    dispatcher.removeCustomEventListeners("outer");
    for (const char* name : {"outer", "inner"})
        dispatcher.dispatchCustomEvent(name);
    // The first "outer" gives 7, the nested i and then o; the second gives o. After the removal
    // only "inner" is heard, as the last i.
    EXPECT_EQ(trace, "7iooi");
}

TEST_F(Events, AFadeHoldsBackInputButNotCustomEvents) {
    Scene* next = Scene::create();
    auto* keys = KeyListener::create();
    keys->onKeyReleased = [&](KeyCode key, Event*) { trace += std::to_string(static_cast<int>(key)); };
    listening(next, 0, keys);
    listening(next, 0, listener("t"));
    listening(next, 0, CustomListener::create("news", [&](Event*) { trace += 'n'; }));
    Director::instance().replaceScene(FadeTransition::create(1, next));
    // The fade lasts 60 frames. After 40 only the custom event gets through; after 80 the key,
    // whose code is 6, and the tap do too.
    for (const char* heard : {"n", "n6tt."}) {
        engine.runFrames(40);
        dispatcher.dispatchCustomEvent("news");
        engine.pressKey(KeyCode::Back);
        EXPECT_EQ(tap(), heard);
    }
}

} // namespace
} // namespace tessel
