/*
 * Scrolls, fills and empties the list, pool, scroll view and flow panel controls and compares
 * where their rows end up. The fixture shows one form with an ordinary list and a list that is
 * turned into a pool, which keeps a few row nodes and binds them to new indexes as it scrolls. Two
 * counters tell how often the pool created or bound a row. Most expected numbers follow from the
 * row sizes and gaps, with y growing upwards.
 */
#include "qorCore/component/ui/UIFlowLayoutPanel.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UIListView.h"
#include "qorCore/component/ui/UIScrollView.h"
#include "tests/core/ui/Points.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using namespace cc;
using support::isAt;
using tessel::Size;
using tessel::Vec2;

const Vec2 MIDDLE{0.5f, 0.5f};

UIBase* element(Size size) {
    UIBase* made = UIBase::create();
    made->setContentSize(size);
    return made;
}

/// "list" shows y 504 to 754 and has three rows of 100; "pool" shows y 0 to 300, and its rows take 10 + 40.
class Lists : public testing::Test {
protected:
    void usePool(int prototypes, int rows) {
        // The callbacks capture the fixture and count their calls, so a test can tell nodes that
        // are reused from nodes that are made anew.
        const auto create = [this] {
            ++made;
            return ui.manager.createUIControlByName("probe-lists", "row", true);
        };
        const auto bind = [this](tessel::Node* row, int index) {
            ++bound;
            // A row of another type, such as the banner, has no figure label and is left as it is.
            if (auto* figure = dynamic_cast<UIBase&>(*row).getChildByName<UILabelBase*>("figure"))
                figure->setString(index);
        };
        pool.setUseItemPoolMode(true, true, prototypes, rows, create, bind, 0);
    }
    /// Which row the player sees at that height of the screen; -1 for none.
    int rowAt(float y) {
        // The answer is the number written on the row under that point, not an index the pool
        // reports, so a row that was moved but not bound again is noticed. A gap between rows
        // gives -1.
        for (const tessel::Widget* wrapper : pool.getInnerList()->getItems())
            if (wrapper->isVisible() && wrapper->hitTest({240, y})) {
                auto& row = dynamic_cast<UIBase&>(*wrapper->getChildren().front());
                return std::stoi(row.getChildByName<UILabelBase*>("figure")->getString());
            }
        return -1;
    }
    bool scrolls(UIListView& view, Vec2 from) {
        // Starting from the top makes the result independent of earlier drags: true means that
        // this drag alone moved the list.
        view.jumpToPercent(0);
        ui.drag(from, from + Vec2(0, 40));
        return view.getCurrentScrollPercent() > 0;
    }

    // The scene comes first and the form is shown next, because the references to the two lists
    // are looked up in it.
    support::UIScene ui;
    UIBase& form = ui.show("probe-lists");
    UIListView& list = ui.get<UIListView>("list");
    UIListView& pool = ui.get<UIListView>("pool");
    int made = 0;
    int bound = 0;
};

TEST_F(Lists, EditorRowsComeInZOrderAndCodeAddsMore) {
    UIBase* inserted = element({200, 50});
    // An index below 0 puts the row in front. The row of 50 then spans y 704 to 754 with its
    // centre at 729, and the rows of 100 follow at 654, 554 and 454.
    list.insertCustomItem(inserted, -5);
    list.pushBackCustomItem(element({200, 400}));
    list.forceDoLayout();
    EXPECT_TRUE(isAt(inserted->convertToWorldSpace({0, 0}), {240, 729}));
    for (auto [name, y] : {std::pair{"first", 654}, {"second", 554}, {"third", 454}})
        EXPECT_TRUE(isAt(ui.centreOf(name), {240, y})) << name;
    // Item 3 is third, whose centre lies 300 below the top of the rows. In the middle of the 250
    // high window that means a scroll of 300 - 125 = 175, and with 750 of rows there are 500 to
    // scroll, so 35 percent.
    list.scrollToItem(3, 0.5f, MIDDLE, MIDDLE);
    ui.runSeconds(0.5f);
    EXPECT_TRUE(isAt(ui.centreOf("third"), {240, 629}));
    EXPECT_FLOAT_EQ(list.getCurrentScrollPercent(), 35);

    // The window now shows 175 to 425 of the rows. The row first covers 50 to 150 and is hidden;
    // second covers 150 to 250 and is partly in view.
    list.doSetAllChildDetectVisble();
    ui.runFrames(2);
    EXPECT_FALSE(ui.get("first").isVisibleInTree());
    EXPECT_TRUE(ui.get("second").isVisibleInTree());

    EXPECT_TRUE(form.getChildByName("first"));
    list.removeAllItems();
    EXPECT_FALSE(form.getChildByName("first"));
    ui.runFrames();
    EXPECT_EQ(list.getCurrentScrollPercent(), 0);
}

