// The executor's solution queries on the last solve.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

// Runs the instruction at f.ip, leaving f.ip on its last word.
Step xecuteSolutionQuery(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

}  // namespace zolma
