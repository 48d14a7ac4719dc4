// KXfindIUS and KXgetIUS: an irreducible unbounded set of columns of a linear or integer
// linear model. A column set is unbounded when the objective improves without end along
// a direction that moves only those columns: a recession direction d of the rows (a 'L'
// row keeps a.d <= 0, a 'G' row a.d >= 0, an 'E' row a.d = 0) and of the bounds (d_j >= 0
// under a finite lower bound, d_j <= 0 under a finite upper one), taken in the box
// -1 <= d <= 1, whose objective change is negative in the model's sense. Integrality is
// not looked at: with rational data a feasible integer model whose relaxation has such a
// direction is unbounded itself.
#include <algorithm>
#include <cmath>

#include <coin/ClpSimplex.hpp>

#include "nlp.h"
#include "subsystem.h"

namespace qorda {
namespace {

constexpr double kImproves = 1e-7;  // the least objective change of a direction in the box
constexpr double kMoves = 1e-9;     // a column moves along a direction above this

// The direction problem with the columns of `fixed` held at 0.
class Directions {
 public:
  Directions(const Model& m, const LpArrays& a) : m_(m), a_(a) {}

  // Stopped, or Feasible with the best direction's support in `support` (empty: no
  // direction improves the objective).
  Answer best(const std::vector<char>& fixed, Budget& budget, std::vector<int>& support) {
    support.clear();
    if (!budget.left()) return Answer::Stopped;
    const size_t n = static_cast<size_t>(m_.nVars), rows = static_cast<size_t>(m_.nCons);
    std::vector<double> lo(n), up(n), obj(n), rlo(rows), rup(rows);
    const double sense = m_.objSense == -1 ? -1.0 : 1.0;
    for (size_t j = 0; j < n; ++j) {
      lo[j] = fixed[j] || std::fabs(a_.collb[j]) < COIN_DBL_MAX ? 0.0 : -1.0;
      up[j] = fixed[j] || std::fabs(a_.colub[j]) < COIN_DBL_MAX ? 0.0 : 1.0;
      obj[j] = sense * a_.obj[j];
    }
    for (size_t i = 0; i < rows; ++i) {
      rlo[i] = std::fabs(a_.rowlb[i]) < COIN_DBL_MAX ? 0.0 : -COIN_DBL_MAX;
      rup[i] = std::fabs(a_.rowub[i]) < COIN_DBL_MAX ? 0.0 : COIN_DBL_MAX;
    }
    // Clp's direction is checked in the model's own numbers. One that fails is sought
    // again without Clp's scaling: scaled, a column of 1e6 in a row left its lower bound
    // of 0 by 2e-6 to stand in for a free column the direction needed, and the model,
    // unbounded, was called feasible. So is an "optimum" above 0, which d = 0 beats:
    // scaled, rows of 8e-9 beside 5e8 ended at 4.98 where a free column alone falls.
    for (const bool scaled : {true, false}) {
      ClpSimplex lp;
      lp.setLogLevel(0);
      if (!scaled) lp.scaling(0);
      lp.loadProblem(a_.matrix, lo.data(), up.data(), obj.data(), rlo.data(), rup.data());
      const Answer answer = solveWithin(lp, budget);
      if (answer != Answer::Feasible || lp.problemStatus() != 0) return answer;
      if (lp.objectiveValue() > kImproves) continue;
      if (lp.objectiveValue() > -kImproves) return Answer::Feasible;
      std::vector<double> d(lp.primalColumnSolution(), lp.primalColumnSolution() + n);
      if (!checked(d, lo, up, obj, rlo, rup)) continue;
      for (int j = 0; j < m_.nVars; ++j)
        if (std::fabs(d[static_cast<size_t>(j)]) > kMoves) support.push_back(j);
      return Answer::Feasible;
    }
    return Answer::Feasible;
  }

 private:
  const Model& m_;
  const LpArrays& a_;

  // Whether d, or d without its slivers, is a direction. A direction is claimed only
  // when it keeps the rows' and bounds' signs and improves the objective as computed
  // here; else no direction counts as found (a member tested stays, which errs towards
  // a larger set). Within Clp's tolerance on a badly scaled row a direction may take a
  // sliver of a costly column that another row forbids (-2.6e-7 of a column in a >= row
  // of its own); without its slivers it may hold.
  bool checked(std::vector<double>& d, const std::vector<double>& lo, const std::vector<double>& up,
               const std::vector<double>& obj, const std::vector<double>& rlo,
               const std::vector<double>& rup) const {
    if (direction(d.data(), lo, up, obj, rlo, rup)) return true;
    dropSlivers(d);
    return direction(d.data(), lo, up, obj, rlo, rup);
  }

