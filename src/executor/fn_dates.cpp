// Dates and times: conversions between scalar time and calendar parts, the
// current time, the rounding of seconds to 1e-5 with its carry, and the day
// numbers counted from 1 March 1800.
#include "executor/fn_dates.h"

#include <cmath>

#include "base/envstate.h"
#include "executor/fn_calendar.h"
#include "numeric/fn_tables.h"

namespace zolma {

namespace {

CalendarTime baseTime(const EnvState& st) {
  CalendarTime base;
  base.year = st.params.baseYear;
  return base;
}

bool partsInRange(const CalendarTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour >= 0 &&
         t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.seconds >= 0.0 && t.seconds < 60.0;
}

// Checks the parts, rounds a copy of them and measures it from the base.
bool scalarTimeOf(const EnvState& st, CalendarTime t, double& stm) {
  stm = kFailedScalarTime;
  if (!partsInRange(t)) return false;
  droundtime_(t.year, t.month, t.day, t.hour, t.minute, t.seconds);
  double diff = 0.0;
  if (calDiffSecs(baseTime(st), t, diff) != 0) return false;
  stm = diff;
  return true;
}

constexpr int kMarchBasedYearStart = 1800;

}  // namespace

void droundtime_(std::int32_t& year, std::int32_t& month, std::int32_t& day, std::int32_t& hour,
                 std::int32_t& minute, double& seconds) {
  const double s = std::trunc(seconds * 100000.0 + 0.5) / 100000.0;
  if (!(s >= 60.0)) {
    seconds = s;
    return;
  }
  seconds = s - 60.0;
  if (++minute < 60) return;
  minute = 0;
  if (++hour < 24) return;
  hour = 0;
  if (month < 1 || month > 12) return;
  const int length = kDaysMonth[month - 1] + (month == 2 ? calIsLeapYear(year) : 0);
  if (++day <= length) return;
  day = 1;
  if (++month <= 12) return;
  month = 1;
  ++year;
}

std::int32_t ymd2stm_(EnvState& st, const std::int32_t& year, const std::int32_t& month,
                      const std::int32_t& day, const std::int32_t& hour, const std::int32_t& minute,
                      const double& seconds, double& stm) {
  CalendarTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.seconds = seconds;
  return scalarTimeOf(st, t, stm) ? kTrue : kFalse;
}

std::int32_t stm2dmy_(EnvState& st, const double& stm, std::int32_t& year, std::int32_t& month,
                      std::int32_t& day, std::int32_t& hour, std::int32_t& minute, double& seconds,
                      std::int32_t& weekday) {
  year = month = day = hour = minute = weekday = 1;
  seconds = 1.0;
  CalendarTime t;
  if (calYmdhms(stm, baseTime(st), t) != 0) return kFalse;
  year = t.year;
  month = t.month;
  day = t.day;
  hour = t.hour;
  minute = t.minute;
  seconds = t.seconds;
  weekday = t.weekday + 1;
  droundtime_(year, month, day, hour, minute, seconds);
  return kTrue;
}

double stmnow_(EnvState& st) {
  CalendarTime now;
  now.seconds = 1.0;
  calToday(now);
  double stm = kFailedScalarTime;
  scalarTimeOf(st, now, stm);
  return stm;
}

void dmy2d_(const std::int32_t& day, const std::int32_t& month, const std::int32_t& year,
            std::int32_t& dayNumber, std::int32_t& weekday) {
  dayNumber = 0;
  if (year < kMarchBasedYearStart || month < 1 || month > 12 || day < 1 || day > 31) return;
  const int i = month >= 3 ? month - 2 : month + 10;  // March is 1, February 12
  const int length = kDaysBeforeMonth[i] - kDaysBeforeMonth[i - 1];
  const bool leap = year % 4 == 0 && (year % 400 == 0 || year % 100 != 0);
  if (day > length && !(month == 2 && day == 29 && leap)) return;
  const std::int64_t y =
      static_cast<std::int64_t>(year) - kMarchBasedYearStart - (month <= 2 ? 1 : 0);
  const std::int64_t n =
      kDaysBeforeMonth[i - 1] + day + 365 * y + y / 4 - y / 100 + (y + 200) / 400;
  // Years so late that the day number leaves 32 bits are refused like invalid dates.
  if (n > INT32_MAX) return;
  dayNumber = static_cast<std::int32_t>(n);
  // The day numbers of January and February 1800 are 0 or negative; the
  // weekday uses the non-negative remainder.
  weekday = static_cast<std::int32_t>(((n + 4) % 7 + 7) % 7) + 1;
}

}  // namespace zolma
