/*
 * Checks the element base class through small probe layouts: placement by anchor and window edge,
 * stretching, removal, enter actions and touch blocking. Each test builds its own scene, shows a
 * form, changes an element and then reads back geometry or recorded calls. Frames must run before
 * effects that come through actions or touch state can be seen.
 */
#include "app/host/QorSDK.h"
#include "qorCore/component/ui/UIAniBox.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "tessel/actions/Actions.h"
#include "tests/core/ui/Points.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using namespace cc;
using support::isAt;
using support::UIScene;
using tessel::Rect;
using tessel::Size;
using tessel::Vec2;

TEST(Placement, AnAnchorMovesTheOriginButNotTheContent) {
    UIScene ui;
    ui.show("probe-home");
    auto& box = ui.get("under");
    auto& label = ui.get<UILabelBase>("caption");
    // Indexed by the numeric anchor type, these are offsets from the centre of a box of 100 by
    // 100. Types 0 and 9 both mean the centre.
    const std::vector<Vec2> origins{{0, 0},  {-50, 50}, {-50, -50}, {50, 50}, {50, -50},
                                    {0, 50}, {0, -50},  {-50, 0},   {50, 0},  {0, 0}};
    for (int type = 0; type < std::ssize(origins); ++type) {
        box.setAnchorType(static_cast<UIBase::UIAnchorType>(type));
        EXPECT_TRUE(isAt(box.getPosition(), origins[type])) << type;
        EXPECT_EQ(box.getTouchRectInWorldTransform(), Rect(190, 377, 100, 100)) << type;
        label.setAnchorType(static_cast<UIBase::UIAnchorType>(type));
        // The same offsets become fractions of the label's size: {-50, 50} / 100 + 0.5 gives {0,
        // 1}, the top left corner.
        EXPECT_TRUE(isAt(label.getBaseLabel()->getAnchorPoint(), origins[type] / 100.f + 0.5f)) << type;
    }
}

class PlacementInWindow : public testing::TestWithParam<Size> {};

TEST_P(PlacementInWindow, ControlsKeepToTheEdgesThatTheyName) {
    const auto [width, height] = GetParam();
    UIScene ui({.frameSize = GetParam()});
    // The notch state is static and has to be set before the form is laid out. It is assigned for
    // every size, so a value from an earlier case cannot carry over.
    QorSDK::notchState_ = height > 1000;
    ui.show("probe-edges");
    // Expected centres follow the window size, except for "adrift", which names no edge and keeps
    // its place. With a notch the top control sits 70 lower: at height 1040 its centre is 960 and
    // not 1030.
    const std::map<std::string, Vec2> centres{
        {"top-left", {20, height - (height > 1000 ? 80 : 10)}},
        {"middle", {width / 2, height / 2}},
        {"bottom-right", {width - 20, 10}},
        {"adrift", {240, 427}},
        {"window-corner", {width - 20, height - 10}},
        // The shelf sticks out of the window by 60.
        {"shelf-right", {width - 20, height / 2 + 40}},
        {"shelf-bottom", {width - 40, height / 2 - 40}},
        {"page1", {width / 2, height / 2}},
    };
    for (const auto& [name, centre] : centres)
        EXPECT_TRUE(isAt(ui.centreOf(name), centre)) << name;

    const Rect fixed = ui.get("fixed").getTouchRectInWorldTransform();
    const Rect growing = ui.get("growing").getTouchRectInWorldTransform();
    EXPECT_EQ(fixed.size, Size(100, 300));
    // In the 480 by 854 window this is 100 by 300, and a larger window adds its whole surplus: a
    // width of 640 gives 260.
    EXPECT_EQ(growing.size, Size(width - 380, height - 554));
    EXPECT_EQ(growing.getMaxY(), fixed.getMaxY());
}

INSTANTIATE_TEST_SUITE_P(Placement, PlacementInWindow,
                         testing::Values(Size(480, 854), Size(480, 1040), Size(640, 854)));

