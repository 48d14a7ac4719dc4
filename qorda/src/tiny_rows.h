// Rows whose sides are far below Clp's and Cbc's absolute tolerance (a.x >= 4.11E-9): their
// scales, the check of a point against them in their own units, and the LP answer settled
// on a copy whose such rows are scaled to sides of size 1 (tiny_rows.cpp).
#pragma once

#include <vector>

#include <coin/ClpSimplex.hpp>

#include "coin_glue.h"

namespace qorda {

// One factor a row: 1 for a row whose sides are 0, open or of ordinary size, and
// 1 / |side| (the larger finite side) for one whose nonzero sides are all tiny, kept so
// that no coefficient grows past `largestScaled`. Empty when no row is tiny.
QORDA_INTERNAL std::vector<double> tinyRowScales(const LpArrays& a, double largestScaled);

// The largest coefficient of a scaled row of an LP.
constexpr double kLargestScaledLp = 1e10;

// The rows of `a` times their factors (`scales` as tinyRowScales gives them).
QORDA_INTERNAL void scaleRows(LpArrays& a, const std::vector<double>& scales);

// Whether point x (of a column-ordered matrix) keeps each column within its bounds and each row within its sides in
// their own units: a miss counts past a share of the side's size (the side, or the
// column's value or the row's terms at x when larger). A column's miss of its bound
// within rounding is allowed, and the rows are checked with it at that bound.
QORDA_INTERNAL bool holdsInOwnUnits(const CoinPackedMatrix& matrix, const double* collb,
                                    const double* colub, const double* rowlb,
                                    const double* rowub, const double* x);

// Whether the model of `a` has tiny rows and x misses one of them, or a bound, in its
// own units (holdsInOwnUnits).
QORDA_INTERNAL bool tinyRowsBroken(const LpArrays& a, const double* x);

// An LP with tiny rows whose answer Clp calls optimal but that misses them in their own
// units, or that Clp calls infeasible or leaves in numeric trouble, is solved again with those rows scaled; the
// copy's verdict is the model's, its answer brought back to the model's units in `lp`.
// An optimum that still misses them is no answer (problem status 4). `proved` follows
// the copy's duals.
QORDA_INTERNAL void settleTinyRows(ClpSimplex& lp, bool& proved);

}  // namespace qorda
