// The open data files, the run clock and the session's start time in the EnvState.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zolma {

// Seconds on the scale of the date functions; stop and elapsed are -1 while the
// clock runs.
struct RunClock {
  double start = 0.0;
  double stop = 0.0;
  double elapsed = 0.0;
};

struct OpenFileEntry {
  std::int32_t status1 = 0;  // 0 for a new entry
  std::int32_t status2 = 0;  // 1 for a new entry
  std::int32_t next = 0;     // open list: next older entry; free list: next free entry
  std::int32_t prev = 0;     // previous entry in its list, 0 at the head
  BlockHandle lineBlock = 0;
  std::array<char, 512> name{};  // blank padded
  StreamUnit stream = nullptr;
};

inline constexpr int kOpenFileCapacity = 256;

// Data files that output operations keep open between writes; entries 1..256
// (entry e is entries[e - 1]) on an open list and a free list.
struct OpenFileTable {
  std::int32_t openHead = 0;  // most recently added open entry, 0 = none
  std::int32_t freeHead = 0;
  std::int32_t current = 0;
  std::int32_t capacity = 0;
  std::array<OpenFileEntry, kOpenFileCapacity> entries{};
};

struct SessionFiles {
  RunClock clock;
  double startSeconds = 0.0;   // time of day when the record was initialised
  std::int32_t startDay = 0;   // day number of that date
  OpenFileTable open;
};

}  // namespace zolma
