// The range queries over the ranging arrays that the solve stores after an
// optimal linear solve with DUALCO 2. Columns are indexed by their position in
// the solver order less the solved-out count; rows by their ranging index (1 the
// objective, the library's constraints from 2).
#include "solverapi/ranging.h"

#include "base/element.h"
#include "base/envstate.h"
#include "solverapi/solvalues.h"
#include "solverapi/solve_view.h"

namespace zolma {

using solveview::doubleOrZero;
using solveview::intOrZero;

namespace {

// A handle above 0 marks a block that exists. All four are required together, so a missing row
// array also makes the column queries report no ranges.
bool arraysPresent(const EnvState& st) {
  const RangeBlocks& r = st.solver.ranges;
  return r.objectiveA > 0 && r.objectiveB > 0 && r.rowA > 0 && r.rowB > 0;
}

// Looks at bit 0 only; other bits in options have no effect here.
void chop(const EnvState& st, int options, double& v) {
  if ((options & 1) != 0) chopoff_(st, v);
}

}  // namespace

bool rangesFilled(const EnvState& st) {
  const GenerateFigures& f = solveview::figures(st);
  // Existing arrays are not enough: they may be there but unfilled, so the model's quadratic and
  // integer counts must also be zero.
  return arraysPresent(st) && f.quadraticCount <= 0 && f.integerVariableCount <= 0;
}

std::int32_t rangingIndex(const Workspace& ws, const EnvState& st, std::int32_t position) {
  const std::int32_t offset = solveview::solvedOut(st);
  if (position <= offset || position > solveview::rowCount(st)) return 0;
  const std::int32_t obj = solveview::objectiveRow(st);
  if (obj > 0 && solveview::rowOrder(ws, st, position) == obj) return 1;
  // Solver rows before this one, the objective among them when it comes first.
  std::int32_t before = position - offset - 1;
  if (obj > 0) {
    const std::int32_t objPosition = solveview::rowPosition(ws, st, obj);
    // An objective among the solved-out rows was never counted in before, so it must not be
    // subtracted. Example: with 2 solved out, the objective at position 3 and no dummy row,
    // position 5 gives before = 2, then 1, and the index 3.
    if (objPosition > offset && objPosition < position) --before;
  }
  // Index 1 stays reserved even without an objective; the dummy row flag is added to every
  // constraint's index.
  return before + 2 + solveview::dummyRowFlag(st);
}

int getrangevar_(const Workspace& ws, const EnvState& st, std::int32_t variable, int options,
                 double& current, double& increase, double& decrease) {
  // Turns the solver position into a column: position 7 with 2 solved out is column 5. A
  // solved-out variable comes out below 1 and is refused below.
  const std::int32_t c = solveview::variablePosition(ws, st, variable) - solveview::solvedOut(st);
  if (variable < 1 || c < 1 || c > solveview::columnCount(st)) {
    increase = decrease = kRangeUnlimited;
    return kRangeNotInModel;
  }
  const MatrixBlocks& mb = st.solver.matrix;
  const bool nonlinear = intOrZero(ws, st, mb.nonlinearColumns, c) != 0;
  current = nonlinear ? 0.0 : doubleOrZero(ws, st, mb.objectiveCoefs, c);
  chop(st, options, current);
  if (!rangesFilled(st)) {
    increase = decrease = 0.0;
    return kRangeUnavailable;
  }
  increase = doubleOrZero(ws, st, st.solver.ranges.objectiveA, c);
  decrease = doubleOrZero(ws, st, st.solver.ranges.objectiveB, c);
  chop(st, options, increase);
  chop(st, options, decrease);
  // A nonlinear column still returns the stored ranges; only its current value is forced to 0.
  return nonlinear ? kRangeNonlinear : kRangeDone;
}

int getrangerow_(const Workspace& ws, const EnvState& st, std::int32_t row, int options,
                 double& current, double& increase, double& decrease) {
  // The row number is checked before its position is looked up, because that lookup does not test
  // the upper bound.
  const std::int32_t r =
      row >= 1 && row <= solveview::rowCount(st) ? rangingIndex(ws, st, solveview::rowPosition(ws, st, row)) : 0;
  if (r < 1) {
    increase = decrease = kRangeUnlimited;
    return kRangeNotInModel;
  }
  const MatrixBlocks& mb = st.solver.matrix;
  // Only marks of 1 or more count here, whereas for columns any nonzero mark does.
  const bool nonlinear = intOrZero(ws, st, mb.nonlinearRows, r) >= 1;
  current = nonlinear ? 0.0 : doubleOrZero(ws, st, mb.rightHandSides, r);
  chop(st, options, current);
  // Answered before the test for ranges, so the objective row gets this result even when none were
  // computed.
  if (r == 1) {
    increase = decrease = kRangeUnlimited;
    return nonlinear ? kRangeNonlinear : kRangeDone;
  }
  if (!rangesFilled(st)) {
    increase = decrease = 0.0;
    return kRangeUnavailable;
  }
  increase = doubleOrZero(ws, st, st.solver.ranges.rowA, r);
  decrease = doubleOrZero(ws, st, st.solver.ranges.rowB, r);
  chop(st, options, increase);
  chop(st, options, decrease);
  return nonlinear ? kRangeNonlinear : kRangeDone;
}

}  // namespace zolma
