/*
 * Starts a first run at its lesson, puts one finger down and checks that this single touch both
 * ends the lesson and then moves the hero by the distance it is dragged.
 */
#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <gtest/gtest.h>

namespace {

tessel::View& view() {
    return *tessel::Director::instance().getView();
}

float heroX() {
    return qor::GameLayer::getCurrent()->getHero()->getPositionX();
}

// The lesson says to drag anywhere: the finger that ends it is the one that steers, without being lifted.
TEST(Lesson, TheFingerThatEndsTheLessonSteers) {
    drive::Driver driver;
    driver.run("wait teach");
    const tessel::Vec2 down{240, 600};
    view().handleTouchBegin(0, down);
    driver.frames(3);
    EXPECT_EQ(drive::topForm(), "battle_ui");
    ASSERT_NE(qor::GameLayer::getCurrent()->getHero(), nullptr);
    const float before = heroX();
    for (const float left : {20.f, 40.f, 60.f}) {
        // Each position is measured from the first touch point, so the three moves shift the hero
        // by 60 in all, not by 20 + 40 + 60.
        view().handleTouchMove(0, down - tessel::Vec2{left, 0});
        driver.frames(1);
    }
    EXPECT_FLOAT_EQ(heroX(), before - 60);
    view().handleTouchEnd(0, down - tessel::Vec2{60, 0});
    driver.frames(1);
}

} // namespace
