// The global ErrorRecord and the message printer's state in the EnvState.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "base/types.h"

namespace zolma {

// The values a message shows: an error code, integers I1..I4, doubles D1..D5 and
// two texts T1, T2.
struct ErrorRecord {
  std::int32_t code = 0;
  std::array<std::int32_t, 4> i{};  // I1..I4 are i[0]..i[3]
  std::array<double, 5> d{};        // D1..D5
  std::array<char, kTextWidth> t1{};
  std::array<char, kTextWidth> t2{};
};

// The message printer's lock. A copy of the state gets a lock of its own, so
// that the state stays copyable.
struct MessageLock {
  MessageLock() = default;
  MessageLock(const MessageLock&) {}
  MessageLock& operator=(const MessageLock&) { return *this; }
  std::recursive_mutex mutex;
};

struct MessageState {
  std::int32_t lastMessage = 0;     // the number of the last request, printed or not
  std::int32_t captureMessage = 0;  // the number of the pass being printed
  std::int32_t savedPrintCount = 0;
  // Messages 73, 90, 109 and 172 print once between two solves; the solve
  // driver and the executors clear the count before a solve.
  std::int32_t onceOnlyCount = 0;
  std::int32_t sourceLineFlag = 0;    // 1: model code runs; a message may show its line
  std::int32_t errorSourceLine = 0;   // the model line of the statement being run
  std::int32_t compileCaretFlag = 0;  // 1: statements are compiled; a caret window may follow
  // For message 66: the count of fixed rows with non-unique roots and the first
  // three (row, variable) pairs, filled by the generator's structural analysis.
  std::int32_t nonUniqueCount = 0;
  std::array<std::int32_t, 3> nonUniqueRows{};
  std::array<std::int32_t, 3> nonUniqueVariables{};
  // Messages may come from the solver race's worker threads: one message of the
  // session at a time. A session's own lock, so that a library host's error
  // callback holds up no other environment's messages.
  MessageLock lock;
};

}  // namespace zolma
