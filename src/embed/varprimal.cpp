// Current values of a scalar variable or an attribute, for the library's hosts.
#include "embed/varprimal.h"

#include <cmath>

#include "core/envstate.h"

namespace zolma {

int getvarprimal_(EnvState& st, const char* name, double* values) {
  if (!st.mem.workspaceBase) return 2;
  // The best objective stays at its reset value until a solve finds an incumbent.
  if (std::fabs(st.solver.status.doubles[3]) >= kInfinity) return 2;
  // Name lookup arrives with the model's name store; until then no name is known.
  return 1;
}

}  // namespace zolma
