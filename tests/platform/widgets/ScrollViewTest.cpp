/*
 * Scrolls lists and pages with simulated fingers and by code, and compares the inner container's
 * position with figures worked out from row sizes. The shared fixture lays out ten rows, and its y
 * moves from -700 at the top of the list to 0 at its end, so dragging upwards raises y. Touches
 * start a scroll, frames carry on any glide or bounce, and settle waits for that to end. One
 * derived fixture turns drawing on to check clipping and the scroll bar.
 */
#include "tessel/widgets/PageView.h"

#include "tessel/events/EventDispatcher.h"
#include "tessel/scene/ColorLayer.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace tessel;
using support::isNear;

const Vec2 MIDDLE{0.5f, 0.5f};

Layout* makeRow(Size size) {
    Layout* row = Layout::create();
    row->setContentSize(size);
    row->setTouchEnabled(true);
    return row;
}

/// A list of 200 x 300 at (100, 100) with ten rows of 200 x 100: its container's y runs from -700 to 0.
class Scrolling : public testing::Test {
protected:
    explicit Scrolling(support::Drawing drawing = support::Drawing::None) : engine(drawing) {
        list->setContentSize({200, 300});
        list->setPosition(100, 100);
        for (int i = 0; i < 10; ++i)
            list->pushBackCustomItem(makeRow({200, 100}));
        // Rows are laid out as a frame runs. The lowest y is the list's height less that of the
        // rows: 300 - 1000 = -700.
        engine.runFrames(1);
    }

    float y() const { return list->getInnerContainerPosition().y; }

    /// A drag that rests before the finger lifts.
    void pull(Vec2 from, Vec2 by) {
        engine.touchDown(from);
        engine.touchMove(from + by);
        // The rest lets the finger's speed die away, so that no glide follows and the position is
        // just the sum of the drags.
        engine.runFrames(20);
        engine.touchUp(from + by);
    }

    void settle() {
        EXPECT_TRUE(engine.runUntil([this] { return !list->isAutoScrolling(); }, 300));
    }

    // engine has to stay above list: members are built in order of declaration, and list's
    // initializer already adds to the engine.
    support::TestEngine engine;
    Ref<ListView> list = engine.add(ListView::create());
};

TEST_F(Scrolling, LaysOutFromTheTopAndKeepsItsPlaceWhenRowsAreAdded) {
    EXPECT_EQ(y(), -700);
    list->setItemsMargin(10);
    list->setGravity(ListView::Gravity::Right);
    list->insertCustomItem(makeRow({50, 40}), 1);
    list->jumpToItem(2, {0.5f, 1}, {0.5f, 1});
    // Eleven rows and ten gaps make 1000 + 40 + 100 = 1140. Row 1 ends at 1140 - 100 - 10 - 40 =
    // 990, and the right gravity puts its 50 of width at x = 150.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 1140));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(150, 990));

    list->pushBackCustomItem(makeRow({200, 100}));
    engine.runFrames(1);
    // The new row makes the container 110 taller, yet row 2 keeps its upper edge at the list's, at
    // 100 + 300.
    EXPECT_EQ(list->getItem(2)->convertToWorldSpace({0, 100}), Vec2(100, 400));
    list->removeAllItems();
    engine.runFrames(1);
    EXPECT_EQ(y(), 0);
}

TEST_F(Scrolling, FollowsADragOnceWhereverItStartsInside) {
    pull({200, 200}, {0, 50});
    EXPECT_EQ(y(), -650);
    for (Widget* row : list->getItems())
        row->setSwallowTouches(false);
    // Whether or not the rows swallow the touch, 50 of finger must give 50 of scroll, not 100
    // through both row and list.
    pull({200, 200}, {0, 50});
    EXPECT_EQ(y(), -600);

    // Neither a move of 3 nor one that goes mainly sideways counts as a drag of this list.
    pull({200, 200}, {0, 3});
    pull({200, 200}, {60, 20});
    // A row lies there, but clipped away.
    pull({200, 50}, {0, 50});
    engine.runFrames(30);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -600));
}

