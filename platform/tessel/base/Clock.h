#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace tessel {

/// The one way to the wall clock. It follows the system's clock until it is set; from then on it moves only by
/// `advance`, which the frame loop calls with each frame's step, so that a run can be replayed.
class Clock {
public:
    using Time = std::chrono::sys_time<std::chrono::microseconds>;

    static Time now();
    /// Since the epoch.
    static std::int64_t seconds();
    static std::int64_t milliseconds();

    /// The calendar date and time of day in the device's time zone.
    static std::tm localTime() { return localTime(seconds()); }
    static std::tm localTime(std::int64_t epochSeconds);

    static void set(Time time);
    /// Sets the clock to a moment of the device's time zone. The month counts from 1.
    static void setLocal(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    /// Moves a clock that was set, also backwards. The system's clock moves by itself.
    static void advance(std::chrono::duration<double> step);
    static void followSystem();
};

} // namespace tessel
