// The row-syntax model flag. Its companion word remembers that the flag has been
// 1 once in this session, when the settings of the older syntax were applied.
#include "generator/qordamod_stub.h"

#include "core/envstate.h"
#include "frontend/param_table.h"
#include "frontend/params.h"

namespace zolma {

void setqordamod_(EnvState& st, int value) {
  st.solver.rowSyntaxFlag = value;
  if (value != 1 || st.solver.rowSyntaxCompanion != 0) return;
  st.solver.rowSyntaxCompanion = 1;
  storeIntParam(st, param::TERSEO, 0);
  storeIntParam(st, param::DUALCO, 2);
}

}  // namespace zolma
