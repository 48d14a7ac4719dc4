// Reading the stored solution: the zero tolerance, variable values and reduced
// costs, row slacks and dual prices as users see them, the optimality test of the
// stored solution, and right justification of a name field.
#include "solverapi/solvalues.h"

#include <algorithm>
#include <cmath>

#include "base/element.h"
#include "base/envstate.h"
#include "core/modeltext.h"
#include "solverapi/solution_facts.h"

namespace zolma {

namespace {

constexpr int kInts = 2;     // block element types
constexpr int kDoubles = 6;

double doubleOf(const Workspace& ws, const EnvState& st, BlockHandle h, std::int32_t k) {
  return h > 0 ? BlockRef(ws, st, h, kDoubles).getDouble(k) : 0.0;
}

void chopIf(const EnvState& st, double& x, int chop) {
  if (chop & 1) chopoff_(st, x);
}

// Statuses whose stored solution counts as optimal or acceptable.
bool acceptableStatus(const EnvState& st) {
  const int s = st.text.modelStatus;
  return s == 1 || s == 8 || s == 10 || (s == 5 && st.solver.loaded.objectiveRow == 0);
}

}  // namespace

void chopoff_(const EnvState& st, double& x) {
  if (std::fabs(x) <= st.params.cutoff) x = 0.0;  // false for a NaN
}

void getxval_(const Workspace& ws, const EnvState& st, std::int32_t j, double& value,
              double& reducedCost, int chop) {
  value = doubleOf(ws, st, st.model.vars.value, j);
  reducedCost = doubleOf(ws, st, st.model.vars.reducedCost, j);
  chopIf(st, value, chop);
  chopIf(st, reducedCost, chop);
}

void getrval_(const Workspace& ws, const EnvState& st, std::int32_t i, double& slack, double& dual,
              int chop) {
  const RowArrays& r = st.model.rows;
  slack = doubleOf(ws, st, r.slack, i);
  chopIf(st, slack, chop);
  if (solutionValidFlag(st) && r.signCode > 0) {
    const std::int32_t sense = BlockRef(ws, st, r.signCode, kInts).getInt(i);
    if (sense == -1) slack = -slack;
    if (sense == 0 && slack != 0.0) slack = -std::fabs(slack);
  }
  dual = st.params.dualco >= 1 ? doubleOf(ws, st, r.dual, i) : 0.0;
  chopIf(st, dual, chop);
}

void tstopt_(Workspace& ws, EnvState& st, int& result) {
  const ModelTextCopy& saved = st.text.solveCopy;
  const bool ok = solutionValidFlag(st) && acceptableStatus(st) && saved.block > 0 &&
                  saved.length > 0 && compare_(ws, st, saved) == kTrue;
  result = ok ? kTrue : kFalse;
}

void rtjust_(std::span<char> field, std::int32_t width) {
  const auto w = static_cast<std::ptrdiff_t>(std::min<std::size_t>(std::max(width, 0), field.size()));
  std::ptrdiff_t last = w - 1;
  while (last >= 0 && field[static_cast<std::size_t>(last)] == ' ') --last;
  if (last < 0 || last == w - 1) return;
  const auto first = field.begin();
  std::copy_backward(first, first + last + 1, first + w);
  std::fill(first, first + (w - 1 - last), ' ');
}

}  // namespace zolma
