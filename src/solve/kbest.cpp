// The K-best solutions of a pure binary linear model. GO with KBESTS of 2 or more
// solves the model, then asks the library for the next-best distinct solution
// again and again; each solution is summarised, reported and stored, and the
// first one is made current again at the end.
#include "solve/kbest.h"

#include <algorithm>
#include <new>
#include <string>

#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "reports/stubs.h"
#include "solverapi/qapicov.h"
#include "solve/solve_entry.h"
#include "solverapi/solve_view.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

using namespace solveview;

namespace {

constexpr int kInfoIntegers = 11013, kInfoBinaries = 11014;

std::int64_t blockDoubles(const EnvState& st, BlockHandle h) {
  if (h < 1 || static_cast<std::size_t>(h) >= st.mem.blockSize.size()) return 0;
  return st.mem.blockSize[static_cast<std::size_t>(h)] / 2;
}

// n values of block h from element 1 into out (0 past the block's end).
void readBlock(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t n,
               double* out) {
  const std::int64_t have = std::min(n, blockDoubles(st, h));
  for (std::int64_t k = 1; k <= n; ++k) out[k - 1] = k <= have ? doubleAt(ws, st, h, k) : 0.0;
}

void writeBlock(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t n,
                const double* in) {
  for (std::int64_t k = 1; k <= n; ++k) putDouble(ws, st, h, k, in[k - 1]);
}

// A double block of at least n elements; false when it cannot be had.
bool sizeBlock(Workspace& ws, EnvState& st, BlockHandle& h, std::int64_t n) {
  if (blockDoubles(st, h) >= n) return true;
  int status = 0;
  setblk_(ws, st, 6, n, h, status);
  return status == 0;
}

std::int64_t variablesOf(const EnvState& st) { return std::max(st.model.variableCount, 0); }
std::int64_t rowsOf(const EnvState& st) { return std::max<std::int64_t>(rowCount(st) + 1, 1); }

void growStore(KBestStore& s, std::int64_t n, std::int64_t v, std::int64_t r) {
  const auto count = static_cast<std::size_t>(n);
  s.status.resize(count);
  s.dualco.resize(count);
  s.iterations.resize(count);
  s.objective.resize(count);
  s.bound.resize(count);
  s.infeasibility.resize(count);
  s.values.resize(count * static_cast<std::size_t>(v));
  s.reducedCosts.resize(count * static_cast<std::size_t>(v));
  s.slacks.resize(count * static_cast<std::size_t>(r));
  s.duals.resize(count * static_cast<std::size_t>(r));
}

// Dimensions of the library model: rows and linear nonzeros; false on failure.
bool libraryCounts(EnvState& st, int& rows, int& nonzeros) {
  int n = 0, q = 0, c = 0, nl = 0, nlo = 0, vl = 0, cl = 0, ni = 0;
  return _FKXGETDIMENSIONS(st.solver.handles.model, n, rows, nonzeros, q, c, nl, nlo, vl, cl,
                           ni) == 0;
}

void summaryRouted(Workspace& ws, EnvState& st) {
  const std::int32_t oroute = st.params.oroute;
  st.params.oroute = 1;
  resultsummary_(ws, st);
  st.params.oroute = oroute;
}

bool continues(const EnvState& st) {
  const int w = st.solver.statusWord;
  if (st.solver.kbestCount >= st.params.kbests) return false;
  return w == kStatusOptimal || w == kStatusBasicOpt || (w == kStatusFeasible && objectiveRow(st) == 0);
}

void terminationLine(EnvState& st) {
  const SolverState& sv = st.solver;
  std::string line = " K-Best termination cause: ";
  if (sv.kbestCount >= st.params.kbests) {
    line += "Solution limit reached.";
  } else if (objectiveRow(st) > 0) {
    line += "Solution not globally optimal.";
  } else {
    line += "No feasible solution found.";
  }
  const std::int32_t oroute = st.params.oroute;
  st.params.oroute = 1;
  lprint_(st, st.con.currentOutput, line);
  lprint_(st, st.con.currentOutput, "");
  st.params.oroute = oroute;
}

}  // namespace

void savemultisol_(Workspace& ws, EnvState& st, int& status) {
  SolverState& sv = st.solver;
  KBestStore& s = sv.kbest;
  const std::int64_t n = sv.kbestCount, v = variablesOf(st), r = rowsOf(st);
  status = 1;
  if (n < 1) return;
  // A store of other dimensions (a model generated again) starts afresh.
  if (s.variables != v || s.rows != r) {
    s = KBestStore{};
    s.variables = v;
    s.rows = r;
  }
  try {
    if (static_cast<std::int64_t>(s.status.size()) < n) growStore(s, n, v, r);
  } catch (const std::bad_alloc&) {
    return;
  }
  const auto k = static_cast<std::size_t>(n - 1);
  s.status[k] = sv.statusWord;
  s.dualco[k] = st.params.dualco;
  s.iterations[k] = sv.status.ints[3];
  s.objective[k] = sv.finalObjective;
  s.bound[k] = sv.finalBound;
  s.infeasibility[k] = sv.finalInfeasibility;
  const VariableArrays& va = st.model.vars;
  const RowArrays& ra = st.model.rows;
  readBlock(ws, st, va.value, v, &s.values[k * static_cast<std::size_t>(v)]);
  readBlock(ws, st, va.reducedCost, v, &s.reducedCosts[k * static_cast<std::size_t>(v)]);
  readBlock(ws, st, ra.slack, r, &s.slacks[k * static_cast<std::size_t>(r)]);
  readBlock(ws, st, ra.dual, r, &s.duals[k * static_cast<std::size_t>(r)]);
  status = 0;
}