TEST_F(Scrolling, StandsStillWhenDisabledOrHiddenWhileItsButtonsWork) {
    int presses = 0;
    TouchListener* button = TouchListener::create();
    // It does not look at the touch's position and so counts whatever reaches it: one press for
    // each of the three pulls, even with the list disabled or the scene hidden.
    button->onTouchBegan = [&](Touch*, Event*) { return ++presses > 0; };
    Node* face = Node::create();
    list->getItem(1)->addChild(face);
    face->getEventDispatcher()->addEventListenerWithSceneGraphPriority(button, face);

    pull({200, 250}, {0, 50});
    list->setEnabled(false);
    pull({200, 250}, {0, 50});
    list->setEnabled(true);
    engine.scene()->setVisible(false);
    pull({200, 250}, {0, 50});
    EXPECT_EQ(y(), -650);
    EXPECT_EQ(presses, 3);
}

TEST_F(Scrolling, AFlickCarriesOnUnlessInertiaIsOffAndATouchStopsIt) {
    engine.drag({200, 150}, {200, 250}, 10);
    settle();
    // The drag itself ends at -600, so the rest of the way is glide.
    EXPECT_GT(y(), -520);

    engine.drag({200, 150}, {200, 250}, 10);
    engine.touchDown({200, 200});
    EXPECT_FALSE(list->isAutoScrolling());
    engine.touchUp({200, 200});

    list->setInertiaScrollEnabled(false);
    list->jumpToPercentVertical(0);
    engine.drag({200, 150}, {200, 250}, 10);
    settle();
    EXPECT_NEAR(y(), -600, 0.01f);
}

TEST_F(Scrolling, PassesItsEndsOnlyWithBounceAndThenComesBack) {
    for (const bool bounces : {false, true}) {
        list->setBounceEnabled(bounces);
        list->jumpToPercentVertical(0);
        pull({200, 350}, {0, -100});
        // Beyond the end the content follows at half the finger's pace: 100 of pull gives 50.
        EXPECT_EQ(y(), bounces ? -750 : -700);
        settle();
        EXPECT_NEAR(y(), -700, 0.01f);

        float farthest = y();
        engine.drag({200, 110}, {200, 390}, 3);
        // The condition also records the farthest y as it is polled, since the overshoot is gone
        // by the time the list rests. The drag covers 280 of the 700, so the glide has to do the
        // rest.
        engine.runUntil([&] {
            farthest = std::max(farthest, y());
            return !list->isAutoScrolling();
        });
        EXPECT_NEAR(farthest, bounces ? 60 : 0, 0.01f);
        EXPECT_NEAR(y(), 0, 0.01f);
    }
}

TEST_F(Scrolling, ReportsMovesMadeByCodeEvenFromTheListenerAndTheEndOfAGlide) {
    std::vector<float> moves;
    int ends = 0;
    list->addEventListener([&](ScrollView& view, ScrollView::Event event) {
        if (event == ScrollView::Event::AutoScrollEnded) {
            ++ends;
            return;
        }
        moves.push_back(y());
        // Setting the position reports again from inside the listener: 40 is recorded, then 0. The
        // next call sets 0 on 0, which must stay silent or this would never end.
        view.setInnerContainerPosition({0, std::min(y(), 0.f)});
    });
    list->setInnerContainerPosition({0, 40});
    EXPECT_EQ(moves, (std::vector<float>{40, 0}));

    list->scrollToPercentVertical(50, 1, false);
    engine.runFrames(30);
    // Without easing, half of the one second is half of the way from 0 to -350.
    EXPECT_NEAR(y(), -175, 0.01f);
    EXPECT_EQ(ends, 0);
    engine.runFrames(30);
    EXPECT_EQ(y(), -350);
    EXPECT_EQ(ends, 1);
}

TEST_F(Scrolling, ItemsAreReachedOnlyWithinBoundsUnlessAMagnetAllowsMore) {
    list->scrollToItem(4, MIDDLE, MIDDLE, 1);
    settle();
    // Row 4 has its centre at 550 in the container and the list has its own at 150, so y = 150 -
    // 550 = -400.
    EXPECT_EQ(y(), -400);
    // The indices end at 9, so 10 must leave the list where it is.
    list->jumpToItem(10, MIDDLE, MIDDLE);
    EXPECT_EQ(y(), -400);
    list->jumpToItem(0, MIDDLE, MIDDLE);
    EXPECT_EQ(y(), -700);
    list->setMagneticType(ListView::MagneticType::Center);
    list->jumpToItem(0, MIDDLE, MIDDLE);
    // Centring row 0 takes 150 - 950 = -800, which lies beyond the usual end of -700.
    EXPECT_EQ(y(), -800);
}

