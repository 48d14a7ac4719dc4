// Current values of a scalar variable or an attribute, for the library's hosts.
#include "embed/varprimal.h"

#include <cmath>
#include <cstring>

#include "base/envstate.h"
#include "core/queries.h"
#include "embed/envhandle.h"

namespace zolma {

namespace {

// The solver kinds whose solves keep values in the model while they run: the
// global solver, the standard solvers and branch-and-price.
bool keepsValues(int kind) { return kind == 1 || kind == 3 || kind == 7; }

}  // namespace

int getvarprimal_(EnvState& st, const char* name, double* values) {
  if (!st.mem.workspaceBase) return 2;
  if (!keepsValues(st.solver.solverKind)) return 2;
  // Until a solve finds an incumbent its best objective is the reset value (1e307)
  // or, once the solver reports progress, its "none yet" of 1e30: either way the
  // variables hold no values of this solve.
  if (std::fabs(st.solver.status.doubles[3]) >= kNotAvailable) return 2;
  const Workspace ws{st.mem.workspaceBase, st.mem.workspaceWords};
  std::string_view text(name, std::strcspn(name, " "));
  return getvarprimal2_(ws, st, text, values);
}

}  // namespace zolma
