// KXfindIIS and KXgetIIS: an irreducible infeasible set of rows and bounds of a linear or
// integer linear model (other models: minlp_iis.cpp). A first phase finds a small
// infeasible set of rows quickly (an elastic filter over the continuous relaxation, or
// an additive search when only the integrality makes the model infeasible); deletion
// filters then drop every row and bound that the set does not need; last, the members
// whose removal alone makes the whole model feasible are put first as the sufficient
// part.
#include <algorithm>
#include <cmath>

#include "iis_parts.h"
#include "nlp.h"

namespace qorda {
namespace {

constexpr double kBoundGap = 1e-9;

// One search: its budget, shared by the exact feasibility test and that of the
// continuous relaxation.
struct Search {
  Model& m;
  const LpArrays& a;
  Budget budget;
  Oracle oracle, relaxed;
  Search(Model& model, const LpArrays& arrays, bool integer)
      : m(model), a(arrays), budget(model), oracle(model, arrays, integer, budget),
        relaxed(model, arrays, false, budget) {}
};

bool isFinite(double v) { return std::fabs(v) < COIN_DBL_MAX; }

// A column whose own bounds leave no value (or no integer) is a set by itself.
bool emptyColumn(const Model& m, const LpArrays& a, int& col) {
  for (int j = 0; j < m.nVars; ++j) {
    double lo = a.collb[static_cast<size_t>(j)], up = a.colub[static_cast<size_t>(j)];
    if (isIntegerType(m.varType[static_cast<size_t>(j)])) {
      lo = wholeLower(lo);
      up = wholeUpper(up);
    }
    if (lo > up + kBoundGap) {
      col = j;
      return true;
    }
  }
  return false;
}

// Elastic filter: rows violated in the least violation of the elastic rows become hard,
// until the hard rows alone (with every bound) have no point. False when stopped or when
// the relaxation has a point (then rows stays empty).
bool elasticPhase(Search& s, std::vector<int>& rows) {
  Part hard = withRows(s.m, {});
  std::vector<int> soft = wholeModel(s.m).rows;
  std::vector<int> violated;
  for (;;) {
    const Answer answer = s.relaxed.elastic(hard, soft, violated);
    if (answer == Answer::Stopped) return false;
    if (answer == Answer::Infeasible) break;
    if (violated.empty()) return false;
    for (int i : violated) hard.rows.push_back(i);
    std::vector<int> rest;
    std::set_difference(soft.begin(), soft.end(), violated.begin(), violated.end(),
                        std::back_inserter(rest));
    soft.swap(rest);
  }
  rows = hard.rows;
  return true;
}

// Additive search: the first row whose prefix (with the rows already taken) has no point
// belongs to the set; the search repeats below it until the taken rows have no point.
bool additivePhase(Search& s, std::vector<int>& rows) {
  std::vector<int> candidates = wholeModel(s.m).rows;
  Part part = withRows(s.m, {});
  for (;;) {
    Answer answer = s.oracle.feasible(part);
    if (answer == Answer::Stopped) return false;
    if (answer == Answer::Infeasible) break;
    size_t lo = 0, hi = candidates.size();  // the answer lies in [lo, hi)
    Part probe = part;
    probe.rows.insert(probe.rows.end(), candidates.begin(), candidates.end());
    answer = s.oracle.feasible(probe);
    if (answer != Answer::Infeasible) return false;
    while (hi - lo > 1) {
      const size_t mid = (lo + hi) / 2;
      probe.rows = part.rows;
      probe.rows.insert(probe.rows.end(), candidates.begin(), candidates.begin() + static_cast<long>(mid));
      answer = s.oracle.feasible(probe);
      if (answer == Answer::Stopped) return false;
      if (answer == Answer::Infeasible) hi = mid;
      else lo = mid;
    }
    part.rows.push_back(candidates[lo]);
    candidates.resize(lo);
  }
  rows = part.rows;
  return true;
}

// The finite bounds of the columns in the rows.
std::vector<std::pair<int, int>> boundsOf(const Search& s, const std::vector<int>& rows) {
  std::vector<char> used(static_cast<size_t>(s.m.nVars), 0);
  for (int i : rows)
    for (int j : s.m.rows[static_cast<size_t>(i)].cols) used[static_cast<size_t>(j)] = 1;
  std::vector<std::pair<int, int>> bounds;
  for (int j = 0; j < s.m.nVars; ++j) {
    if (!used[static_cast<size_t>(j)]) continue;
    if (isFinite(s.a.collb[static_cast<size_t>(j)])) bounds.emplace_back(j, -1);
    if (isFinite(s.a.colub[static_cast<size_t>(j)])) bounds.emplace_back(j, 1);
  }
  return bounds;
}

// The search proper; the set found so far is stored whatever happens, and a search cut
// short by a limit or the callback returns its code with the partial set.
int findIis(Model& m, int level) {
  LpArrays a;
  int rc = buildLpArrays(m, a);
  if (rc != QORDA_OK) return rc;
  const bool integer = integerCount(m) > 0;
  Search s(m, a, integer);
  Found f;
  m.iis = IrreducibleSet{};
  if (int col = 0; emptyColumn(m, a, col)) {
    f.bounds = {{col, -1}, {col, 1}};
    storeIis(m, f, 0, 2);
    return QORDA_OK;
  }
  // The continuous relaxation first: its infeasible rows are infeasible with integers too.
  bool done = elasticPhase(s, f.rows);
  if (s.budget.code() != QORDA_OK) return s.budget.code();
  if (!done && integer) done = additivePhase(s, f.rows);
  if (!done) return s.budget.code();
  std::sort(f.rows.begin(), f.rows.end());
  const auto feasible = [&](const Part& p) { return s.oracle.feasible(p); };
  const auto bounds = [&](const std::vector<int>& rows) { return boundsOf(s, rows); };
  if (!reduceIis(m, f, level, feasible, bounds)) return s.budget.code();
  // The set is solved once more before it is given. One with a point (a first phase
  // misled by the relaxation's tolerances) is searched for again by the deletion
  // filters alone, from every row; a second set with a point is not given at all.
  // A check that a node limit leaves open keeps the set: it had no point in the test
  // that let its last member go.
  for (int pass = 0;; ++pass) {
    const int openBefore = s.budget.unsettled();
    const Answer check = s.oracle.feasible(partOf(m, f));
    if (check == Answer::Stopped) return s.budget.code();
    if (check == Answer::Infeasible || s.budget.unsettled() > openBefore) break;
    m.iis = IrreducibleSet{};
    if (pass == 1) return QORDA_ERR_NUMERIC;
    f = Found{wholeModel(m).rows, {}};
    if (!reduceIis(m, f, level, feasible, bounds)) return s.budget.code();
  }
  // A test that its node limit (the step limit) left open kept its member: the set is
  // infeasible but not proven irreducible, which the search says with that limit's code.
  return s.budget.unsettled() > 0 ? linearStepLimitReached(m) : QORDA_OK;
}

// An integer column (not semicontinuous) whose bounds hold no whole number is an
// infeasible set by itself, whatever the rows, sets and functions of the model.
bool wholelessColumn(Model& m) {
  const int j = emptyIntegerColumn(m);
  if (j < 0) return false;
  m.iis = IrreducibleSet{};
  storeIis(m, Found{{}, {{j, -1}, {j, 1}}}, 0, 2);
  return true;
}

bool searchable(const Model& m) {
  return m.sets.empty() && m.semiIndex.empty() && modelLinear(m);
}

}  // namespace

int runIisSearch(Model& m, int level) {
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (wholelessColumn(m)) return QORDA_OK;
  if (!searchable(m)) return findIisBySolves(m, level);
  if (int rc = checkSolverNumbers(m); rc != QORDA_OK) return rc;
  return findIis(m, level);
}

}  // namespace qorda
