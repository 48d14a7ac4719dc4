// The incumbent store: a new integer or global incumbent reported by the solver
// library during a solve, kept so that the host can read it while the solve runs.
#pragma once

#include "base/types.h"

namespace zolma {

// Stores the incumbent's objective as the best objective and its column values
// into the model's variable values, with the mapping used for a final solution.
void storeoptsol_(EnvState& st, double objective, const double* primal);

}  // namespace zolma
