// EnvHandle: the library's record behind every environment a host creates.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "zolma.h"

namespace zolma {

inline constexpr int kCallbackInts = 9;
inline constexpr int kCallbackDoubles = 4;
// A double item of this magnitude (either sign) is not available.
inline constexpr double kNotAvailable = 1e30;

struct EnvHandle {
  std::unique_ptr<EnvState> state;
  std::int32_t logOpen = 0;
  std::string logName;             // the open log's path, as the host gave it
  std::int32_t logFailed = 0;      // 1 once a failed write to the open log was told
  std::unique_ptr<std::string> scriptCopy;  // the script being run; null outside a run
  std::size_t scriptCursor = 0;             // next character of the copy to look at
  std::int32_t running = 0;                 // 1 while a script runs (callbacks included)
  std::int32_t callbackFailed = 0;          // 1 once a solver callback threw inside a solve
  SolverCallback solverCallback = nullptr;
  void* solverUserData = nullptr;
  ErrorCallback errorCallback = nullptr;
  void* errorUserData = nullptr;
  std::vector<void*> pointers;  // @POINTER(n) is pointers[n - 1]
  std::int32_t interruptFlag = 0;
  std::array<std::int32_t, kCallbackInts> infoInts{};
  std::array<double, kCallbackDoubles> infoDoubles{};
};

// The handle of the environment whose HandleSlot is given (null when none).
inline EnvHandle* handleOf(void* const& handleSlot) {
  return static_cast<EnvHandle*>(handleSlot);
}

// Clears the floating-point exception flags; returns the flags that remain.
int CLEARFP();

// Next line of the running script: at most limit characters into buf; length
// receives the count (0 at the end of the script).
void getcallinput_(void* const& handleSlot, char* buf, int& length);

}  // namespace zolma
