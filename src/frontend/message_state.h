// The global ErrorRecord and the message printer's state in the EnvState.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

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

struct MessageState {
  std::int32_t lastMessage = 0;
  std::int32_t savedPrintCount = 0;
  std::int32_t onceOnlyCount = 0;
  std::int32_t sourceLineFlag = 0;
  std::int32_t errorSourceLine = 0;
  std::int32_t compileCaretFlag = 0;
};

}  // namespace zolma
