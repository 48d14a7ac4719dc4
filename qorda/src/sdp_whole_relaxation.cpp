// An integer semidefinite model whose relaxation is proven optimal at a whole point: that
// point is the integer optimum, whatever the search's nodes proved.
#include "sdp_whole_relaxation.h"

#include <algorithm>
#include <cmath>

#include "nlp.h"
#include "sdp.h"
#include "sdp_budget.h"
#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_claim_repair.h"
#include "sdp_sizes.h"
#include "sdp_whole_claim.h"

namespace qorda {
namespace {

// How far the point with its integer columns rounded may miss a row or matrix, of its
// own size: the share the relaxation's points are held to.
constexpr double kPointShare = 1e-6;
// A search's point whose objective lies within this share of the search's bound is
// solved again with its whole columns held, for a point that meets the bound.
constexpr double kHeldGap = 1e-5;

// Whether the search ended with neither an optimum nor a verdict, through no limit of
// the caller's (those end with their own codes and leave no budget for another run).
bool unsettled(const Model& m, int rc, int status) {
  if (rc != QORDA_OK && rc != QORDA_ERR_NUMERIC) return false;
  if (status != QORDA_STATUS_FEASIBLE && status != QORDA_STATUS_UNKNOWN &&
      status != QORDA_STATUS_UNKNOWN2)
    return false;
  return !iterationsSpent(m) && !hasSetsOrSemicontinuous(m);
}

// x with its integer columns at the whole values within the model's bounds nearest them;
// false where one lies farther than the integer tolerance (of at least 1 or the value's
// size) or the rounded point misses a row or matrix by more than kPointShare of its size.
bool roundedToWhole(const Model& m, std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars)) return false;
  const double tol = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  std::vector<double> sizes = columnSizes(m, m.lower, m.upper);
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    const double v = std::round(x[j]);
    if (!(std::fabs(x[j] - v) <= tol * std::max(1.0, std::fabs(v))) || v < m.lower[j] || v > m.upper[j])
      return false;
    x[j] = v;
    sizes[j] = 0.0;  // a whole value carries no rounding of the solver's
  }
  return relativeViolation(m, x, sizes) <= kPointShare;
}


// The model's box with its integer columns held at x's whole values.
void heldAt(const Model& m, const std::vector<double>& x, std::vector<double>& lo, std::vector<double>& up) {
  lo = m.lower;
  up = m.upper;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) lo[j] = up[j] = x[j];
}

}  // namespace

// x stored as the search's solution with status; an optimum also with the relaxation's
// bound (minimising sense) as its bound, a point without a proof with the search's.
void storeWholePoint(Model& m, const std::vector<double>& x, double value, int status, double bound) {
  Solution& sol = m.sol;
  sol.mipStatus = status;
  sol.haveMip = true;
  sol.mx = x;
  sol.mipObjective = value;
  rowSlacks(m, x, sol.mslack, sol.mipPrimalInfeas);
  m.progress.status = status;
  m.progress.objective = value;
  if (status != QORDA_STATUS_OPTIMAL) return;
  sol.mipBound = m.objSense * bound;
  m.progress.bound = sol.mipBound;
}

int settleByHeldWholes(Model& m, int rc, int& status) {
  Solution& sol = m.sol;
  if (rc != QORDA_OK || status != QORDA_STATUS_FEASIBLE || !sol.haveMip || !std::isfinite(sol.mipBound) ||
      sol.mx.size() != static_cast<size_t>(m.nVars) || iterationsSpent(m) || hasSetsOrSemicontinuous(m))
    return rc;
  const double bound = m.objSense * sol.mipBound, value = m.objSense * sol.mipObjective;
  if (!(value - bound <= kHeldGap * std::max(1.0, std::fabs(value)))) return rc;
  std::vector<double> lo, up;
  heldAt(m, sol.mx, lo, up);
  const int before = m.progress.iterations;
  NlpOutcome o;
  solveSdpAsModel(m, lo, up, o);
  sol.mipIters += std::max(0, m.progress.iterations - before);
  if ((o.rc != QORDA_OK && o.rc != QORDA_ERR_NUMERIC) || !o.feasible || !roundedToWhole(m, o.x) ||
      !wholePointHeld(m, lo, up, o.x, kPointShare))
    return rc;
  const double held = m.objSense * objectiveAt(m.objective, o.x);
  if (!(held <= value)) return rc;
  if (!wholeClaimCloses(m, o.x, held, bound)) {
    storeWholePoint(m, o.x, m.objSense * held, QORDA_STATUS_FEASIBLE, 0.0);
    sol.mipBound = m.objSense * bound;
    m.progress.bound = sol.mipBound;
    return rc;
  }
  storeWholePoint(m, o.x, m.objSense * held, QORDA_STATUS_OPTIMAL, bound);
  status = QORDA_STATUS_OPTIMAL;
  return QORDA_OK;
}

int settleByWholeRelaxation(Model& m, int rc, int& status) {
  if (!unsettled(m, rc, status)) return rc;
  const int before = m.progress.iterations;
  NlpOutcome o;
  solveSdpAsModel(m, m.lower, m.upper, o);
  m.sol.mipIters += std::max(0, m.progress.iterations - before);
  const bool answered = o.rc == QORDA_OK || o.rc == QORDA_ERR_NUMERIC;
  if (!answered || !o.feasible || !roundedToWhole(m, o.x)) return rc;
  // Its matrices held to their own diagonals, as any claim's (repaired where the
  // solver's rounding leaves one short), or the point is no optimum.
  const bool held = wholePointHeld(m, m.lower, m.upper, o.x, kPointShare);
  const double value = objectiveAt(m.objective, o.x);
  if (held && o.rc == QORDA_OK && o.status == QORDA_STATUS_OPTIMAL &&
      wholeClaimCloses(m, o.x, m.objSense * value, o.bound)) {
    storeWholePoint(m, o.x, value, QORDA_STATUS_OPTIMAL, o.bound);
    status = QORDA_STATUS_OPTIMAL;
    return QORDA_OK;
  }
  // Without a proof, a whole point of the model below the search's own replaces it: the
  // search's nodes keep their last run's point, the model's solve the best of its runs.
  if (rc == QORDA_OK && status == QORDA_STATUS_FEASIBLE && m.sol.haveMip &&
      m.objSense * value < m.objSense * m.sol.mipObjective)
    storeWholePoint(m, o.x, value, QORDA_STATUS_FEASIBLE, 0.0);
  return rc;
}

}  // namespace qorda
