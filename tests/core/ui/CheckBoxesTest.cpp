/*
 * Checks single boxes, radio groups, tab groups and fold-out groups by tapping them and comparing
 * strings of 0 and 1 for what is ticked or shown. The fixture loads a small variables file and
 * sets variate 0 to -1 before it shows the form. That variate is the level that unlocks fold-out
 * members, and tests raise it through setLevel().
 */
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/ui/UICheckBox.h"
#include "qorCore/component/ui/UIMultiLayerCheckBoxGroup.h"
#include "qorCore/component/ui/UIShrinkGroup.h"
#include "tests/core/ui/Points.h"
#include "tests/support/FileBytes.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using namespace cc;
using support::isAt;
using tessel::Vec2;

class CheckBoxes : public testing::Test {
protected:
    CheckBoxes() {
        // The order matters: the variates are loaded from the file before setLevel() writes index
        // 0, and the level is in place before the form is built.
        support::writeFile(ui.saveFolder() / "variables", support::FileBytes{}.i16(1).i8(0, 0));
        EditorDataManager::getInstance().initSystemVariatesAndQuestVarWithFile(ui.saveFolder() / "variables");
        setLevel(-1);
        ui.show("probe-checks");
    }

    UICheckBox& box(const std::string& name) { return ui.get<UICheckBox>(name); }
    static void setLevel(int level) { EditorDataManager::getInstance().setSystemVariateValue(0, level); }

    /// "010" for the second of three.
    std::string ticks(const std::string& stem) {
        std::string result;
        for (const char* number : {"1", "2", "3"})
            result += box(stem + number).isChecked() ? '1' : '0';
        return result;
    }
    // Gives one digit per child, in child order, so "01" means that only the second picture is
    // visible.
    std::string shownPictures(const std::string& name) {
        std::string result;
        for (const tessel::Node* picture : box(name).getChildren())
            result += picture->isVisible() ? '1' : '0';
        return result;
    }

    support::UIScene ui;
};

TEST_F(CheckBoxes, TellOnlyRealChangesAndTakeNoTapWhileBusy) {
    int changes = 0;
    box("toggle").changeDelegate += [&changes](UIBase*) { ++changes; };
    // Only the first tap counts. The second comes while the box is still busy, and
    // setChecked(true) asks for the state it already has.
    ui.tapOn("toggle");
    ui.tapOn("toggle");
    box("toggle").setChecked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shownPictures("toggle"), "01");
    ui.runSeconds(0.5);
    ui.tapOn("toggle");
    EXPECT_EQ(shownPictures("toggle"), "10");

    const Vec2 centre = ui.centreOf("toggle");
    // The box moves 20 along with the finger, which counts as scrolling, so it keeps its state.
    // Setting it silently afterwards leaves the count at 2, from the two taps that worked.
    ui.touchDown(centre);
    box("toggle").setPosition(centre + Vec2(20, 0));
    ui.touchUp(centre + Vec2(20, 0));
    EXPECT_FALSE(box("toggle").isChecked());
    box("toggle").setCheckedWithoutChangeCallFunc(true);
    EXPECT_EQ(changes, 2);

    ui.tapOn("layered");
    EXPECT_EQ(shownPictures("layered"), "10");
    // This box adds its second picture over the first when checked, where "toggle" swaps them.
    box("layered").setChecked(true);
    EXPECT_EQ(shownPictures("layered"), "11");
}

TEST_F(CheckBoxes, InAGroupExactlyTheLastChangedMemberIsChecked) {
    ui.tapOn("radio1");
    ui.tapOn("radio2");
    // Tapping the ticked member again, or a box outside the group, changes nothing. Unchecking it
    // in code is refused too, so the group never ends up empty.
    ui.tapOn("radio2");
    ui.tapOn("outsider");
    EXPECT_EQ(ticks("radio"), "010");
    box("radio2").setChecked(false);
    EXPECT_EQ(ticks("radio"), "010");
}

TEST_F(CheckBoxes, TabsBuildEachFormOnceAndOnlyTheShownOneEntersAgain) {
    auto& tabs = ui.get<UIMultiLayerCheckBoxGroup>("tabs");
    UIBase* first = tabs.getCurrentLayer();
    // A page is built only when its tab is first chosen.
    EXPECT_FALSE(ui.find("page2"));
    ui.tapOn("tab2");
    ui.runSeconds(0.3f);
    EXPECT_EQ(first->getLocalZOrder(), tabs.getLocalZOrder() + 6);
    // (240, 427) is the middle of a 480 by 854 window.
    EXPECT_TRUE(isAt(ui.centreOf("page2"), {240, 427}));

    // Running out clears every tick. On entering again the group returns to tab 2 and not to the
    // first, and page 1 stays transparent.
    tabs.runOutAction();
    EXPECT_EQ(ticks("tab"), "000");
    tabs.runEnterAction();
    ui.runSeconds(0.3f);
    EXPECT_EQ(ticks("tab"), "010");
    EXPECT_EQ(ui.get("page1").getOpacity(), 0);
    EXPECT_EQ(ui.get("page2").getOpacity(), 255);

    ui.tapOn("tab1");
    // The third tab is chosen while the change to the first is still under way. Both lead to the
    // same form, so the layer built at the start must be used again.
    ui.tapOn("tab3");
    ui.runSeconds(0.3f);
    EXPECT_EQ(ticks("tab"), "001");
    EXPECT_EQ(tabs.getCurrentLayer(), first);
    EXPECT_EQ(ui.get("page1").getOpacity(), 255);
    ui.changeScene();
    EXPECT_FALSE(ui.manager.isElementSkipEnterAction("probe-page2", "probe-page2"));
}

TEST_F(CheckBoxes, AFoldOutShowsItsUnlockedMembersOnTheFirstPlaces) {
    // Waits for the folding to finish, then lists the visible members in a fixed order. Positions
    // are rounded because an animation need not end on an exact float.
    const auto places = [this] {
        ui.runSeconds(0.3f);
        std::vector<long> result;
        for (const char* name : {"always", "soon", "late"})
            if (ui.get(name).isVisible())
                result.push_back(std::lround(ui.get(name).getPositionX()));
        return result;
    };
    EXPECT_TRUE(places().empty());
    ui.tapOn("opener");
    // While the group unfolds, neither the opener nor its members take touches.
    EXPECT_FALSE(box("opener").getEnableUserTouch() || ui.get("always").getEnableUserTouch());
    EXPECT_EQ(places(), std::vector{-50L});
    EXPECT_FALSE(ui.get("stray").isVisible() || ui.get<UIShrinkGroup>("broken").isReady());
    // A rising level adds members to a group that is already open: "soon" by 3 and "late" by 5.
    setLevel(3);
    EXPECT_EQ(places(), (std::vector{-50L, 0L}));
    setLevel(5);
    EXPECT_EQ(places(), (std::vector{-50L, 0L, 50L}));

    ui.tapOn("opener");
    EXPECT_TRUE(places().empty());
    // With "always" gone the others move up one place, so "late" lands on 0 instead of 50.
    ui.get<UIShrinkGroup>("fold").removeSpecifyChildByName("always");
    ui.tapOn("opener");
    ui.runSeconds(0.3f);
    EXPECT_FALSE(ui.find("always"));
    EXPECT_NEAR(ui.get("late").getPositionX(), 0, 0.01);

    // The opener outlives its group, and this tap must not reach the removed one. Nothing is
    // compared; getting through it is the test.
    ui.get("fold").removeFromParent();
    ui.runFrames();
    ui.tapOn("opener");
}

} // namespace