TEST_F(Scrolling, AMagnetBringsDragsAndFlicksToRestOnAnItem) {
    list->setMagneticType(ListView::MagneticType::Top);
    pull({200, 200}, {0, 70});
    settle();
    EXPECT_NEAR(y(), -600, 0.01f);
    // The finger lets go near -600 + 133 = -467, so a rest above -450 shows that the flick carried
    // on to a later row.
    engine.drag({200, 150}, {200, 283}, 10);
    settle();
    EXPECT_GT(y(), -450);
    // remainder measures to the nearest multiple of 100, so a value just short of one also gives
    // nearly 0.
    EXPECT_NEAR(std::remainder(y(), 100.f), 0, 0.01f);
}

TEST_F(Scrolling, ASecondFingerWaitsAndARemovedRowEndsItsDrag) {
    engine.touchDown({200, 350}, 0);
    engine.touchDown({200, 150}, 1);
    engine.touchMove({200, 200}, 1);
    engine.touchUp({200, 200}, 1);
    EXPECT_EQ(y(), -700);
    engine.touchMove({200, 380}, 0);
    EXPECT_TRUE(list->isScrolling());
    // The first finger is still down on this row when it goes.
    list->removeItem(0);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(Scrolling, NestedListsEachTakeTheirOwnDirection) {
    ListView* inner = ListView::create();
    inner->setDirection(ScrollView::Direction::Horizontal);
    inner->setContentSize({200, 100});
    inner->pushBackCustomItem(makeRow({600, 100}));
    list->getItem(0)->addChild(inner);
    engine.runFrames(1);
    // Each pull goes wholly to the list whose direction it mainly follows; the 10 along the other
    // axis is lost, so the outer list moves by 40 alone.
    pull({250, 350}, {-80, 10});
    pull({250, 350}, {-10, 40});
    EXPECT_EQ(inner->getInnerContainerPosition().x, -80);
    EXPECT_EQ(y(), -660);
}

TEST_F(Scrolling, PagesTurnOneAtATimeAndCanBeRotatedByCode) {
    list->removeFromParent();
    PageView* pages = engine.add(PageView::create());
    pages->setContentSize({400, 300});
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
    for (int i = 0; i < 4; ++i)
        pages->pushBackCustomItem(Layout::create());
    engine.runFrames(1);
    // A quick drag of 40 turns the page as surely as one of 380, and neither turns more than one.
    for (const auto& [from, to, page] : {std::tuple{300, 260, 1}, {390, 10, 2}, {200, 240, 1}}) {
        engine.drag(Vec2(from, 100), Vec2(to, 100), 3);
        engine.runFrames(60);
        EXPECT_NEAR(pages->getInnerContainerPosition().x, -400 * page, 0.01f);
    }

    const Widget* last = pages->getItem(3);
    // The order becomes 3, 0, 1, 2. Jumping to index 1 shows the old first page, and from there
    // the glide leads back to the old last one.
    pages->moveItem(3, 0);
    pages->setCurrentPageIndex(1);
    pages->scrollToPage(0);
    // The index changes with the glide, not at the call.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    engine.runFrames(60);
    EXPECT_EQ(last->convertToWorldSpace({0, 0}), Vec2(0, 0));
}

struct ScrollingPixels : Scrolling {
    ScrollingPixels() : Scrolling(support::Drawing::OnRequest) {}
};

TEST_F(ScrollingPixels, ClipsItsContentAndShowsItsBarOnlyWhileScrolling) {
    list->getInnerContainer()->addChild(ColorLayer::create(Color4B::RED, 900, 1000));
    EXPECT_EQ(support::countPixels(engine.screenshot(), Color3B::RED), 200 * 300);
    pull({200, 200}, {0, 20});
    engine.screenshot();
    // The bar is half-transparent white over the red. It is short and still near the top, so the
    // lower point shows plain red.
    EXPECT_TRUE(isNear(engine.pixel({294, 350}), {255, 127, 127}));
    EXPECT_TRUE(isNear(engine.pixel({294, 150}), Color3B::RED));
    engine.runSeconds(1);
    EXPECT_EQ(support::countPixels(engine.screenshot(), Color3B::RED), 200 * 300);
}

} // namespace
