// Solution storing: the library's values, reduced costs, slacks and dual prices
// carried back into the model's variable and row arrays, the dual prices of the
// rows the structural analyzer solved out, and the sensitivity ranges.
//
// Sign convention: the library reports duals and reduced costs as the change of
// the objective in the model's own sense. Reduced costs are negated for a
// maximisation and row duals for a minimisation, so that the reports show the
// objective's improvement per unit.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "core/mem.h"
#include "core/release.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "core/messages.h"
#include "generator/rowsolve.h"
#include "solverapi/model_loading.h"
#include "solverapi/qapicov.h"
#include "solve/solve_entry.h"
#include "solve/solve_internal.h"
#include "solverapi/solve_view.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

using namespace solveview;

namespace {

struct Store {
  Workspace& ws;
  EnvState& st;
  std::vector<double> p{};  // primal values, then slacks
  std::vector<double> d{};  // reduced costs, then dual prices
  int n = 0;
  int m = 0;
  bool integer = false;
};

void* model(EnvState& st) { return st.solver.handles.model; }

// Column k (1-based) has coefficients when its start lies below the next one;
// without the matrix blocks every column counts as having them.
void fetchColumns(Store& s) {
  EnvState& st = s.st;
  SolverState& sv = st.solver;
  const bool duals = st.params.dualco >= 1;
  if (!s.integer) {
    sv.primalsAvailable = _FKXGETPRIMALSOLUTION(model(st), s.p.data()) == 0 ? kTrue : kFalse;
    sv.dualsAvailable = duals && _FKXGETREDUCEDCOSTS(model(st), s.d.data()) == 0 ? kTrue : kFalse;
    return;
  }
  double objective = 0.0;
  if (_FKXGETMIPSOLUTION(model(st), objective, s.p.data()) == 0) {
    sv.finalObjective = objective;
    sv.primalsAvailable = kTrue;
  } else {
    sv.finalObjective = 0.0;
    sv.primalsAvailable = kFalse;
  }
  sv.dualsAvailable = kFalse;
  if (!duals || sv.primalsAvailable == kFalse) return;
  _FKXSETCALLBACK(model(st), zolmcallbacksolve_, &st);
  setpane0lock2_(st, "Running dual solver...");
  sv.dualsAvailable = _FKXGETMIPREDUCEDCOSTS(model(st), s.d.data()) == 0 ? kTrue : kFalse;
}

// A dual value turned to the model's sign convention; a zero stays +0.0, so
// that a formatted zero never prints as "-0".
double signedDual(double sign, double d) { return d == 0.0 ? 0.0 : sign * d; }

// Values and reduced costs of the solver columns. Without fetched primal values
// (an unbounded or infeasible run) the columns get 0.0: a variable that never
// had a value would otherwise show the not-set marker as its value. A column
// without coefficients is skipped only when both its value and the variable's
// current one are zero, when storing would change nothing: a variable that no row
// names (X + 0 * Z, a lone @GIN) would otherwise keep the not-set marker.
void storeColumns(Store& s) {
  EnvState& st = s.st;
  const double sign = objectiveSign(s.ws, st) > 0 ? -1.0 : 1.0;
  const VariableArrays& v = st.model.vars;
  for (std::int32_t k = 1; k <= columnCount(st) && k <= s.n; ++k) {
    const double x = s.p[static_cast<std::size_t>(k - 1)];
    const std::int32_t var = variableOrder(s.ws, st, solvedOut(st) + k);
    if (var < 1) continue;
    if (!columnHasCoefficients(s.ws, st, k) && !(std::fabs(x) > 1e-30) &&
        !(std::fabs(doubleAt(s.ws, st, v.value, var)) > 1e-30))
      continue;
    putDouble(s.ws, st, v.value, var, x);
    putDouble(s.ws, st, v.reducedCost, var, signedDual(sign, s.d[static_cast<std::size_t>(k - 1)]));
  }
}

// The variables behind the columns that no DATA fixed belong to submodels the solve
// left out: they keep the values their own solves gave them, and one that never had
// a value reads 0, as an empty column does.
void storeOthers(Store& s) {
  EnvState& st = s.st;
  const VariableArrays& v = st.model.vars;
  const std::int32_t last = std::min(st.model.variableCount, st.gen.orderCapacity);
  for (std::int32_t p = solvedOut(st) + columnCount(st) + 1; p <= last; ++p) {
    const std::int32_t var = variableOrder(s.ws, st, p);
    if (var < 1 || doubleAt(s.ws, st, v.value, var) != kNotSetMarker) continue;
    const std::int32_t code = intAt(s.ws, st, v.status, var);
    if (code == 5 || code == 6) continue;
    putDouble(s.ws, st, v.value, var, 0.0);
    putDouble(s.ws, st, v.reducedCost, var, 0.0);
  }
}

void fetchRows(Store& s) {
  EnvState& st = s.st;
  SolverState& sv = st.solver;
  const bool duals = st.params.dualco >= 1;
  if (!s.integer) {
    if (_FKXGETSLACKS(model(st), s.p.data()) != 0) sv.primalsAvailable = kFalse;
    if (!duals) {
      sv.dualsAvailable = kFalse;
    } else if (_FKXGETDUALSOLUTION(model(st), s.d.data()) != 0) {
      sv.dualsAvailable = kFalse;
    }
  } else {
    if (_FKXGETMIPSLACKS(model(st), s.p.data()) != 0) sv.primalsAvailable = kFalse;
    if (!duals || sv.dualsAvailable == kFalse) {
      sv.dualsAvailable = kFalse;
    } else if (_FKXGETMIPDUALS(model(st), s.d.data()) != 0) {
      sv.dualsAvailable = kFalse;
    }
  }
  if (sv.dualsAvailable == kFalse) filloutd_(s.d.data(), s.m, 0.0);
  if (sv.primalsAvailable == kFalse) filloutd_(s.p.data(), s.m, -1.0);
}

// Grows a per-row double block to at least count elements.
bool growRowBlock(Store& s, BlockHandle& h, std::int64_t count) {
  if (h > 0) {
    const std::int64_t have = s.st.mem.blockSize[static_cast<std::size_t>(h)] / 2;
    if (have >= count) return true;
  }
  int status = 0;
  setblk_(s.ws, s.st, 6, count, h, status);
  return status == 0;
}

// The solver row of library row k (1-based): the k-th remaining row in the
// row order that is not the objective row; past the remaining rows, the row
// numbered SolvedOutCount + 1 + k (rows appended after the generated ones).
std::vector<std::int32_t> libraryRows(const Store& s, std::int32_t count) {
  const EnvState& st = s.st;
  std::vector<std::int32_t> rows;
  rows.reserve(static_cast<std::size_t>(std::max(count, 0)));
  const std::int32_t obj = objectiveRow(st);
  for (std::int32_t p = solvedOut(st) + 1; p <= rowCount(st) && std::ssize(rows) < count; ++p) {
    const std::int32_t r = rowOrder(s.ws, st, p);
    if (r != obj) rows.push_back(r);
  }
  while (std::ssize(rows) < count) {
    rows.push_back(solvedOut(st) + 1 + static_cast<std::int32_t>(rows.size()) + 1);
  }
  return rows;
}

bool storeRows(Store& s) {
  EnvState& st = s.st;
  RowArrays& ra = st.model.rows;
  const GenerateFigures& f = figures(st);
  const std::int64_t size = std::max<std::int64_t>(
      {solvedOut(st) + f.generatedRowCount + 1 + posdCount(st), rowCount(st) + 1, 1});
  if (!growRowBlock(s, ra.slack, size) || !growRowBlock(s, ra.dual, size)) return false;
  const std::int32_t obj = objectiveRow(st);
  bool negate = false;
  if (obj > 0) {
    putDouble(s.ws, st, ra.slack, obj, st.solver.finalObjective);
    putDouble(s.ws, st, ra.dual, obj, 1.0);
    negate = rowKind(s.ws, st, obj) == -2;
  }
  const std::int32_t count = f.generatedRowCount - dummyRowFlag(st) - 1;
  const std::vector<std::int32_t> rows = libraryRows(s, count);
  for (std::int32_t k = 1; k <= count && k <= s.m; ++k) {
    const std::int32_t r = rows[static_cast<std::size_t>(k - 1)];
    const double dual = s.d[static_cast<std::size_t>(k - 1)];
    putDouble(s.ws, st, ra.slack, r, s.p[static_cast<std::size_t>(k - 1)]);
    putDouble(s.ws, st, ra.dual, r, signedDual(negate ? -1.0 : 1.0, dual));
  }
  for (std::int32_t p = 1; p <= solvedOut(st); ++p) {
    putDouble(s.ws, st, ra.dual, rowOrder(s.ws, st, p), 0.0);
  }
  return true;
}

void memoryFailure(Store& s) {
  errmsh_(&s.ws, s.st, 0);
  setStatusWord(s.st, kStatusUnknown2);
  rlsgenerated_(s.ws, s.st);
}

void rangesStep(Store& s) {
  EnvState& st = s.st;
  const int w = st.solver.statusWord;
  if (s.integer || st.params.dualco != 2) return;
  if (w != kStatusOptimal && w != kStatusFeasible && w != kStatusLocalOpt) return;
  int status = 0;
  loadranges_(s.ws, st, status);
  if (status == 1) {
    memoryFailure(s);
  } else if (status == 2) {
    errmsh_(&s.ws, st, 104);
    setStatusWord(st, kStatusUnknown2);
    rlsgenerated_(s.ws, st);
  } else if (status == 3) {
    errmsh_(&s.ws, st, 191);
    setStatusWord(st, kStatusUnknown2);
  }
}

}  // namespace