TEST_F(Lists, ARowsButtonIsClickedOnlyByATapOnItsVisiblePart) {
    int clicks = 0;
    ui.get("third").setTouchEndCallback([&clicks](UIBase*) { ++clicks; });
    // The row third spans y 404 to 504, just below the window, so this tap hits the button's area
    // where the list does not show it.
    ui.tap({240, 490});
    EXPECT_TRUE(scrolls(list, {240, 510}));
    EXPECT_EQ(clicks, 0);
    // The rows have 50 to scroll, 300 less the window's 250. The wait lets the list run that far,
    // which lifts the centre of third from 454 to the window's edge at 504.
    ui.runSeconds(2);
    ui.tapOn("third");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Lists, StandStillWhileTheScrollCheckIsIgnored) {
    for (const bool ignored : {true, false}) {
        ui.manager.setIgnoreScrollCheck(ignored);
        ui.runFrames();
        EXPECT_EQ(scrolls(list, {240, 600}), !ignored);
    }
}

TEST_F(Lists, OnlyOneIsDraggedAtATimeAndNoneIsLeftFrozen) {
    auto* inner = ui.manager.createUIControlByName<UIListView*>("probe-lists", "lane", true);
    list.insertCustomItem(inner, 0);
    list.forceDoLayout();
    // The drag starts on the inner list, which must take it and leave the list around it where it
    // is.
    EXPECT_TRUE(scrolls(*inner, {240, 700}));
    EXPECT_EQ(list.getCurrentScrollPercent(), 0);

    usePool(7, 35);
    const std::vector<std::function<void()>> interruptions{[&] { inner->getInnerList()->setEnabled(false); },
                                                           [&] { list.removeFromParent(); }};
    // The touch on the first list is not lifted, so only the interruption can free the pool for
    // the next drag. One way disables the inner list and the other takes the outer list out of the
    // scene.
    for (const auto& interrupt : interruptions) {
        ui.touchDown({240, 700}, 1);
        ui.touchMove({240, 720}, 1);
        EXPECT_FALSE(scrolls(pool, {240, 100}));
        interrupt();
        EXPECT_TRUE(scrolls(pool, {240, 100}));
    }
}

TEST_F(Lists, QueuedTasksRunFourToAFrame) {
    std::string calls;
    list.setAllLoadedCallback([&calls] { calls += '!'; });
    for (int i = 0; i < 6; ++i)
        list.queueItemTask([&calls] { calls += 't'; });
    ui.runFrames();
    // Six tasks need two frames, four and then two. The callback comes once, after the last task.
    EXPECT_EQ(calls, "tttt");
    ui.runFrames(3);
    EXPECT_EQ(calls, "tttttt!");
}

