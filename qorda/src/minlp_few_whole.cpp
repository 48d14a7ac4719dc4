// The integer answer of a proven convex quadratic model whose integer columns have few
// whole points, by one continuous solve per point. The search over nodes bounds a node by
// its local solve's multipliers; with columns of unlike sizes (1e-6 beside 1e4) a node's
// run ends short of its optimum, and with every integer column fixed by its bounds the
// search ended 27 times above the optimum that the continuous solve proves for the same
// model without its integer restrictions. The continuous solve settles its claim against
// each row in the row's own size and against the Lagrangian bound, so a point it proves
// is an optimum of that point's model; the least of them over all whole points is the
// model's.
#include "minlp_few_whole.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "minlp_claim.h"
#include "minlp_held_copy.h"
#include "minlp_held_rows.h"
#include "model_relay.h"
#include "nlp.h"

namespace qorda {
namespace {

// The most whole points read (each checked against the rows it turns constant or into
// bounds, at the cost of one pass over the rows), and the most of them solved (each one
// continuous solve, about 10 ms for a few columns): a cardinality row over 8 binaries
// leaves 219 of their 256 points.
constexpr double kMaxPoints = 4096;
constexpr int kMaxSolved = 256;

// The integer columns and the whole values of each; false when one has no finite
// bounds or the points number more than kMaxPoints (or none at all).
bool wholePoints(const Model& m, std::vector<int>& cols, std::vector<std::vector<double>>& values) {
  double points = 1;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[static_cast<size_t>(j)])) continue;
    const double lo = wholeLower(m.lower[static_cast<size_t>(j)]);
    const double up = wholeUpper(m.upper[static_cast<size_t>(j)]);
    if (!std::isfinite(lo) || !std::isfinite(up)) return false;
    if (lo > up) return false;  // no whole value: the search proves that
    points *= up - lo + 1;
    if (points > kMaxPoints) return false;
    std::vector<double> v;
    for (double x = lo; x <= up; x += 1) v.push_back(x);
    cols.push_back(j);
    values.push_back(std::move(v));
  }
  return !cols.empty();
}

// The best proven optimum over the whole points (minimisation sense), and the least
// bound among them.
struct Best {
  double value = kInf, bound = kInf;
  std::vector<double> x;
  int points = 0, iterations = 0;
};

// Solves the copy with its integer columns held at the point; false when the solve
// proves neither an optimum with a bound nor that the point has no feasible column
// values. A copy in other units gives its point times `units` (empty: the model's own).
bool solvePoint(Model& fixed, Model& m, Best& best, const std::vector<double>& units = {}) {
  int status = QORDA_STATUS_UNKNOWN2;
  int rc = 0;
  {
    Relay relay(m, fixed);
    rc = solveNlp(fixed, true, status, false);
  }
  ++best.points;
  best.iterations += fixed.sol.barrierIters;
  if (rc != QORDA_OK) return false;
  const Solution& s = fixed.sol;
  if (status == QORDA_STATUS_INFEASIBLE) return true;
  if (status != QORDA_STATUS_OPTIMAL || !s.haveLp || !s.haveGopBound || !std::isfinite(s.gopBound) ||
      s.x.size() != static_cast<size_t>(m.nVars))
    return false;
  const double value = m.objSense * s.lpObjective, bound = m.objSense * s.gopBound;
  best.bound = std::min(best.bound, std::min(bound, value));
  if (value < best.value) {
    best.value = value;
    best.x = s.x;
    for (size_t j = 0; j < units.size() && j < best.x.size(); ++j) best.x[j] *= units[j];
    if (m.cb.mip && m.cb.mip(m.self, m.cb.mipData, m.objSense * value, best.x.data()) != 0) return false;
  }
  return true;
}

// A point's continuous model solved and proven, as its copy with the held columns read
// as numbers and the others in units of their bounds (minlp_held_copy.h), which must be
// proven convex: a covariance with an eigenvalue of -3e-6 of its largest, rounded so
// from a semidefinite one, is definite over each support the cardinality row allows,
// and weights held within a budget of 1e-7 are proven in units of that size. A model
// convex as a whole whose copy is not proven so is solved as it is. False when the
// point's model is not proven convex or its solve proves nothing.
bool solveHeldPoint(Model& fixed, Model& m, bool wholeConvex, Best& best) {
  Model held;
  std::vector<double> units;
  if (convexWithHeldColumns(fixed, held, units)) return solvePoint(held, m, best, units);
  return wholeConvex && solvePoint(fixed, m, best);
}

