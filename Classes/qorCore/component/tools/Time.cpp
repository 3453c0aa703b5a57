/*
 * Fills a `Time` from the local clock and works out which Monday-based week of the year it falls
 * in.
 */
#include "qorCore/component/tools/Time.h"

#include "tessel/base/Clock.h"

#include <chrono>

namespace cc {

Time Time::currentTime() {
    const std::tm now = tessel::Clock::localTime();
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {.year = static_cast<std::uint16_t>(now.tm_year + 1900),
            .month = byte(now.tm_mon + 1),
            .day = byte(now.tm_mday),
            .hour = byte(now.tm_hour),
            .minute = byte(now.tm_min),
            .second = byte(now.tm_sec)};
}

int Time::toWeek() const {
    namespace calendar = std::chrono;
    const calendar::sys_days date{calendar::year{year} / month / day};
    const calendar::sys_days newYear{calendar::year{year} / 1 / 1};
    // Subtracting weekdays gives 0 to 6, even for a Sunday, so this is the Monday on or before the
    // date.
    const calendar::sys_days monday = date - (calendar::weekday{date} - calendar::Monday);
    // Adding 7 first keeps the dividend positive when that Monday lies in the old year. In 2019, 6
    // January gives (-1 + 7) / 7 = 0 and 7 January gives (6 + 7) / 7 = 1.
    return static_cast<int>(((monday - newYear).count() + 7) / 7);
}

} // namespace cc
