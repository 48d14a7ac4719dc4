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

// Columns (not fixed, not shifted) lying past size 1e2 at x0, and with small those off
// 0 below 1e-2, scaled to their sizes there (a cost over columns near 1e-11 stopped 2e-6
// of itself above its optimum, the solver's absolute tests passed):
// a run from a point an earlier run reached far out, where the objective's slope per
// unit of a column of 1e6 is 1e-12 of its value (sum C / X under a budget of 1e7) and
// the solver's absolute tests pass it 4e-5 of itself above the optimum.
void scaleToStart(std::vector<double>& scale, const std::vector<double>& lo, const std::vector<double>& up,
                  const std::vector<double>& shift, const std::vector<double>& x0, bool small);

// Per constraint row, the factor its value is multiplied by: the inverse of the size of a
// linear or quadratic row (its right-hand side and its coefficients in the scaled columns);
// 1 for other rows.
std::vector<double> rowScales(const Model& m, const std::vector<double>& colScale);

// The power of 2 nearest to size (size > 0 and finite).
double powerOfTwoNear(double size);

// The point a run starts from in the model's columns: x0 with each column within the
// push of a finite bound moved that far in, as Ipopt moves its start (1e-2 of the
// bound's size in the run's units, at most 1e-2 of the box's width). The objective's
// scale is read there: at a bound where a logarithm's argument is 0 it has none.
std::vector<double> pushedStart(const std::vector<double>& lo, const std::vector<double>& up,
                                const std::vector<double>& x0, const std::vector<double>& shift,
                                const std::vector<double>& colScale);

// The factor the objective is multiplied by for a run, from its size at the start in
// the run's columns: the larger of the largest entries of its gradient and its Hessian
// there (at a stationary point only the curvature tells). A power of 2 that brings a
// size below 1 up to about 1, so that the run's absolute tolerances are of the
// objective's own size; 1 for a size of 1 or more (Ipopt scales such an objective down
// itself) or none.
double objectiveScale(double gradientSize, double curvatureSize);

}  // namespace qorda

#endif
