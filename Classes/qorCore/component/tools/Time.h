#pragma once

#include <cstdint>

namespace cc {

/// A calendar date and a time of day in the device's time zone.
struct Time {
    std::uint16_t year = 0; ///< In full, such as 2019.
    std::uint8_t month = 0; ///< From 1.
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;

    static Time currentTime();

    /// The week of the year, 0 to 53. Weeks begin on Monday, and the days before the first Monday are week 0.
    int toWeek() const;
};

} // namespace cc
