// An integer semidefinite search left without a proof, settled by the model's own
// relaxation when that relaxation is proven optimal at a whole point. Internal to
// libqorda.
#ifndef QORDA_SDP_WHOLE_RELAXATION_H
#define QORDA_SDP_WHOLE_RELAXATION_H

#include <vector>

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

// After the search ended with a point and a bound (rc QORDA_OK, status feasible) whose
// gap is within 1e-5 of the point's objective: the model with the point's integer
// columns held is solved again as the continuous model is; its point, holding every row
// and matrix in its own units and no worse than the search's, replaces it, and where its
// objective then lies within the claim's share of the search's bound (a bound over the
// whole model), it is the optimum: status optimal, QORDA_OK. The search's nodes stop at
// their own runs' points, which may lie 7e-8 short of what the held run reaches. rc is
// returned otherwise.
int settleByHeldWholes(Model& m, int rc, int& status);

// x stored as the search's solution with status and its objective's value (model sense);
// an optimum also with bound (minimising sense) as its bound.
void storeWholePoint(Model& m, const std::vector<double>& x, double value, int status, double bound);

}  // namespace qorda

#endif
