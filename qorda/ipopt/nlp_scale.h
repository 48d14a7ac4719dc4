// Scales of the local solve's columns and rows: the sizes a model's bounds, start and
// right-hand sides imply, as powers of 2, so that the solver works near size 1 whatever
// the model's units and every product with a scale is exact.
#ifndef QORDA_IPOPT_NLP_SCALE_H
#define QORDA_IPOPT_NLP_SCALE_H

#include <vector>

#include "store.h"

namespace qorda {

// Per column, the factor s of x = shift + s * y; 1 where the column's size is ordinary,
// fixed, moved by a shift, or unknown.
std::vector<double> columnScales(const Model& m, const std::vector<double>& lo,
                                 const std::vector<double>& up,
                                 const std::vector<double>& shift);

// Per constraint row, the factor its value is multiplied by: the inverse of the size of a
// linear or quadratic row (its right-hand side and its coefficients in the scaled columns);
// 1 for other rows.
std::vector<double> rowScales(const Model& m, const std::vector<double>& colScale);

// The power of 2 nearest to size (size > 0 and finite).
double powerOfTwoNear(double size);

}  // namespace qorda

#endif
