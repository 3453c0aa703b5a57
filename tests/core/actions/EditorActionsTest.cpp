/*
 * Plays actions that were made in the editor on nodes and checks the state in which they leave
 * them. ActionFile works on a small hand-written action file and looks at the data side: value
 * pools, builders and what happens when an action is missing. EditorAction starts actions by id on
 * nodes of a UI scene, advances the frames and then reads the node, the forms, the sounds or the
 * shader uniforms. The managers behind both are singletons, so registered builders and handlers
 * live outside the fixtures. Frame counts matter throughout, since many actions here take 60
 * frames and are also read on the way.
 */
#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/shaders/ShaderManager.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/actions/Actions.h"
#include "tessel/audio/Audio.h"
#include "tests/core/SampleFiles.h"
#include "tests/support/LogLines.h"
#include "tests/support/game/UIScene.h"

#include <gmock/gmock.h>

namespace {

using tessel::Node;
using tessel::Vec2;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// The manager is one shared instance, so a builder registered through this belongs to the process
// and not to the fixture.
cc::TesselActionDataManager& editorActions() {
    return cc::TesselActionDataManager::getInstance();
}

class ActionFile : public samples::SampleFilesTest {
protected:
    // The base class is constructed first, so the engine and its data folder exist by the time the
    // file is opened by its bare name.
    ActionFile() { editorActions().initWithFile("gameaction.bin"); }
};

// Builders are registered for types 0 and 2 alone. Of the children of action 1 a single one gets
// built, so the root's builder is handed a list of length 1.
TEST_F(ActionFile, ParametersArePooledAndChildrenWithoutABuilderAreLeftOut) {
    cc::ActionData all;
    std::vector<std::size_t> builtChildren;
    editorActions().registActionCreaterFunc(0, [&](const cc::ActionData& root, const auto& children) {
        EXPECT_TRUE(root.top);
        builtChildren.push_back(children.size());
        return tessel::actions::sequence(children);
    });
    editorActions().registActionCreaterFunc(2, [&](const cc::ActionData& action, const auto&) {
        all = action;
        // A parameter is a position in the pool of its type, not the value itself. Here the third
        // parameter is 0, and position 0 of the float pool holds 0.25, which becomes the duration
        // of the whole sequence.
        return tessel::actions::delay(editorActions().getFloatDataByFindIndex(action.parameters.at(2)));
    });
    const tessel::FiniteTimeAction* first = editorActions().getGameActionBy(1);
    const tessel::FiniteTimeAction* second = editorActions().getGameActionBy(cc::GameActionID(1));
    // The builders ran once for two lookups, yet the results differ: each caller needs its own
    // action, because an action holds the progress of one run.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getDuration(), 0.25f);
    EXPECT_THAT(builtChildren, ElementsAre(1)) << "built once";
    EXPECT_FALSE(all.top);
    // The same position means something else in each pool: 0 is (1, 2) among the Vec2 values, (4,
    // 5, 6) among the Vec3 values and "hi" among the strings.
    EXPECT_THAT(all.parameters, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(editorActions().getIntDataByFindIndex(1), -3);
    EXPECT_EQ(editorActions().getVec2DataByFindIndex(0), Vec2(1, 2));
    EXPECT_EQ(editorActions().getVec2DataByFindIndex(1), Vec2(0, 0));
    EXPECT_EQ(editorActions().getVec3DataByFindIndex(0), tessel::Vec3(4, 5, 6));
    EXPECT_EQ(editorActions().getStringDataByFindIndex(0), "hi");

    support::LogLines log;
    // A default-constructed id has to end in null and one log line, not in a lookup.
    EXPECT_EQ(editorActions().getGameActionBy(cc::GameActionID()), nullptr);
    EXPECT_THAT(log.take(), ElementsAre("InvalidValue Used"));
}

TEST_F(ActionFile, AnIdWithoutAnActionStillSetsTheNodeUpAndAsksTheWrapper) {
    Node* node = engine.add(Node::create());
    editorActions().runActionByNode(node, 0, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Answers a missing action with a delay and an existing one with null. A running action
    // afterwards therefore proves that the wrapper was asked although there was nothing to wrap.
    const auto wrap = [](tessel::FiniteTimeAction* action) { return action ? nullptr : tessel::actions::delay(1); };
    editorActions().runActionByNodeBy(node, 3, wrap, 6);
    // A null node has to be tolerated; the checks below see to it that the call leaves nothing on
    // the other node.
    editorActions().runActionByNodeBy(nullptr, 0, wrap, 6);
    editorActions().runActionByNodeBy(node, 0, wrap, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The last argument is the tag. The one running action carries 0, so it comes from the last
    // call, and the call with tag 6 left nothing running.
    EXPECT_NE(node->getActionByTag(0), nullptr);
    EXPECT_EQ(node->getPosition(), Vec2(300, -40)) << "the offset is added on every run";
    EXPECT_EQ(std::tuple(node->getScaleX(), node->getScaleY(), node->getRotation()), std::tuple(1.5f, 0.5f, 45));
    EXPECT_EQ(tessel::Color4B(node->getColor(), node->getOpacity()), tessel::Color4B(0x10, 0x20, 0x30, 0x80));
}

// Feeds each type from 0 to 63 to the real builders with neither children nor parameters. Types 0
// to 3 and 28 to 42 answer null, the others an action of zero duration.
TEST_F(ActionFile, NoTypeNeedsItsChildrenOrParameters) {
    cc::TesselActionCreater::getInstance().init();
    for (int type = 0; type < 64; ++type) {
        cc::ActionData bare;
        bare.sourceType = type;
        tessel::FiniteTimeAction* action = editorActions().createGameActionBy(bare);
        EXPECT_EQ(action == nullptr, type <= 3 || (type >= 28 && type <= 42)) << type;
        // A builder that took position 0 for a missing parameter would read a real value from the
        // pool, such as the 0.25 of the float pool, and the duration would no longer be 0.
        EXPECT_EQ(action ? action->getDuration() : 0, 0) << "not the first value of the pool";
        // The null results are passed on too, so runAction must accept null for 19 of the 64
        // types.
        engine.add(Node::create())->runAction(action);
    }
    // Building alone proves little: the actions first touch their node when they are stepped.
    engine.runFrames(2);
}

/// The fixture pack has one action of each type, and a few variants after them.
class EditorAction : public testing::Test {
protected:
    // The id of an action is this plus its type, so the blink of type 21 has id 421. The variants
    // follow from 470 for MUSIC_OFF to 475 for EMPTY_CURVE.
    static constexpr int FIRST_ID = 400;
    enum Variant { MUSIC_OFF = 70, TOUCH_ON, TOUCH_ODD, ON_MAIN_FORM, SHORT_VECTOR, EMPTY_CURVE };

    // Starts the action on the given node, or on a new one in the scene, and returns that node so
    // that the result can be read in the same expression. With zero frames the action is started
    // but not yet stepped.
    Node* run(int type, int frames = 1, Node* node = nullptr) {
        node = node ? node : scene.add(Node::create());
        editorActions().runActionByNode(node, FIRST_ID + type);
        scene.runFrames(frames);
        return node;
    }

    // Each name is followed by a space, so the expected strings end in one too, and the order is
    // that of the manager's list.
    std::string openPopUps() const {
        std::string names;
        for (const cc::UIBase* form : scene.manager.getPopUpForms()) {
            names += form->getFormName() + " ";
        }
        return names;
    }

    support::UIScene scene;
};

// Each case is read after 30 frames and again after 60. Types that set a value and types that add
// to it come in pairs: from (100, 100), type 4 goes to (10, 20) by way of (55, 60), while type 5
// adds (10, 20) and passes (105, 110). Relative scaling multiplies instead: type 7 takes a scale
// of 2 to 2 * 3 = 6 and 2 * 4 = 8.
TEST_F(EditorAction, TimedTypesPassThroughAndEndInTheirStates) {
    using Values = std::vector<float>;
    using Read = Values (*)(const Node&);
    // These lambdas capture nothing and so convert to plain function pointers, which can be stored
    // in the table and compared when the tolerance is chosen.
    const Read place = [](const Node& n) { return Values{n.getPositionX(), n.getPositionY()}; };
    const Read size = [](const Node& n) { return Values{n.getScaleX(), n.getScaleY()}; };
    const Read both = [](const Node& n) { return Values{n.getPositionX(), n.getScaleX()}; };
    const Read turn = [](const Node& n) { return Values{n.getRotation3D().x, n.getRotation3D().y, n.getRotation()}; };
    const Read skew = [](const Node& n) { return Values{n.getSkewX(), n.getSkewY()}; };
    // The round brackets make a list of one element with this value; braces would make a list of
    // two.
    const Read alpha = [](const Node& n) { return Values(1, n.getOpacity()); };
    const Read tint = [](const Node& n) {
        return Values{1.f * n.getColor().r, 1.f * n.getColor().g, 1.f * n.getColor().b};
    };
    const Read busy = [](const Node& n) { return Values(1, 10.f * n.getNumberOfRunningActions()); };
    // The x part of the node's transformed x axis, in hundredths. Scaled by 2 and turned by 10
    // degrees a node reads 200 * cos 10 = 197; the halfway value is that times cos 30, 170.6, and
    // the end that times cos 60, 98.5.
    const Read width = [](const Node& n) { return Values{100 * n.getNodeToParentTransform()[0].x}; };
    struct Case {
        int type;
        Read read;
        Values halfway;
        Values end;
    };
    for (const Case& expected : std::vector<Case>{
             {0, place, {100, 100}, {110, 105}},
             {1, both, {105, 3}, {110, 3}},
             {2, place, {110, 100}, {120, 100}},
             {3, place, {120, 100}, {130, 100}},
             {4, place, {55, 60}, {10, 20}},
             {5, place, {105, 110}, {110, 120}},
             {6, size, {2.5f, 3}, {3, 4}},
             {7, size, {4, 5}, {6, 8}},
             {8, turn, {5, 10, 20}, {10, 20, 30}},
             {9, turn, {5, 10, 25}, {10, 20, 40}},
             {10, skew, {7, 10}, {10, 20}},
             {11, skew, {9, 10}, {14, 20}},
             {12, place, {150, 140}, {200, 100}},
             {13, place, {200, 150}, {300, 200}},
             {14, place, {170, 120}, {180, 20}},
             {15, place, {170, 120}, {180, 20}},
             {16, alpha, {177.5f}, {255}},
             {17, alpha, {50}, {0}},
             {18, alpha, {150}, {200}},
             {19, tint, {55, 60, 65}, {10, 20, 30}},
             {20, tint, {105, 90, 115}, {110, 80, 130}},
             {22, busy, {10}, {0}},
             {23, width, {170.6f}, {98.5f}},
             {24, place, {40, 10}, {50, 60}},
             {25, place, {140, 110}, {150, 160}},
             {26, place, {40, 10}, {50, 60}},
             {27, place, {140, 110}, {150, 160}},
             {EMPTY_CURVE, place, {110, 100}, {110, 100}},
         }) {
        Node* node = scene.add(Node::create());
        // Starting away from the defaults separates setting from adding. At position 0 both would
        // end in the same place and a mixed-up type would pass.
        node->setPosition(100, 100);
        node->setScale(2);
        node->setRotation(10);
        node->setSkewX(4);
        node->setColor({100, 100, 100});
        node->setOpacity(100);
        // Scales here are only a few units large, so the 0.6 that suits positions, angles and
        // colours would let a wrong factor through.
        const float tolerance = expected.read == size ? 0.01f : 0.6f;
        EXPECT_THAT(expected.read(*run(expected.type, 30, node)), Pointwise(FloatNear(tolerance), expected.halfway))
            << expected.type;
        // The action isn't started again; these 30 frames are the second half of the same run.
        scene.runFrames(30);
        EXPECT_THAT(expected.read(*node), Pointwise(FloatNear(tolerance), expected.end)) << expected.type;
        // Type 2 has no end: it moves by another 10 in the second half and is still running, while
        // the rest must have removed themselves.
        EXPECT_EQ(node->getNumberOfRunningActions(), expected.type == 2 ? 1u : 0u) << expected.type;
    }
}

TEST_F(EditorAction, EachEaseHasItsOwnCurveAndASplineItsTension) {
    using enum tessel::Easing;
    int type = 28;
    // The order of this list is the test: the first curve belongs to type 28 and the fifteenth to
    // type 42. After 15 of 60 frames the time is 0.25, so x must be 1000 times the eased quarter.
    for (tessel::Easing easing :
         {BounceIn, BounceOut, BounceInOut, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut,
          ExponentialIn, ExponentialOut, ExponentialInOut, SineIn, SineOut, SineInOut}) {
        const Node* node = run(type++, 15);
        EXPECT_NEAR(node->getPositionX(), 1000 * tessel::applyEasing(easing, 0.25f), 0.1f) << type;
        scene.runFrames(45);
        EXPECT_NEAR(node->getPositionX(), 1000, 0.1f) << type;
    }
    // In the table above, types 24 and 26 agree at the halfway point and at the end, so their
    // tension shows only in between, here at a quarter.
    const float taut = run(24, 15)->getPositionY();
    EXPECT_GT(taut, run(26, 15)->getPositionY() + 1);
}

TEST_F(EditorAction, ABlinkHidesTheNodeThreeTimesAndLeavesItShown) {
    // No frame is run yet, so that the loop also sees the first change.
    const Node* node = run(21, 0);
    int vanishings = 0;
    for (int frame = 0; frame < 70; ++frame) {
        const bool shown = node->isVisible();
        scene.runFrames();
        // Counts the step from shown to hidden, so a pause of several hidden frames counts once.
        vanishings += shown && !node->isVisible();
    }
    EXPECT_EQ(vanishings, 3);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(EditorAction, CallsActOnTheirNode) {
    int heard = 0;
    // This run comes before the handler is set and adds nothing, so the 7 is what the second run
    // alone hands over.
    run(43);
    cc::TesselActionCreater::getInstance().setCustomActionFunction([&heard](int number) { heard += number; });
    run(43);
    EXPECT_EQ(heard, 7);

    // The reference keeps the node alive once type 53 has taken it from its parent; the last check
    // would otherwise read a node that may be gone.
    const tessel::Ref<Node> node = run(44, 62);
    EXPECT_LT(glm::distance(node->getPosition(), Vec2(10, 20)), 0.01f);
    EXPECT_FALSE(run(50, 1, node)->isVisible());
    EXPECT_TRUE(run(51, 1, node)->isVisible());
    EXPECT_EQ(run(59, 1, node)->getLocalZOrder(), 9);

    EXPECT_NE(dynamic_cast<cc::AniPlayer*>(run(60, 25, node)->getChildren().at(0)), nullptr);
    scene.runFrames(8);
    EXPECT_EQ(node->getChildrenCount(), 0u) << "the animation goes when it has played";
    // The group is found at index 0 because the animation has already removed itself, so the order
    // of these steps matters.
    const auto& group = dynamic_cast<cc::ParticleGroup&>(*run(61, 1, node)->getChildren().at(0));
    EXPECT_TRUE(group.isRunning());
    EXPECT_EQ(group.getPosition(), tessel::Vec2(0, 0));
    EXPECT_EQ(run(53, 1, node)->getParent(), nullptr);
}

TEST_F(EditorAction, OnlyAVisibleNodePlaysSoundsAndSwitchesTheMusic) {
    const tessel::Audio& audio = tessel::Audio::instance();
    // Sound ids count upwards, so an unchanged last id means silence and before + 1 is the first
    // sound played after this line.
    const int before = audio.lastId();
    Node* hidden = run(50);
    run(52, 1, hidden);
    run(56, 1, hidden);
    EXPECT_EQ(audio.lastId(), before);
    run(52);
    EXPECT_EQ(audio.find(before + 1)->path, "sounds/click.wav");
    run(56);
    // On a hidden node the request to stop the music is ignored as well: the loop is still there
    // until a visible node asks.
    run(MUSIC_OFF, 1, hidden);
    EXPECT_TRUE(audio.find(before + 2)->loop);
    run(MUSIC_OFF);
    EXPECT_EQ(audio.find(before + 2), nullptr);
}

TEST_F(EditorAction, MainFormsAreShownReachedIntoAndRemoved) {
    run(46, 2);
    cc::UIBase& control = scene.get("main");
    // The order counts, since each step starts from the state left by the one before. TOUCH_ODD is
    // run once on a touchable and once on an untouchable control and must change neither.
    for (const auto& [type, touchable] :
         {std::pair<int, bool>{TOUCH_ODD, true}, {57, false}, {TOUCH_ODD, false}, {TOUCH_ON, true}}) {
        run(type, 1, &control);
        EXPECT_EQ(control.getEnableUserTouch(), touchable) << type;
    }
    // The action runs on a new node of its own, yet it is the control in the main form that gets
    // hidden.
    run(ON_MAIN_FORM, 2);
    EXPECT_FALSE(control.isVisible());
    run(45, 2);
    EXPECT_EQ(scene.find("main"), nullptr);
    EXPECT_EQ(scene.manager.getFormByName("probe-main"), nullptr);
}

// Each case gives the type, whether it runs on a control of the lower pop-up, whether closing
// takes time, and what is left open. Type 47 on that control closes the lower form and leaves
// "probe-over"; on a plain node it closes the top one and leaves "probe-under".
TEST_F(EditorAction, PopUpsCloseByNameAsAControlsOwnOrFromTheTop) {
    for (const auto& [type, onControl, slow, left] : {std::tuple{47, true, false, "probe-over "},
                                                      {47, false, false, "probe-under "},
                                                      {48, true, true, "probe-over "},
                                                      {48, false, true, "probe-under "},
                                                      {54, false, false, "probe-over "},
                                                      {55, false, true, "probe-over "}}) {
        run(49, 2);
        scene.popUp("probe-over");
        run(58, 2);
        EXPECT_FALSE(scene.get("under").isVisible());
        run(type, 5, onControl ? scene.find("under") : nullptr);
        // After five frames a slow type still has both forms in the list; the quick ones must be
        // done by now.
        EXPECT_EQ(openPopUps(), slow ? "probe-under probe-over " : left) << type;
        scene.runSeconds(1);
        EXPECT_EQ(openPopUps(), left) << type;
        // The scene is shared by all the cases, so a form left open here would show up in the next
        // one's list.
        scene.manager.removeAllPopUpForm();
        scene.runFrames(2);
    }
}

TEST_F(EditorAction, UniformsOfAControlAreThoseOfItsPicture) {
    using Uniform = tessel::ProgramState::Uniform;
    scene.show("probe-main");
    cc::UIBase& control = scene.get("main");
    // The picture has no such program state yet, and the action has to run to its end without one.
    run(62, 60, &control);
    tessel::ProgramState* state = ShaderManager::getInstance().getOrCreateWithGLProgram("shader/dissolve.fsh", false);
    for (Node* child : control.getChildren()) {
        if (const auto* picture = dynamic_cast<cc::AniPlayer*>(child)) {
            picture->getPlayer()->setGLProgramState(state);
        }
    }
    run(62, 15, &control);
    ASSERT_NE(state->getUniform("amount"), nullptr);
    EXPECT_NEAR(std::get<float>(*state->getUniform("amount")), 3, 0.001f);
    run(63, 1, &control);
    EXPECT_EQ(*state->getUniform("tint"), Uniform(tessel::Vec4(1, 2, 3, 4.5f)));
    run(SHORT_VECTOR, 1, &control);
    // A vector that is too short gives zeros; it must not leave the (1, 2, 3, 4.5) of the previous
    // action in place.
    EXPECT_EQ(*state->getUniform("tint"), Uniform(tessel::Vec4(0)));
}

} // namespace
