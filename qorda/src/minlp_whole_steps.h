// Directions near a flat ray's that move the integer columns by whole steps, for the
// integer search's proof that a convex quadratic model falls without end through whole
// points. Internal to libqorda.
#ifndef QORDA_MINLP_WHOLE_STEPS_H
#define QORDA_MINLP_WHOLE_STEPS_H

#include <vector>

#include "store.h"

namespace qorda {

// Directions w, each moving every integer column of m by a whole number, that lie
// exactly (but for rounding) on the rows in `on` (dense over m's columns: the Hessian
// rows, the rows and bounds that d keeps at a rate of 0) and near d, which lies on them:
// d's integer steps rounded at growing sizes within the rational lattice those rows
// leave them. The simplest first; none when the rows' relations between the integer
// columns are not simple fractions. Each must still be checked on the model's numbers.
std::vector<std::vector<double>> wholeStepDirections(const Model& m, const std::vector<std::vector<long double>>& on,
                                                     const std::vector<double>& d);

}  // namespace qorda

#endif
