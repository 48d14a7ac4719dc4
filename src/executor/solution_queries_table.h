// The opcodes of the solution queries in the executor's dispatch table.
#pragma once

#include <array>

#include "executor/xecutes_ranges.h"

namespace zolma {

inline constexpr std::array<OpcodeRange, 0> kSolutionQueryRanges = {};

}  // namespace zolma
