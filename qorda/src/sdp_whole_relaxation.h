// An integer semidefinite search left without a proof, settled by the model's own
// relaxation when that relaxation is proven optimal at a whole point. Internal to
// libqorda.
#ifndef QORDA_SDP_WHOLE_RELAXATION_H
#define QORDA_SDP_WHOLE_RELAXATION_H

#include "store.h"

namespace qorda {

// After the search of an integer semidefinite model returned rc with status: where it
// ended with neither an optimum nor a verdict (a point without a bound, or nothing)
// through no limit of the caller's, the model's relaxation over its own box is solved as
// the continuous model is (solveSdpAsModel). Proven optimal with a bound, its integer
// columns whole to the integer tolerance, the point with them rounded holding every row
// and matrix in its own units and its objective within the claim's share of that bound,
// the point is the integer optimum: it is stored as the search's solution, status
// becomes optimal and QORDA_OK is returned. The search's nodes narrow the continuous
// columns by the rows, which leaves the relaxation's optimum where it is but may keep the
// solver from proving it. Otherwise rc is returned; a whole point of the relaxation
// without a proof that holds the model and lies below the search's point replaces that
// point, still unproven.
int settleByWholeRelaxation(Model& m, int rc, int& status);

}  // namespace qorda

#endif
