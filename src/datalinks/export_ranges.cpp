// Range values and substituted rows of the last solve, as the export table reads
// them: the solver's columns and rows follow the ones solved out by the structural
// analysis.
#include "core/envstate.h"
#include "datalinks/export_build.h"
#include "reports/solvalues.h"
#include "solverlink/solve_view.h"

namespace zolma {
namespace {

// The solver column of variable v, 0 when the solver's model lacks it.
std::int32_t solverColumn(const Workspace& ws, const EnvState& st, std::int32_t v) {
  const std::int32_t h = solveview::variablePosition(ws, st, v) - solveview::solvedOut(st);
  return h >= 1 && h <= solveview::columnCount(st) ? h : 0;
}

// The solver row (1-based, objective skipped) of generated row r, 0 when none.
std::int32_t solverRow(const Workspace& ws, const EnvState& st, std::int32_t r) {
  const std::int32_t obj = solveview::objectiveRow(st);
  if (r == obj) return 0;
  std::int32_t i = 0;
  for (std::int32_t p = solveview::solvedOut(st) + 1; p <= solveview::rowCount(st); ++p) {
    const std::int32_t q = solveview::rowOrder(ws, st, p);
    if (q == obj) continue;
    ++i;
    if (q == r) return i;
  }
  return 0;
}

}  // namespace

bool exportRangesAvailable(const EnvState& st) {
  return st.params.dualco == 2 && solveview::figures(st).integerVariableCount == 0;
}

bool exportRowSubstituted(const Workspace& ws, const EnvState& st, std::int32_t r) {
  const std::int32_t out = solveview::solvedOut(st);
  return out > 0 && solveview::rowPosition(ws, st, r) <= out;
}

double exportRange(const Workspace& ws, const EnvState& st, bool up, bool row, std::int32_t ref) {
  const RangeBlocks& rb = st.solver.ranges;
  double v = 0.0;
  if (row) {
    const std::int32_t i = solverRow(ws, st, ref);
    const BlockHandle h = up ? rb.rowA : rb.rowB;
    if (i > 0 && h > 0) v = solveview::doubleAt(ws, st, h, i + 1);
  } else {
    const std::int32_t j = solverColumn(ws, st, ref);
    const BlockHandle h = up ? rb.objectiveA : rb.objectiveB;
    if (j > 0 && h > 0) v = solveview::doubleAt(ws, st, h, j);
  }
  chopoff_(st, v);
  return v;
}

}  // namespace zolma
