// A continuous model of linear and quadratic lists settled by proofs read from its rows
// as written: a point claimed or reported moved onto the quadratic rows it breaks, a
// point proven optimal by the floor its fitted weights give, and a model without a point
// proven so by weights whose sum stays above 0 everywhere.
#ifndef QORDA_ROW_PROOFS_H
#define QORDA_ROW_PROOFS_H

#include "nlp.h"
#include "store.h"

namespace qorda {

// After a continuous solve (status and rc its result): a stored point that holds its
// quadratic rows once moved onto them is kept so (its rows, infeasibility and objective
// read again), and on a model proven convex is claimed optimal when the floor of its
// fitted weights meets its objective to 1e-7 of its size (the weights its dual prices);
// a point that cannot be held gives the weights that may prove a convex model has no
// point ("infeasible", rc 0). Runs that stopped at a limit or
// ended unbounded or proven infeasible are left as they are.
QORDA_INTERNAL void settleByProofs(Model& m, int& status, int& rc);

// A point x of a continuous model of linear and quadratic lists, convex or not, proven
// a global optimum: weights fitted at x whose sum (the objective less the weighted rows,
// at most the objective at every point of the model) has a floor over all points that
// meets x's objective to 1e-7 of its size. floor (minimisation sense) is then a bound
// below every point of the model.
QORDA_INTERNAL bool optimumFloor(const Model& m, const std::vector<double>& x, double& floor);
// A local solve's outcome o that found no point, on a model of linear and quadratic
// lists whose weights fitted at o's point sum to above 0 everywhere (by more than the
// rounding of their rows' constants, which a solve's copy may have read from its parts):
// o becomes the proven verdict "infeasible" and true; else o is left as it is.
QORDA_INTERNAL bool rowsWithoutPoint(const Model& m, NlpOutcome& o);

}  // namespace qorda

#endif
