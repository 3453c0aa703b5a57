/*
 * Checks the helper functions for chance, number and time text, time spans, extremes and node
 * transforms, and then the countdown timer. Cases that depend on time set the shared clock to a
 * fixed moment first, and those that set it for time spans hand it back to the system at the end.
 * The timer cases run the test engine for some seconds and compare the list of ticks and finishes
 * that was heard.
 */
#include "data/util/Tools.h"

#include "data/GameData.h"
#include "data/util/MyTimer.h"
#include "tessel/base/Clock.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <limits>

namespace {

using qor::Tools;
using testing::ElementsAre;

TEST(GameTools, ChanceFollowsThePosixGeneratorDrawForDraw) {
    tessel::Clock::set(tessel::Clock::Time{std::chrono::milliseconds{1'234'500}});
    EXPECT_EQ(Tools::getCurrentTime(), 1234.5);
    Tools::initRandomSeed();
    // The seed is the clock's whole seconds, 1234 here. Tools has to keep a generator state of its
    // own, since its draws alternate with those of lrand48 and both must stay in step.
    srand48(1234);
    for (int round = 0; round < 20; ++round) {
        // An empty range and a certain chance must not use up a draw, or every later comparison
        // would be off by one.
        EXPECT_EQ(Tools::nextValue(0, 5), 0);
        EXPECT_TRUE(Tools::canHappen(3, 3));
        EXPECT_EQ(Tools::nextValue(10, 5), 5 + lrand48() % 10);
        EXPECT_EQ(Tools::canHappen(3, 10), lrand48() % 10 < 3);
        // The sign is drawn before the size. A variable of its own fixes that order, because C++
        // does not say which operand of a product is evaluated first.
        const long sign = lrand48() % 2 ? -1 : 1;
        EXPECT_EQ(Tools::nextPMVave(50), sign * (lrand48() % 50));
        // The width 7.9 is cut to 7, so x runs from 100 to 106.
        const long x = 100 + lrand48() % 7;
        EXPECT_EQ(Tools::getRandomPosInRect({100, 200, 7.9f, 30}), tessel::Vec2(x, 200 + lrand48() % 30));
    }
}

// digitalUnit cuts digits off the end and adds a unit, or a space if nothing was cut. The grouping
// then sets the last character aside as the unit, takes three characters before it and fours from
// there on. That is why "1234百万" becomes "12,34百万": 万 is set aside and 百 counts as one of the
// three.
TEST(GameTools, BigNumbersAreShortenedAndGrouped) {
    struct Case {
        const char* language;
        std::string digits;
        const char* shown;
    };
    const Case cases[]{
        {"en", "123", "123 "},
        {"en", "123456", "123,456 "},
        {"en", "1234567", "1,234K"},
        {"jp", "1234567890", "1,234M"},
        {"en", std::string(30, '1'), "111,111S"},
        {"en", std::string(40, '1'), "1,1111,1111,1111,111S"},
        {"cn", "1234567", "1,234千"},
        {"cn", "1234567890", "12,34百万"},
    };
    for (const Case& c : cases) {
        GameData::getInstance().language = c.language;
        EXPECT_EQ(Tools::integerStringWithDigitalUnit(Tools::digitalUnit(c.digits, 3), ","), c.shown);
    }
    // Without a unit the 9 is set aside in its place, so the last group seems to have four digits.
    EXPECT_EQ(Tools::integerStringWithDigitalUnit("123456789", ","), "1,2345,6789");
    EXPECT_EQ(Tools::digitalUnit("1234567", 0), "1234567 ");
}

TEST(GameTools, TimesHaveTwoDigitsAField) {
    using enum qor::TimeShowType;
    EXPECT_EQ(Tools::toTimeHMS(65, Seconds), "05");
    EXPECT_EQ(Tools::toTimeHMS(59, MinutesSeconds), "00:59");
    EXPECT_EQ(Tools::toTimeHMS(360'061, HoursMinutesSeconds), "100:01:01");
    // From days on the seconds are left out: 90,061 is one day, one hour, one minute and one
    // second.
    EXPECT_EQ(Tools::toTimeDHMS(90'061, "en"), "1day:01:01");
    EXPECT_EQ(Tools::toTimeDHMS(86'399, "cn"), "0天:23:59");
    EXPECT_EQ(Tools::toTime(6001), "100:01");
    EXPECT_EQ(Tools::toTime(-5), "00:00");
}

TEST(GameTools, TimeIsCountedPast2038) {
    constexpr std::int64_t FIRST_AFTER_32_BITS = 2'147'483'648; // 2038-01-19 03:14:08
    constexpr std::int64_t YEAR_2040 = 2'208'988'800;
    constexpr std::int64_t YEAR_2099 = 4'070'908'800;
    constexpr std::int64_t WEEK = 7 * 86'400;
    constexpr auto MOST = std::numeric_limits<std::int64_t>::max();
    constexpr auto LEAST = std::numeric_limits<std::int64_t>::min();
    struct Case {
        // since is the full 64-bit difference, held at the largest value when it would overflow,
        // as with LEAST. weekLeft is the week minus that difference, which is first held between 0
        // and INT_MAX so that the result fits an int.
        std::int64_t now, stamp, since;
        int weekLeft;
    };
    for (auto [now, stamp, since, weekLeft] : {
             Case{YEAR_2040, YEAR_2040 - 3'600, 3'600, WEEK - 3'600},
             {YEAR_2099, YEAR_2099 - WEEK + 60, WEEK - 60, 60},
             {FIRST_AFTER_32_BITS + 5, FIRST_AFTER_32_BITS - 5, 10, WEEK - 10},
             {YEAR_2040, 0, YEAR_2040, WEEK - INT_MAX},
             {1'767'225'600, YEAR_2040, 1'767'225'600 - YEAR_2040, WEEK},
             {YEAR_2099, LEAST, MOST, WEEK - INT_MAX},
             {YEAR_2099, MOST, YEAR_2099 - MOST, WEEK},
         }) {
        tessel::Clock::set(tessel::Clock::Time{std::chrono::seconds{now}});
        EXPECT_EQ(Tools::secondsSince(stamp), since) << now << ' ' << stamp;
        EXPECT_EQ(Tools::secondsLeft(stamp, WEEK), weekLeft) << now << ' ' << stamp;
    }
    tessel::Clock::set(tessel::Clock::Time{std::chrono::seconds{YEAR_2040}});
    // 604,800 less 3,660 leaves 601,140 seconds, which is 6 days, 22 hours and 59 minutes.
    EXPECT_EQ(Tools::toTimeDHMS(Tools::secondsLeft(YEAR_2040 - 3'660, WEEK), "en"), "6day:22:59");
    tessel::Clock::followSystem();
}

// A stamp that lies ahead of the clock counts as no time passed, so the countdown shows its full
// seven days and never more.
TEST(GameTools, AClockSetBackNeverLengthensACountdownPastItsWindow) {
    constexpr std::int64_t WEEK = 7 * 86'400;
    constexpr std::int64_t STAMP = 1'767'225'600; // 2026-01-01
    constexpr std::int64_t YEAR_1900 = -2'208'988'800;
    for (auto [now, left] : {std::pair{STAMP - 2 * 86'400, "7day:00:00"},
                             {YEAR_1900, "7day:00:00"},
                             {STAMP, "7day:00:00"},
                             {STAMP + 61, "6day:23:58"}}) {
        tessel::Clock::set(tessel::Clock::Time{std::chrono::seconds{now}});
        EXPECT_EQ(Tools::toTimeDHMS(Tools::secondsLeft(STAMP, WEEK), "en"), left) << now;
    }
    tessel::Clock::followSystem();
}

TEST(GameTools, TheFirstExtremeWinsAndEntryZeroLeavesTheIndex) {
    using Found = std::pair<int, int>;
    for (const auto& [values, big, small] : {std::tuple{std::vector{5, 9, 1, 9, 1}, Found{9, 1}, Found{1, 2}},
                                             {{4, 4}, {4, -1}, {4, -1}},
                                             {{}, {0, -1}, {0, -1}}}) {
        // The 77 shows that the number is overwritten even for an empty list, which gives 0. The
        // index keeps the caller's -1 when the list is empty or entry 0 wins.
        Found largest{77, -1}, smallest{77, -1};
        Tools::findBigNum(values, largest.first, largest.second);
        Tools::findSmallNum(values, smallest.first, smallest.second);
        EXPECT_EQ(largest, big);
        EXPECT_EQ(smallest, small);
    }
}

TEST(GameTools, TransformsIncludeEveryAncestor) {
    const support::TestEngine engine;
    tessel::Node* parent = engine.add(tessel::Node::create());
    tessel::Node* child = tessel::Node::create();
    parent->addChild(child);
    parent->setRotation(30);
    parent->setScale(2);
    child->setScaleY(3);
    // The parent already turns by 30, so the child's own rotation has to become 70 for a total of
    // 100.
    Tools::setGlobalRotation(child, 100);
    EXPECT_EQ(std::tuple(child->getRotation(), Tools::getGlobalRotation(child)), std::tuple(70, 100));
    EXPECT_EQ(std::tuple(Tools::getGlobalScale(child), Tools::getGlobalScaleY(child)), std::tuple(2, 6));

    // Angles run clockwise with y pointing up, so 90 degrees is straight down.
    const tessel::Vec2 down = Tools::angleSpeed2CoorSpeed(90, 10);
    EXPECT_NEAR(down.x, 0, 1e-4);
    EXPECT_NEAR(down.y, -10, 1e-4);
}

// Collects what the timers report in one list, in the order it happens: rounded seconds left for a
// tick and -1 for a finish.
class Countdown : public testing::Test {
protected:
    static constexpr int FINISHED = -1;

    std::unique_ptr<MyTimer> start(float seconds) {
        auto timer = std::make_unique<MyTimer>();
        timer->onTick = [this](float left) { heard.push_back(static_cast<int>(std::lround(left))); };
        timer->onFinish = [this] { heard.push_back(FINISHED); };
        timer->remaining = seconds;
        // The first tick is sent from inside this call, so the callbacks and the remaining time
        // have to be set before it.
        timer->openUpdate();
        return timer;
    }

    support::TestEngine engine;
    std::vector<int> heard;
};

TEST_F(Countdown, TicksAtOnceThenEverySecondAndFinishesOnce) {
    const auto running = start(3);
    const auto over = start(0);
    engine.runSeconds(6);
    // A timer started at 0 finishes without a tick, and the other one finishes in place of a tick
    // at 0. The engine runs on past both ends to show that neither finishes twice.
    EXPECT_THAT(heard, ElementsAre(3, FINISHED, 2, 1, FINISHED));
}

TEST_F(Countdown, StopsWhenClosedOrDestroyed) {
    const auto closed = start(10);
    auto destroyed = start(20);
    auto destroyedByItsTick = start(30);
    // From now on this timer is deleted in the middle of its own tick, while the engine is still
    // updating the others. Its 30 was heard before the handler was swapped.
    destroyedByItsTick->onTick = [&](float) { destroyedByItsTick.reset(); };
    closed->closeUpdate();
    engine.runSeconds(1.5f);
    destroyed.reset();
    engine.runSeconds(3);
    EXPECT_THAT(heard, ElementsAre(10, 20, 30, 19));
}

} // namespace
