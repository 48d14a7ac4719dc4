// A convex quadratic integer model whose continuous columns are written in unlike sizes
// (1e-6 beside 1e6) solved in columns of size 1 (minlp_column_units.cpp).
#pragma once

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// The power of two each column of m is divided by in its own units: for a continuous
// column, the inverse of the geometric mean of the coefficients it is written with (a
// number times the column in the objective and the rows), rounded to a power of two;
// 1 for an integer column (whole values stay whole) and for a column written with none.
// Empty when every such factor lies within [2^-kSpread, 2^kSpread]: the columns are
// then of like sizes.
QORDA_INTERNAL std::vector<double> columnUnits(const Model& m);

// Solves m, a proven convex quadratic integer model with columns of unlike sizes, by
// `solve` on a copy in which column j is x_j / s_j (s from columnUnits): its lists
// multiply each coefficient of column j by s_j (a power of two: no digit rounds), so the
// copy's rows and objective take the same values at the same points and its proofs are
// m's. The answer comes back in m's columns, measured anew in m's rows. False, nothing
// done, when m does not qualify or such a copy is being solved already.
QORDA_INTERNAL bool solveInColumnUnits(Model& m, bool proven, int& rc, int& status,
                                       const std::function<int(Model&, bool, int&)>& solve);

}  // namespace qorda
