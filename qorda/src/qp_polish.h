// A proven convex model's point with its linear equations brought to hold to rounding
// by the least weighted change of the columns inside their bounds (qp_polish.cpp).
#ifndef QORDA_QP_POLISH_H
#define QORDA_QP_POLISH_H

#include <vector>

#include "nlp.h"

namespace qorda {

// When o is a feasible point of a proven convex quadratic model whose linear equations
// miss by more than rounding, its columns strictly inside [lo, up] and in no quadratic
// row move by the least change (weighted by their room to their bounds) that meets
// every linear equation and keeps every linear inequality's value; o's point, objective
// and slacks take the change when it keeps the bounds and lessens the worst miss.
void holdEquationsTight(const Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o);

}  // namespace qorda

#endif
