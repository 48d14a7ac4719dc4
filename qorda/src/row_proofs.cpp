// Proofs on a continuous model of linear and quadratic lists after its solve: the point
// held on its quadratic rows as written, its optimum proven by a weighted sum's floor,
// or the model proven to have no point.
#include "row_proofs.h"

#include <algorithm>
#include <cmath>

#include "nlp.h"
#include "row_ascent.h"
#include "row_hold.h"
#include "row_lagrange.h"
#include "row_written.h"

namespace qorda {

namespace {

// Models with more columns than this, or whose rows' gradients read more list entries
// than the second, are left to the solver's own checks.
constexpr int kMostColumns = 2000;
constexpr double kMostReads = 2e7;
// A claim's floor may lie below its objective by this share of the objective's size.
constexpr double kClaimShare = 1e-7;
// Holding its rows may move a claimed point's objective by this share of its size.
constexpr double kMoveShare = 1e-9;
// The share of its terms' size by which an unproven point may break a quadratic row.
constexpr double kOwnShare = 1e-7;
// A solve's copy may read a row from its analysed parts, whose constant rounds: a proof
// there must clear this share of its rows' constants.
constexpr double kRewrittenShare = 0x1p-44;
// The absolute miss of a linear row a claimed point may keep (the local solver's).
constexpr double kLinearMiss = 1e-6;

bool provable(const Model& m) {
  if (m.nVars <= 0 || m.nVars > kMostColumns || m.nCons <= 0 || m.convexity == 3 || integerCount(m) > 0 ||
      hasSetsOrSemicontinuous(m) || !quadraticList(m, -1))
    return false;
  bool curved = false;
  double reads = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (m.rowType[k] == 'N') continue;
    if (!quadraticList(m, i)) return false;
    curved = curved || !m.rows[k].quad.empty();
    // A gradient reads its list twice per column.
    reads += 2.0 * static_cast<double>(m.rows[k].cols.size() + 2 * m.rows[k].quad.size()) * m.rowLength[k];
  }
  return curved && reads <= kMostReads;
}

// The objective as written at x (the model's sense) and the size of its terms.
bool objectiveAt(const Model& m, const std::vector<double>& x, double& value, double& size) {
  DD v;
  if (!writtenExact(m.code.data() + m.objBegin, m.objLength, m.numbers, x, v, size)) return false;
  value = v.value();
  return std::isfinite(value);
}

double worstMiss(const Model& m, const std::vector<double>& x) {
  std::vector<double> slack;
  double violation = 0.0;
  rowSlacks(m, x, slack, violation);
  return violation;
}

// x with its quadratic rows held and no linear row missed by more than before (or than
// the local solver's tolerance); small when its objective moved by at most kMoveShare of
// its size.
bool heldPoint(const Model& m, const std::vector<double>& from, std::vector<double>& x, bool& small) {
  x = from;
  double f0 = 0.0, f1 = 0.0, s0 = 0.0, s1 = 0.0;
  if (!holdRowsAsWritten(m, x) || !objectiveAt(m, from, f0, s0) || !objectiveAt(m, x, f1, s1)) return false;
  small = std::fabs(f1 - f0) <= kMoveShare * std::max({s0, s1, std::fabs(f0)});
  return worstMiss(m, x) <= std::max(kLinearMiss, worstMiss(m, from));
}

// Whether x breaks a quadratic row as written by more than share of its size.
bool rowsBrokenOwn(const Model& m, const std::vector<double>& x, double share) {
  for (int i = 0; i < m.nCons; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const char t = m.rowType[k];
    if (t == 'N' || m.rows[k].quad.empty()) continue;
    DD v;
    double size = 0.0;
    if (!writtenExact(m.code.data() + m.rowBegin[k], m.rowLength[k], m.numbers, x, v, size)) return true;
    const double value = v.value(), off = t == 'L' ? value : (t == 'G' ? -value : std::fabs(value));
    if (off > share * size) return true;
  }
  return false;
}

// The floor of the weights w fitted at x meets x's objective.
bool optimumProven(const Model& m, const std::vector<double>& x, RowWeights& w) {
  double floor = 0.0, f = 0.0, size = 0.0;
  if (worstMiss(m, x) > kLinearMiss || !objectiveAt(m, x, f, size) || !fitWeights(m, x, true, w) ||
      !sumFloor(m, w, x, floor))
    return false;
  // A point below the floor is no point of the model, whatever its rows read.
  const double sensed = m.objSense * f;
  return std::fabs(sensed - floor) <= kClaimShare * std::max(std::fabs(f), size);
}

// Weights fitted at x whose sum's floor exceeds margin times the sum of their rows'
// constants' sizes (0: exceeds 0).
bool noPointProven(const Model& m, const std::vector<double>& x, double margin = 0.0) {
  RowWeights w;
  double floor = 0.0, constants = 0.0;
  if (!fitWeights(m, x, false, w) || !sumFloor(m, w, x, floor)) return false;
  for (std::size_t i = 0; i < w.row.size() && i < m.rows.size(); ++i)
    constants += std::fabs(w.row[i] * m.rows[i].constant);
  return floor > margin * constants;
}

// The stored point becomes x: its rows, infeasibility and objective read again.
void storePoint(Model& m, const std::vector<double>& x) {
  Solution& s = m.sol;
  s.x = x;
  double violation = 0.0, f = 0.0, size = 0.0;
  rowSlacks(m, x, s.slack, violation);
  for (int j = 0; j < m.nVars; ++j) violation = std::max({violation, m.lower[j] - x[j], x[j] - m.upper[j]});
  s.lpInfeas = violation;
  if (objectiveAt(m, x, f, size)) s.lpObjective = f;
  m.progress.objective = s.lpObjective;
}

void setStatus(Model& m, int value, int& status, int& rc) {
  m.sol.lpStatus = value;
  status = value;
  m.progress.status = value;
  rc = QORDA_OK;
}

bool claims(int status) {
  return solvedStatus(status) || status == QORDA_STATUS_BASIC_OPT || status == QORDA_STATUS_FEASIBLE;
}

// x (held on its rows, not proven) moved to the optimum of a linear objective over its
// one quadratic row, held there and proven: a solve about a far centre may stop inside
// a ball, where no row is met and no weights fit.
bool pulledToOptimum(const Model& m, std::vector<double>& x, RowWeights& w) {
  std::vector<double> pulled, held;
  bool small = false;
  if (!pullOntoRow(m, x, pulled) || !heldPoint(m, pulled, held, small) || !optimumProven(m, held, w)) return false;
  x = std::move(held);
  return true;
}

// A claimed optimum whose point broke a row beyond its own share and moved its objective
// by more than rounding when held on it: the held point is kept (the claim's was no
// point of the model), and the claim only where the search's bound meets its objective.
// A ball of radius 1e-3 about 3.2e7 was claimed 2.3e-5 below its optimum, under its own
// bound, the point mapped back from a centred copy a rounding inside the ball.
void keepHeldClaim(Model& m, const std::vector<double>& x, int& status, int& rc) {
  storePoint(m, x);
  const Solution& s = m.sol;
  const double f = m.objSense * s.lpObjective, b = m.objSense * s.gopBound;
  if (s.haveGopBound && std::fabs(f - b) <= kClaimShare * std::max(std::fabs(f), std::fabs(b))) return;
  setStatus(m, QORDA_STATUS_FEASIBLE, status, rc);
}

}  // namespace

