// The open data files, the run clock and the session's start time in the EnvState.
#pragma once

#include <cstdint>

namespace zolma {

struct RunClock {
  double start = 0.0;
  double stop = 0.0;
  double elapsed = 0.0;
};

struct SessionFiles {
  RunClock clock;
  double startSeconds = 0.0;   // time of day when the record was initialised
  std::int32_t startDay = 0;   // day number of that date
};

}  // namespace zolma
