// Sums of weighted Euclidean distances (facility location): the objective read as
// sum_i w_i ||A_i x - b_i||, the bound the dual of the norms proves at a point, and the
// points where a distance is 0, at which the sum has a kink the local solver does not
// settle. Internal to libqorda.
#ifndef QORDA_NLP_WEBER_H
#define QORDA_NLP_WEBER_H

#include <vector>

#include "store.h"

namespace qorda {

// One affine expression a . x - b of a distance.
struct WeberRow {
  std::vector<int> cols;
  std::vector<double> coefs;
  double b = 0.0;
};

// One distance w * ||rows|| (w > 0 in the objective's sense).
struct WeberTerm {
  double weight = 0.0;
  std::vector<WeberRow> rows;
};

// m's objective as a sum of weighted distances and nothing else, over at most 200
// columns; false, terms empty, for any other objective.
QORDA_INTERNAL bool weberTerms(const Model& m, std::vector<WeberTerm>& terms);

// Whether no row of m reads a column of the distances: such rows bind only columns the
// objective does not read, and the least sum is the same with them as without.
QORDA_INTERNAL bool distancesApart(const Model& m, const std::vector<WeberTerm>& terms);

// The least value the duals of the distances prove over m's column bounds, formed at x
// (each distance's dual its direction at x, a distance of 0 given what balances the
// others best); false where none is found.
QORDA_INTERNAL bool weberBound(const Model& m, const std::vector<WeberTerm>& terms, const std::vector<double>& x,
                               double& bound);

// The least value duals u (one per row of each distance, any sizes) prove over m's
// column bounds, once the slope they leave towards open sides is balanced and each
// distance's duals are shrunk within its weight; false where none is found.
QORDA_INTERNAL bool weberBoundFrom(const Model& m, const std::vector<WeberTerm>& terms,
                                   const std::vector<std::vector<double>>& duals, double& bound);

// A model whose objective is a sum of distances and whose rows read none of their
// columns: x, or the point where one
// distance is 0 (the rest of x kept), whose value meets the bound the duals prove there
// within a claim's share. x, value and bound get the point, its value and the bound
// (the objective's sense); false, nothing changed, when no point is proven so. With
// smooth, a point none of those is proven at is followed by the smoothed distances'
// stages from x (weberSmoothed).
QORDA_INTERNAL bool weberOptimum(const Model& m, std::vector<double>& x, double& value, double& bound,
                                 bool smooth = false);

// The same for distances given as terms (read from elsewhere than the objective: cone
// rows of distance columns), over m's column bounds; the columns terms do not read are
// left as they are in x.
QORDA_INTERNAL bool weberOptimumOf(const Model& m, const std::vector<WeberTerm>& terms, std::vector<double>& x,
                                   double& value, double& bound, bool smooth);

}  // namespace qorda

#endif