bool optimumFloor(const Model& m, const std::vector<double>& x, double& floor) {
  RowWeights w;
  if (!provable(m) || x.size() != static_cast<std::size_t>(m.nVars) || !optimumProven(m, x, w)) return false;
  // The floor again (optimumProven keeps only its verdict): the same weights, the same
  // sum, so the same value.
  return sumFloor(m, w, x, floor) && std::isfinite(floor);
}

bool rowsWithoutPoint(const Model& m, NlpOutcome& o) {
  if (o.feasible || o.rc != QORDA_OK || o.status == QORDA_STATUS_INFEASIBLE || !provable(m) ||
      o.x.size() != static_cast<std::size_t>(m.nVars) || !noPointProven(m, o.x, kRewrittenShare))
    return false;
  o.status = QORDA_STATUS_INFEASIBLE;
  return true;
}

void settleByProofs(Model& m, int& status, int& rc) {
  Solution& s = m.sol;
  // A run the local solver's own cap stopped may still be settled by a proof; one the
  // caller's limits or interrupt stopped keeps its answer.
  const bool settles = rc == QORDA_OK || rc == QORDA_ERR_NUMERIC || rc == QORDA_ERR_STEP_LIMIT;
  if (!m.loaded || !s.haveLp || s.haveMip || !settles || !provable(m) ||
      s.x.size() != static_cast<std::size_t>(m.nVars))
    return;
  const int was = s.lpStatus;
  if (was == QORDA_STATUS_INFEASIBLE || was == QORDA_STATUS_UNBOUNDED || was == QORDA_STATUS_INFORUNB ||
      was == QORDA_STATUS_CUTOFF || was == QORDA_STATUS_UNKNOWN || was == QORDA_STATUS_UNLOADED)
    return;
  // Proofs settle only models proven convex: a solve of any other reports local
  // statuses.
  const bool convex = m.convexity == 1 || m.convexity == 4;
  // A claim at a point that holds its quadratic rows as written stands as it is; one
  // that breaks them at all is held on them (at the edge of a disc a miss of 1e-8 moves
  // the optimum by 0.75%). An unproven point is moved only off a row it breaks by more
  // than kOwnShare of the row's size, or to a point proven optimal.
  if (was == QORDA_STATUS_OPTIMAL && !rowsBrokenOwn(m, s.x, 0.0)) return;
  const bool far = rowsBrokenOwn(m, s.x, kOwnShare);
  std::vector<double> x;
  bool small = false;
  if (heldPoint(m, s.x, x, small)) {
    // A point held far from a claim's stands only with the proof of its optimum.
    RowWeights w;
    const bool fitted = convex && (was != QORDA_STATUS_OPTIMAL || !small) &&
                        (optimumProven(m, x, w) || (was != QORDA_STATUS_OPTIMAL && pulledToOptimum(m, x, w)));
    const bool proven = fitted || (was == QORDA_STATUS_OPTIMAL && small);
    if (proven || (far && small && claims(was))) storePoint(m, x);
    // The weights that prove the optimum give its rows' duals (the optimum's change per
    // unit of a right-hand side: -w minimising, w maximising).
    if (fitted)
      for (std::size_t i = 0; i < s.y.size() && i < w.row.size(); ++i) s.y[i] = -m.objSense * w.row[i];
    if (proven && was != QORDA_STATUS_OPTIMAL) setStatus(m, QORDA_STATUS_OPTIMAL, status, rc);
    if (!proven && was == QORDA_STATUS_OPTIMAL && far) keepHeldClaim(m, x, status, rc);
    return;
  }
  if (convex && noPointProven(m, s.x)) setStatus(m, QORDA_STATUS_INFEASIBLE, status, rc);
}

}  // namespace qorda
