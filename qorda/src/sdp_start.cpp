// The starting points a semidefinite run is tried from once more. SDPA starts from a
// multiple of the identity (100 by default); on small models whose optimum has no
// interior point beside it, or lies on a curved face, the path from there stalls
// with a gap of about 1e-6 whatever the tolerance asked (MAX 2 M21 - M22 with
// M11 = 1E5 stopped at 11 iterations, 1.5e-6 apart, in every form and scaling),
// while a start of another size reaches the optimum and its proof. The smallest start
// comes first: of the runs the starts proved in the semidefinite tests, 17 of 22 were
// from a start of 1, each after the starts of 1e3 and 1e4 had failed.
#include "sdp_start.h"

#include <algorithm>
#include <cmath>

namespace qorda {
namespace {

// The raised objective's costs are of about 2^10, and so are its multipliers: from the
// default start of 100 the run broke off at its first iterations (MAX 2 M21 - M22 with
// M11 = 1E5: 3 iterations, a primal miss of 22), from 1e3 it proved the optimum in 15.
constexpr double kRaisedStart = 1e3;
// A run that ended within this many iterations broke off at its start; one that ran on
// to the solver's optimum whose point misses a row in the model's units (a quadratic
// row beside the matrices) is not started again.
constexpr int kBrokeOffIterations = 5;
// Both sides held: the primal and dual errors within this.
constexpr double kHeldError = 1e-6;

}  // namespace

const std::vector<double>& otherStarts() {
  static const std::vector<double> starts{1.0, 1e3, 1e4};
  return starts;
}

double raisedStart() { return kRaisedStart; }

bool brokeOffWithoutPoint(const NlpOutcome& o) {
  return o.rc == QORDA_ERR_NUMERIC && !o.feasible && o.status == QORDA_STATUS_UNKNOWN2 &&
         o.iterations <= kBrokeOffIterations;
}

void GapRecord::offer(const SdpResult& r) {
  if (!(r.primalError <= kHeldError && r.dualError <= kHeldError)) return;
  const double size = std::max(1.0, 0.5 * (std::fabs(r.primalObjective) + std::fabs(r.dualObjective)));
  const double gap = std::fabs(r.primalObjective - r.dualObjective) / size;
  if (std::isfinite(gap)) best_ = std::min(best_, gap);
}

}  // namespace qorda