TEST_F(Lists, APoolOfTenThousandRowsHoldsAScreenfulOfNodes) {
    usePool(1, 10'000);
    ui.runFrames(10);
    // Each row takes 50, less one gap of 10: 10'000 * 50 - 10 = 499'990. The first gap lies above
    // row 0, so y 295 shows no row.
    EXPECT_EQ(pool.getLengthOfListview(), 499'990);
    EXPECT_EQ((std::vector{rowAt(295), rowAt(270), rowAt(20)}), (std::vector{-1, 0, 5}));

    ui.drag({240, 20}, {240, 280}, 5);
    ui.runSeconds(0.2f);
    for (int frame = 0; frame < 60; ++frame) {
        ui.runFrames();
        // The two heights are 11 apart and a gap is 10, so at least one of them always meets a
        // row. A result of -1 would mean a hole left behind by the fast scroll.
        ASSERT_GT(std::max(rowAt(1), rowAt(12)), 0) << frame;
    }
    pool.scrollToItem(5000, 0.2f, MIDDLE, MIDDLE);
    ui.runSeconds(0.2f);
    EXPECT_EQ(rowAt(150), 5000);
    // The last row cannot reach the middle, so the jump stops at the end with that row at the
    // bottom.
    pool.jumpToItem(9999, MIDDLE, MIDDLE);
    ui.runFrames();
    EXPECT_EQ(pool.getCurrentScrollPercent(), 100);
    EXPECT_EQ(rowAt(10), 9999);
    // The window of 300 holds six rows of 50, and while scrolling a seventh is partly in view.
    EXPECT_EQ(made, 7);

    bound = 0;
    // A pool that stands still must neither allocate nor bind again. The counter starts after the
    // scrolling, so that work is not included.
    const support::AllocationCounter allocations;
    ui.runFrames(10);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(bound, 0);
}

TEST_F(Lists, APoolFollowsItsRowCount) {
    usePool(7, 0);
    ui.runFrames();
    pool.jumpToItem(0, MIDDLE, MIDDLE);
    EXPECT_EQ(bound, 0);
    pool.setItemPoolAllShowCount(100);
    pool.jumpToItem(49, MIDDLE, MIDDLE);
    pool.setItemPoolAllShowCount(200);
    // Growing the pool keeps the percentage and not the row: row 49 of 100 is near 50 percent, but
    // would be near 24 percent of 200 rows.
    EXPECT_NEAR(pool.getCurrentScrollPercent(), 50, 2);
    pool.setItemPoolAllShowCount(2);
    ui.runFrames();
    EXPECT_EQ((std::vector{rowAt(270), rowAt(220), rowAt(170)}), (std::vector{0, 1, -1}));
}

TEST_F(Lists, APoolGivesTypedRowsTheirOwnNodesAndRoom) {
    // The type is registered before the pool is set up and claims index 1 for rows of 100.
    const int banner = pool.addItemType({1}, [] { return element({200, 100}); });
    usePool(7, 35);
    ui.runFrames();
    EXPECT_EQ(pool.getItemTypeByPosIndex(1), banner);
    EXPECT_EQ(pool.getBoundNode(1)->getContentSize().height, 100);
    EXPECT_EQ(rowAt(110), 2);
    // One banner of 110 and 34 rows of 50, less one gap, make 1800. Row 2 is then at 1800 - 50 -
    // 110 - 50 = 1590.
    EXPECT_EQ(pool.getLengthOfListview(), 1800);
    EXPECT_EQ(pool.getItemContainerPosXorYByIndex(2), 1590);
    // A position must nearly match that of a row: 0.05 off still finds row 2, but 1 off finds none
    // and gives 0, the same answer as for row 0.
    EXPECT_EQ(pool.getItemIndexByContainerPos({0, 1590.05f}), 2);
    EXPECT_EQ(pool.getItemIndexByContainerPos({0, 1591}), 0);
}

TEST_F(Lists, AScrollViewLinesItsChildrenUpInGroups) {
    auto* view = ui.add(UIScrollView::create(Size(200, 100), UIScrollView::Direction::Vertical));
    view->setPosition(100, 400);
    view->setItemsPerGroup(2);
    view->setSpacing(10);
    const std::array items{element({50, 80}), element({50, 80}), element({50, 80})};
    for (UIBase* item : items)
        view->addChild(item);
    // Two groups of 80 and a gap of 10 make 170. The first pair is 110 wide and starts at 45, so
    // its first centre is 70; the single third item is centred at 100.
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 170));
    EXPECT_TRUE(isAt(items[0]->getPosition(), {70, 130}));
    EXPECT_TRUE(isAt(items[2]->getPosition(), {100, 40}));
    ui.drag({100, 360}, {100, 400});
    EXPECT_GT(view->getInnerContainerPosition().y, -40);
    view->removeChild(items[0]);
    // The remaining two items move up into one group, and the inner container shrinks to the
    // view's 100, so the centre is 100 - 40 = 60.
    EXPECT_TRUE(isAt(items[2]->getPosition(), {130, 60}));
}

