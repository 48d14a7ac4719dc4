// The executor's solution queries on the last solve.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

// The model status code of the last solve: 0 optimal, 1 infeasible, 2
// unbounded, 4 feasible, 5 infeasible or unbounded, 6 local optimum, 7 locally
// infeasible, 8 cutoff, 9 numerical error, 3 any other status.
void status_(const EnvState& st, std::int32_t& code);

// Runs the instruction at f.ip, leaving f.ip on its last word.
Step xecuteSolutionQuery(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

}  // namespace zolma
