#pragma once

#include "tessel/base/Object.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tessel {

/// When a timer fires: first after `delay` (after `interval` when there is no delay), then every `interval`.
struct Timing {
    static constexpr int FOREVER = -1;

    /// Seconds; 0 is every frame.
    float interval = 0;
    float delay = 0;
    /// How often it fires in all.
    int times = FOREVER;
};

/// Calls per-frame updates, by priority and then in order of scheduling, and after them the timers that are due.
/// A scheduler has an `update` itself, so one can be driven by another. Anything may be scheduled or unscheduled from
/// inside a callback. A new update runs in the same tick if its turn is still to come; a new timer counts from the
/// next. Targets are not owned, but a counted one outlives its own running callback.
class Scheduler : public Object {
public:
    using Callback = std::function<void(float)>;

    /// The priority of action managers: before everything else.
    static constexpr int PRIORITY_SYSTEM = std::numeric_limits<int>::min();

    /// Any pointer. A counted object is the same target through whichever of its classes it is passed.
    class Target {
    public:
        template <class T>
        Target(T* pointer) : id(pointer) {
            if constexpr (std::is_convertible_v<T*, const Object*>) {
                object = const_cast<Object*>(static_cast<const Object*>(pointer));
                id = object;
            }
        }

    private:
        friend Scheduler;
        const void* id;
        Object* object = nullptr;
    };

    static Scheduler* create();
    Scheduler();
    ~Scheduler() override;

    /// One tick.
    void update(float dt);

    /// Calls `target->update(dt)` every tick. Scheduling again at the same priority keeps the place.
    template <class T>
    void scheduleUpdate(T* target, int priority = 0, bool paused = false) {
        addUpdate(
            target, target, [](void* self, float dt) { static_cast<T*>(self)->update(dt); }, priority, paused);
    }
    void unscheduleUpdate(Target target);
    bool isUpdateScheduled(Target target) const;

    /// Starts the target's timer of that key, in place of one that has the key already. The callback gets the seconds
    /// that it waited.
    void schedule(Target target, std::string_view key, Callback callback, Timing timing = {}, bool paused = false);
    void unschedule(Target target, std::string_view key);
    bool isScheduled(Target target, std::string_view key) const;

    /// Removes the target's update and timers.
    void unscheduleAllForTarget(Target target);
    void unscheduleAll();

    /// Pauses what the target has scheduled now, and not what it schedules later.
    void pauseTarget(Target target) { setPaused(target, true); }
    void resumeTarget(Target target) { setPaused(target, false); }
    /// Pauses everything that is scheduled now, and gives the targets that were not paused before, for `resumeTarget`.
    std::vector<Target> pauseAllTargets();

private:
    using UpdateFunction = void (*)(void*, float);
    struct Record;
    struct Timer;

    struct Update {
        /// Null once unscheduled; the gap is closed after the tick.
        Record* record;
        void* self;
        Object* object;
        UpdateFunction function;
        bool paused;
        bool skipsThisTick;
    };

    /// The updates of one priority.
    struct Lane {
        std::vector<Update> updates;
        bool hasGaps = false;
    };

    /// What one target has scheduled.
    struct Record {
        Lane* lane = nullptr;
        std::size_t slot = 0;
        std::vector<Timer*> timers;
    };

    void addUpdate(Target target, void* self, UpdateFunction function, int priority, bool paused);
    void setPaused(Target target, bool paused);
    Record* findRecord(const void* id);
    Timer* findTimer(const void* id, std::string_view key) const;
    void dropUpdate(Record& record);
    void dropTimer(Timer& timer);
    void forgetIfEmpty(const void* id);
    void runLane(Lane& lane, float dt);
    void runTimer(Timer& timer, float dt);
    void closeGaps();

    std::map<int, Lane> lanes;
    std::vector<std::unique_ptr<Timer>> timers;
    /// Only for look-ups; never walked.
    std::unordered_map<const void*, Record> records;
    const void* updatingTarget = nullptr;
};

} // namespace tessel
