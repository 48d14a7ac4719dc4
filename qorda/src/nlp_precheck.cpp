// Linear programs that decide a continuous model with linear rows before the
// interior-point method sees it. The LP over the same rows and bounds proves
// infeasibility; for a convex quadratic objective, the LP over the directions along
// which the objective stays flat (H d = 0) proves unboundedness: such a model is
// unbounded exactly when a direction of the feasible set with H d = 0 lowers the linear
// part. Left to itself, the interior-point method wanders on such models for thousands
// of iterations and may end at a "local infeasibility" of a model that is unbounded.
#include <algorithm>
#include <cmath>
#include <map>

#include "nlp.h"

namespace qorda {

namespace {

// Relative size below which the flat directions' linear rate counts as zero.
constexpr double kRateTol = 1e-7;

// A linear model over m's columns and rows: solved quietly with Clp.
Model linearShell(const Model& m) {
  Model lp;
  lp.env = m.env;
  lp.self = m.self;
  lp.params = m.params;
  lp.nVars = m.nVars;
  lp.varType.assign(static_cast<size_t>(m.nVars), 'C');
  lp.lower = m.lower;
  lp.upper = m.upper;
  lp.start.assign(static_cast<size_t>(m.nVars), 0.0);
  lp.startSet.assign(static_cast<size_t>(m.nVars), 0);
  lp.loaded = true;
  return lp;
}

int solveQuietly(Model& lp) {
  lp.nCons = static_cast<int>(lp.rows.size());
  if (checkSolverNumbers(lp) != QORDA_OK) return QORDA_STATUS_UNKNOWN2;
  int status = QORDA_STATUS_UNKNOWN2;
  if (solveLp(lp, QORDA_METHOD_AUTO, status) != QORDA_OK) return QORDA_STATUS_UNKNOWN2;
  return status;
}

// The linear part of the objective lowered along a feasible direction d with H d = 0,
// |d| <= 1: the rate of the best such direction (0 when none lowers it).
double flatDescent(const Model& m) {
  Model lp = linearShell(m);
  for (int j = 0; j < m.nVars; ++j) {
    lp.lower[j] = isInf(m.lower[j]) ? -1.0 : 0.0;
    lp.upper[j] = isInf(m.upper[j]) ? 1.0 : 0.0;
  }
  lp.rows = m.rows;
  lp.rowType = m.rowType;
  for (RowParts& r : lp.rows) r.constant = 0.0;
  std::map<int, RowParts> hessian;  // row k of H d
  auto add = [&hessian](int k, int j, double v) {
    RowParts& r = hessian[k];
    r.cols.push_back(j);
    r.coefs.push_back(v);
  };
  for (const QTerm& t : m.objective.quad) {
    if (t.a == t.b) {
      add(t.a, t.a, 2.0 * t.coef);
    } else {
      add(t.a, t.b, t.coef);
      add(t.b, t.a, t.coef);
    }
  }
  for (auto& [k, r] : hessian) {
    lp.rows.push_back(std::move(r));
    lp.rowType.push_back('E');
  }
  lp.objective.cols = m.objective.cols;
  lp.objective.coefs = m.objective.coefs;
  lp.objSense = m.objSense;
  if (solveQuietly(lp) != QORDA_STATUS_OPTIMAL) return 0.0;
  return m.objSense * lp.sol.lpObjective;
}

// The feasibility LP's point as the solve's result, with the model's own objective.
void storePoint(Model& m, const Model& lp, int status) {
  clearSolution(m);
  Solution& s = m.sol;
  s.haveLp = lp.sol.haveLp && lp.sol.x.size() == static_cast<size_t>(m.nVars);
  s.lpStatus = status;
  s.simplexIters = lp.sol.simplexIters;
  s.lastMethod = lp.sol.lastMethod;
  if (s.haveLp) {
    s.x = lp.sol.x;
    s.d.assign(static_cast<size_t>(m.nVars), 0.0);
    s.y.assign(static_cast<size_t>(m.nCons), 0.0);
    rowSlacks(m, s.x, s.slack, s.lpInfeas);
    Tape tape;
    if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, s.x.data(), userOf(m),
                    false) == 0)
      s.lpObjective = tape.value();
  }
  m.progress.status = status;
  m.progress.objective = s.lpObjective;
  m.progress.infeas = s.lpInfeas;
  m.progress.iterations = s.simplexIters;
}

}  // namespace

bool decidedByLinearPrograms(Model& m, bool proven, int& status) {
  if (m.nCons == 0 && m.objective.quad.empty()) return false;
  if (!std::all_of(m.rows.begin(), m.rows.end(), [](const RowParts& r) { return r.linear(); }))
    return false;
  Model lp = linearShell(m);
  lp.rows = m.rows;
  lp.rowType = m.rowType;
  const int feasibility = solveQuietly(lp);
  if (feasibility == QORDA_STATUS_INFEASIBLE) {
    storePoint(m, lp, status = QORDA_STATUS_INFEASIBLE);
    return true;
  }
  if (feasibility != QORDA_STATUS_OPTIMAL || !proven || m.objective.nonlinear) return false;
  double scale = 1.0;
  for (double c : m.objective.coefs) scale = std::max(scale, std::fabs(c));
  if (flatDescent(m) >= -kRateTol * scale) return false;
  storePoint(m, lp, status = QORDA_STATUS_UNBOUNDED);
  return true;
}

}  // namespace qorda