// The answer as the integer model's solution.
void store(Model& m, const Best& best, int status) {
  Solution& sol = m.sol;
  sol.mipStatus = status;
  sol.mipNodes = best.points;
  sol.mipIters = best.iterations;
  sol.haveMip = !best.x.empty();
  sol.haveMipDuals = false;
  sol.haveGopBound = false;
  sol.mipBound = m.objSense * (best.x.empty() ? kInf : best.bound);
  if (sol.haveMip) {
    sol.mx = best.x;
    sol.mipObjective = m.objSense * best.value;
    rowSlacks(m, sol.mx, sol.mslack, sol.mipPrimalInfeas);
    m.progress.objective = sol.mipObjective;
  }
  m.progress.status = status;
  m.progress.nodes = best.points;
  m.progress.iterations = best.iterations;
  m.progress.bound = sol.mipBound;
}

// A relaxation's point whose integer columns lie this near whole values is tried at
// those values.
constexpr double kWholeShare = 1e-6;
// The whole point's optimum closes on the relaxation's bound within this share of the
// larger of the two (at least 1): that bound holds for every whole point.
constexpr double kCloseShare = 1e-9;

// The model without its integer restrictions, proven by the continuous solve: when its
// point has whole integer columns, the model with them held there is solved, and its
// optimum is the integer model's when it meets the relaxation's bound. An integer column
// open on a side leaves the search over nodes without end; this settles the case where
// the relaxation already lands on whole values.
bool solvedAtWholeRelaxation(Model& m, std::vector<int>& cols, Best& best) {
  Model relaxed = solvableCopy(m);
  for (int j : cols) relaxed.varType[static_cast<size_t>(j)] = 'C';
  int status = QORDA_STATUS_UNKNOWN2;
  int rc = 0;
  {
    Relay relay(m, relaxed);
    rc = solveNlp(relaxed, true, status, false);
  }
  best.iterations += relaxed.sol.barrierIters;
  const Solution& s = relaxed.sol;
  if (rc != QORDA_OK || status != QORDA_STATUS_OPTIMAL || !s.haveGopBound || !std::isfinite(s.gopBound) ||
      s.x.size() != static_cast<size_t>(m.nVars))
    return false;
  const double bound = m.objSense * s.gopBound;
  Model fixed = relaxed;
  for (int j : cols) {
    const auto k = static_cast<size_t>(j);
    const double v = std::round(s.x[k]);
    if (!(std::fabs(s.x[k] - v) <= kWholeShare) || v < m.lower[k] || v > m.upper[k]) return false;
    fixed.lower[k] = fixed.upper[k] = v;
    if (k < fixed.start.size()) fixed.start[k] = v;
  }
  if (!setRowsAsideAtHeldPoint(m, fixed, cols)) return false;
  if (!solvePoint(fixed, m, best) || best.x.empty()) return false;
  if (!(best.value - bound <= kCloseShare * std::max({1.0, std::fabs(bound), std::fabs(best.value)}))) return false;
  best.bound = std::min(bound, best.value);
  return true;
}

// The integer columns of m; none when one has no bound on either side: integer
// columns read through a few forms are then searched over the forms' whole
// coordinates, and the relaxation of such a plateau costs seconds without landing on
// whole values.
std::vector<int> integerColumns(const Model& m) {
  std::vector<int> cols;
  for (int j = 0; j < m.nVars; ++j) {
    const auto k = static_cast<size_t>(j);
    if (!isIntegerType(m.varType[k])) continue;
    if (isInf(m.lower[k]) && isInf(m.upper[k])) return {};
    cols.push_back(j);
  }
  return cols;
}

// The whole points of m's integer columns in turn, the first column fastest, each held
// in `fixed` (a copy of m whose integer columns are continuous).
struct WholePoints {
  const Model& m;
  const std::vector<int>& cols;
  const std::vector<std::vector<double>>& values;
  Model fixed;
  std::vector<size_t> at;

  WholePoints(const Model& model, const std::vector<int>& c, const std::vector<std::vector<double>>& v)
      : m(model), cols(c), values(v), fixed(solvableCopy(model)), at(c.size(), 0) {
    for (int j : cols) fixed.varType[static_cast<size_t>(j)] = 'C';
  }

