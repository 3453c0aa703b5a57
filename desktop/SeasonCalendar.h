#pragma once

#include <ctime>

namespace desktop {

/// The days of the year on which the seasonal events run, as a phone's remote settings would open and close them: from
/// the run-up to Halloween in late October, through the Christmas holidays, to Twelfth Night. The game has one switch
/// for both events, so they share the window. docs/settings.md gives it.
class SeasonCalendar {
public:
    struct Day {
        int month; ///< 1 to 12
        int day;
    };
    /// The remote switch that closes the events; left empty, the desktop host answers it by this calendar.
    static constexpr const char* SWITCH = "close_Christmas";
    static constexpr Day FIRST_DAY{10, 20};
    static constexpr Day LAST_DAY{1, 6};

    /// The window runs over the new year, so a day is in it when it is on or after the first day, or on or before the
    /// last one.
    static bool isOpen(const std::tm& date);
};

} // namespace desktop
