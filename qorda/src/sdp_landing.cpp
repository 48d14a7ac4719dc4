// The point of a semidefinite solve's answer landed in the model's units. The solver
// holds each row only to its tolerance in scaled units, so a claim whose point passed
// every test against the rows' sizes in the data can still miss a row as written
// against its own terms: a border entry M(6,5) = 1.0844e-4 W5 with W5 at 1.2e-12 was
// 3e-17 off on terms of 1.3e-16. The repaired point takes such an entry from its row
// exactly.
#include "sdp_landing.h"

#include <algorithm>
#include <cmath>

#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_claim_repair.h"
#include "sdp_face_hold.h"
#include "sdp_polish.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

// Whether the objective f at the repaired point (minimising sense) keeps the claim
// against its bound: within the claim's share of the larger of the two, or no farther
// from the bound than the claimed objective was; without a bound, within that share of
// the claimed objective f0.
bool claimKept(double f, double f0, double bound) {
  if (!std::isfinite(f)) return false;
  if (!std::isfinite(bound))
    return std::fabs(f - f0) <= kClaimShare * std::max(std::fabs(f), std::fabs(f0));
  const double miss = std::fabs(f - bound);
  return miss <= kClaimShare * std::max(std::fabs(f), std::fabs(bound)) ||
         miss <= std::fabs(f0 - bound);
}

// x, the answer's point moved, taken in its place when it still holds its rows (repaired
// in the model's units) and its matrices by held, and, for a claim, keeps the claim
// against its bound.
template <class Held>
void takeMoved(const Model& m, NlpOutcome& out, std::vector<double> x, const Held& held, bool claim) {
  if (x == out.x) return;
  const std::vector<double> sizes = columnSizes(m, m.lower, m.upper);
  if (!holdsOrRepaired(m, m.lower, m.upper, sizes, true, x) || !held(x)) return;
  if (claim && !claimKept(m.objSense * objectiveAt(m.objective, x),
                          m.objSense * objectiveAt(m.objective, out.x), out.bound))
    return;
  out.x = std::move(x);
  refreshPoint(m, out);
}

// The claim's point repaired in the model's units (repairClaimPoint), taken when it
// still holds what a claim's point must and keeps the claim against its bound.
void landOnRows(const Model& m, NlpOutcome& out) {
  std::vector<double> x = out.x;
  repairClaimPoint(m, m.lower, m.upper, x);
  takeMoved(m, out, std::move(x), [&m](const std::vector<double>& y) { return matricesHeldOwn(m, y); }, true);
}

// A claimed matrix lies in the cone to this share of its own unit diagonal, however
// small an entry of that diagonal: a portfolio's corner T of 9.7e-10 beside a unit block,
// held only against a floor of 1e-6 of the largest entry, was claimed 5.8e-9 of itself
// below the optimum at a least eigenvalue of -2.5e-8 so scaled.
constexpr double kClaimCone = 1e-9;

// A claim whose matrices miss the cone at their own unit diagonal: raised into it along
// a diagonal entry (raiseIntoCone), claimed there when the raised point still holds its
// rows and keeps the claim against its bound; otherwise the claim stays as its own tests
// took it (taken as a point, portfolios of whole and continuous weights lost claims that
// are right to 1e-7).
void holdClaimInCone(const Model& m, NlpOutcome& out) {
  if (out.rc != QORDA_OK || out.status != QORDA_STATUS_OPTIMAL || matricesInCone(m, out.x, kClaimCone)) return;
  std::vector<double> x = out.x;
  raiseIntoCone(m, m.lower, m.upper, x);
  takeMoved(m, out, std::move(x), [&m](const std::vector<double>& y) { return matricesInCone(m, y, kClaimCone); },
            true);
}

// A point without a claim repaired the same way, taken when the repaired point holds
// its rows and its matrices to their own diagonals: a corner M(17,17) of 9.2134e-13
// beside T = 9.2104e-13 held their row only against the data's sizes.
void landPoint(const Model& m, NlpOutcome& out) {
  std::vector<double> x = out.x;
  repairClaimPoint(m, m.lower, m.upper, x);
  takeMoved(m, out, std::move(x), [&m](const std::vector<double>& y) { return matricesHeldOwn(m, y); }, false);
}

}  // namespace

void landAnswerPoint(const Model& m, NlpOutcome& out) {
  if (out.x.size() != static_cast<size_t>(m.nVars)) return;
  if (out.status == QORDA_STATUS_FEASIBLE && out.feasible) {
    landPoint(m, out);
    return;
  }
  if (out.rc != QORDA_OK || out.status != QORDA_STATUS_OPTIMAL) return;
  landOnRows(m, out);
  holdClaimInCone(m, out);
}

}  // namespace qorda
