// A continuous claim's matrices held to their own size at a unit diagonal. The claim's
// test floors each diagonal entry at 1e-6 of the largest, so a bordered portfolio's
// corner T of 1.6e-14 beside its unit block was measured as if it were 1e-6: its point
// stood with T - |L'w|^2 at -5.65e-8 of T, outside the cone at T's own size. Such a
// matrix is raised along a diagonal entry (T, its corner tied to it by its row) by what
// its rounding left short, and the claim kept only where the raised point still meets
// the proven bound within the share a last claim is allowed (5e-7: the raise itself
// lifts the objective by the miss, 1.1e-7 of T there). A claim that no raise so proves
// is left as the own test judged it (smallest-eigenvalue models in spread units lost
// their right claims when such claims were made points).
#include "sdp_unit_diagonal.h"

#include <algorithm>
#include <cmath>

#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_diagonal_raise.h"
#include "sdp_polish.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

// A matrix is raised only where its miss at its unit diagonal is the solver's rounding.
constexpr double kRaiseReach = 1e-6;
// The raise is measured at the unit diagonal, each entry floored at this share of the
// largest (its rounding of 0), as the test is.
constexpr double kUnitScale = 1e-30;

bool raisable(const PosdRow& row, const std::vector<double>& x) {
  return unitDiagonalMiss(row, x) <= kRaiseReach;
}

bool heldAtUnitDiagonals(const Model& m, const std::vector<double>& x) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i)
    if (posdRowOf(m, i, &row) && !matrixHeldAtUnitDiagonal(row, x)) return false;
  return true;
}

}  // namespace

void holdClaimAtUnitDiagonal(const Model& m, NlpOutcome& o) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (o.rc != QORDA_OK || o.status != QORDA_STATUS_OPTIMAL || o.x.size() != n || heldAtUnitDiagonals(m, o.x))
    return;
  std::vector<double> x = o.x;
  raiseMatrixDiagonals(m, m.lower, m.upper, x, matrixHeldAtUnitDiagonal, raisable, kUnitScale);
  const bool held = x != o.x && heldAtUnitDiagonals(m, x) && matricesHeldOwn(m, x) &&
                    claimPointHolds(m, x, columnSizes(m, m.lower, m.upper));
  const double f = m.objSense * objectiveAt(m.objective, x);
  const bool proven = held && std::isfinite(o.bound) &&
                      f - o.bound <= kLastClaimShare * std::max(std::fabs(f), std::fabs(o.bound));
  if (!proven) return;
  o.x = std::move(x);
  refreshPoint(m, o);
}

}  // namespace qorda
