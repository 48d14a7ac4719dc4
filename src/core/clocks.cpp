// Clocks, open data files and session utilities.
#include "core/clocks.h"

#include <ctime>

#include "core/envstate.h"

namespace zolma {

void clockinit_(EnvState& st) { st.files.clock = RunClock{}; }

double cumtim_() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec;
}

std::int32_t kxgtdt_() { return 0; }

void initfi_(EnvState& st) {}

void freelibrary_(EnvState& st) {}

}  // namespace zolma
