/*
 * Lowers `remaining` by the time the scheduler reports, calling `onTick` while some is left and
 * `onFinish` when none is. With exact ticks, 3 seconds give `onTick` 3, 2 and 1.
 */
#include "data/util/MyTimer.h"

#include "qorCore/component/base/CallIfSet.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/Scheduler.h"

namespace {

constexpr const char* TIMER_KEY = "qortimer";
constexpr float TICK_SECONDS = 1;

} // namespace

MyTimer::~MyTimer() {
    // The scheduled callback holds `this`, so it must not outlive the timer.
    closeUpdate();
}

void MyTimer::openUpdate() {
    // The step comes last, because its callback may stop, restart or destroy this timer.
    if (remaining > 0) {
        tessel::Director::instance().getScheduler()->schedule(
            this, TIMER_KEY, [this](float elapsed) { executeOneStep(elapsed); }, {.interval = TICK_SECONDS});
        scheduled = true;
    }
    executeOneStep(0);
}

void MyTimer::executeOneStep(float elapsed) {
    remaining -= elapsed;
    if (remaining > 0) {
        cc::callIfSet(onTick, remaining);
    } else {
        // Unscheduling comes first, because `onFinish` may start the timer again or destroy it.
        closeUpdate();
        cc::callIfSet(onFinish);
    }
}

void MyTimer::closeUpdate() {
    if (scheduled) {
        scheduled = false;
        tessel::Director::instance().getScheduler()->unschedule(this, TIMER_KEY);
    }
}
