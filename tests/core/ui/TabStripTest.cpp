/*
 * Drives a tab strip and its pages with simulated taps and drags, then compares tab positions, the
 * highlight and the selected index. The fixture shows a fresh form for each test, so a test starts
 * with tab 1 current. Page turns take time, which is why the checks follow a run of seconds.
 */
#include "qorCore/component/ui/UIDynamicCheckBoxGroup.h"
#include "tests/core/ui/Points.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using namespace cc;
using support::isAt;

/// Four tabs over 500 units from x = -10; tab 1 is current and tab 2 locked.
class TabStrip : public testing::Test {
protected:
    std::vector<long> centres() {
        std::vector<long> result;
        for (int tab = 0; tab < 4; ++tab)
            result.push_back(std::lround(strip.getTab(tab)->getPositionX()));
        return result;
    }
    int swipe(float distance) {
        ui.drag({100, 400}, {100 + distance, 400}, 3);
        ui.runSeconds(1.5f);
        return strip.getCurLayerIndex();
    }

    support::UIScene ui;
    UIBase& form = ui.show("probe-pager");
    UIDynamicCheckBoxGroup& strip = ui.get<UIDynamicCheckBoxGroup>("pager");
};

TEST_F(TabStrip, ATapWidensItsTabAndTurnsToItsPage) {
    std::vector<int> selections;
    strip.setSelectionFunction([&selections](int tab) { selections.push_back(tab); });
    // The current tab is 200 wide and the others 100, so tab 1 spans 100 to 300 and its centre is
    // 200.
    EXPECT_EQ(centres(), (std::vector{50L, 200L, 350L, 450L}));
    const tessel::Vec2 inView = ui.centreOf("page2");
    // In turn these hit the current tab, the locked one, tab 3 and tab 0. The last tap comes while
    // the page is still turning and is dropped, so only 3 is reported.
    for (const float x : {200, 340, 440, 40})
        ui.tap({x, 50});
    ui.runSeconds(0.5f);
    EXPECT_EQ(selections, std::vector{3});
    EXPECT_EQ(centres(), (std::vector{50L, 150L, 250L, 400L}));
    EXPECT_NEAR(strip.getTab(3)->sprite->getBoundingBox().size.width, 200, 0.01);
    EXPECT_TRUE(strip.getTab(3)->label->isVisible() && !strip.getTab(1)->label->isVisible());
    EXPECT_TRUE(isAt(ui.centreOf("page4"), inView));
    EXPECT_TRUE(isAt(strip.getHighlight()->getPosition(), {400, 0}));
    ui.tap({40, 50});
    EXPECT_EQ(selections.back(), 0);
}

TEST_F(TabStrip, ASwipeTurnsOnePageAndSkipsLockedTabs) {
    ui.touchDown({250, 400});
    ui.touchMove({10, 400});
    // A drag of 240 is half the window width, so the highlight is halfway from 200 to 300.
    EXPECT_TRUE(isAt(strip.getHighlight()->getPosition(), {250, 0}));
    // Resting before the release leaves no swipe, and the strip falls back to tab 1.
    ui.runSeconds(0.5f);
    ui.touchUp({10, 400});
    ui.runSeconds(0.5f);
    EXPECT_EQ(strip.getCurLayerIndex(), 1);

    EXPECT_EQ(swipe(-300), 3);
    strip.removeControlUnOpen(2);
    strip.setControlUnOpen(1);
    EXPECT_EQ(swipe(300), 2);
    EXPECT_EQ(swipe(300), 0);
    EXPECT_EQ(swipe(300), 0);
}

TEST_F(TabStrip, HoldsTipIconsAndIgnoresTabsThatItLacks) {
    auto* icon = UIAniBox::create();
    strip.setNodeTipIcon(icon, 4, 7, {});
    strip.setNodeTipIcon(icon, 0, 7, UIDynamicCheckBoxGroup::TipNodePosType::BottomRight);
    EXPECT_FALSE(icon->isVisible() || strip.getTipIcon(-1, 7));
    strip.showNodeTipIcon(0, 7, true);
    strip.setNodeTipIconPosOffset(0, 7, {0, 1});
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(isAt(icon->getPosition(), {31.25, -49}));

    // With no tab or a single one, the index must stay 0 whatever is requested.
    for (const int count : {0, 1}) {
        auto* small = ui.add(UIDynamicCheckBoxGroup::create("probe-pager", "pager", count));
        small->setCurLayerIndex(1);
        small->setControlUnOpen(0);
        small->jumpToIndex(-1);
        ui.runFrames(2);
        EXPECT_EQ(small->getCurLayerIndex(), 0);
        EXPECT_EQ(small->getChildrenCount(), static_cast<std::size_t>(count));
    }
}

} // namespace
