// The scaling check that follows every generation: the extremes of the nonzero
// magnitudes of the generated matrix, and the warning when they lie too far apart.
#include "generator/scale_check.h"

#include <algorithm>
#include <cmath>

#include "base/envstate.h"
#include "core/messages.h"
#include "solverapi/matrix_view.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// Scans the right-hand sides and coefficients of the generated matrix for the largest and smallest
// nonzero magnitude, then translates their positions into model rows and variables. The extremes
// go to the caller before the warning is considered, so they are available even when it is
// switched off.
constexpr double kNoSmallest = 1e307;

void candidate(double v, std::int32_t r, std::int32_t c, ScaleExtremes& e) {
  // The two tests are independent because the first nonzero may be both extremes. Strict
  // comparison keeps the earliest position among equal values.
  if (v > e.largest) {
    e.largest = v;
    e.largestRow = r;
    e.largestColumn = c;
  }
  if (v < e.smallest) {
    e.smallest = v;
    e.smallestRow = r;
    e.smallestColumn = c;
  }
}

// Matrix positions to model rows and variables; -1 stays -1, column 0 (the
// right-hand side) stays 0.
void toModelNumbers(const MatrixView& mv, ScaleExtremes& e) {
  auto row = [&](std::int32_t& r) {
    // A negative model row is turned into 0.
    if (r > 0) r = std::max(mv.modelRow(r), 0);
  };
  auto column = [&](std::int32_t& c) {
    if (c > 0) c = mv.modelVariable(c);
  };
  row(e.largestRow);
  row(e.smallestRow);
  column(e.largestColumn);
  column(e.smallestColumn);
}

}  // namespace

void checkscale_(Workspace& ws, EnvState& st, const MatrixView& mv, int warnFlag, ScaleExtremes& out) {
  if (mv.m <= 0 || mv.n <= 0) return;
  ScaleExtremes e;
  e.smallest = kNoSmallest;
  // The right-hand side of row 1 is left out, though its coefficients count below.
  for (std::int32_t r = 2; r <= mv.m; ++r) {
    const double v = std::fabs(mv.rhs(r));
    if (v != 0.0) candidate(v, r, 0, e);
  }
  // Random variables are subtracted from the column count: with 10 generated columns and 2 random
  // variables, at most 8 are scanned.
  const std::int32_t columns = std::min(mv.n, solveview::figures(st).generatedColumnCount - st.gen.randomVariableCount);
  for (std::int32_t j = 1; j <= columns; ++j) {
    for (std::int32_t k = mv.start(j); k < mv.start(j + 1); ++k) {
      const std::int32_t r = mv.row(k);
      const double v = std::fabs(mv.value(k));
      if (r >= 1 && r <= mv.m && v != 0.0) candidate(v, r, j, e);
    }
  }
  toModelNumbers(mv, e);
  out = e;
  const double limit = st.params.scalew;
  if ((warnFlag & 1) == 0 || limit <= 0.0) return;
  // With a limit of 1000, extremes 500 and 0.1 warn by their ratio, while 2000 and 5 warn because
  // 2000 alone exceeds the limit.
  if (e.largest > limit * e.smallest || e.largest > limit) {
    st.err.d[0] = e.largest;
    st.err.d[1] = e.smallest;
    st.err.i = {e.largestRow, e.largestColumn, e.smallestRow, e.smallestColumn};
    errmsh_(&ws, st, 205);
  }
}

void checkgeneratedscale_(Workspace& ws, EnvState& st) {
  const MatrixView mv(ws, st);
  if (!mv.present()) return;
  ScaleExtremes e;
  // In -1 the lowest bit is set, which enables the warning; the extremes themselves are dropped.
  checkscale_(ws, st, mv, -1, e);
}

}  // namespace zolma