  // Zeroes the entries of d below kSliver of its largest.
  static void dropSlivers(std::vector<double>& d) {
    constexpr double kSliver = 1e-6;
    double largest = 0.0;
    for (double v : d) largest = std::max(largest, std::fabs(v));
    for (double& v : d)
      if (std::fabs(v) < kSliver * largest) v = 0.0;
  }

  // Whether d keeps the box and the rows' signs within Clp's tolerance and improves the
  // objective by at least kImproves.
  bool direction(const double* d, const std::vector<double>& lo, const std::vector<double>& up,
                 const std::vector<double>& obj, const std::vector<double>& rlo,
                 const std::vector<double>& rup) const {
    constexpr double kKeeps = 1e-7;
    double change = 0.0;
    for (size_t j = 0; j < lo.size(); ++j) {
      if (d[j] < lo[j] - kKeeps || d[j] > up[j] + kKeeps) return false;
      change += obj[j] * d[j];
    }
    if (change > -kImproves) return false;
    std::vector<double> ad(rlo.size(), 0.0);
    a_.matrix.times(d, ad.data());
    for (size_t i = 0; i < ad.size(); ++i)
      if (ad[i] < rlo[i] - kKeeps || ad[i] > rup[i] + kKeeps) return false;
    return true;
  }
};

std::vector<char> allFixedBut(int n, const std::vector<int>& free) {
  std::vector<char> fixed(static_cast<size_t>(n), 1);
  for (int j : free) fixed[static_cast<size_t>(j)] = 0;
  return fixed;
}

// Deletion filter: a column without which the others still improve without end goes.
bool reduce(const Model& m, Directions& dirs, Budget& budget, std::vector<int>& cols) {
  std::vector<int> support;
  for (size_t k = 0; k < cols.size();) {
    std::vector<int> rest = cols;
    rest.erase(rest.begin() + static_cast<long>(k));
    const Answer answer = dirs.best(allFixedBut(m.nVars, rest), budget, support);
    if (answer == Answer::Stopped) return false;
    if (!support.empty()) cols.swap(rest);
    else ++k;
  }
  return true;
}

// Sufficient columns first: those that, held alone, leave no improving direction.
bool split(const Model& m, Directions& dirs, Budget& budget, std::vector<int>& cols, int& sufficient) {
  std::vector<int> first, last, support;
  for (int j : cols) {
    std::vector<char> fixed(static_cast<size_t>(m.nVars), 0);
    fixed[static_cast<size_t>(j)] = 1;
    const Answer answer = dirs.best(fixed, budget, support);
    if (answer == Answer::Stopped) return false;
    (support.empty() ? first : last).push_back(j);
  }
  sufficient = static_cast<int>(first.size());
  first.insert(first.end(), last.begin(), last.end());
  cols.swap(first);
  return true;
}

void store(Model& m, const std::vector<int>& cols, int sufficient) {
  m.ius = IrreducibleSet{};
  m.ius.cols = cols;
  m.ius.kinds.assign(cols.size(), 0);
  m.ius.sufficientCols = sufficient;
}

int findIus(Model& m, int level) {
  LpArrays a;
  if (int rc = buildLpArrays(m, a); rc != QORDA_OK) return rc;
  Budget budget(m);
  Directions dirs(m, a);
  std::vector<int> cols;
  m.ius = IrreducibleSet{};
  if (dirs.best(std::vector<char>(static_cast<size_t>(m.nVars), 0), budget, cols) ==
      Answer::Stopped)
    return budget.code();
  store(m, cols, 0);
  if ((level & 1) && !reduce(m, dirs, budget, cols)) return budget.code();
  store(m, cols, 0);
  int sufficient = 0;
  if ((level & 4) && !split(m, dirs, budget, cols, sufficient)) return budget.code();
  store(m, cols, sufficient);
  return QORDA_OK;
}

// A linearized model: the set of the linear model, its added columns left out.
int findLinearizedIus(Model& m, int level) {
  Model lin = *m.linearized;
  lin.env = m.env;
  lin.self = m.self;
  lin.params = m.params;
  lin.cb = m.cb;
  if (int rc = checkSolverNumbers(lin); rc != QORDA_OK) return rc;
  const int rc = findIus(lin, level);
  std::vector<int> cols;
  int sufficient = 0;
  for (size_t k = 0; k < lin.ius.cols.size(); ++k) {
    if (lin.ius.cols[k] >= m.nVars) continue;
    cols.push_back(lin.ius.cols[k]);
    if (static_cast<int>(k) < lin.ius.sufficientCols) ++sufficient;
  }
  store(m, cols, sufficient);
  return rc;
}

}  // namespace

int runIusSearch(Model& m, int level) {
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (linearizedUsable(m)) return findLinearizedIus(m, level);
  if (!m.sets.empty() || !m.semiIndex.empty() || !modelLinear(m)) return findIusBySolves(m, level);
  if (int rc = checkSolverNumbers(m); rc != QORDA_OK) return rc;
  return findIus(m, level);
}

}  // namespace qorda
