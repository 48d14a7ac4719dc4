// Continuous nonlinear models whose columns are read by exponentials, logarithms and
// fractional powers in units far from 1 (@EXP( X / 1E-4)) solved on a copy with each
// such column measured in its own unit and each nonlinear row near size 1. Internal to
// libqorda.
#ifndef QORDA_NLP_COLUMN_UNITS_H
#define QORDA_NLP_COLUMN_UNITS_H

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// Per column the power of 2 it is measured in on the copy: for a column that the
// argument of an exponential, a logarithm or a fractional power reads as a * x (the
// argument affine), the power of 2 nearest 1 / |a| for its largest such |a|, where that
// lies off 1 by more than a factor of 8; 1 for any other column. Empty when every unit
// is 1, or m is no continuous model with such a function.
QORDA_INTERNAL std::vector<double> nlpColumnUnits(const Model& m);

// Per row the power of 2 the copy multiplies it by: for a nonlinear row whose side lies
// off size 1 by more than a factor of 8, the power of 2 nearest the inverse of the side;
// 1 for any other row.
QORDA_INTERNAL std::vector<double> nlpRowUnits(const Model& m);

// The largest violation of a row of m at x as a share of the row's size (its side, at
// least the size its scale on the copy gave it: 1 / factor), over the rows.
QORDA_INTERNAL double rowBreachShare(const Model& m, const std::vector<double>& x,
                                     const std::vector<double>& rowFactor);

// Solves m by solve (its second argument: whether the copy is proven convex, or m was)
// on the copy in nlpColumnUnits and nlpRowUnits, and takes its solution back to m's units:
// false, nothing done, when no column is off its unit or such a copy is being solved.
QORDA_INTERNAL bool solveInColumnUnits(Model& m, bool proven, int& rc, int& status,
                                       const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif
