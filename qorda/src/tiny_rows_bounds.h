// Rows of one column and a small side, held as that column's bounds on the copy that
// settles small sides, and the copy's answer read back as the rows' (tiny_rows_bounds.cpp).
#pragma once

#include <vector>

#include <coin/ClpSimplex.hpp>

#include "coin_glue.h"

namespace qorda {

// Which rows became bounds: per column, the row whose side is its lower (upper) bound
// on the copy, -1 for none.
// The rows moved, each with its column and coefficient, whose activity is worked out
// again from the column.
struct RowsAsBounds {
  std::vector<int> lowerFrom, upperFrom;
  std::vector<int> rows, columns;
  std::vector<double> coefs;
  bool any = false;
};

// Each row of `a` with one nonzero coefficient and a side of small size becomes bounds
// of its column where it is tighter than the column's own (X >= 1E-30 becomes X's lower
// bound): Clp holds a row to an absolute 1e-7, even when scaled as far as its
// coefficients allow, but leaves a column at its bound exactly. Such a row is left open
// on the copy and its factor in `scales` (one a row, as tinyRowScales gives them, or
// empty) becomes 1. A row whose bounds would cross the column's is kept as a row.
QORDA_INTERNAL RowsAsBounds rowsAsBounds(LpArrays& a, std::vector<double>& scales);

// The copy's answer in `lp` (whose rows are those of the model as written, the copy's
// answer already taken in): a column at a bound its row gave is basic there and that row
// sits at its side, with the column's reduced cost as the row's dual over its coefficient;
// each moved row's activity is its coefficient times its column's value.
QORDA_INTERNAL void boundsBackToRows(ClpSimplex& lp, const RowsAsBounds& moved);

}  // namespace qorda
