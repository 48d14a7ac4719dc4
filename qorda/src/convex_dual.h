// Multipliers of equations that define a column without bounds, set so that the
// Lagrangian's slope in that column is exactly 0. Internal to libqorda.
#ifndef QORDA_CONVEX_DUAL_H
#define QORDA_CONVEX_DUAL_H

#include <vector>

#include "eval.h"

namespace qorda {

struct Model;

// For each equation linear in a column without bounds that no other row reads (a
// residual R = B - A X of a fit), and the only such column of the equation, y of that
// row becomes the objective's slope in the column at x over the column's coefficient:
// the Lagrangian then has no slope there, whatever the rounding of the multipliers the
// solver gave (they come from a system whose size the largest of them sets, and a
// residual of weight 1e-3 beside one of 1e3 kept a slope 1.2e-12 of its own). Any
// multiplier of an equation gives a bound, so this only chooses the one a tangent
// needs. False when no multiplier changed or the objective has no gradient at x.
QORDA_INTERNAL bool settleDefiningMultipliers(const Model& m, const std::vector<double>& x, std::vector<double>& y);

}  // namespace qorda

#endif