void restoremultisol_(Workspace& ws, EnvState& st, int k, int& status) {
  SolverState& sv = st.solver;
  const KBestStore& s = sv.kbest;
  if (k < 1 || k > sv.kbestCount || static_cast<std::size_t>(k) > s.status.size()) {
    status = 2;
    return;
  }
  const auto i = static_cast<std::size_t>(k - 1);
  setStatusWord(st, s.status[i]);
  st.params.dualco = s.dualco[i];
  sv.finalObjective = s.objective[i];
  sv.finalInfeasibility = s.infeasibility[i];
  sv.finalBound = s.bound[i];
  sv.finalIterations = s.iterations[i];
  sv.status.doubles[0] = sv.finalInfeasibility;
  sv.status.doubles[1] = sv.finalObjective;
  sv.status.doubles[2] = sv.finalBound;
  sv.status.ints[3] = sv.finalIterations;
  VariableArrays& va = st.model.vars;
  RowArrays& ra = st.model.rows;
  const std::int64_t v = s.variables, r = s.rows;
  if (!sizeBlock(ws, st, va.value, v) || !sizeBlock(ws, st, va.reducedCost, v) ||
      !sizeBlock(ws, st, ra.slack, r) || !sizeBlock(ws, st, ra.dual, r)) {
    status = 1;
    return;
  }
  writeBlock(ws, st, va.value, v, &s.values[i * static_cast<std::size_t>(v)]);
  writeBlock(ws, st, va.reducedCost, v, &s.reducedCosts[i * static_cast<std::size_t>(v)]);
  writeBlock(ws, st, ra.slack, r, &s.slacks[i * static_cast<std::size_t>(r)]);
  writeBlock(ws, st, ra.dual, r, &s.duals[i * static_cast<std::size_t>(r)]);
  status = 0;
}

bool kbestapplies_(EnvState& st) {
  const GenerateFigures& f = figures(st);
  if (st.params.kbests < 2 || f.nonlinearVariableCount > 0 || f.quadraticCount > 0) return false;
  void* const& m = st.solver.handles.model;
  int integers = 0, binaries = 0;
  if (!m || _FKXGETINFOI(m, kInfoIntegers, integers) != 0 ||
      _FKXGETINFOI(m, kInfoBinaries, binaries) != 0) {
    return false;
  }
  return binaries >= 1 && integers == 0;
}

bool kbestloop_(Workspace& ws, EnvState& st) {
  SolverState& sv = st.solver;
  sv.kbestCount = 0;
  st.params.dualco = 0;
  solveit_(ws, st);
  while (continues(st)) {
    summaryRouted(ws, st);
    sv.kbestCount += 1;
    outsol_(ws, st, 1, "", "", kTrue, 0);
    int status = 0;
    savemultisol_(ws, st, status);
    if (status != 0) {
      errmsh_(&ws, st, 0);
      return false;
    }
    int rows = 0, nonzeros = 0, rowsAfter = 0, nonzerosAfter = 0;
    libraryCounts(st, rows, nonzeros);
    if (sv.kbestCount < st.params.kbests) solveit_(ws, st);
    if (!libraryCounts(st, rowsAfter, nonzerosAfter)) rowsAfter = rows, nonzerosAfter = nonzeros;
    statupd_(st, -2, rows + (rowsAfter - rows));
    statupd_(st, -3, nonzeros + (nonzerosAfter - nonzeros));
    sv.status.ints[6] = nonzeros + (nonzerosAfter - nonzeros);
  }
  // The solve after the last stored solution found none: solution 1 becomes
  // current again also when it is the only one, so that the failed search does
  // not stand as the result.
  if (sv.kbestCount >= 1) {
    int status = 0;
    restoremultisol_(ws, st, 1, status);
    if (status != 0) {
      errmsh_(&ws, st, 0);
      return false;
    }
  }
  // Values are there when a solution was stored; a first solve that found none
  // keeps what it set.
  if (sv.kbestCount >= 1) sv.primalsAvailable = kTrue;
  if (sv.kbestCount == 0) summaryRouted(ws, st);
  if (sv.kbestCount >= 1) terminationLine(st);
  return true;
}

}  // namespace zolma