  bool first() {
    std::fill(at.begin(), at.end(), 0);
    return !cols.empty();
  }

  bool next() {
    for (size_t k = 0; k < cols.size(); ++k) {
      if (++at[k] < values[k].size()) return true;
      at[k] = 0;
    }
    return false;
  }

  // The current point held in `fixed`; false when its rows leave the continuous columns
  // no value (setRowsAsideAtHeldPoint).
  bool held() {
    fixed.lower = m.lower;
    fixed.upper = m.upper;
    for (size_t k = 0; k < cols.size(); ++k) {
      const auto j = static_cast<size_t>(cols[k]);
      fixed.lower[j] = fixed.upper[j] = values[k][at[k]];
      if (j < fixed.start.size()) fixed.start[j] = values[k][at[k]];
    }
    return setRowsAsideAtHeldPoint(m, fixed, cols);
  }

  // How many points have a completion as far as their rows tell; more than kMaxSolved
  // when, with `convex`, one of them is not proven convex with its columns held (no
  // point is solved then: the search takes the model).
  int survivors(bool convex) {
    int count = 0;
    Model copy;
    std::vector<double> units;
    for (bool more = first(); more && count <= kMaxSolved; more = next()) {
      if (!held()) continue;
      if (convex && !convexWithHeldColumns(fixed, copy, units)) return kMaxSolved + 1;
      ++count;
    }
    return count;
  }
};

// The end of the time the user gave the integer search (none: no end).
std::chrono::steady_clock::time_point searchDeadline(const Model& m) {
  const int seconds = paramInt(m, QORDA_PAR_MIP_TIMLIM, -1);
  return seconds >= 0 ? std::chrono::steady_clock::now() + std::chrono::seconds(seconds)
                      : std::chrono::steady_clock::time_point::max();
}

// The answer's claim stands where its point holds every row in the row's own units and
// its value lies within the claim's relative gap of its bound (each point's continuous
// claim stood on its own bound, and the least of those bounds is the model's); else
// the point is kept, unproven.
int heldClaim(Model& m, int status) {
  if (status != QORDA_STATUS_OPTIMAL || wholeClaimStands(m, 0.0, claimRelativeGap(paramDouble(m, QORDA_PAR_MIP_RELGAP, 1e-6))))
    return status;
  m.sol.mipStatus = m.progress.status = QORDA_STATUS_FEASIBLE;
  return QORDA_STATUS_FEASIBLE;
}

}  // namespace

bool solveOverFewWholePoints(Model& m, bool proven, int& status, int& rc) {
  // Quadratic rows stay with the search, which takes a whole point within the rows'
  // tolerance where the continuous solve of that point holds them strictly. A model not
  // proven convex as a whole is tried too: each whole point's model must then be proven
  // convex with that point's columns held, and the least of the points' optima is the
  // model's, proven.
  if (!modelQuadratic(m) || !rowsLinear(m) || hasSetsOrSemicontinuous(m)) return false;
  if (paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0) return false;
  const bool wholeConvex = proven && m.convexity == 1;
  if (std::vector<int> all = integerColumns(m); wholeConvex && !all.empty()) {
    if (Best atRelaxation; solvedAtWholeRelaxation(m, all, atRelaxation)) {
      store(m, atRelaxation, QORDA_STATUS_OPTIMAL);
      status = heldClaim(m, QORDA_STATUS_OPTIMAL);
      rc = QORDA_OK;
      return true;
    }
  }
  std::vector<int> cols;
  std::vector<std::vector<double>> values;
  if (!wholePoints(m, cols, values)) return false;
  WholePoints points{m, cols, values};
  if (points.survivors(!wholeConvex) > kMaxSolved) return false;
  Best best;
  const auto deadline = searchDeadline(m);
  for (bool more = points.first(); more; more = points.next()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // A point whose rows leave its continuous columns nothing has no completion.
    if (points.held() && !solveHeldPoint(points.fixed, m, wholeConvex, best)) return false;
  }
  status = best.x.empty() ? QORDA_STATUS_INFEASIBLE : QORDA_STATUS_OPTIMAL;
  store(m, best, status);
  status = heldClaim(m, status);
  rc = QORDA_OK;
  return true;
}

}  // namespace qorda
