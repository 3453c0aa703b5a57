/*
 * Puts one form holding a control of every type through its paces: class, drawing, real input,
 * memory use at rest, and removal in the middle of a touch. The tests share the list of control
 * names, whose index doubles as the type number. A new type therefore needs a control in the form,
 * an entry at the right index, and a higher count in the first test.
 */
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/ui/UIButton.h"
#include "qorCore/component/ui/UICheckBox.h"
#include "qorCore/component/ui/UIDynamicCheckBoxGroup.h"
#include "qorCore/component/ui/UIEditBox.h"
#include "qorCore/component/ui/UIJoyStick.h"
#include "qorCore/component/ui/UIJoyStickWithFourButton.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UIListView.h"
#include "qorCore/component/ui/UIMultiLayerCheckBoxGroup.h"
#include "qorCore/component/ui/UISlider.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <typeindex>

namespace {

using namespace cc;
using support::UIScene;
using tessel::Size;
using tessel::Vec2;

const std::string GALLERY = "kit-controls";
/// The gallery's controls, in the order of their types.
const std::vector<std::string> CONTROLS{"box",    "hotspot",   "label", "number", "bar",      "check",
                                        "radios", "tab-forms", "list",  "skill",  "joystick", "slider",
                                        "rich",   "edit",      "dpad",  "flow",   "fold",     "particles",
                                        "nine",   "video",     "mask",  "corner", "tiles",    "pager"};

TEST(Gallery, HasAControlOfItsOwnClassForEachOfThe24Types) {
    UIScene ui;
    ui.show(GALLERY);
    std::set<std::type_index> classes;
    for (int type = 0; type < 24; ++type) {
        EXPECT_EQ(ui.manager.getUISourceControlData(GALLERY, CONTROLS[type]).type, type);
        UIBase& control = ui.get(CONTROLS[type]);
        // Applied to a reference, typeid gives the control's actual class, so 24 entries in the
        // set mean that no two types share one.
        classes.insert(typeid(control));
    }
    EXPECT_EQ(classes.size(), 24u);
}

// The parameter is the window size.
class GalleryOnScreen : public testing::TestWithParam<Size> {};

/// With FRESHJET_SHOTS set to a folder, the pictures are kept there.
TEST_P(GalleryOnScreen, EveryControlLiesInTheWindowAndDrawsSomething) {
    const Size window = GetParam();
    UIScene ui({.drawing = support::Drawing::OnRequest, .frameSize = window});
    std::set<std::string> texts;
    for (const std::string language : {"cn", "kr", "jp", "en"}) {
        // The language is changed before the form is built again, so that the label picks up its
        // new text. Four different strings are expected in the end.
        MultiLanguageManager::getInstance().changeLanguageByTag(language);
        ui.changeScene();
        ui.show(GALLERY);
        ui.runFrames(5);
        texts.insert(ui.get<UILabelBase>("label").getString());
        if (const char* folder = std::getenv("FRESHJET_SHOTS")) {
            // The area tells the windows apart, for example 480 * 854 gives
            // "gallery-409920cn.png". The three sizes used here have different areas, so no
            // picture overwrites another.
            const std::string name = std::to_string(static_cast<int>(window.width * window.height)) + language;
            ui.saveScreenshot(std::filesystem::path(folder) / ("gallery-" + name + ".png"));
        }
    }
    EXPECT_EQ(texts.size(), 4u);

    // Opens the fold-out, so that it has something to draw.
    ui.get<UICheckBox>("switch").setChecked(true);
    ui.runSeconds(3);
    const tessel::Image whole = ui.screenshot();
    // The picture must stand still first. If two shots differed by themselves, a difference after
    // hiding a control would prove nothing.
    ASSERT_EQ(ui.screenshot(), whole);
    for (const std::string& name : CONTROLS) {
        EXPECT_TRUE(tessel::Rect({0, 0}, window).containsPoint(ui.centreOf(name))) << name;
        // No video is decoded, and the particles have burnt out.
        if (window == Size(480, 854) && name != "video" && name != "particles") {
            // Hiding a control that draws something must change the picture. It is shown again
            // before the next one is tried, so each is compared with the same whole.
            ui.get(name).setVisible(false);
            EXPECT_FALSE(ui.screenshot() == whole) << name;
            ui.get(name).setVisible(true);
        }
    }
}

// The draw check runs only at the first size. The taller and the wider window check just that
// every centre is inside.
INSTANTIATE_TEST_SUITE_P(Gallery, GalleryOnScreen, testing::Values(Size(480, 854), Size(480, 1040), Size(640, 854)));

TEST(Gallery, EveryControlThatTakesInputAnswersRealTouchesAndKeys) {
    UIScene ui({.frameSize = {480, 1040}});
    ui.show(GALLERY);
    for (const std::string name : {"box", "hotspot", "skill", "check"}) {
        int clicks = 0;
        ui.get(name).setTouchEndCallback([&clicks](UIBase*) { ++clicks; });
        ui.tapOn(name);
        EXPECT_EQ(clicks, 1) << name;
        // The callback refers to a counter that ends with this round, so it has to be taken off
        // before that.
        ui.get(name).setTouchEndCallback({});
    }
    EXPECT_TRUE(ui.get<UICheckBox>("check").isChecked());

    for (const std::string group : {"radios", "tab-forms"}) {
        const auto boxes = ui.get(group).getChildElements();
        // Choosing the second box must also clear the first.
        ui.tapOn(boxes[1]->getElementName());
        EXPECT_TRUE(dynamic_cast<UICheckBox&>(*boxes[1]).isChecked()) << group;
        EXPECT_FALSE(dynamic_cast<UICheckBox&>(*boxes[0]).isChecked()) << group;
    }
    EXPECT_EQ(ui.get<UIMultiLayerCheckBoxGroup>("tab-forms").getCurrentLayer()->getFormName(), "kit-second");

    ui.tapOn("switch");
    EXPECT_TRUE(ui.get("fold").getChildElements().front()->isVisible());

    ui.drag(ui.centreOf("list"), ui.centreOf("list") - Vec2(100, 0));
    // The list need not follow the finger for the full 100; more than 80 is enough.
    EXPECT_LT(ui.get<UIListView>("list").getInnerContainer()->getPositionX(), -80);

    // The drag goes past the end of the slider, so the value must stop at 100.
    ui.drag(ui.centreOf("slider"), ui.centreOf("slider") + Vec2(200, 0));
    EXPECT_EQ(ui.get<UISlider>("slider").getSlider()->getPercent(), 100);

    for (const std::string name : {"joystick", "dpad"}) {
        ui.touchDown(ui.centreOf(name) + Vec2(0, 24));
        EXPECT_EQ(ui.get<UIJoyStickBase>(name).getStrength(), 25) << name;
        // Lifts the finger, wherever it is, so that the next stick starts from a fresh touch.
        ui.touchUp({0, 0});
    }

    ui.tapOn("edit");
    ui.typeText("AB12");
    ui.pressKey(tessel::KeyCode::Backspace);
    EXPECT_EQ(ui.get<UIEditBox>("edit").getText(), "AB1");

    // The tap lands on the right-hand side of the pager and must select index 2.
    ui.tap(ui.centreOf("pager") + Vec2(200, 0));
    EXPECT_EQ(ui.get<UIDynamicCheckBoxGroup>("pager").getCurLayerIndex(), 2);
}

TEST(Gallery, AFormAtRestAllocatesNothingInAFrame) {
    UIScene ui(support::Drawing::EveryFrame);
    ui.show(GALLERY);
    ui.popUp("kit-dialog");
    // These frames let the set-up finish. The counter is created only afterwards, so it sees just
    // the ten frames at rest, drawing included.
    ui.runFrames(10);
    const support::AllocationCounter allocations;
    ui.runFrames(10);
    EXPECT_EQ(allocations.count(), 0u);
}

/// Meant for the sanitizers: whatever is under way must not touch a control that is gone.
TEST(Gallery, CanBeClosedOrLeftAtAnyMoment) {
    UIScene ui;
    for (const bool byScene : {false, true}) {
        for (const std::string& name : CONTROLS) {
            // The weak handle does not keep the form alive, so it can tell at the end whether the
            // form is really gone.
            const WeakElement form(ui.manager.popUpFormByName(GALLERY, true));
            // Closing happens either after 20 frames or before a single one has run, when the form
            // has barely been set up.
            ui.runFrames(byScene ? 20 : 0);
            const Vec2 point = ui.centreOf(name);
            ui.tap(point);
            ui.touchDown(point);
            ui.touchMove(point - Vec2(15, 0));
            // Switching touches off and on in mid-press, then starting the exit, leaves as much as
            // possible pending when the form goes.
            form->setTouchEnable(false);
            form->setTouchEnable(true);
            form->runOutAction();
            // Built, with all its set-up still posted, and never shown.
            ui.manager.createFormByName(GALLERY, true);
            byScene ? ui.changeScene() : ui.manager.removePopUpForm();
            ui.runFrames(3);
            // The finger is still down after its control has gone. Its move and release must reach
            // nothing that was deleted, and they free the finger for the next round.
            ui.touchMove(point - Vec2(60, 0));
            ui.touchUp(point);
            ui.runFrames(2);
            // If anything still held the form after these frames, the handle would remain set.
            EXPECT_FALSE(form) << name;
        }
    }
}

} // namespace
