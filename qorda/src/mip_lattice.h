// An exact test, made before a branch and bound, of whether the rows of a linear model
// leave its integer columns any whole values at all (see mip_lattice.cpp). A search
// over integer columns without finite bounds never proves that they have none
// (2 x + 2 y + 5 z = 4.5 over free integers), so this test must.
#ifndef QORDA_MIP_LATTICE_H
#define QORDA_MIP_LATTICE_H

#include <vector>

#include "eval.h"
#include "store.h"

namespace qorda {

// One row lower <= sum coefs[k] * x[cols[k]] <= upper; an end at or beyond 1e30 in
// magnitude is no end.
struct LatticeRow {
  std::vector<int> cols;
  std::vector<double> coefs;
  double lower, upper;
};

// A column: integer or continuous, and its bounds. A column whose two bounds are equal
// is taken at that value; `semicontinuous` columns (0 or their range) never are.
struct LatticeColumn {
  bool integer;
  bool semicontinuous;
  double lower, upper;
};

// True only when the rows prove that no point has whole values in every integer column:
// the equality rows, with the continuous columns eliminated, form a system over the
// integer columns with no whole solution, or a row over integer columns alone has no
// multiple of its coefficients' greatest common divisor between its ends. Numbers are
// taken exactly as the doubles hold them; a row with a number that is not a small
// binary fraction is left out, and the test gives up (false) where its 64-bit
// arithmetic would overflow or the system is too large: false proves nothing.
QORDA_INTERNAL bool integerPointsExcluded(const std::vector<LatticeRow>& rows,
                                          const std::vector<LatticeColumn>& columns);

// The same test on a loaded model: its linear rows and its quadratic rows whose every
// product joins two integer columns, each such product (x y, or x squared) taken for an
// integer column of its own. Rows with other nonlinear parts are left out, so true
// still proves that the model has no point with whole values in its integer columns
// (-3 X1 + 3 X2 + 3 X3 - X2 X3 + X3 X2 = 3.5 over integers has none).
QORDA_INTERNAL bool wholeValuesExcluded(const Model& m);

}  // namespace qorda

#endif
