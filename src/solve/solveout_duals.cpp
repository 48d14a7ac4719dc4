// Dual prices of the rows the structural analyzer solved out before the solve.
// Each solved-out row r fixed one variable x; its multiplier follows from the
// remaining rows' duals by differentiating the rows (a linear row's coefficients
// read from its code, any other row by forward differences):
// first every remaining row passes its dual to the rows that fixed the variables
// it uses, then the solved-out rows are visited in reverse solving order, each
// divided by its own pivot and passed on to the rows that fixed its other
// variables.
#include <string>
#include <vector>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "core/messages.h"
#include "generator/rowsolve.h"
#include "generator/linear_row.h"
#include "solve/solve_internal.h"
#include "solverapi/solve_view.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

using namespace solveview;

namespace {

enum class Result { Done, Failed, Interrupted };

struct Duals {
  Workspace& ws;
  EnvState& st;
  std::vector<char> valueFresh;  // per row: RowValue holds the stored solution's value
  // The latest row read for its coefficients; a row's variables are visited
  // together, so one row at a time is kept.
  LinearRow form;
  std::int32_t formRow = 0;
  bool formLinear = false;
};

double dual(Duals& s, std::int32_t r) { return doubleAt(s.ws, s.st, s.st.model.rows.dual, r); }
void setDual(Duals& s, std::int32_t r, double v) { putDouble(s.ws, s.st, s.st.model.rows.dual, r, v); }

// The derivative of row r by variable x at the stored solution. The row's value
// is evaluated once first: the forward difference measures against it. A row
// linear in its variables gives its coefficient; re-evaluating the whole row per
// variable would make the work grow with the square of the row's length.
Result derivative(Duals& s, std::int32_t r, std::int32_t x, double& d) {
  EnvState& st = s.st;
  int status = 0;
  if (r >= 1 && static_cast<std::size_t>(r) < s.valueFresh.size() && !s.valueFresh[r]) {
    double value = 0.0, second = 0.0;
    gcomp2_(s.ws, st, r, value, status, second);
    if (status != 0) return Result::Failed;
    if (st.gen.rowValue > 0 && r <= st.gen.rowValueCapacity) putDouble(s.ws, st, st.gen.rowValue, r, value);
    s.valueFresh[static_cast<std::size_t>(r)] = 1;
  }
  if (s.formRow != r) {
    s.formRow = r;
    s.formLinear = s.form.read(s.ws, st, r);
  }
  if (s.formLinear) {
    d = s.form.coefficient(x);
  } else {
    cmprtl_(s.ws, st, r, x, d, status);
    if (status != 0) return Result::Failed;
  }
  statupd_(st, 1024, 0);
  const int n = interruptMessage(interruptcheck_ui_(st));
  if (n >= 0) {
    errmsh_(&s.ws, st, n);
    return Result::Interrupted;
  }
  return Result::Done;
}

// The position of variable y when a solved-out row fixed it, else 0.
std::int32_t fixedPosition(Duals& s, std::int32_t y) {
  const std::int32_t h = variablePosition(s.ws, s.st, y);
  return h >= 1 && h <= solvedOut(s.st) ? h : 0;
}

// The count goes with the text to the status hook, which shows the text only.
void post(EnvState& st, const char* text, std::int32_t count) { kxbpost_(st, count, text); }

// Every remaining row passes its dual to the rows that fixed its variables.
Result stepOne(Duals& s) {
  EnvState& st = s.st;
  const std::int32_t obj = objectiveRow(st);
  post(st, " Computing duals, step 1...", rowCount(st) - solvedOut(st));
  const int w = st.solver.statusWord;
  setDual(s, obj, w == kStatusInfeasible || w == kStatusLocalInfeas ? 0.0 : -objectiveSign(s.ws, st));
  for (std::int32_t p = solvedOut(st) + 1; p <= rowCount(st); ++p) {
    const std::int32_t r = rowOrder(s.ws, st, p);
    for (std::int32_t k = columnStart(s.ws, st, r); k < columnStart(s.ws, st, r + 1); ++k) {
      const std::int32_t x = columnListAt(s.ws, st, k);
      const std::int32_t h = fixedPosition(s, x);
      if (h == 0) continue;
      double d = 0.0;
      const Result res = derivative(s, r, x, d);
      if (res != Result::Done) return res;
      const std::int32_t fixer = rowOrder(s.ws, st, h);
      setDual(s, fixer, dual(s, fixer) - d * dual(s, r));
    }
  }
  return Result::Done;
}

// Solved-out rows in reverse order: divide by the pivot, pass on to the rows
// that fixed the row's other variables. A zero pivot leaves the row's dual
// undetermined (the infinity value) and passes nothing on, so that the other
// rows' duals stay finite.
Result stepTwo(Duals& s) {
  EnvState& st = s.st;
  post(st, " Computing duals, step 2...", solvedOut(st));
  for (std::int32_t p = solvedOut(st); p >= 1; --p) {
    const std::int32_t r = rowOrder(s.ws, st, p);
    const std::int32_t x = variableOrder(s.ws, st, p);
    double d = 0.0;
    Result res = derivative(s, r, x, d);
    if (res != Result::Done) return res;
    if (d == 0.0) {
      setDual(s, r, kInfinity);
      continue;
    }
    if (d != 1.0) setDual(s, r, dual(s, r) / d);
    for (std::int32_t k = columnStart(s.ws, st, r); k < columnStart(s.ws, st, r + 1); ++k) {
      const std::int32_t y = columnListAt(s.ws, st, k);
      const std::int32_t h = fixedPosition(s, y);
      if (y == x || h == 0 || h == p) continue;
      res = derivative(s, r, y, d);
      if (res != Result::Done) return res;
      const std::int32_t fixer = rowOrder(s.ws, st, h);
      setDual(s, fixer, dual(s, fixer) - d * dual(s, r));
    }
  }
  return Result::Done;
}

}  // namespace

// false when an interrupt ended the solve (message shown).
bool solvedOutDuals(Workspace& ws, EnvState& st) {
  const int dualco = st.params.dualco;
  if (objectiveRow(st) < 1 || solvedOut(st) < 1 || dualco == 0 || dualco == 3) return true;
  if (st.model.rows.dual < 1) return true;
  Duals s{ws, st, std::vector<char>(static_cast<std::size_t>(rowCount(st)) + 2, 0), {}, 0, false};
  Result res = stepOne(s);
  if (res == Result::Done) res = stepTwo(s);
  if (res == Result::Done) return true;
  st.solver.dualsAvailable = kFalse;
  return res != Result::Interrupted;
}

}  // namespace zolma