TEST(Placement, StretchingUsesOuterEdgesAcrossAndInnerEdgesDown) {
    UIScene ui;
    ui.show("probe-edges");
    UIBase& middle = ui.get("middle");
    middle.alignWith(false, &ui.get("top-left"), &ui.get("bottom-right"));
    middle.alignWith(true, &ui.get("top-left"), &ui.get("bottom-right"));
    // Across, the box runs from the left edge of one neighbour to the right edge of the other, 0
    // to 480. Down, it fills the gap between them, from 20 to 834, hence a height of 814.
    EXPECT_EQ(middle.getTouchRectInWorldTransform(), Rect(0, 20, 480, 814));

    tessel::Node* line = tessel::Node::create();
    line->setContentSize({120, 0});
    middle.addChild(line, 0, true);
    // The width of 120 is scaled by 4 to fill 480. A height of zero cannot be stretched by any
    // factor, so that scale stays 1.
    EXPECT_EQ(std::pair(line->getScaleX(), line->getScaleY()), std::pair(4.f, 1.f));
}

TEST(Elements, LeaveTheirListHoweverTheyAreRemoved) {
    UIScene ui;
    const std::vector<std::function<void(UIBase&)>> removals{
        [](UIBase& child) { child.removeFromParent(); },
        [](UIBase& child) { child.getParent()->removeChild(&child); },
        [](UIBase& child) { child.getParent()->removeAllChildren(); },
        [](UIBase& child) { child.runAction(tessel::actions::removeSelf()); },
    };
    for (const auto& remove : removals) {
        UIBase& form = ui.popUp("probe-home");
        const tessel::Ref<UIBase> child = form.getChildByName("under");
        remove(*child);
        // The removeSelf action takes effect only when frames advance, unlike the direct removals.
        ui.runFrames();
        EXPECT_FALSE(form.getChildByName("under"));
    }
}

TEST(Elements, EnterActionsPassThroughTheWrapperUnlessTheElementIsSkipped) {
    UIScene ui;
    UIBase& form = ui.show("probe-home");
    UIBase& panel = ui.get("panel");
    std::string calls;
    panel.enterActionDelegate += [&](UIBase*) { calls += "panel "; };
    ui.get("under").enterActionDelegate += [&](UIBase*) { calls += "child "; };
    // Returning null cancels the action, but the delegates are still called and the panel stays at
    // rest.
    const auto drop = [&](tessel::FiniteTimeAction* action) {
        calls += action ? "action " : "none ";
        return nullptr;
    };
    form.runEnterActionBy(drop);
    panel.runEnterActionBy(drop);
    // The form has no enter action of its own, so drop gets null, then the child reports before
    // the panel. The second call starts at the panel, which does have an action. The exchange
    // empties the record for the next check.
    EXPECT_EQ(std::exchange(calls, ""), "none child panel action child panel ");
    EXPECT_TRUE(panel.isAtRest());

    panel.setPosition(1, 2);
    ui.manager.registerSkipEnterActionElement("probe-home", "panel");
    form.runEnterAction();
    // Skipping the panel silences its child's delegate as well, and the position set by hand
    // survives.
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(isAt(panel.getPosition(), {1, 2}));
}

TEST(Elements, WithTouchOffBlockTheScreenUntilTheFrameAfterItIsOnAgain) {
    UIScene ui;
    ui.show("probe-home");
    int clicks = 0;
    ui.get("under").setTouchEndCallback([&clicks](UIBase*) { ++clicks; });
    UIBase& above = ui.popUp("probe-other");
    // Switching off twice is undone by switching on once, so the state is a flag and not a count.
    above.setTouchEnable(false);
    above.setTouchEnable(false);
    ui.tapOn("under");
    above.setTouchEnable(true);
    EXPECT_TRUE(above.isTouchEnable());
    // Touch is on again here, but this tap falls before the next frame and is still swallowed. The
    // following one gets through.
    ui.tapOn("under");
    EXPECT_EQ(clicks, 0);
    ui.tapOn("under");
    EXPECT_EQ(clicks, 1);
}

} // namespace
