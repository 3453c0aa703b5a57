/*
 * Tests how nodes convert points, pass on colour, keep their children and share in the stage's
 * time. Most tests use Tracer nodes that write to one string: + for entering the stage, - for
 * leaving it, u for an update, v for a visit and ~ for destruction, each with the node's name.
 * traceAfter runs that many frames and returns what was written since the last call, so the
 * expected strings depend on the order of the calls.
 */
#include "tessel/actions/ActionManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/scene/ClippingNode.h"
#include "tessel/scene/Component.h"
#include "tests/platform/Tracer.h"

namespace tessel {
namespace {

class Nodes : public TracingTest {
protected:
    Tracer<Node>* node(const std::string& name) { return Tracer<Node>::create(trace, name); }
};

TEST_F(Nodes, SpacesConvertBothWaysOffStage) {
    struct Case {
        const char* name;
        std::function<void(Node&)> change;
        /// Of the point (10, 0) of a 20 x 40 node at (100, 200).
        Vec2 world;
    };
    // The parent's (60, 100) and the child's (40, 100) add up to (100, 200). Turned clockwise,
    // (10, 0) becomes (0, -10); tilted by 60 degrees, x is halved to 5; the additional matrix
    // gives 3 * 10 + 1 and 0 + 2.
    const Case cases[]{
        {"plain", [](Node&) {}, {110, 200}},
        {"anchor",
         [](Node& n) {
             n.setAnchorPoint({0.5f, 0.5f});
         },
         {100, 180}},
        {"clockwise", [](Node& n) { n.setRotation(90); }, {100, 190}},
        {"scale", [](Node& n) { n.setScale(-2, 3); }, {80, 200}},
        {"skew", [](Node& n) { n.setSkewY(45); }, {110, 210}},
        {"tilt",
         [](Node& n) {
             n.setRotation3D({0, 60, 0});
         },
         {105, 200}},
        {"flat", [](Node& n) { n.setScaleZ(0); }, {110, 200}},
        {"additional",
         [](Node& n) {
             n.setAdditionalTransform({{3, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 0, 1}});
         },
         {131, 202}},
        {"ignored anchor",
         [](Node& n) {
             // The node is placed by its corner but still scaled about its anchor, (20, 40): 20 +
             // 2 * (10 - 20) = 0 and 40 + 2 * (0 - 40) = -40.
             n.setAnchorPoint({1, 1});
             n.setIgnoreAnchorPointForPosition(true);
             n.setScale(2);
         },
         {100, 160}},
    };
    for (const Case& each : cases) {
        Node* parent = Node::create();
        Node* child = Node::create();
        parent->addChild(child);
        parent->setPosition(60, 100);
        child->setContentSize({20, 40});
        each.change(*child);
        // Asks for the box before the move, so that a transform kept for too long would show.
        child->getBoundingBox();
        child->setPosition(40, 100);
        EXPECT_LT(glm::distance(child->convertToWorldSpace({10, 0}), each.world), 1e-3f) << each.name;
        EXPECT_LT(glm::distance(child->convertToNodeSpace(each.world), Vec2(10, 0)), 1e-3f) << each.name;
    }
}

TEST_F(Nodes, ColourAndOpacityCascadeOnlyThroughNodesThatAskForIt) {
    Node* top = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->setCascadeOpacityEnabled(true);
    top->setOpacity(102);
    top->setColor({255, 51, 0});
    middle->addChild(leaf);
    leaf->setOpacity(100);
    top->addChild(middle);
    EXPECT_EQ(middle->getDisplayedOpacity(), 102);
    EXPECT_EQ(middle->getDisplayedColor(), Color3B::WHITE);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);

    middle->setCascadeOpacityEnabled(true);
    middle->setCascadeColorEnabled(true);
    top->setCascadeColorEnabled(true);
    // 102 * 100 / 255 = 40. The switches are set after the tree is built, so the change has to
    // travel down two levels.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 40);
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B(255, 51, 0));
    middle->removeFromParent();
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
}

TEST_F(Nodes, WorkWaitsForTheStageAndRemovalDropsItUnlessAskedNotTo) {
    const Ref<Node> pooled = node("n");
    pooled->scheduleUpdate();
    pooled->runAction(actions::moveBy(1, Vec2(60, 0)));
    pooled->setVisible(false);
    EXPECT_EQ(traceAfter(5), "");
    engine.add(pooled.get());
    EXPECT_EQ(traceAfter(1), "+n un");

    pooled->removeFromParentAndCleanup(false);
    EXPECT_EQ(traceAfter(5), "-n");
    engine.add(pooled.get());
    EXPECT_EQ(traceAfter(1), "+n un");

    pooled->removeFromParent();
    engine.add(pooled.get());
    EXPECT_EQ(traceAfter(5), "-n +n");
    // 60 points a second is one a frame, and the move ran for one frame in each of the first two
    // stays. The time off stage adds nothing, and removeFromParent dropped the rest.
    EXPECT_NEAR(pooled->getPositionX(), 2, 1e-3);
}

