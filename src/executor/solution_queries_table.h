// The opcodes of the solution queries in the executor's dispatch table.
#pragma once

#include <array>

#include "executor/xecutes_ranges.h"

namespace zolma {

// DUAL, STATUS, RANGEU, RANGED 85..88; ITERS 92; OBJBND, SOLU 128..129.
inline constexpr std::array<OpcodeRange, 3> kSolutionQueryRanges = {{
    {85, 88, Handler::kSolutionQuery},
    {92, 92, Handler::kSolutionQuery},
    {128, 129, Handler::kSolutionQuery},
}};

}  // namespace zolma
