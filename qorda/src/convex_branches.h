// Curvature of a function of one affine argument t made of two branches, one on an
// interval of t and the other outside it (a Huber loss written with a condition), each
// branch a sum q t^2 + p |t| + l t + e. Internal to libqorda.
#ifndef QORDA_CONVEX_BRANCHES_H
#define QORDA_CONVEX_BRANCHES_H

#include "eval.h"

namespace qorda {

// q t^2 + p |t| + l t + e.
struct TBranch {
  double q = 0.0, p = 0.0, l = 0.0, e = 0.0;
};

// The curvature (+1 convex, -1 concave, 0 linear, 2 unproven) of the function equal to
// inner where lo <= t <= hi and to outer elsewhere (lo may be -inf, hi +inf, not both;
// whether an end itself belongs to the interval does not matter). It is proven when
// both branches are convex (or both concave) over all t, and at each finite end the
// branches meet with the same value and the same slope: the slope then never falls (or
// never rises) along t. A kink of |t| at an end, where the slopes have two sides, is
// left unproven. Values and slopes agree when exactly equal, or within a relative
// 1e-12 of the size of their terms (rounding of constants such as 2 c and c^2).
QORDA_INTERNAL int branchedCurve(const TBranch& inner, const TBranch& outer, double lo, double hi);

}  // namespace qorda

#endif
