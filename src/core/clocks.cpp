// Clocks, open data files and session utilities.
#include "core/clocks.h"

#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/envstate.h"
#include "core/mem.h"
#include "services/hooks.h"
#include "core/messages.h"

namespace zolma {

namespace {

constexpr int kMaxThreads = 32;

// The current time in seconds for the run clock, which only takes differences
// (read from the system clock, so the clock works without the solver library).
double nowSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::tm localNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm;
}

OpenFileEntry& entry(EnvState& st, int e) { return st.files.open.entries[e - 1]; }

}  // namespace

void clockinit_(EnvState& st) { st.files.clock = RunClock{}; }

void clockreset20_(EnvState& st) {
  st.files.clock = RunClock{nowSeconds(), -1.0, -1.0};
}

void clockstart_(EnvState& st) {
  st.files.clock.stop = -1.0;
  st.files.clock.elapsed = -1.0;
}

void clockstop_(EnvState& st) {
  RunClock& c = st.files.clock;
  if (c.stop != -1.0) return;
  c.stop = nowSeconds();
  c.elapsed = c.stop - c.start;
}

double clockgetruntime_(EnvState& st) {
  const RunClock& c = st.files.clock;
  return c.elapsed != -1.0 ? c.elapsed : nowSeconds() - c.start;
}

void getime_(std::int32_t& hundredths) {
  using namespace std::chrono;
  // The clock is read once, so that the seconds and the milliseconds belong to
  // the same instant: read apart, a second boundary between them made the time
  // run backwards by a second now and then.
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  hundredths = static_cast<std::int32_t>(
      (tm.tm_hour * 3600000LL + tm.tm_min * 60000LL + tm.tm_sec * 1000LL + ms) / 10);
}

double cumtim_() {
  std::int32_t h = 0;
  getime_(h);
  return h * static_cast<double>(0.01f);
}

namespace {

// Days from 1 January of year 0 of the proleptic Gregorian calendar to a date
// (a year counted from 1 March, so that the leap day ends it).
std::int64_t civilDays(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (month <= 2) --year;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

}  // namespace

// Today's day number in the date functions' count: 1 on 1 March 1800.
std::int32_t kxgtdt_() {
  const std::tm tm = localNow();
  const std::int64_t today = civilDays(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return static_cast<std::int32_t>(today - civilDays(1800, 3, 1) + 1);
}

void initfi_(EnvState& st) {
  OpenFileTable& t = st.files.open;
  t.freeHead = 1;
  t.openHead = 0;
  t.current = 0;
  t.capacity = kOpenFileCapacity;
  for (int e = 1; e <= kOpenFileCapacity; ++e) {
    OpenFileEntry& x = entry(st, e);
    x.next = e < kOpenFileCapacity ? e + 1 : 0;
    x.prev = e - 1;
    x.stream = nullptr;
    x.lineBlock = 0;
  }
}

int addfiletolist_(EnvState& st, const char* name, StreamUnit& stream) {
  OpenFileTable& t = st.files.open;
  if (t.freeHead == 0) {
    stream = nullptr;
    return 1;
  }
  const int a = t.freeHead;
  OpenFileEntry& x = entry(st, a);
  t.freeHead = x.next;
  if (t.freeHead) entry(st, t.freeHead).prev = 0;
  x.next = t.openHead;
  x.prev = 0;
  if (t.openHead) entry(st, t.openHead).prev = a;
  t.openHead = a;
  t.current = a;
  x.name.fill(' ');
  const std::size_t n = strnlen(name, 256);
  std::memcpy(x.name.data(), name, n);
  x.stream = stream;
  x.status1 = 0;
  x.status2 = 1;
  x.lineBlock = 0;
  return 0;
}

int isfileopen_(EnvState& st, const char* name) {
  for (int e = st.files.open.openHead; e != 0; e = entry(st, e).next) {
    const OpenFileEntry& x = entry(st, e);
    // Names compare up to the first NUL; the stored field is blank padded.
    std::string stored(x.name.data(), x.name.size());
    stored.erase(stored.find_last_not_of(' ') + 1);
    std::string given(name, strnlen(name, 512));
    given.erase(given.find_last_not_of(' ') + 1);
    if (stored == given) return e;
  }
  return 0;
}

void shutfi_(EnvState& st, int level) {
  OpenFileTable& t = st.files.open;
  while (t.openHead != level && t.openHead != 0) {
    const int a = t.openHead;
    OpenFileEntry& x = entry(st, a);
    rlsblk_(st, x.lineBlock);
    if (x.stream) std::fclose(x.stream);
    x.stream = nullptr;
    t.openHead = x.next;
    if (t.openHead) entry(st, t.openHead).prev = 0;
    x.next = t.freeHead;
    x.prev = 0;
    if (t.freeHead) entry(st, t.freeHead).prev = a;
    t.freeHead = a;
  }
  t.current = t.openHead;
}

int getuserthreadlimit_(EnvState& st) {
  const int t = st.params.nthrds;
  if (t == 0) return omp_get_max_threads();
  int n = t;
  if (t == -1) {
    const char* v = std::getenv("OMP_NUM_THREADS");
    if (!v || std::strlen(v) >= 16) return 1;
    char* end = nullptr;
    const long x = std::strtol(v, &end, 10);
    while (end && *end == ' ') ++end;
    if (end == v || (end && *end != '\0')) return 1;
    n = static_cast<int>(std::clamp<long>(x, 1, kMaxThreads));
  }
  return std::clamp(n, 1, kMaxThreads);
}

void duincm_(EnvState& st, int value) {
  st.core.stabilityOption = value;
  setzolmastabilityflag_(st, value);
}

void freelibrary_(EnvState&) {}

}  // namespace zolma
