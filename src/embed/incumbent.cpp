// The incumbent store of integer and global solves.
#include "embed/incumbent.h"

#include "core/envstate.h"

namespace zolma {

void storeoptsol_(EnvState& st, double objective, const double* primal) {
  st.solver.status.doubles[3] = objective;
  (void)primal;
}

}  // namespace zolma