TEST(FlowPanel, FlowsItemsIntoAlignedRowsAndOnlyGrows) {
    support::UIScene ui;
    using Across = UIFlowLayoutPanel::FlowHorizontalLayoutType;
    using Down = UIFlowLayoutPanel::FlowVerticalLayoutType;
    // The rows are 100 x 30, 120 x 20 and 40 x 10, which makes 70 with the gaps.
    const std::vector<Size> sizes{{45, 30}, {50, 10}, {120, 20}, {40, 10}};
    // Points count from the panel's centre. With alignment 1 the 70 of rows span 35 to -35, so the
    // first row is centred at 20 and the last at -30. The item of 120 is wider than the panel and
    // gets a row of its own.
    const std::vector<std::tuple<int, Vec2, Vec2>> cases{
        {0, {25, 45}, {-30, -15}}, {1, {25, 20}, {0, -30}}, {2, {25, -5}, {30, -45}}};
    for (const auto& [alignment, second, last] : cases) {
        auto* panel =
            UIFlowLayoutPanel::create(Size(100, 100), Across(alignment), Down(alignment), Down(alignment), 5, 5);
        for (Size size : sizes)
            panel->pushBack(element(size));
        EXPECT_TRUE(isAt(panel->getItem(1)->getPosition(), second)) << alignment;
        EXPECT_TRUE(isAt(panel->getItem(3)->getPosition(), last)) << alignment;
        // After the item of 40 and a gap of 5, a width of 56 needs 101 and opens a new row: 70 + 5
        // + 50 = 125. Removing it does not shrink the panel again.
        panel->pushBack(element({56, 50}));
        panel->remove(4);
        EXPECT_EQ(panel->getContentSize(), Size(100, 125));
    }
}

TEST(FlowPanel, ItemsLeaveTheListAtOnceAndTheSceneOnTheNextFrame) {
    support::UIScene ui;
    ui.show("probe-flow");
    auto& panel = ui.get<UIFlowLayoutPanel>("flow");
    EXPECT_EQ(panel.getItems(), (std::vector{&ui.get("narrow"), &ui.get("wide")}));
    EXPECT_FALSE(panel.getItem(2) || panel.getItem(-1));
    // With the automatic layout off, the remaining item keeps its place until the layout is
    // resumed.
    panel.setAutoLayout(false);
    panel.remove(0);
    EXPECT_TRUE(isAt(ui.get("wide").getPosition(), {-20, 0}));
    panel.resumeAutoLayout();
    EXPECT_TRUE(isAt(ui.get("wide").getPosition(), {-45, 0}));

    panel.removeAll();
    EXPECT_TRUE(panel.getItems().empty());
    // One item is taken out by hand before the panel's own delayed removal runs, which must cope
    // with that. The other must still be in the scene after the drain.
    ui.get("narrow").removeFromParent();
    tessel::drainAutoreleased();
    EXPECT_TRUE(ui.find("wide"));
    ui.runFrames();
    EXPECT_EQ(panel.getChildrenCount(), 0u);
}

} // namespace
