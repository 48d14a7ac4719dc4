// Proleptic Gregorian calendar arithmetic for the date functions. Dates are
// counted as days from 1 January 1970 in 64-bit integers, so every 32-bit year
// is representable.
#include "executor/fn_calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "numeric/fn_tables.h"

namespace zolma {

namespace {

// Turns dates into day counts and back, and builds second differences and offsets on top of that.
// Both conversions use years that begin on 1 March, grouped into 400-year eras of 146097 days.
// calDiffSecs and calYmdhms refuse a nonexistent date before converting, because daysFromCivil
// does not check its input. calToday bypasses this arithmetic and takes its parts from the system
// clock.
constexpr double kSecondsPerDay = 86400.0;

// Rounds towards minus infinity, where C++ division truncates: year -1 falls in era -1 as its year
// 399, not in era 0 with a negative remainder.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days from 1970-01-01 to the given date (a valid date).
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  // Counting months from March puts the leap day last, so the month formula needs no leap test.
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, which gives 584388 + 135080
  // - 719468 = 0.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, std::int64_t& m, std::int64_t& d) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On an era's last day, doe 146096, this is
  // (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would be 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

bool validDate(const CalendarTime& t) {
  // The month must pass first, since it indexes kDaysMonth below. The time of day is not examined.
  if (t.month < 1 || t.month > 12 || t.day < 1) return false;
  const int length = kDaysMonth[t.month - 1] + (t.month == 2 ? calIsLeapYear(t.year) : 0);
  return t.day <= length;
}

double secondsOfDay(const CalendarTime& t) { return t.hour * 3600.0 + t.minute * 60.0 + t.seconds; }

// Monday = 0 (1 January 1970 was a Thursday).
std::int32_t weekdayOf(std::int64_t days) {
  return static_cast<std::int32_t>(((days + 3) % 7 + 7) % 7);
}

}  // namespace

int calIsLeapYear(std::int32_t year) {
  return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 1 : 0;
}

int calDiffSecs(const CalendarTime& from, const CalendarTime& to, double& seconds) {
  if (!validDate(from) || !validDate(to)) return 1;
  const std::int64_t days =
      daysFromCivil(to.year, to.month, to.day) - daysFromCivil(from.year, from.month, from.day);
  seconds = static_cast<double>(days) * kSecondsPerDay + (secondsOfDay(to) - secondsOfDay(from));
  return 0;
}

int calYmdhms(double seconds, const CalendarTime& base, CalendarTime& out) {
  if (!validDate(base)) return 1;
  const double total = secondsOfDay(base) + seconds;
  // Floor, not truncation, keeps the remainder non-negative: -1 second from midnight is day -1
  // with 86399 seconds left.
  const double dayCount = std::floor(total / kSecondsPerDay);
  // About 5.9 million years either way keeps the year within 32 bits.
  if (!(std::fabs(dayCount) < 2e9)) return 1;
  std::int64_t days = static_cast<std::int64_t>(dayCount);
  double rest = total - dayCount * kSecondsPerDay;
  // A tiny negative total such as -1e-12 floors to day -1, and adding 86400 rounds to exactly
  // 86400, which would show as hour 24.
  if (rest >= kSecondsPerDay) {
    rest -= kSecondsPerDay;
    ++days;
  }
  if (rest < 0.0) rest = 0.0;
  days += daysFromCivil(base.year, base.month, base.day);
  std::int64_t y = 0, m = 0, d = 0;
  civilFromDays(days, y, m, d);
  if (y < INT32_MIN || y > INT32_MAX) return 1;
  out.year = static_cast<std::int32_t>(y);
  out.month = static_cast<std::int32_t>(m);
  out.day = static_cast<std::int32_t>(d);
  out.hour = static_cast<std::int32_t>(rest / 3600.0);
  rest -= out.hour * 3600.0;
  out.minute = static_cast<std::int32_t>(rest / 60.0);
  out.seconds = rest - out.minute * 60.0;
  out.weekday = weekdayOf(days);
  return 0;
}

int calToday(CalendarTime& out) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  const auto whole = std::chrono::system_clock::from_time_t(secs);
  // to_time_t may round instead of truncating, so this can be negative; it is then taken as 0
  // below.
  const double fraction = std::chrono::duration<double>(now - whole).count();
  std::tm tm{};
  localtime_r(&secs, &tm);
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  // A leap second (tm_sec 60) is kept inside the minute.
  out.seconds = std::min(tm.tm_sec + (fraction > 0.0 ? fraction : 0.0), 59.99999);
  out.weekday = (tm.tm_wday + 6) % 7;
  return 0;
}

}  // namespace zolma
