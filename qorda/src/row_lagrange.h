// Weighted sums of a model's rows, bounds and objective read as written: the sum's least
// value over all points bounded below in double-double (a proof that the model has no
// point, or that no point lies below a bound on its objective), and the weights fitted
// at a point. Only lists of linear and quadratic parts take part.
#ifndef QORDA_ROW_LAGRANGE_H
#define QORDA_ROW_LAGRANGE_H

#include <cstddef>
#include <utility>
#include <vector>

#include "dd_arith.h"
#include "store.h"

namespace qorda {

// The weights of a sum: objective on objSense times the objective; row[i] on row i's
// list (its left side less its right: <= 0 at a point of an 'L' row, so an 'L' row's
// weight is >= 0, a 'G' row's <= 0, an 'E' row's of either sign); above[j] >= 0 on
// x_j - upper_j and below[j] >= 0 on lower_j - x_j. At every point of the model the sum
// is at most its objective term.
struct RowWeights {
  double objective = 0.0;
  std::vector<double> row, above, below;
};

// A list's gradient at x read as written (index -1 the objective): central differences
// in double-double over steps that x's doubles hold exactly, exact for a quadratic. The
// pairs are (column, slope) over the columns the list's parts name; err gets a bound on
// each slope's rounding. False when the list does not read at the points.
QORDA_INTERNAL bool listGradient(const Model& m, int list, const std::vector<double>& x,
                                 std::vector<std::pair<int, DD>>& slopes, std::vector<double>& err);

// The same gradient in doubles over all columns (0 where the list has no part).
QORDA_INTERNAL bool denseListGradient(const Model& m, int list, const std::vector<double>& x, std::vector<double>& g);

// Whether list i (-1 the objective) has only linear and quadratic parts.
QORDA_INTERNAL bool quadraticList(const Model& m, int list);

// A lower bound on the sum over every point whose columns without curvature in the sum
// lie within their bounds: from x, one Newton step towards the sum's least point, the
// sum and its gradient read there as written, less what the gradient left can still
// lower it given the least curvature a Cholesky factor proves (its product checked in
// double-double). floor > 0 with no objective weight proves the model has no point.
// False when a weighted list is not quadratic, the curvature is not proven positive
// over the curved columns, or a flat column with a slope has no bound it falls to.
QORDA_INTERNAL bool sumFloor(const Model& m, const RowWeights& w, const std::vector<double>& x, double& floor);

// Weights fitted at x over the rows and bounds that x breaks or holds within a share of
// their size, of the signs their sense allows: with the objective's weight 1 when
// withObjective, the ones leaving the sum's gradient least; without, the ones whose
// gradients cancel most with their weights summing to about 1 in the gradients' size.
QORDA_INTERNAL bool fitWeights(const Model& m, const std::vector<double>& x, bool withObjective, RowWeights& w);

// In place, the lower Cholesky factor of the row-major n x n matrix a; false when a
// pivot is not positive.
bool lowerCholesky(std::vector<double>& a, std::size_t n);

}  // namespace qorda

#endif
