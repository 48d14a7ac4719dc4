// A proven convex quadratic model's optimum claimed by each column's curvature beyond
// its neighbours' (qp_dominant.cpp): a bound in time linear in the nonzeros, for sparse
// models (smoothing, ridge fits) whose free columns are too many for a dense system.
#ifndef QORDA_QP_DOMINANT_H
#define QORDA_QP_DOMINANT_H

#include <vector>

#include "nlp.h"

namespace qorda {

// A lower bound (minimisation sense) on the least value of the model's objective over its
// column bounds and linear rows, from the point x and the rows' duals y (signs as for
// the LP): the Lagrangian's value and slopes at x, and each column's curvature less the
// size of its mixed terms (d'Hd >= sum_j (H_jj - sum_k |H_jk|) d_j^2), minimised column by
// column over the box. size is the size of the Lagrangian's constants. False for a
// model with a nonlinear part, a quadratic row or an integer column, and where a column's
// slope meets no curvature and no bound on the side it falls to.
QORDA_INTERNAL bool dominantBound(const Model& m, const std::vector<double>& x, const std::vector<double>& y,
                                  double& bound, double& size);

// Whether o, a point a local solve ended solved at in a model proven convex and quadratic
// with linear rows, is its optimum by dominantBound: the rows hold at the claim's
// tolerances and the bound lies within 1e-7 of the value (minimisation sense) and not
// above it past rounding. o's status becomes optimal and bound gets the bound.
QORDA_INTERNAL bool closedByDominance(const Model& m, NlpOutcome& o, double& bound);

}  // namespace qorda

#endif
