// The opcodes of the CALC statements in the executor's dispatch table.
#pragma once

#include <array>

#include "executor/xecutes_ranges.h"

namespace zolma {

inline constexpr std::array<OpcodeRange, 0> kCalcStatementRanges = {};

}  // namespace zolma
