// The optimum of a linear objective over one convex quadratic row, from a point inside
// the row: where the Lagrangian's least point meets the row's edge, in closed form.
#ifndef QORDA_ROW_ASCENT_H
#define QORDA_ROW_ASCENT_H

#include <vector>

#include "eval.h"
#include "store.h"

namespace qorda {

// For a model of one quadratic row whose curvature is positive definite in its sense
// (an 'L' row convex, a 'G' row concave) and a linear objective over that row's columns:
// y = x - H^-1 (g + t c) with H and g the row's Hessian and gradient at x (exact for a
// quadratic) and c the objective's slopes (minimisation sense), t the one that puts y
// on the row's edge. That y is the optimum; false when the model is not of that form,
// the row holds no point, or y leaves the column bounds.
QORDA_INTERNAL bool pullOntoRow(const Model& m, const std::vector<double>& x, std::vector<double>& y);

}  // namespace qorda

#endif
