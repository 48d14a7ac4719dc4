// Continuous models solved on a copy in their columns' own units: columns that
// exponentials, logarithms and fractional powers read in units far from 1
// (@EXP( X / 1E-4)), or every column of a model of quadratic rows that measure them from
// data far below size 1 (cone rows ( X - PX)^2 + ( Y - PY)^2 <= D^2 about points 1e-3
// apart); rows and a linear or quadratic objective then near size 1. The answer is
// taken back and held to the model's rows in their own units. Internal to libqorda.
#ifndef QORDA_NLP_COLUMN_UNITS_H
#define QORDA_NLP_COLUMN_UNITS_H

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// Per column the power of 2 it is measured in on the copy: for a column that the
// argument of an exponential, a logarithm or a fractional power reads as a * x (the
// argument affine), the power of 2 nearest 1 / |a| for its largest such |a|, where that
// lies off 1 by more than a factor of 64; 1 for any other column. Empty when every unit
// is 1, or m is no continuous model with such a function.
QORDA_INTERNAL std::vector<double> nlpColumnUnits(const Model& m);

// Per row the power of 2 the copy (its columns in unit) multiplies it by: for a
// nonlinear row whose side, or a quadratic row whose largest term in the copy's units,
// lies off size 1 by more than a factor of 8, the power of 2 nearest its inverse; 1 for
// any other row.
QORDA_INTERNAL std::vector<double> nlpRowUnits(const Model& m, const std::vector<double>& unit);

// The largest violation of a row of m at x as a share of the row's size (its side, at
// least the size its scale on the copy gave it: 1 / factor), over the rows.
QORDA_INTERNAL double rowBreachShare(const Model& m, const std::vector<double>& x,
                                     const std::vector<double>& rowFactor);

// Solves m by solve (its second argument: whether the copy is proven convex, or m was)
// on the copy in nlpColumnUnits when m is proven convex, or for a model not proven
// convex in the units of its quadratic rows' data when those lie below 1/8 about 0, with rows in nlpRowUnits and the objective near size 1, and
// takes its solution back to m's units: the point, moved onto the rows it breaks, is a
// claim only where that moved its objective by no more than 1e-7 of it (and, for a
// local claim, where no active row is without a slope); a point breaking a row by more
// than 1e-6 of its size is none. False, nothing done, when no column is off its unit or
// such a copy is being solved.
QORDA_INTERNAL bool solveInColumnUnits(Model& m, bool proven, int& rc, int& status,
                                       const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif
