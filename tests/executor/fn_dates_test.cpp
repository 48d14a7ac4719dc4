// Scalar times, calendar parts, the seconds carry and day numbers.
#include "executor/fn_dates.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "base/envstate.h"

namespace zolma {
namespace {

// Checks the conversions between calendar dates, scalar times (seconds from 1 January of the
// environment's base year) and day numbers. The fixture gives each test a fresh environment with
// base year 2000, and its helpers reduce the two forward conversions to one returned value.
// Expected results are worked by hand, or found by running one conversion against another.
constexpr double kDay = 86400.0;

class DatesTest : public ::testing::Test {
 protected:
  DatesTest() : st(std::make_unique<EnvState>()) { st->params.baseYear = 2000; }

  // EXPECT_EQ rather than ASSERT_EQ, which cannot be used in a function that returns a value: a
  // refused date is reported and the test goes on with t.
  double stm(int y, int mo, int d, int h = 0, int mi = 0, double s = 0.0) {
    double t = 0.0;
    const std::int32_t ok = ymd2stm_(*st, y, mo, d, h, mi, s, t);
    EXPECT_EQ(ok, kTrue) << y << "-" << mo << "-" << d;
    return t;
  }
  // The weekday is dropped, so a refused date, which gives 0, looks like 28 February 1800 here;
  // pass valid dates only.
  static std::int32_t dayNumber(int d, int mo, int y) {
    std::int32_t n = -1, wd = 0;
    dmy2d_(d, mo, y, n, wd);
    return n;
  }