// Dual prices of the solved-out rows (in solveout_duals.cpp).
bool solvedOutDuals(Workspace& ws, EnvState& st);

bool storeresults_(Workspace& ws, EnvState& st) {
  SolverState& sv = st.solver;
  sv.storedCause = sv.interruptCause;
  clearinterrupts_(st);
  st.params.timlim = 0;
  updatefinalsolutionstatus_(st);
  sv.solveActiveFlag = 0;
  if (sv.raceWinner[0] != ' ' && sv.raceWinner[0] != '\0') {
    lprint_(st, st.con.currentOutput,
            " First returning solver: " + std::string(sv.raceWinner.data(), sv.raceWinner.size()));
  }
  Store s{ws, st};
  s.integer = solvedByBranching(figures(st));
  int a = 0, q = 0, c = 0, nl = 0, nlo = 0, vl = 0, cl = 0, ni = 0;
  const int rc = _FKXGETDIMENSIONS(model(st), s.n, s.m, a, q, c, nl, nlo, vl, cl, ni);
  if (rc != 0) {
    libraryError(ws, st, rc, "KXgetDimensions");
    setStatusWord(st, kStatusUnknown2);
    return false;
  }
  s.p.assign(static_cast<std::size_t>(s.n) + 1, 0.0);
  s.d.assign(static_cast<std::size_t>(s.n) + 1, 0.0);
  const int cb = _FKXSETCALLBACK(model(st), zolmcallbacksimple_, &st);
  if (cb != 0) {
    libraryError(ws, st, cb, "KXsetCallback");
    setStatusWord(st, kStatusUnknown2);
    return false;
  }
  fetchColumns(s);
  clearinterrupts_(st);
  if (sv.dualsAvailable == kFalse) filloutd_(s.d.data(), s.n, 0.0);
  storeColumns(s);
  storeOthers(s);
  const std::size_t rows = static_cast<std::size_t>(std::max<std::int64_t>(
      {rowCount(st) + 1 + posdCount(st), s.m + 1 + posdCount(st),
       figures(st).generatedRowCount + 1 + posdCount(st)}));
  s.p.assign(rows, 0.0);
  s.d.assign(rows, 0.0);
  fetchRows(s);
  if (!storeRows(s)) {
    memoryFailure(s);
    return false;
  }
  if (!solvedOutDuals(ws, st)) return false;
  const std::int32_t obj = objectiveRow(st);
  if (obj > 0) putDouble(ws, st, st.model.rows.dual, obj, objectiveSign(ws, st) < 0 ? -1.0 : 1.0);
  rangesStep(s);
  return true;
}

}  // namespace zolma
