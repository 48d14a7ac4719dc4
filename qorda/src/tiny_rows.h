// Rows and bounds whose sides are far below Clp's and Cbc's absolute tolerance
// (a.x >= 4.11E-9): their scales, the check of a point against them in their own units,
// the integer search's form of them, and the LP answer settled on a copy whose such rows
// are scaled to sides of size 1 (tiny_rows.cpp).
#pragma once

#include <vector>

#include <coin/ClpSimplex.hpp>

#include "coin_glue.h"

namespace qorda {

// One factor a row: 1 for a row whose sides are open or of ordinary size, or 0 beside
// coefficients of ordinary size; 1 / |side| (the larger finite side) for one whose
// nonzero sides are all tiny, kept so that no coefficient grows past `largestScaled`;
// 1 / (largest coefficient) for one of zero sides whose coefficients are all tiny.
// Empty when no row is tiny.
QORDA_INTERNAL std::vector<double> tinyRowScales(const LpArrays& a, double largestScaled);

// Whether a row's or bound's side is of small size: nonzero and below 1e-5.
QORDA_INTERNAL bool smallSide(double v);

// The largest coefficient of a scaled row of an LP.
constexpr double kLargestScaledLp = 1e10;

// The arrays of `lp` as loaded (no offset).
QORDA_INTERNAL LpArrays arraysOf(const ClpSimplex& lp);

// The rows of `a` times their factors (`scales` as tinyRowScales gives them).
QORDA_INTERNAL void scaleRows(LpArrays& a, const std::vector<double>& scales);

// Whether point x (of a column-ordered matrix) keeps each column within its bounds and each row within its sides in
// their own units: a miss counts past a share of the side's size (the side, or the
// column's value or the row's terms at x when larger). A column's miss of its bound
// within rounding is allowed, and the rows are checked with it at that bound.
QORDA_INTERNAL bool holdsInOwnUnits(const CoinPackedMatrix& matrix, const double* collb,
                                    const double* colub, const double* rowlb,
                                    const double* rowub, const double* x);

// The step between the values a row of whole columns takes: g / 10^k, the coefficients
// read as the decimals they were written as, times 10^k, being whole numbers of greatest
// common divisor g (0.196 X0 + 0.983 X1 takes multiples of 0.001). 0 when there is none
// that doubles keep.
QORDA_INTERNAL double wholeStep(const std::vector<double>& coefs);

// The integer search's form of a model's tiny rows, in `a`: a row of integer columns
// alone has its sides moved to the steps its activity takes (a.x >= 4.11E-9 becomes
// a.x >= 0.001, a.x >= -8.77E-7 becomes a.x >= 0), the same whole points; a row still
// tiny after that is scaled as tinyRowScales says. `provable` is false when a scaled row
// holds an integer column of a coefficient past 1e3 there: the search takes such a column
// at 4.2E-9 for whole, so that neither its optimum nor its "infeasible" is a proof. False when no row is tiny (`a`
// is left as it is).
QORDA_INTERNAL bool holdTinyRowsForSearch(LpArrays& a, const std::vector<char>& integer, bool& provable);

// Clp holds rows and bounds to an absolute 1e-7, so X = 0 kept X >= 7.45E-8 and
// -0.066 X0 - 1.415 X1 >= 5.73E-10 over X >= 0 was "optimal" at X = 0. An LP with a
// side of small size (a row's or a bound's, nonzero, below 1e-5) whose answer Clp calls
// optimal but misses a row or bound in its own units (holdsInOwnUnits), or that Clp
// calls infeasible or leaves in numeric trouble, is solved again on a copy whose tiny
// rows are scaled (tinyRowScales), at a primal tolerance that holds the small sides left
// to a millionth of their size; the copy's verdict is the model's, its answer brought
// back to the model's units in `lp` (its infeasibilities summed there too). An optimum
// whose only misses are the rounding of its basic columns is kept with that rounding
// cleared (snapRoundingNoise); one the copy cannot make hold is left as Clp gave it, for
// settleMissedRows to settle. `proved` follows the copy's duals.
// A model without a small side costs one pass over its sides.
QORDA_INTERNAL void settleSmallSides(ClpSimplex& lp, bool& proved);

}  // namespace qorda
