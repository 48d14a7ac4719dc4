// Read access to the MatrixBlocks and the way back from matrix rows and columns
// to model rows and variables.
#include "solverapi/matrix_view.h"

#include <algorithm>

#include "base/element.h"
#include "base/envstate.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// Reads the loaded model's matrix blocks and leads matrix positions back to the model through the
// solver order. The constructor fixes m and n once; both stay 0 when a required block is missing.
// Row mapping walks the row order after the solved-out rows and skips the objective; modelRows
// does in one pass what modelRow does by a new search for each call, with the same results.
std::int64_t intCount(const Workspace& ws, const EnvState& st, BlockHandle h) {
  return h > 0 ? BlockRef(ws, st, h, 2).size() : 0;
}

}  // namespace

MatrixView::MatrixView(const Workspace& w, const EnvState& s) : ws(w), st(s) {
  const GenerateFigures& f = solveview::figures(st);
  if (!present()) return;
  m = std::max(f.generatedRowCount, 1);
  const std::int64_t starts = intCount(ws, st, st.solver.matrix.columnStarts);
  // Column j is read up to start(j + 1), so n columns need n + 1 starts: a block of 5 starts holds
  // n at 4 even if the figures say 6.
  n = static_cast<std::int32_t>(std::clamp<std::int64_t>(f.generatedColumnCount, 0, std::max<std::int64_t>(starts - 1, 0)));
}

bool MatrixView::present() const {
  const MatrixBlocks& mb = st.solver.matrix;
  return mb.columnStarts > 0 && mb.entryValues > 0 && mb.entryRows > 0 && mb.rightHandSides > 0;
}

std::int32_t MatrixView::start(std::int32_t j) const { return solveview::intOrZero(ws, st, st.solver.matrix.columnStarts, j); }
double MatrixView::value(std::int64_t k) const { return solveview::doubleOrZero(ws, st, st.solver.matrix.entryValues, k); }
std::int32_t MatrixView::row(std::int64_t k) const { return solveview::intOrZero(ws, st, st.solver.matrix.entryRows, k); }
double MatrixView::rhs(std::int32_t r) const { return solveview::doubleOrZero(ws, st, st.solver.matrix.rightHandSides, r); }
std::int32_t MatrixView::sense(std::int32_t r) const { return solveview::intOrZero(ws, st, st.solver.matrix.rowSenses, r); }
std::int32_t MatrixView::nonlinearRow(std::int32_t r) const {
  return solveview::intOrZero(ws, st, st.solver.matrix.nonlinearRows, r);
}

std::int32_t MatrixView::modelRow(std::int32_t r) const {
  const std::int32_t obj = solveview::objectiveRow(st);
  if (r == 1) return obj;
  // Library constraint r - 1, counted over the rows after the solved-out ones.
  std::int32_t wanted = r - 1 - solveview::dummyRowFlag(st), seen = 0;
  for (std::int32_t p = solveview::solvedOut(st) + 1; p <= solveview::rowCount(st); ++p) {
    const std::int32_t row = solveview::rowOrder(ws, st, p);
    if (obj > 0 && row == obj) continue;
    if (++seen == wanted) return row;
  }
  // Reached by a dummy row (r = 2, wanted 0, which seen never equals) and by r past the last row.
  return 0;
}

std::vector<std::int32_t> MatrixView::modelRows() const {
  std::vector<std::int32_t> rows(static_cast<std::size_t>(std::max(m, 1)) + 1, 0);
  const std::int32_t obj = solveview::objectiveRow(st);
  rows[1] = obj;
  // Matrix row before the first model row: the first ++r gives 2, or 3 when a dummy row holds 2,
  // whose element stays 0.
  std::int32_t r = 1 + solveview::dummyRowFlag(st);
  for (std::int32_t p = solveview::solvedOut(st) + 1; p <= solveview::rowCount(st); ++p) {
    const std::int32_t row = solveview::rowOrder(ws, st, p);
    if (obj > 0 && row == obj) continue;
    if (++r > m) break;
    rows[static_cast<std::size_t>(r)] = row;
  }
  return rows;
}

std::int32_t MatrixView::modelVariable(std::int32_t c) const {
  const std::int32_t o = solveview::solvedOut(st);
  if (c < 1) return 0;
  if (c <= st.model.variableCount - o) return solveview::variableOrder(ws, st, o + c);
  // Columns past the order are numbered after the model's variables: with 10 variables and 2
  // solved out, column 9 gives 11.
  return c + o;
}

}  // namespace zolma
