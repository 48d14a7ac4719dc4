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

// Settles Clp's verdict of no feasible point (problem status 1) of `lp`: it stands on a
// proof alone, Clp's ray, a row out of reach of the columns' bounds, or the ray of the
// dual simplex run again on a quiet copy without presolve or costs (as it is or with its
// tiny rows scaled), each checked on the model's own arrays. Without one the model is
// solved again (from the point of a cost-free copy that found one, as Clp's own program
// solves it, by the primal simplex from the slack basis) and the first answer that holds
// replaces the verdict: an optimum holding in the model's own units (`proved` is then
// settleOptimalClaim's word on it), an unbounded objective whose ray and point hold, or a
// verdict its ray proves. With none the run ends in numeric trouble (problem status 4).
// An answer in numeric trouble (problem status 4) becomes a verdict of no point when a
// cost-free copy's ray proves it (the copy as it is, or with its tiny rows scaled).
QORDA_INTERNAL void settleInfeasibility(ClpSimplex& lp, bool& proved);
QORDA_INTERNAL void settleInfeasibility(ClpSimplex& lp);

// An answer Clp calls optimal (problem status 0) whose point misses a row or bound in
// its own units (three equal rows of 4e4 X0 - 4e4 X1, one missed by 0.004, were
// "optimal" after presolve) is kept when clearing its rounding (snapRoundingNoise) makes
// it hold; else the model is solved again as written (unscaled, unperturbed), first by
// the primal simplex from the answer's basis, then by the dual simplex from the slack
// basis, each optimum judged the same way. One that still misses becomes problem status
// 4, no answer. `proved` is settleOptimalClaim's word on a new optimum.
QORDA_INTERNAL void settleMissedRows(ClpSimplex& lp, bool& proved);

// Solves `copy` (a copy of a model) quietly, unscaled, without costs, from the slack
// basis by the dual simplex: without costs nothing can run off, and the dual simplex
// leaves a ray. Problem status 0 when it finds a point (within Clp's tolerance).
QORDA_INTERNAL void solveFeasibility(ClpSimplex& copy);

}  // namespace qorda
