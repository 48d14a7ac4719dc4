// The proof behind an LP verdict of no feasible point, in the model's own units
// (lp_verdict.cpp).
#pragma once

#include <vector>

#include <coin/ClpSimplex.hpp>

#include "lp_claim.h"

namespace qorda {

// Whether row multipliers y (either sign of the whole vector) prove that no point of
// `lp` exists: y'A x over the columns' bounds cannot reach y'r over the rows' sides, by
// more than the rounding of the terms.
QORDA_INTERNAL bool farkasHolds(const LpView& lp, const std::vector<double>& y);

// Settles Clp's verdict of no feasible point (problem status 1) of `lp`: it stands on
// Clp's ray when that proves it, else on the ray of the dual simplex run again on a
// quiet copy without presolve or costs. A copy that finds a point holding in the
// model's own units is the model's start: the primal simplex goes on from it and its
// verdict is the model's (one of no point that no ray proves becomes problem status 4,
// no answer). Without such a point Clp's verdict is kept.
QORDA_INTERNAL void settleInfeasibility(ClpSimplex& lp);

}  // namespace qorda
