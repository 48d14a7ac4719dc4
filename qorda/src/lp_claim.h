// The proof behind an LP answer Clp calls optimal, in the model's own units (lp_claim.cpp).
#pragma once

#include <coin/ClpSimplex.hpp>

namespace qorda {

// Settles the answer of `lp` (problem status 0): an answer whose duals leave the objective
// room to fall beyond the claim's tolerance is solved again by the primal simplex at a
// tighter dual tolerance; a column on an open side whose reduced cost still lowers the
// objective gives a ray, checked by its coefficients, and the problem status 2 (unbounded).
// `lp` keeps the last answer. False when Clp still calls it optimal but its duals do not
// prove it: a feasible point, no optimum.
bool settleOptimalClaim(ClpSimplex& lp);

}  // namespace qorda
