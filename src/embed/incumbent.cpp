// The incumbent store of integer and global solves: the objective becomes the
// best objective, and each solver column's value goes to its model variable
// through the same column-to-variable map the final solution uses, so that the
// host reads the latest incumbent while the solve runs.
#include "embed/incumbent.h"

#include "base/envstate.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace solveview;

void storeoptsol_(EnvState& st, double objective, const double* primal) {
  st.solver.status.doubles[3] = objective;
  if (!primal || !st.mem.workspaceBase || st.model.vars.value < 1) return;
  const Workspace ws{st.mem.workspaceBase, st.mem.workspaceWords};
  for (std::int32_t k = 1; k <= columnCount(st); ++k) {
    if (!columnHasCoefficients(ws, st, k)) continue;
    const std::int32_t var = variableOrder(ws, st, solvedOut(st) + k);
    if (var >= 1 && var <= st.model.variableCount) {
      putDouble(ws, st, st.model.vars.value, var, primal[k - 1]);
    }
  }
}

}  // namespace zolma
