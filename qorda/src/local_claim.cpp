// The check of a local optimum of a convex quadratic model before it is reported. Such a
// model is left unproven where its flat rays could not be settled, and the local
// solver stops where its own scaled tests pass: an objective of squares of
// near-dependent affine expressions beside a linear term ("Local optimal" 0.0487 where
// the least value is 0.0143) passes them at a point 1e9 short of the optimum along the
// dependence, its gradient 1e-11 of its terms there. No test of the gradient sees
// that; the bound of the multipliers (the Lagrangian's least value) does.
#include "local_claim.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace qorda {
namespace {

// A claim stands within this share of its bound (of the larger of the two), or within
// the second share of the Lagrangian's constants (their rounding); it may lie below the
// bound by the third share (the rows' rounding).
constexpr double kBoundShare = 1e-7;
constexpr double kRoundingShare = 1e-15;
constexpr double kBelowShare = 1e-12;
// The rows hold by their coefficients within the local solver's tolerance, quadratic
// ones within a share of their largest coefficient too, and each within a share of its
// own size at the point.
constexpr double kRowTolerance = 1e-6;
constexpr double kQuadShare = 1e-6;
constexpr double kOwnShare = 1e-7;

// Whether a convex quadratic model's point meets the bound of its multipliers (or, where
// they give none, of none: the objective's least over the box); bound gets it.
bool meetsBound(const Model& m, const NlpOutcome& o, double& bound) {
  double size = 0.0;
  bool found = lagrangianBound(m, o.x, o.y, bound, size);
  if (!found) found = lagrangianBound(m, o.x, std::vector<double>(o.y.size(), 0.0), bound, size);
  if (!found || !rowsHoldByParts(m, o.x, kRowTolerance, kQuadShare) || !rowsHoldInOwnSize(m, o.x, kOwnShare))
    return false;
  const double f = m.objSense * o.objective, larger = std::max(std::fabs(f), std::fabs(bound));
  return f - bound <= std::max(kBoundShare * larger, kRoundingShare * size) &&
         bound - f <= std::max(kBelowShare * larger, kRoundingShare * size);
}

}  // namespace

void checkLocalClaim(const Model& m, NlpOutcome& o, double& bound, bool& bounded) {
  if (o.status != QORDA_STATUS_LOCAL_OPT || !o.feasible || o.rc != QORDA_OK ||
      o.x.size() != static_cast<std::size_t>(m.nVars))
    return;
  if (m.convexity != 1 || !modelQuadratic(m)) return;
  double b = 0.0;
  if (meetsBound(m, o, b)) {
    o.status = QORDA_STATUS_OPTIMAL;
    bound = b;
    bounded = true;
  } else {
    o.status = QORDA_STATUS_FEASIBLE;
  }
}

}  // namespace qorda
