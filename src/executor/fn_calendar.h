// Proleptic Gregorian calendar arithmetic behind the date functions: seconds
// between two date-times, the calendar parts of a time some seconds after a
// base, the current local date and time, and leap years. Status 0 on success,
// 1 for an invalid date or a result outside the 32-bit year range.
#pragma once

#include <cstdint>

namespace zolma {

// A date-time; weekday 0 Monday .. 6 Sunday (an output only).
struct CalendarTime {
  std::int32_t year = 1, month = 1, day = 1, hour = 0, minute = 0;
  double seconds = 0.0;
  std::int32_t weekday = 0;
};

// 1 for a Gregorian leap year, else 0.
int calIsLeapYear(std::int32_t year);
// Seconds from `from` to `to`; 1 when either date does not exist.
int calDiffSecs(const CalendarTime& from, const CalendarTime& to, double& seconds);
// The date-time `seconds` after `base`, with its weekday.
int calYmdhms(double seconds, const CalendarTime& base, CalendarTime& out);
// The current local date and time, with its weekday.
int calToday(CalendarTime& out);

}  // namespace zolma
