// The proof behind an LP answer Clp calls optimal, in the model's own units (lp_claim.cpp).
#pragma once

#include <vector>

#include <coin/ClpSimplex.hpp>

#include "eval.h"

namespace qorda {

// Settles the answer of `lp` (problem status 0): an answer whose duals leave the objective
// room to fall beyond the claim's tolerance is solved again by the primal simplex at a
// tighter dual tolerance; a column on an open side whose reduced cost still lowers the
// objective gives a ray, checked by its coefficients, and the problem status 2 (unbounded).
// `lp` keeps the last answer. False when Clp still calls it optimal but its duals do not
// prove it: a feasible point, no optimum.
QORDA_INTERNAL bool settleOptimalClaim(ClpSimplex& lp);

// Whether the duals of `lp`'s answer (problem status 0) leave the objective no more room
// to fall than the claim's tolerance; nothing is solved. With countBasic the basic
// columns' reduced costs are taken again from the duals too (an answer carried over from
// a copy whose rows were scaled: Clp drops duals of 1e-22 there, which the model's units
// make 2e-12 and the basis then no longer fits them).
QORDA_INTERNAL bool claimRoomHolds(const ClpSimplex& lp, bool countBasic = false);

// A linear model's arrays as a ray is checked against them: infinite ends at 1e30 and past.
struct LpView {
  const CoinPackedMatrix* matrix;
  const double* obj;
  double sense;  // 1 minimises, -1 maximises
  const double *colLower, *colUpper, *rowLower, *rowUpper;
};

// Whether the objective falls without end along dx from any point of the model: every
// column moves only toward an open side, every row's activity stays (up to the rounding
// of its own terms) or moves toward an open side, and the cost falls by more than its
// rounding.
QORDA_INTERNAL bool rayHolds(const LpView& lp, const std::vector<double>& dx);

// A ray from the answer of `lp` (a basis Clp calls optimal whose column on an open side
// still lowers the objective): that column's edge of the basis, found on a quiet unscaled
// copy and checked by rayHolds; empty without one.
QORDA_INTERNAL std::vector<double> edgeRay(const ClpSimplex& lp);

}  // namespace qorda
