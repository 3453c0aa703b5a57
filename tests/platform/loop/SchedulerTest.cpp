/*
 * Checks in which order one Scheduler calls updates and timers, and that callbacks may change the
 * schedule while it runs. Tickers and noted callbacks append their letter to the fixture's trace,
 * and tick() runs one frame and hands that trace over. Each expected string is therefore the order
 * of calls within a single frame.
 */
#include "tessel/loop/Scheduler.h"
#include "tessel/base/Ref.h"

#include <gtest/gtest.h>

#include <utility>

namespace tessel {
namespace {

constexpr float FRAME = 1.0f / 60;

struct Ticker {
    void update(float) {
        trace += name;
        // A copy, as it may delete this ticker.
        if (const std::function<void()> call = alsoDo)
            call();
    }

    std::string& trace;
    char name;
    std::function<void()> alsoDo{};
};

class Scheduling : public testing::Test {
protected:
    std::string tick() {
        scheduler->update(FRAME);
        // Leaves the trace empty, so letters of one frame can't show up in the next.
        return std::exchange(trace, {});
    }

    Scheduler::Callback note(char name) {
        return [this, name](float) { trace += name; };
    }

    Ref<Scheduler> scheduler = makeRef<Scheduler>();
    std::string trace;
    Ticker a{trace, 'a'}, b{trace, 'b'}, c{trace, 'c'};
};

TEST_F(Scheduling, UpdatesGoByPriorityThenByOrderOfSchedulingAndTimersComeLast) {
    scheduler->schedule(&a, "timer", note('t'));
    scheduler->scheduleUpdate(&a);
    scheduler->scheduleUpdate(&b);
    // A scheduler can itself be a target. At priority -100 it runs before the tickers at 0, so its
    // own 'c' comes first although it was added last.
    const auto inner = makeRef<Scheduler>();
    inner->scheduleUpdate(&c);
    scheduler->scheduleUpdate(inner.get(), -100);
    EXPECT_EQ(tick(), "cabt");

    // Scheduling again at the same priority keeps the place in the order; only leaving and coming
    // back, as below, moves a behind b.
    scheduler->scheduleUpdate(&a);
    EXPECT_EQ(tick(), "cabt");
    scheduler->unscheduleUpdate(&a);
    scheduler->scheduleUpdate(&a);
    scheduler->unscheduleUpdate(inner.get());
    EXPECT_EQ(tick(), "bat");
    scheduler->scheduleUpdate(&b, 1);
    EXPECT_EQ(tick(), "abt");
}

TEST_F(Scheduling, AnUpdateMayDeleteItselfAndStartOrStopOthers) {
    auto doomed = std::make_unique<Ticker>(Ticker{trace, 'd'});
    doomed->alsoDo = [&] {
        // The scheduler was given a plain pointer, so the ticker has to leave it before it is
        // destroyed.
        scheduler->unscheduleUpdate(doomed.get());
        doomed.reset();
        scheduler->unscheduleUpdate(&a);
        scheduler->scheduleUpdate(&c);
    };
    for (Ticker* ticker : {doomed.get(), &a, &b})
        scheduler->scheduleUpdate(ticker);
    // a is stopped before its turn and doesn't run, while c, started during the tick, still runs
    // in it.
    EXPECT_EQ(tick(), "dbc");
    EXPECT_EQ(tick(), "bc");

    b.alsoDo = [&] { scheduler->unscheduleAll(); };
    scheduler->schedule(&a, "timer", note('t'));
    EXPECT_EQ(tick(), "b");
    EXPECT_EQ(tick(), "");
}

TEST_F(Scheduling, ReschedulingFromInsideAnUpdateNeverMakesATickEndless) {
    const auto reschedule = [&](Ticker& ticker) {
        return [this, &ticker] {
            scheduler->unscheduleUpdate(&ticker);
            scheduler->scheduleUpdate(&ticker);
        };
    };
    a.alsoDo = reschedule(a);
    scheduler->scheduleUpdate(&a);
    scheduler->scheduleUpdate(&b);
    EXPECT_EQ(tick(), "ab");
    EXPECT_EQ(tick(), "ba");

    a.alsoDo = reschedule(b);
    b.alsoDo = reschedule(a);
    // Each ticker keeps putting the other back in line. Only an end to the tick is asked for, not
    // an exact number of calls.
    EXPECT_LT(tick().size(), 20u);
}

TEST_F(Scheduling, TimersFireOnTheirFramesWithTheTimeWaited) {
    struct Case {
        Timing timing;
        std::vector<int> frames;
        float seconds;
    };
    // At 60 frames a second, 0.5 s is 30 frames. A delay replaces the first wait only: with
    // interval 1 and delay 0.25 the timer fires at frame 15, then at 75. An interval of half a
    // frame fires twice in each.
    const Case cases[]{
        {{.times = 3}, {1, 2, 3}, 3 * FRAME},
        {{.interval = 0.5f}, {30, 60, 90, 120}, 2},
        {{.interval = 0.1f, .times = 3}, {6, 12, 18}, 0.3f},
        {{.delay = 1, .times = 1}, {60}, 1},
        {{.delay = 0.5f, .times = 3}, {30, 31, 32}, 0.5f + 2 * FRAME},
        {{.interval = 1, .delay = 0.25f}, {15, 75}, 1.25f},
        {{.interval = FRAME / 2, .times = 4}, {1, 1, 2, 2}, 2 * FRAME},
    };
    for (const Case& each : cases) {
        std::vector<int> frames;
        float seconds = 0;
        int frame = 0;
        const auto record = [&](float waited) {
            frames.push_back(frame);
            seconds += waited;
        };
        // An endless timer of the case before is still scheduled here. It has to be replaced under
        // the same key, as its callback refers to locals that are gone.
        scheduler->schedule(&a, "timer", record, each.timing);
        while (++frame <= 120)
            tick();
        EXPECT_EQ(frames, each.frames);
        EXPECT_NEAR(seconds, each.seconds, 1e-4);
        EXPECT_EQ(scheduler->isScheduled(&a, "timer"), each.timing.times == Timing::FOREVER);
    }
}

TEST_F(Scheduling, KeysBelongToTheirTargetAndATimerMayDropOrReplaceItself) {
    // The captured name is read after the timer has dropped itself, so the scheduler must keep a
    // callback alive until it returns.
    scheduler->schedule(&a, "key", [this, name = std::string(40, 'a')](float) {
        scheduler->unschedule(&a, "key");
        trace += name.back();
    });
    const auto chain = [this](float) {
        trace += 'b';
        // Replaces the timer during its last call. The new one must survive the end of the old one
        // and wait for the next tick.
        scheduler->schedule(&b, "key", note('n'), {.times = 1});
    };
    scheduler->schedule(&b, "key", chain, {.times = 1});
    EXPECT_EQ(tick(), "ab");
    EXPECT_EQ(tick(), "n");
    EXPECT_EQ(tick(), "");
}

TEST_F(Scheduling, PausingReachesOnlyWhatIsScheduledAlready) {
    scheduler->scheduleUpdate(&a);
    scheduler->schedule(&a, "old", note('o'));
    scheduler->pauseTarget(&a);
    scheduler->schedule(&a, "new", note('n'));
    EXPECT_EQ(tick(), "n");
    scheduler->resumeTarget(&a);
    EXPECT_EQ(tick(), "aon");

    scheduler->scheduleUpdate(&b, 0, true);
    scheduler->schedule(&c, "timer", note('c'));
    const auto paused = scheduler->pauseAllTargets();
    EXPECT_EQ(tick(), "");
    scheduler->unscheduleAllForTarget(&a);
    for (const Scheduler::Target& target : paused)
        scheduler->resumeTarget(target);
    // b was paused before pauseAllTargets, so it isn't among the targets handed back and stays
    // silent. Resuming a, which has nothing scheduled any more, brings nothing back.
    EXPECT_EQ(tick(), "c");
}

} // namespace
} // namespace tessel
