#include "desktop/SeasonCalendar.h"

namespace desktop {

namespace {

/// Orders days within a year: month first, then day.
constexpr int key(int month, int day) {
    constexpr int MORE_THAN_A_MONTH_HAS = 100;
    return month * MORE_THAN_A_MONTH_HAS + day;
}

constexpr int key(SeasonCalendar::Day day) {
    return key(day.month, day.day);
}

} // namespace

bool SeasonCalendar::isOpen(const std::tm& date) {
    const int today = key(date.tm_mon + 1, date.tm_mday);
    return today >= key(FIRST_DAY) || today <= key(LAST_DAY);
}

} // namespace desktop
