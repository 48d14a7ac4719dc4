// The direct solve of a convex quadratic model whose rows are linear equations over
// columns that are free or fixed (least squares written with residual rows, with or
// without equations on the coefficients): orthogonal factorizations that see a singular
// Hessian and redundant rows as they are, in place of an interior-point run.
#ifndef QORDA_QP_EQUALITY_H
#define QORDA_QP_EQUALITY_H

#include <vector>

#include "nlp.h"

namespace qorda {

// Solves the model over the box [lo, up] when it is such a model (proven convex, every
// column free or fixed by the box, every row a linear equation or free) and small enough
// for dense factors: out gets the point, the rows' multipliers (signs as the local
// solver's), the slacks and status optimal. False, with out untouched, for any other
// model, for one whose equations have no common point or whose objective falls along a
// direction they leave open (the linear programs and ray searches decide those), and
// when the factors do not meet the model's own numbers.
bool solveEqualityQp(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& out);

}  // namespace qorda

#endif
