// The direct least-squares solve of a fit written with residual rows, at sizes past the
// dense equation solve's.
#ifndef QORDA_QP_LARGE_FIT_H
#define QORDA_QP_LARGE_FIT_H

#include <vector>

#include "nlp.h"

namespace qorda {

// A proven convex quadratic model whose rows are linear equations, each with a free
// column of its own (R = Y - A B) whose square, and no other, the objective weighs,
// over columns free or fixed by the box (lo, up), is least squares in the other
// columns: solved from x0 by least-squares steps on residuals kept to twice the
// precision, each equation then settled by its own column. out gets the optimum with
// the multipliers the own columns' slopes give. False, out untouched, for any other
// model, or when no step could be formed.
QORDA_INTERNAL bool solveLargeFit(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                                  const std::vector<double>& x0, NlpOutcome& out);

// Whether a proven convex model is such a fit (by its own box) whose regressors are of
// full rank by the least-squares corrections' test (regressorsOfFullRank): its
// objective curves along every direction its rows leave open, so that no flat ray
// exists, though a search for one cannot tell a dependence of the regressors 1e-12 off
// exact from one that is exact.
QORDA_INTERNAL bool fitWithoutFlatRay(const Model& m);

// Whether a claim of value at x for such a fit (by the model's own box) is unproven: the
// objective can still fall from x by more than kClaimShare of |value| (fitFall). False
// for any other model.
QORDA_INTERNAL bool fitClaimUnproven(const Model& m, const std::vector<double>& x, double value);

}  // namespace qorda

#endif
