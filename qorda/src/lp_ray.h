// The proof behind an LP verdict of an objective falling without end, in the model's
// own units (lp_ray.cpp).
#pragma once

#include <vector>

#include <coin/ClpSimplex.hpp>

#include "lp_claim.h"

namespace qorda {

// Whether dx is a ray of `lp`, checked in rational arithmetic on the model's own
// coefficients: read as it is, as simple fractions, or moved exactly onto the rows it
// keeps within rounding, it moves no column past a finite bound, no row's activity
// toward a finite side (exact signs), and the objective falls by more than the
// rounding of its terms.
QORDA_INTERNAL bool exactRayHolds(const LpView& lp, const std::vector<double>& dx);

// Whether a direction along which the objective of `lp` falls without end exists in
// exact arithmetic on the model's own coefficients: the direction LP (steps within
// [-1, 1], every row's rate and column's way kept) solved in fractions
// (solveDirectionLpExactly), its least rate below 0 by more than the rounding of its
// terms. False past its size limit. Clp's tolerances in scaled units neither hide such
// a ray (a slope of 1e-7 of the costs) nor invent one.
QORDA_INTERNAL bool exactDirectionFalls(const ClpSimplex& lp);

// Settles Clp's verdict of an unbounded objective (problem status 2) of `lp`: it stands
// when a ray of the run holds (exactRayHolds) and a point holds every row and bound in
// its own units (the run's point, or that of a cost-free copy). Else the model is solved
// again by the primal simplex from the slack basis, unscaled and then scaled, and only a
// checked verdict is kept: a checked ray, or an answer Clp calls optimal (`proved` then
// says whether its duals prove it, settleOptimalClaim); with neither it stands on the
// exact direction LP (exactDirectionFalls) and a point, else becomes problem status 4.
QORDA_INTERNAL void settleUnboundedness(ClpSimplex& lp, bool& proved);

}  // namespace qorda
