// Linear programs that decide a continuous model with linear rows before the
// interior-point method sees it. The LP over the same rows and bounds proves
// infeasibility; for a convex quadratic objective, the flat rays (nlp_flat.cpp) prove
// unboundedness: such a model is unbounded exactly when a direction of the feasible set
// with H d = 0 lowers the linear part. Left to itself, the interior-point method
// wanders on such models for thousands of iterations and may end at a "local
// infeasibility" of a model that is unbounded.
// A proven convex model with nonlinear rows is proven infeasible by the LP of its linear
// rows and tangent cuts of the others, when that LP has no point. Either LP's verdict of
// no point stands only on a Farkas ray checked in the model's own units.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <vector>

#include "gop.h"
#include "gop_expr.h"
#include "nlp.h"
#include "nlp_empty_proof.h"
#include "nlp_flat.h"
#include "opcodes.h"
#include "qp_large_fit.h"

namespace qorda {

namespace {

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

// Rounds of cuts, and the size of model, past which the outer approximation gives up.
constexpr int kCutRounds = 30;
constexpr int kCutModelSize = 5000;
// The share of a cut's terms by which it is widened against rounding.
constexpr double kCutRounding = 1e-9;

// The cut of nonlinear row i at x when x breaks it: the row's tangent, which every point
// of a convex row (convex below its bound, concave above it) keeps. False when x holds
// the row, or the row has no value or no finite gradient there.
bool tangentCut(const Model& m, int i, const std::vector<double>& x, RowParts& cut) {
  const char type = m.rowType[static_cast<size_t>(i)];
  if (type != 'L' && type != 'G') return false;
  Tape tape;
  if (tape.record(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x.data(), userOf(m),
                  false) != 0)
    return false;
  const double v = tape.value();
  std::vector<double> g(static_cast<size_t>(m.nVars), 0.0);
  tape.gradient(1.0, g.data());
  if (!std::all_of(g.begin(), g.end(), [](double gj) { return std::isfinite(gj); })) return false;
  const double tol = 1e-7 * std::max(1.0, std::fabs(v));
  if (type == 'L' ? v <= tol : v >= -tol) return false;
  cut = RowParts{};
  cut.constant = v;
  double size = std::fabs(v);
  for (int j = 0; j < m.nVars; ++j) {
    const double gj = g[static_cast<size_t>(j)];
    if (gj == 0.0) continue;
    cut.cols.push_back(j);
    cut.coefs.push_back(gj);
    cut.constant -= gj * x[static_cast<size_t>(j)];
    size += std::fabs(gj * x[static_cast<size_t>(j)]);
  }
  // The cut is widened past the rounding of its value and of its terms, so that it
  // keeps every point of the row even where the terms cancel.
  cut.constant += (type == 'L' ? -1.0 : 1.0) * kCutRounding * size;
  return true;
}

// Whether the linear rows with tangent cuts of the nonlinear rows of a proven convex
// model have no point (Kelley's outer approximation): the cuts only widen the model, so
// an empty LP proves it infeasible. The interior-point method, on x^2 + y^2 <= 1 with
// x + y >= 2 over free columns, wandered 15,000 iterations to a "local infeasibility".
bool infeasibleByTangentCuts(const Model& m, Model& lp) {
  if (m.nVars + m.nCons > kCutModelSize) return false;
  lp = linearShell(m);
  for (int i = 0; i < m.nCons; ++i) {
    if (!m.rows[static_cast<size_t>(i)].linear()) continue;
    lp.rows.push_back(m.rows[static_cast<size_t>(i)]);
    lp.rowType.push_back(m.rowType[static_cast<size_t>(i)]);
  }
  for (int round = 0; round < kCutRounds; ++round) {
    const int status = solveQuietly(lp);
    if (status == QORDA_STATUS_INFEASIBLE) return noPointProven(lp);
    if (status != QORDA_STATUS_OPTIMAL || lp.sol.x.size() != static_cast<size_t>(m.nVars)) return false;
    const std::vector<double> x = lp.sol.x;
    bool cut = false;
    for (int i = 0; i < m.nCons; ++i) {
      RowParts row;
      if (m.rows[static_cast<size_t>(i)].linear() || !tangentCut(m, i, x, row)) continue;
      lp.rows.push_back(std::move(row));
      lp.rowType.push_back(m.rowType[static_cast<size_t>(i)]);
      cut = true;
    }
    if (!cut) return false;  // the LP's point holds every row
  }
  return false;
}

// Whether the objective has no value at any point of the rows: over the global search's
// root box (the bounds narrowed by the rows and by the domains of the functions they
// read) its intervals leave some logarithm, root or fractional power no operand within
// its domain. @LOG( X ^ 10 * Y ^ 10) under X + Y <= 1E-4 has an argument of at most
// 1e-80, below the least a logarithm takes (1e-30): the local solver spent 95 s in runs
// to its cap at that wall and ended "locally infeasible".
bool objectiveWithoutValue(Model& m, std::vector<double>& x) {
  if (m.nVars + m.nCons > kCutModelSize || !m.objective.nonlinear) return false;
  gop::Problem p(m);
  if (gop::buildProblem(p) != QORDA_OK || p.unsupported != 0) return false;
  // Every node must be one each evaluation takes: a branch of an @IF left untaken, or
  // the operand of a product folded by its factor 0, may have no value harmlessly.
  const gop::Expr& e = p.objective;
  const std::vector<char> read = gop::reachable(e);
  if (std::any_of(e.nodes.begin(), e.nodes.end(), [](const gop::Node& n) { return n.op == OP_IF; }) ||
      std::find(read.begin(), read.end(), 0) != read.end())
    return false;
  gop::Box box;
  std::vector<gop::Interval> iv;
  if (!gop::rootBox(p, box) || gop::forwardIntervals(e, box, iv)) return false;
  // The point reported: the start held within the box.
  const gop::Box own = gop::toModelBox(p, box);
  x.assign(static_cast<std::size_t>(m.nVars), 0.0);
  for (std::size_t j = 0; j < x.size() && j < own.size(); ++j) {
    const double v = j < m.start.size() && j < m.startSet.size() && m.startSet[j] ? m.start[j] : 0.0;
    x[j] = std::isfinite(own[j].lo) || std::isfinite(own[j].hi) ? std::clamp(v, own[j].lo, own[j].hi) : v;
  }
  return true;
}

}  // namespace

bool emptyByTangentCuts(const Model& m) {
  Model cuts;
  return infeasibleByTangentCuts(m, cuts);
}

bool decidedByLinearPrograms(Model& m, bool& proven, int& status) {
  // No point has a value: the evaluator's error, named at the objective, with no run.
  if (NlpOutcome o; objectiveWithoutValue(m, o.x)) {
    clearSolution(m);
    o.status = status = QORDA_STATUS_NUMERIC;
    rowSlacks(m, o.x, o.slack, o.infeas);
    o.y.assign(static_cast<std::size_t>(m.nCons), 0.0);
    o.d.assign(static_cast<std::size_t>(m.nVars), 0.0);
    storeLp(m, o);
    m.errorRow = -1;
    return true;
  }
  if (m.nCons == 0 && m.objective.quad.empty()) return false;
  if (!rowsLinear(m)) {
    Model cuts;
    // A cone row (x^2 + y^2 <= z^2) is no convex function: its tangents cut points off.
    if (!proven || m.convexity != 1 || !infeasibleByTangentCuts(m, cuts)) return false;
    storePoint(m, cuts, status = QORDA_STATUS_INFEASIBLE);
    return true;
  }
  Model lp = linearShell(m);
  lp.rows = m.rows;
  lp.rowType = m.rowType;
  const int feasibility = solveQuietly(lp);
  if (feasibility == QORDA_STATUS_INFEASIBLE && noPointProven(lp)) {
    storePoint(m, lp, status = QORDA_STATUS_INFEASIBLE);
    return true;
  }
  if (!proven || m.objective.nonlinear) return false;
  // No flat ray that falls means the infimum over the rows is attained wherever they
  // have a point, whether or not the LP found one: its verdict of no point, unproven,
  // came from Clp's absolute tolerances on rows of size 1e-6 (a cart's dynamics in
  // micrometres), and the local solve's point still proves its optimum. A ray found is
  // taken only from a point of the rows; without one the optimum stays unproven.
  const bool point = feasibility == QORDA_STATUS_OPTIMAL && lp.sol.x.size() == static_cast<std::size_t>(m.nVars);
  FlatRay ray = flatRay(m, point ? lp.sol.x : std::vector<double>(static_cast<std::size_t>(m.nVars), 0.0));
  if (!point && ray == FlatRay::kFound) ray = FlatRay::kUnknown;
  if (ray == FlatRay::kUnknown && !fitWithoutFlatRay(m)) proven = false;
  if (ray != FlatRay::kFound) return false;
  storePoint(m, lp, status = QORDA_STATUS_UNBOUNDED);
  return true;
}

}  // namespace qorda
