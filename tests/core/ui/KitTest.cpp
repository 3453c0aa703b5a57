// The promises of the pack's UI kit, on the sample forms of tests/pack/layouts/kit.yaml.

#include "qorCore/component/ui/UIBase.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using tessel::Vec2;

TEST(Kit, PopUpsOpenByClickBlockWhatIsUnderThemAndAllHaveAWayOut) {
    support::UIScene ui;
    ui.show("kit-screen");
    // The centre of the shop button is taken before the dialog opens, so the later tap lands on
    // the very spot that the pop-up now covers.
    const Vec2 shop = ui.centreOf("shop");
    ui.tapOn("settings");
    ui.runSeconds(0.5f);
    ui.tap(shop);
    EXPECT_TRUE(ui.manager.isPopUpFormExit("kit-dialog"));
    EXPECT_FALSE(ui.manager.isPopUpFormExit("kit-page"));
    ui.tapOn("close");
    ui.runSeconds(0.3f);
    EXPECT_FALSE(ui.manager.isPopUpFormExit());

    // Each form is closed through its own leave animation, and 0.3 seconds must be enough for the
    // manager to forget it.
    for (const char* name : {"kit-dialog", "kit-page", "kit-notice", "kit-toast"}) {
        ui.manager.popUpFormByName(name, false)->runOutAction();
        ui.runSeconds(0.3f);
        EXPECT_FALSE(ui.manager.isPopUpFormExit()) << name;
    }

    // Nobody closes the toast here: it is still up after one second and must be gone by itself
    // after two.
    ui.manager.popUpFormByName("kit-toast", false);
    ui.runSeconds(1);
    EXPECT_TRUE(ui.manager.isPopUpFormExit());
    ui.runSeconds(1);
    EXPECT_FALSE(ui.manager.isPopUpFormExit());
}

TEST(Kit, ButtonsTakeATapWhilePulsingButNoneWhileTheirPopUpLeaves) {
    support::UIScene ui;
    int clicks = 0;
    ui.show("kit-screen");
    ui.get("start").setTouchEndCallback([&](cc::UIBase*) { ++clicks; });
    ui.tapOn("start");
    EXPECT_EQ(clicks, 1);

    ui.popUp("kit-dialog");
    ui.get("close").setTouchEndCallback([&](cc::UIBase*) { ++clicks; });
    ui.tapOn("close");
    // The second tap comes without a frame run by the test in between, while the dialog leaves.
    // The count of 2 is one click from start and one from close.
    ui.tapOn("close");
    EXPECT_EQ(clicks, 2);
}

struct Window {
    tessel::Size size;
    Vec2 backButton;
    Vec2 shopButton;
    Vec2 startButton;
};

class KitWindow : public testing::TestWithParam<Window> {};

TEST_P(KitWindow, ControlsKeepToTheirEdges) {
    support::UIScene ui({.frameSize = GetParam().size});
    ui.show("kit-screen");
    EXPECT_EQ(ui.centreOf("back"), GetParam().backButton);
    EXPECT_EQ(ui.centreOf("shop"), GetParam().shopButton);
    EXPECT_EQ(ui.centreOf("start"), GetParam().startButton);
}

// With 186 more height, back and shop rise by 186 (822 to 1008, 736 to 922), but start by half of
// that (172 to 265). With 160 more width, back and start move by 80 while shop stays at 48.
INSTANTIATE_TEST_SUITE_P(, KitWindow,
                         testing::Values(Window{{480, 854}, {33, 822}, {48, 736}, {240, 172}},
                                         Window{{480, 1040}, {33, 1008}, {48, 922}, {240, 265}},
                                         Window{{640, 854}, {113, 822}, {48, 736}, {320, 172}}));

} // namespace