  std::unique_ptr<EnvState> st;
};

TEST_F(DatesTest, ScalarTimeFromTheBase) {
  EXPECT_EQ(stm(2000, 1, 1), 0.0);
  EXPECT_EQ(stm(1999, 12, 31, 23, 59, 59), -1.0);
  // 31 + 29 days lead to 1 March, and 12:30:15.5 is 43200 + 1800 + 15.5 = 45015.5 seconds.
  EXPECT_EQ(stm(2000, 3, 1, 12, 30, 15.5), 60 * kDay + 45015.5);
  st->params.baseYear = 1900;  // 1900 is not a leap year: 36524 days to 2000
  EXPECT_EQ(stm(2000, 1, 1), 36524 * kDay);
}

TEST_F(DatesTest, AgreesWithDayNumbers) {
  struct Date {
    int y, mo, d;
  };
  const Date dates[] = {{1800, 3, 1},  {1899, 12, 31}, {1900, 2, 28}, {1970, 1, 1},
                        {2000, 2, 29}, {2024, 7, 15},  {2100, 3, 1},  {2400, 2, 29}};
  // Day numbers count from 1 March 1800, so the base's own number, 72990, is subtracted before
  // scaling to seconds; earlier dates come out negative.
  const std::int32_t base = dayNumber(1, 1, 2000);
  for (const Date& d : dates)
    EXPECT_EQ(stm(d.y, d.mo, d.d), (dayNumber(d.d, d.mo, d.y) - base) * kDay) << d.y << d.mo << d.d;
}

TEST_F(DatesTest, SecondsRoundingCarries) {
  // Seconds are rounded to five decimals, so 59.999996 becomes 60 and carries through minute,
  // hour, day and month into the new year.
  EXPECT_EQ(stm(2000, 12, 31, 23, 59, 59.999996), stm(2001, 1, 1));
  EXPECT_EQ(stm(2000, 2, 28, 23, 59, 59.999996), stm(2000, 2, 29));
  EXPECT_EQ(stm(2001, 2, 28, 23, 59, 59.999996), stm(2001, 3, 1));
  EXPECT_EQ(stm(2000, 4, 30, 10, 59, 59.999996), stm(2000, 4, 30, 11, 0, 0));
  EXPECT_EQ(stm(2000, 1, 1, 0, 0, 1.000004), 1.0);
  EXPECT_EQ(stm(2000, 1, 1, 0, 0, 1.000006), 1.00001);
}

TEST_F(DatesTest, OutOfRangePartsFail) {
  EXPECT_EQ(kFailedScalarTime, -1.0000000150474662e30);
  struct Parts {
    int mo, d, h, mi;
    double s;
  };
  // The range check comes before rounding: 60 seconds are refused, though 59.999996 is accepted
  // and carries.
  const Parts bad[] = {{13, 1, 0, 0, 0},   {0, 1, 0, 0, 0},  {1, 0, 0, 0, 0},  {1, 32, 0, 0, 0},
                       {1, 1, 24, 0, 0},   {1, 1, -1, 0, 0}, {1, 1, 0, 60, 0}, {1, 1, 0, 0, 60},
                       {1, 1, 0, 0, -0.5}, {4, 31, 0, 0, 0}, {2, 30, 0, 0, 0}};
  for (const Parts& p : bad) {
    // Zero is a valid time, the base date itself, so the failure value must visibly replace it.
    double t = 0.0;
    EXPECT_EQ(ymd2stm_(*st, 2001, p.mo, p.d, p.h, p.mi, p.s, t), kFalse) << p.mo << " " << p.d;
    EXPECT_EQ(t, kFailedScalarTime);
  }
}

TEST_F(DatesTest, CalendarPartsOfScalarTimes) {
  struct Case {
    double t;
    int y, mo, d, h, mi;
    double s;
    int wd;
  };
  // Weekdays run from 1, Monday, to 7, Sunday. In the carry to 2 January 2000, a Sunday, the
  // expected weekday is still Saturday's 6.
  const Case cases[] = {
      {0.0, 2000, 1, 1, 0, 0, 0.0, 6},  // a Saturday
      {-1.0, 1999, 12, 31, 23, 59, 59.0, 5},
      {59 * kDay + 3723.25, 2000, 2, 29, 1, 2, 3.25, 2},
      {59.999996, 2000, 1, 1, 0, 1, 0.0, 6},        // seconds round to 60: the minute carries
      {kDay - 0.000004, 2000, 1, 2, 0, 0, 0.0, 6},  // the weekday stays the unrounded one
      {366 * kDay - 0.000004, 2001, 1, 1, 0, 0, 0.0, 7},
      {-36524 * kDay, 1900, 1, 1, 0, 0, 0.0, 1},  // a Monday
  };
  for (const Case& c : cases) {
    std::int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, wd = 0;
    double s = -1.0;
    ASSERT_EQ(stm2dmy_(*st, c.t, y, mo, d, h, mi, s, wd), kTrue) << c.t;
    EXPECT_EQ(y, c.y) << c.t;
    EXPECT_EQ(mo, c.mo) << c.t;
    EXPECT_EQ(d, c.d) << c.t;
    EXPECT_EQ(h, c.h) << c.t;
    EXPECT_EQ(mi, c.mi) << c.t;
    EXPECT_NEAR(s, c.s, 1e-9) << c.t;
    EXPECT_EQ(wd, c.wd) << c.t;
  }
  std::int32_t y, mo, d, h, mi, wd;
  double s;
  EXPECT_EQ(stm2dmy_(*st, 1e300, y, mo, d, h, mi, s, wd), kFalse);
}

TEST_F(DatesTest, NowAgreesWithTheLocalClock) {
  // Read before stmnow_ and cut to whole seconds, so it can't be later than now; the two seconds
  // allow for the lost fraction and a slow run.
  const std::time_t before = std::time(nullptr);
  const double now = stmnow_(*st);
  std::tm tm{};
  localtime_r(&before, &tm);
  const double expected =
      stm(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  EXPECT_GE(now, expected);
  EXPECT_LT(now, expected + 2.0);
}

TEST_F(DatesTest, DayNumbersAndWeekdays) {
  struct Case {
    int d, mo, y, number, wd;
  };
  const Case cases[] = {
      {1, 3, 1800, 1, 6},       // 1 March 1800, a Saturday
      {1, 1, 2000, 72990, 6},   // a Saturday
      {29, 2, 2000, 73049, 2},  // 59 days later, a Tuesday
      {1, 1, 1800, -58, 3},     // a Wednesday
      {28, 2, 1800, 0, 5},     {1, 3, 1900, 36525, 4},
  };
  for (const Case& c : cases) {
    std::int32_t n = -1, wd = -1;
    dmy2d_(c.d, c.mo, c.y, n, wd);
    EXPECT_EQ(n, c.number) << c.d << "." << c.mo << "." << c.y;
    EXPECT_EQ(wd, c.wd) << c.d << "." << c.mo << "." << c.y;
  }
  struct Bad {
    int d, mo, y;
  };
  const Bad bad[] = {{29, 2, 1900}, {31, 4, 2000}, {15, 6, 1799},     {0, 1, 2000},
                     {1, 13, 2000}, {32, 1, 2000}, {1, 1, 2147483647}};
  for (const Bad& b : bad) {
    // A refused date sets the number to 0 but leaves the weekday alone. As 28 February 1800 is
    // also 0, only the untouched 42 tells the two apart.
    std::int32_t n = -1, wd = 42;
    dmy2d_(b.d, b.mo, b.y, n, wd);
    EXPECT_EQ(n, 0) << b.d << "." << b.mo << "." << b.y;
    EXPECT_EQ(wd, 42);
  }
}

}  // namespace
}  // namespace zolma
