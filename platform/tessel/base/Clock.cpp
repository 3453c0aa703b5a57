/*
 * Answers each question for the current time through `now`, which reads `setTime` while it holds a
 * value and the system's clock while it is empty.
 */
#include "tessel/base/Clock.h"

#include <optional>

namespace tessel {

namespace {

std::optional<Clock::Time> setTime;

} // namespace

Clock::Time Clock::now() {
    return setTime ? *setTime : std::chrono::floor<Time::duration>(std::chrono::system_clock::now());
}

std::int64_t Clock::seconds() {
    // Rounds down before the epoch too: half a second before it gives -1.
    return std::chrono::floor<std::chrono::seconds>(now()).time_since_epoch().count();
}

std::int64_t Clock::milliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(now()).time_since_epoch().count();
}

std::tm Clock::localTime(std::int64_t epochSeconds) {
    const std::time_t time = epochSeconds;
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

void Clock::set(Time time) {
    setTime = time;
}

void Clock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    // `std::tm` counts months from 0 and years from 1900, so March 2024 is 2 and 124. The -1 lets
    // `mktime` work out whether daylight saving time holds at that moment.
    std::tm calendar{.tm_sec = second,
                     .tm_min = minute,
                     .tm_hour = hour,
                     .tm_mday = day,
                     .tm_mon = month - 1,
                     .tm_year = year - 1900,
                     .tm_isdst = -1};
    set(Time{std::chrono::seconds{std::mktime(&calendar)}});
}

void Clock::advance(std::chrono::duration<double> step) {
    if (setTime)
        *setTime += std::chrono::round<Time::duration>(step);
}

void Clock::followSystem() {
    setTime.reset();
}

} // namespace tessel