TEST_F(Nodes, ANodeOutlivesItsOwnRemovalAndTakesItsTimersAlongWhenItDies) {
    auto* parent = engine.add(node("p"));
    auto* child = node("c");
    const Ref<Node> kept = Node::create();
    parent->addChild(child);
    parent->addChild(kept);
    child->scheduleUpdate();
    child->schedule([&](float) { trace += " timer"; }, "timer");
    child->onUpdate = [&] {
        // Removes the node whose callback is running. Both names have to be readable afterwards,
        // so ~p and ~c may come only after pc, and the timer may not fire any more.
        parent->removeFromParentAndCleanup(false);
        trace += " " + parent->getName() + child->getName();
    };
    EXPECT_EQ(traceAfter(2), "+p +c uc -p -c pc ~p ~c");
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(Nodes, ExitIsOnlyForNodesOnStageAndBadChildrenAreRefused) {
    Node* parent = Node::create();
    Node* child = node("c");
    parent->addChild(child);
    // These four calls have to change nothing: the child already has a parent, is not the scene's
    // to remove, may not take its own parent as a child, and null is no node.
    engine.scene()->addChild(child);
    engine.scene()->removeChild(child);
    child->addChild(parent);
    parent->addChild(nullptr);
    EXPECT_EQ(parent->getChildren(), std::vector{child});
    EXPECT_EQ(parent->getParent(), nullptr);
    parent->removeAllChildren();
    EXPECT_EQ(traceAfter(1), "~c");
}

TEST_F(Nodes, EveryChildOfAVisibleNodeIsVisitedOnceEvenWhileSiblingsComeAndGo) {
    std::vector<Tracer<Node>*> row;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        row.push_back(engine.add(node(name)));
        row.back()->tracesVisits = true;
    }
    auto* unseen = node("x");
    unseen->tracesVisits = true;
    row[4]->addChild(unseen);
    row[4]->setVisible(false);
    row[1]->onVisit = [&] {
        // Takes away a sibling already visited, the node itself and one still to come. So d is not
        // visited, while c and e are, once each. Since e is hidden, its child x is not.
        for (const int gone : {0, 1, 3})
            row[gone]->removeFromParent();
        EXPECT_EQ(engine.scene()->getChildren().size(), 2u);
    };
    trace.clear();
    // Compares up to the first ~ only, which leaves the order of destruction open.
    EXPECT_TRUE(traceAfter(1).starts_with("va vb -a -b -d vc ve ~"));
    row[2]->setLocalZOrder(1);
    EXPECT_EQ(traceAfter(1), "ve vc");
}

TEST_F(Nodes, AnOwnSchedulerAndActionManagerAreNotInherited) {
    Node* parent = node("p");
    parent->setScheduler(Scheduler::create());
    parent->setActionManager(ActionManager::create());
    Node* child = node("c");
    parent->addChild(child);
    engine.add(parent);
    for (Node* each : {parent, child}) {
        each->scheduleUpdate();
        // A move of length 0 is over after one step, so a position of 1 tells whose manager was
        // stepped. The parent's own manager and scheduler wait until somebody updates them.
        each->runAction(actions::moveBy(0, Vec2(1, 0)));
    }
    EXPECT_EQ(traceAfter(1), "+p +c uc");
    EXPECT_EQ(parent->getPositionX(), 0);
    EXPECT_EQ(child->getPositionX(), 1);
    parent->getScheduler()->update(1);
    EXPECT_EQ(traceAfter(0), "up");
}

TEST_F(Nodes, AStencilAndComponentsShareTheirOwnersTimeOnStage) {
    struct Badge : Component {
        void onEnter() override { life += '+'; }
        void onExit() override { life += '-'; }
        void onRemove() override { life += 'x'; }
        std::string life;
    };
    const auto badge = makeRef<Badge>();
    Node* hole = node("h");
    hole->scheduleUpdate();
    Node* clip = ClippingNode::create(hole);
    EXPECT_TRUE(clip->addComponent(badge));
    EXPECT_FALSE(clip->addComponent(makeRef<Badge>()));
    engine.add(clip);
    EXPECT_EQ(traceAfter(1), "+h uh");
    clip->removeFromParent();
    // The clipping node dies once removed and takes its stencil along. The badge outlives it
    // through its Ref, with an x for the removal and no owner.
    EXPECT_EQ(traceAfter(1), "-h ~h");
    EXPECT_EQ(badge->life, "+-x");
    EXPECT_EQ(badge->getOwner(), nullptr);
}

} // namespace
} // namespace tessel
