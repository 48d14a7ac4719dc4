// The opcodes of the data link statements in the executor's dispatch table.
#pragma once

#include <array>

#include "executor/xecutes_ranges.h"

namespace zolma {

inline constexpr std::array<OpcodeRange, 0> kDataLinkRanges = {};

}  // namespace zolma
