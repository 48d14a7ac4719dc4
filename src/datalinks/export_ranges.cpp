// Range values and substituted rows of the last solve, as the export table reads
// them through the range queries (0 where no range is stored).
#include "base/envstate.h"
#include "datalinks/export_build.h"
#include "solverapi/ranging.h"
#include "solverapi/solvalues.h"
#include "solverapi/solve_view.h"

namespace zolma {

bool exportRangesAvailable(const EnvState& st) {
  return st.params.dualco == 2 && solveview::figures(st).integerVariableCount == 0;
}

bool exportRowSubstituted(const Workspace& ws, const EnvState& st, std::int32_t r) {
  const std::int32_t out = solveview::solvedOut(st);
  return out > 0 && solveview::rowPosition(ws, st, r) <= out;
}

double exportRange(const Workspace& ws, const EnvState& st, bool up, bool row, std::int32_t ref) {
  double current = 0.0, increase = 0.0, decrease = 0.0;
  const int result = row ? getrangerow_(ws, st, ref, -1, current, increase, decrease)
                         : getrangevar_(ws, st, ref, -1, current, increase, decrease);
  if (result == kRangeNotInModel || result == kRangeUnavailable) return 0.0;
  return up ? increase : decrease;
}

}  // namespace zolma
