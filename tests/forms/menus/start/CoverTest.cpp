#include "app/GameSettings.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <gtest/gtest.h>

namespace {

// A link that leaves the game says where it went, or that it went nowhere: the browser may not come to the front.
TEST(Cover, FollowUsSaysWhetherABrowserTookThePage) {
    for (auto [address, notice] : {std::pair{"https://freshjet.example/social", "page_open"}, {"", "page_shut"}}) {
        drive::Driver driver;
        driver.run("set showteach 1\nwait cover");
        GameSettings::current().socialPage = address;
        driver.run("tap cover or33");
        EXPECT_EQ(drive::topForm(), notice) << address;
        driver.run("frames 120");
        EXPECT_EQ(drive::topForm(), "cover") << address;
    }
}

} // namespace
