// CodeStream listing: the instructions of a code block shown one line each (the
// TRACE listing of CALC sections, procedures and the compiled model).
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Lists the instructions at positions first..last of the integer block `code` on
// the current output. An opcode that has no listing ends the listing with message
// 9999; a bad variable, submodel or owner-set operand ends it with a line saying so.
void intran_(Workspace& ws, EnvState& st, BlockHandle code, std::int32_t first,
             std::int32_t last);

// Lists the whole compiled model: expressions, set conditions, submodels, the
// output code of DATA sections and the "@POSD(" matrices, each part when it has entries.
void shoins_(Workspace& ws, EnvState& st);

// The double held in the two (possibly unaligned) words at source.
void unlddp_(double& destination, const std::int32_t* source);

}  // namespace zolma
