// An integer semidefinite search settled by its whole points one by one. The search
// prunes and closes nodes by their runs' points and bounds, each held only to the
// solver's tolerance: an integer LMI whose T is in units of 2e-5 ended "Feasible" at its
// optimum 0.3953599 beside a bound 1.1e-7 of itself below it, its leaf's run having
// missed a row by 1.5e-7, and the gap stayed open. Where the whole points are few, each
// is the continuous model with its integer columns held, which the continuous solve
// proves (or proves empty) in the model's own units; the least of their bounds bounds
// every point of the model.
#include "sdp_whole_enum.h"

#include <algorithm>
#include <cmath>

#include "nlp.h"
#include "sdp.h"
#include "sdp_budget.h"
#include "sdp_claim_bound.h"
#include "sdp_whole_audit.h"
#include "sdp_whole_claim.h"
#include "sdp_whole_relaxation.h"

namespace qorda {
namespace {

// The most whole points solved one by one.
constexpr double kMostPoints = 32;

// The integer columns with their whole ranges; false when one is open or the points are
// too many.
bool wholeRanges(const Model& m, std::vector<int>& cols, std::vector<double>& first, std::vector<double>& last) {
  double points = 1.0;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    if (isInf(m.lower[j]) || isInf(m.upper[j])) return false;
    const double a = std::ceil(m.lower[j]), b = std::floor(m.upper[j]);
    if (b < a) return false;
    points *= b - a + 1.0;
    if (points > kMostPoints) return false;
    cols.push_back(j);
    first.push_back(a);
    last.push_back(b);
  }
  return !cols.empty();
}

// The next whole point after v (odometer order); false past the last.
bool nextPoint(std::vector<double>& v, const std::vector<double>& first, const std::vector<double>& last) {
  for (size_t k = 0; k < v.size(); ++k) {
    if (v[k] < last[k]) {
      v[k] += 1.0;
      return true;
    }
    v[k] = first[k];
  }
  return false;
}

struct Best {
  std::vector<double> x;
  double value = INFINITY, bound = INFINITY;  // minimising sense
  bool any = false;
};

// The leaf at the whole point v solved as the continuous model is and read into best;
// false when it ends unproven.
bool solveLeaf(Model& m, const std::vector<int>& cols, const std::vector<double>& v, Best& best) {
  std::vector<double> at(static_cast<size_t>(m.nVars), 0.0);
  for (size_t k = 0; k < cols.size(); ++k) at[cols[k]] = v[k];
  const int before = m.progress.iterations;
  NlpOutcome o;
  {
    const IntegersHeldAt held(m, at);
    continuousSdpAnswer(m, o);
  }
  m.sol.mipIters += std::max(0, m.progress.iterations - before);
  if (o.rc != QORDA_OK) return false;
  if (o.status == QORDA_STATUS_INFEASIBLE) return true;
  if (o.status != QORDA_STATUS_OPTIMAL || !o.feasible || !std::isfinite(o.bound) || !wholePointHoldsOwn(m, o.x))
    return false;
  const double value = m.objSense * objectiveAt(m.objective, o.x);
  best.bound = std::min(best.bound, o.bound);
  if (!best.any || value < best.value) best.x = std::move(o.x), best.value = value;
  best.any = true;
  return true;
}

}  // namespace

int settleByWholePoints(Model& m, int rc, int& status) {
  Solution& sol = m.sol;
  if (rc != QORDA_OK || status != QORDA_STATUS_FEASIBLE || iterationsSpent(m) || hasSetsOrSemicontinuous(m))
    return rc;
  std::vector<int> cols;
  std::vector<double> first, last;
  if (!wholeRanges(m, cols, first, last)) return rc;
  Best best;
  std::vector<double> v = first;
  do {
    if (!solveLeaf(m, cols, v, best) || iterationsSpent(m)) return rc;
  } while (nextPoint(v, first, last));
  if (!best.any || !(best.bound <= best.value + kClaimShare * std::fabs(best.value) + 1e-300)) return rc;
  if (wholeClaimCloses(m, best.x, best.value, best.bound)) {
    storeWholePoint(m, best.x, m.objSense * best.value, QORDA_STATUS_OPTIMAL, best.bound);
    status = QORDA_STATUS_OPTIMAL;
    return QORDA_OK;
  }
  if (sol.haveMip && best.value < m.objSense * sol.mipObjective) {
    storeWholePoint(m, best.x, m.objSense * best.value, QORDA_STATUS_FEASIBLE, 0.0);
    sol.mipBound = m.objSense * best.bound;
    m.progress.bound = sol.mipBound;
  }
  return rc;
}

}  // namespace qorda
