/*
 * Ticks the updates, grouped into lanes by priority, and then the timers, which are found by
 * target and key. A record for each target's id holds the place of its one update and pointers to
 * its timers, so both can be paused or dropped without a search through the lists. Callbacks may
 * schedule and unschedule freely during a tick: dropping only marks an entry, and closeGaps
 * removes the marked ones at the end of update. Until then the slots and indexes in use stay
 * valid.
 */
#include "tessel/loop/Scheduler.h"

#include "tessel/base/Prefetch.h"
#include "tessel/base/Ref.h"

#include <algorithm>
#include <utility>

namespace tessel {
namespace {

/// Seconds by which a timer may fire early, so that N ticks of 1/60 reach N/60 whatever the rounding.
constexpr double TOLERANCE = 1e-4;
/// Updates may schedule updates that run in the same tick, but only to this depth, so that a tick always ends.
constexpr int MAX_GENERATIONS = 8;

} // namespace

// Held by pointer in the list, so its address survives the list growing. The records and a timer
// in the middle of its call rely on that.
struct Scheduler::Timer {
    Target target;
    std::string key;
    Callback callback;
    float interval;
    /// The length of the present wait, and how much of it has passed.
    float wait;
    double elapsed;
    // Counts down to 0, where the timer drops itself. A negative count is left alone and repeats
    // without end.
    int timesLeft;
    bool paused;
    bool dropped;
};

Scheduler* Scheduler::create() {
    return autoreleased(new Scheduler);
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt) {
    // Counted before the updates run, so a timer added during this tick waits for the next one.
    const std::size_t timerCount = timers.size();
    for (auto& [priority, lane] : lanes)
        runLane(lane, dt);
    for (std::size_t i = 0; i < timerCount; ++i)
        runTimer(*timers[i], dt);
    closeGaps();
}

// Each round runs the entries present at its start, and the next round takes those added
// meanwhile. If A schedules B in the same lane, round one runs A and round two B; what the last
// round adds waits for the next tick.
void Scheduler::runLane(Lane& lane, float dt) {
    std::size_t next = 0;
    for (int generation = 0; generation < MAX_GENERATIONS; ++generation) {
        for (const std::size_t end = lane.updates.size(); next < end; ++next) {
            if (next + PREFETCH_DISTANCE < end)
                prefetchObject(lane.updates[next + PREFETCH_DISTANCE].self);
            // A copy, since the function may schedule updates and so move the storage of the lane.
            const Update entry = lane.updates[next];
            if (!entry.record || entry.paused || entry.skipsThisTick)
                continue;
            const Ref<Object> alive = entry.object;
            updatingTarget = entry.self;
            entry.function(entry.self, dt);
            updatingTarget = nullptr;
        }
    }
}

// Fires once for each wait that has passed and carries the rest over. With an interval of 0.5, a
// step of 1.2 calls back twice and leaves 0.2.
void Scheduler::runTimer(Timer& timer, float dt) {
    if (timer.dropped || timer.paused)
        return;
    timer.elapsed += dt;
    const Ref<Object> alive = timer.target.object;
    while (!timer.dropped && !timer.paused && timer.elapsed + TOLERANCE >= timer.wait) {
        // A timer without a wait is told the length of the tick and not 0.
        const float waited = timer.wait > 0 ? timer.wait : dt;
        timer.elapsed = timer.interval > 0 ? timer.elapsed - timer.wait : 0;
        timer.wait = timer.interval;
        // The callback is taken out, as it may drop its own timer. A last call already finds its key free.
        Callback callback = std::exchange(timer.callback, nullptr);
        if (timer.timesLeft > 0 && --timer.timesLeft == 0)
            dropTimer(timer);
        callback(waited);
        // A dropped timer does not get its callback back. If the callback scheduled the same key
        // again, that made a separate Timer.
        if (!timer.dropped)
            timer.callback = std::move(callback);
        // An interval of 0 is due again at once, so the loop would not end without this. Such a
        // timer fires at most once a tick.
        if (timer.interval <= TOLERANCE)
            break;
    }
}

void Scheduler::closeGaps() {
    for (auto& [priority, lane] : lanes) {
        // Set for a lane that lost an entry or holds one that sits out this tick; other lanes need
        // no pass.
        if (!std::exchange(lane.hasGaps, false))
            continue;
        std::erase_if(lane.updates, [](const Update& entry) { return !entry.record; });
        for (std::size_t slot = 0; slot < lane.updates.size(); ++slot) {
            // Entries move down as gaps close, and the records find them by slot.
            lane.updates[slot].record->slot = slot;
            lane.updates[slot].skipsThisTick = false;
        }
    }
    std::erase_if(timers, [](const auto& timer) { return timer->dropped; });
}

void Scheduler::addUpdate(Target target, void* self, UpdateFunction function, int priority, bool paused) {
    Record& record = records[target.id];
    Lane& lane = lanes[priority];
    // Scheduling again at the same priority changes only the pause and keeps the place in the
    // order. Another priority moves the target to the end of that lane.
    if (record.lane == &lane) {
        lane.updates[record.slot].paused = paused;
        return;
    }
    // The record is kept even if it is empty for a moment, since the reference to it is used
    // below.
    dropUpdate(record);
    // A target that schedules itself anew from its own update has had its turn.
    const bool hadItsTurn = self == updatingTarget;
    record.lane = &lane;
    record.slot = lane.updates.size();
    lane.updates.push_back({&record, self, target.object, function, paused, hadItsTurn});
    // Brings closeGaps to this lane, which clears the mark so that the entry runs in the next
    // tick.
    lane.hasGaps |= hadItsTurn;
}

void Scheduler::unscheduleUpdate(Target target) {
    if (Record* record = findRecord(target.id)) {
        dropUpdate(*record);
        forgetIfEmpty(target.id);
    }
}

bool Scheduler::isUpdateScheduled(Target target) const {
    const auto found = records.find(target.id);
    return found != records.end() && found->second.lane;
}

void Scheduler::schedule(Target target, std::string_view key, Callback callback, Timing timing, bool paused) {
    // Copied first, as the key may point into something that the old callback holds and that dies
    // with it.
    std::string ownKey(key);
    unschedule(target, ownKey);
    // With no callback or zero times, the call has only removed the old timer.
    if (!callback || timing.times == 0)
        return;
    // A delay takes the place of the first interval and is not added to it: delay 2 with interval
    // 1 fires after 2, 3 and 4 seconds.
    const float firstWait = timing.delay > 0 ? timing.delay : timing.interval;
    timers.push_back(std::make_unique<Timer>(Timer{target, std::move(ownKey), std::move(callback), timing.interval,
                                                   firstWait, 0, timing.times, paused, false}));
    records[target.id].timers.push_back(timers.back().get());
}

void Scheduler::unschedule(Target target, std::string_view key) {
    if (Timer* timer = findTimer(target.id, key))
        dropTimer(*timer);
}

bool Scheduler::isScheduled(Target target, std::string_view key) const {
    return findTimer(target.id, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Target target) {
    unscheduleUpdate(target);
    // Looked up anew each round, because dropping the last timer erases the record, and a dying
    // callback may change what is left.
    for (Record* record = findRecord(target.id); record && !record->timers.empty(); record = findRecord(target.id))
        dropTimer(*record->timers.back());
}

void Scheduler::unscheduleAll() {
    for (auto& [priority, lane] : lanes) {
        // Only marked, as a lane may be in the middle of its run; closeGaps removes the entries
        // later.
        for (Update& entry : lane.updates)
            entry.record = nullptr;
        lane.hasGaps = true;
    }
    records.clear();
    // Destroyed last: what a callback holds may call the scheduler as it dies.
    std::vector<Callback> callbacks;
    for (const auto& timer : timers) {
        timer->dropped = true;
        callbacks.push_back(std::exchange(timer->callback, nullptr));
    }
}

void Scheduler::setPaused(Target target, bool paused) {
    Record* record = findRecord(target.id);
    if (!record)
        return;
    if (record->lane)
        record->lane->updates[record->slot].paused = paused;
    for (Timer* timer : record->timers)
        timer->paused = paused;
}

std::vector<Scheduler::Target> Scheduler::pauseAllTargets() {
    std::vector<Target> paused;
    // Pausing covers a target's update and timers together, so a target listed for its update is
    // passed over when the second loop meets its timers.
    const auto pauseOnce = [&](Target target) {
        pauseTarget(target);
        paused.push_back(target);
    };
    for (const auto& [priority, lane] : lanes) {
        for (const Update& entry : lane.updates) {
            if (entry.record && !entry.paused)
                pauseOnce(entry.object ? Target(entry.object) : Target(entry.self));
        }
    }
    for (const auto& timer : timers) {
        if (!timer->dropped && !timer->paused)
            pauseOnce(timer->target);
    }
    return paused;
}

Scheduler::Record* Scheduler::findRecord(const void* id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

Scheduler::Timer* Scheduler::findTimer(const void* id, std::string_view key) const {
    if (const auto found = records.find(id); found != records.end()) {
        for (Timer* timer : found->second.timers) {
            if (timer->key == key)
                return timer;
        }
    }
    return nullptr;
}

void Scheduler::dropUpdate(Record& record) {
    if (Lane* lane = std::exchange(record.lane, nullptr)) {
        lane->updates[record.slot].record = nullptr;
        lane->hasGaps = true;
    }
}

// The timer must still be in its record. Its key is free at once, but the Timer itself stays in
// the list until closeGaps, because runTimer may still be working with it.
void Scheduler::dropTimer(Timer& timer) {
    // Destroyed last: what the callback holds may call the scheduler as it dies.
    const Callback callback = std::exchange(timer.callback, nullptr);
    timer.dropped = true;
    std::erase(records.at(timer.target.id).timers, &timer);
    forgetIfEmpty(timer.target.id);
}

// Expects that the id has a record. Any pointer or reference to that record is dead once it is
// erased here.
void Scheduler::forgetIfEmpty(const void* id) {
    const auto found = records.find(id);
    if (!found->second.lane && found->second.timers.empty())
        records.erase(found);
}

} // namespace tessel
