// The opcodes of the distribution functions in the executor's dispatch table.
#pragma once

#include <array>

#include "executor/xecutes_ranges.h"

namespace zolma {

inline constexpr std::array<OpcodeRange, 0> kDistributionRanges = {};

}  // namespace zolma
