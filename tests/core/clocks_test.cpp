// The run clock, the open data file table and the thread limit.
#include <gtest/gtest.h>

#include <omp.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "core/clocks.h"
#include "base/envstate.h"
#include "executor/fn_dates.h"
#include "frontend/session.h"

namespace zolma {
namespace {

std::unique_ptr<EnvState> freshState() {
  auto st = std::make_unique<EnvState>();
  init_(*st);
  return st;
}

TEST(RunClockTest, NeverStartedReadsZero) {
  auto st = freshState();
  EXPECT_EQ(clockgetruntime_(*st), 0.0);
  clockstop_(*st);
  EXPECT_EQ(st->files.clock.stop, 0.0);
  EXPECT_EQ(clockgetruntime_(*st), 0.0);
}

TEST(RunClockTest, StoppedClockKeepsItsValueAndResumesFromTheOldStart) {
  auto st = freshState();
  clockreset20_(*st);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const double running = clockgetruntime_(*st);
  EXPECT_GE(running, 0.025);
  clockstop_(*st);
  const double stopped = clockgetruntime_(*st);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(clockgetruntime_(*st), stopped);
  clockstart_(*st);
  EXPECT_GE(clockgetruntime_(*st), stopped + 0.025);
}

TEST(TimeOfDayTest, ValuesAreInRange) {
  const double s = cumtim_();
  EXPECT_GE(s, 0.0);
  EXPECT_LT(s, 86400.0);
  std::int32_t h = -1;
  getime_(h);
  EXPECT_GE(h, 0);
  EXPECT_LT(h, 8640000);
  EXPECT_GT(kxgtdt_(), 80000);  // well past 1 January 1800
}

// Today's day number counts as the date functions count (1 on 1 March 1800).
TEST(TimeOfDayTest, TodayCountsAsTheDateFunctions) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::int32_t day = 0, weekday = 0;
  dmy2d_(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, day, weekday);
  EXPECT_EQ(kxgtdt_(), day);  // a run across midnight may see the next day
}

// Across a second boundary the time of day never runs backwards (the iteration
// line's throttle relies on it); a reading across midnight may wrap to 0.
TEST(TimeOfDayTest, NeverRunsBackwardsAcrossASecond) {
  std::int32_t last = 0;
  getime_(last);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1100);
  while (std::chrono::steady_clock::now() < until) {
    std::int32_t h = 0;
    getime_(h);
    if (h < last && last - h < 8000000) FAIL() << last << " then " << h;
    last = h;
  }
}

TEST(OpenFileTableTest, FullTableAndClosingByLevel) {
  auto st = freshState();
  for (int i = 1; i <= kOpenFileCapacity; ++i) {
    StreamUnit f = std::tmpfile();
    ASSERT_EQ(addfiletolist_(*st, ("file" + std::to_string(i)).c_str(), f), 0);
  }
  StreamUnit extra = std::tmpfile();
  StreamUnit given = extra;
  EXPECT_EQ(addfiletolist_(*st, "file257", given), 1);
  EXPECT_EQ(given, nullptr);
  std::fclose(extra);

  const int head = st->files.open.openHead;
  EXPECT_EQ(isfileopen_(*st, "file256"), head);
  EXPECT_GT(isfileopen_(*st, "file1"), 0);
  EXPECT_EQ(isfileopen_(*st, "file999"), 0);
  shutfi_(*st, head);  // the level is the open head: nothing closes
  EXPECT_EQ(isfileopen_(*st, "file256"), head);
  const int older = isfileopen_(*st, "file250");
  shutfi_(*st, older);
  EXPECT_EQ(isfileopen_(*st, "file251"), 0);
  EXPECT_EQ(st->files.open.openHead, older);
  EXPECT_EQ(st->files.open.current, older);
  shutfi_(*st, 0);
  EXPECT_EQ(st->files.open.openHead, 0);
  StreamUnit again = std::tmpfile();
  EXPECT_EQ(addfiletolist_(*st, "again", again), 0);  // entries went back to the free list
  shutfi_(*st, 0);
}

TEST(ThreadLimitTest, SettingsAndTheEnvironment) {
  auto st = freshState();
  struct Case {
    int nthrds;
    const char* env;  // null: unset
    int expected;
  } cases[] = {
      {-1, "64", 32}, {-1, "abc", 1}, {-1, nullptr, 1}, {-1, "3", 3},
      {100, nullptr, 32}, {-5, nullptr, 1}, {4, nullptr, 4},
  };
  const char* saved = std::getenv("OMP_NUM_THREADS");
  const std::string keep = saved ? saved : "";
  for (const Case& c : cases) {
    if (c.env) {
      ::setenv("OMP_NUM_THREADS", c.env, 1);
    } else {
      ::unsetenv("OMP_NUM_THREADS");
    }
    st->params.nthrds = c.nthrds;
    EXPECT_EQ(getuserthreadlimit_(*st), c.expected) << c.nthrds << " " << (c.env ? c.env : "-");
  }
  st->params.nthrds = 0;
  EXPECT_EQ(getuserthreadlimit_(*st), omp_get_max_threads());
  if (saved) {
    ::setenv("OMP_NUM_THREADS", keep.c_str(), 1);
  } else {
    ::unsetenv("OMP_NUM_THREADS");
  }
}

}  // namespace
}  // namespace zolma
