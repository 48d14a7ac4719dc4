// A convex quadratic integer model whose continuous columns are written in unlike sizes
// (1e-6 beside 1e6), or whose rows are small, solved in columns and rows of size 1
// (minlp_column_units.cpp).
#pragma once

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// The power of two each column of m is divided by in its own units: for a continuous
// column, the inverse of the geometric mean of the coefficients it is written with (a
// number times the column, or 1 for the column read alone, in the objective and the
// rows), each list's coefficients taken relative to their own geometric mean (a row
// small as a whole is raised, not its columns), rounded to a power of two;
// 1 for an integer column (whole values stay whole) and for a column written with none.
// Empty when every such factor lies within [2^-kSpread, 2^kSpread]: the columns are
// then of like sizes.
QORDA_INTERNAL std::vector<double> columnUnits(const Model& m);

// Solves m, a proven convex quadratic integer model with columns of unlike sizes or
// small rows, by `solve` on a copy in which column j is x_j / s_j (s from columnUnits)
// and row i is r_i times m's (r_i a power of two at least 1, raising a row of small
// coefficients or a small quadratic row to size 1): its lists multiply each coefficient
// of column j by s_j and each row by r_i (powers of two: no digit rounds), so the copy's
// objective takes the same values at the same points, its rows r_i times m's, and its
// proofs are m's, its rows held at least as strictly. The answer comes back in m's
// columns, measured anew in m's rows. False, nothing done, when m does not qualify, its
// columns and rows need no change, or such a copy is being solved already.
QORDA_INTERNAL bool solveInColumnUnits(Model& m, bool proven, int& rc, int& status,
                                       const std::function<int(Model&, bool, int&)>& solve);

}  // namespace qorda
