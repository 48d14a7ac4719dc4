// Small services of the solve entry: the parameter save around a request, the
// value check of DATA and CALC values and the incumbent callback.
#include <algorithm>
#include <cmath>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "core/params.h"
#include "solve/solve_entry.h"
#include "solve/solve_internal.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace solveview;

namespace {
// Holds small helpers used around a solve: one pair copies the parameter arrays into two workspace
// blocks and back, one function forwards the incumbent callback, and one checks values against
// integrality and bounds. The save and restore share the two block handles, which the caller keeps
// between the calls.
constexpr int kParameterCount = 133;
}  // namespace

void saveparams_(Workspace& ws, EnvState& st, BlockHandle& ints, BlockHandle& reals) {
  ints = reals = 0;
  std::int32_t n = kParameterCount;
  int s1 = 0, s2 = 0;
  setblk_(ws, st, 2, n, ints, s1);
  n = kParameterCount;
  setblk_(ws, st, 6, n, reals, s2);
  // Both blocks are needed: if either allocation fails, both handles are released and nothing is
  // copied.
  if (s1 != 0 || s2 != 0) {
    rlsblk_(st, ints);
    rlsblk_(st, reals);
    return;
  }
  loadpvector_(st);
  for (int k = 1; k <= kParameterCount; ++k) {
    _IPUT(blockBase(ws, st, ints), k, st.params.intValues[static_cast<std::size_t>(k)]);
    _DPUT(blockBase(ws, st, reals), k, st.params.realValues[static_cast<std::size_t>(k)]);
  }
}

void restparams_(Workspace& ws, EnvState& st, BlockHandle& ints, BlockHandle& reals) {
  // Without two live handles, or with rowSyntaxFlag set, the current parameters stay as they are;
  // the blocks are released in either case.
  if (ints > 0 && reals > 0 && st.solver.rowSyntaxFlag == 0) {
    for (int k = 1; k <= kParameterCount; ++k) {
      _IGET(blockBase(ws, st, ints), k, st.params.intValues[static_cast<std::size_t>(k)]);
      _DGET(blockBase(ws, st, reals), k, st.params.realValues[static_cast<std::size_t>(k)]);
    }
    // Must follow the loop, since it works from the arrays just refilled.
    loadpscalar_(st);
  }
  rlsblk_(st, ints);
  rlsblk_(st, reals);
}

int mipIncumbentCallback(KXmodel model, void* userData, double objective, double* primal) {
  return zolmcallbackmipngop_(model, userData, objective, primal);
}

// Stops at the first offending variable, leaving its index in st.err for the message, and returns
// kFalse; an empty range gives kTrue.
int checkvarvalues_(Workspace& ws, EnvState& st) {
  const VariableArrays& v = st.model.vars;
  // With 3 solved-out variables and 5 columns, the scan starts at position 9.
  const std::int32_t first = solvedOut(st) + columnCount(st) + 1;
  const std::int32_t last = std::min(st.model.variableCount, st.gen.orderCapacity);
  for (std::int32_t p = first; p <= last; ++p) {
    const std::int32_t var = variableOrder(ws, st, p);
    // Behind the columns lie the variables DATA fixed and those of the submodels
    // not generated, which hold no value of DATA or CALC.
    if (var < 1 || (intAt(ws, st, v.status, var) != 5 && intAt(ws, st, v.status, var) != 6)) continue;
    const double x = doubleAt(ws, st, v.value, var);
    const double lo = doubleAt(ws, st, v.lower, var);
    const double up = doubleAt(ws, st, v.upper, var);
    if (intAt(ws, st, v.integerFlag, var) == 1 &&
        (std::fabs(x) >= 2147483640.0 || std::fabs(x - std::trunc(x)) > st.params.absint)) {
      st.err.i[0] = var;
      errmsh_(&ws, st, 350);
      return kFalse;
    }
    if (lo == 0.0 && up == -kInfinity) continue;
    // The tolerance widens both ends: with bounds 0 and 10 and flftol 0.001, 10.0005 passes and
    // 10.002 fails.
    if (x < lo - st.params.flftol || x > up + st.params.flftol) {
      st.err.i[0] = var;
      st.err.d[0] = x;
      st.err.d[1] = lo;
      st.err.d[2] = up;
      errmsh_(&ws, st, 349);
      return kFalse;
    }
  }
  return kTrue;
}

}  // namespace zolma
