// Rows of one column and a small side as bounds of that column. Clp holds every row to an
// absolute tolerance: MIN = X over X >= 1E-30 stayed at X = 0, and so did the same row
// scaled by 1e10 (as far as its coefficient allows) at a primal tolerance of 1e-15; the
// model then ended in numeric trouble, and beside a row 1E-13 X + 2E-13 Y = 2E-7 in a
// verdict of no feasible point. A column at its bound is placed there exactly, so the
// copy that settles small sides takes such a row as its column's bound and the answer
// is read back as the row's.
#include "tiny_rows_bounds.h"

#include <cmath>

#include "tiny_rows.h"

namespace qorda {
namespace {

constexpr double kOpenSide = 1e20;  // a side at or past this is none

// The bounds row i puts on its column (coefficient c): [lo, up] / c, open sides kept open.
void impliedBounds(double lo, double up, double c, double& least, double& largest) {
  const double a = lo > -kOpenSide ? lo / c : (c > 0 ? -COIN_DBL_MAX : COIN_DBL_MAX);
  const double b = up < kOpenSide ? up / c : (c > 0 ? COIN_DBL_MAX : -COIN_DBL_MAX);
  least = c > 0 ? a : b;
  largest = c > 0 ? b : a;
}

// Row i of one coefficient c on column j becomes j's bounds where tighter; false when it
// would cross them (the row stays).
bool moveRow(LpArrays& a, size_t i, int j, double c, RowsAsBounds& moved) {
  double least = 0.0, largest = 0.0;
  impliedBounds(a.rowlb[i], a.rowub[i], c, least, largest);
  const size_t col = static_cast<size_t>(j);
  const double lo = std::max(a.collb[col], least), up = std::min(a.colub[col], largest);
  if (!(lo <= up) || !std::isfinite(lo) || !std::isfinite(up)) return false;
  if (lo > a.collb[col]) a.collb[col] = lo, moved.lowerFrom[col] = static_cast<int>(i);
  if (up < a.colub[col]) a.colub[col] = up, moved.upperFrom[col] = static_cast<int>(i);
  a.rowlb[i] = -COIN_DBL_MAX;
  a.rowub[i] = COIN_DBL_MAX;
  return true;
}

// The one column and coefficient of each row of `a` (-1: none, or more than one).
void singleEntries(const CoinPackedMatrix& m, std::vector<int>& column, std::vector<double>& coef) {
  std::vector<int> count(column.size(), 0);
  for (int j = 0; j < m.getNumCols(); ++j)
    for (CoinBigIndex k = m.getVectorStarts()[j]; k < m.getVectorStarts()[j] + m.getVectorLengths()[j]; ++k) {
      if (m.getElements()[k] == 0.0) continue;
      const size_t i = static_cast<size_t>(m.getIndices()[k]);
      ++count[i];
      column[i] = j;
      coef[i] = m.getElements()[k];
    }
  for (size_t i = 0; i < column.size(); ++i)
    if (count[i] != 1) column[i] = -1;
}

// The row's dual (the column's reduced cost over the coefficient) and statuses swapped:
// the column basic, the row at the side that bound it.
void rowTakesBound(ClpSimplex& lp, int j, int i, ClpSimplex::Status side) {
  const CoinPackedMatrix& m = *lp.matrix();
  double c = 0.0;
  for (CoinBigIndex k = m.getVectorStarts()[j]; k < m.getVectorStarts()[j] + m.getVectorLengths()[j]; ++k)
    if (m.getIndices()[k] == i) c = m.getElements()[k];
  if (c == 0.0) return;
  lp.dualRowSolution()[i] += lp.dualColumnSolution()[j] / c;
  lp.dualColumnSolution()[j] = 0.0;
  lp.setColumnStatus(j, ClpSimplex::basic);
  // The column's lower bound is the row's lower side when c > 0, its upper side else.
  const bool lowerSide = (side == ClpSimplex::atLowerBound) == (c > 0);
  lp.setRowStatus(i, lowerSide ? ClpSimplex::atLowerBound : ClpSimplex::atUpperBound);
}

// A column fixed where its bounds meet holds the bound its reduced cost presses on (the
// lower one when it would lower the objective to fall below it).
void fixedTakesBound(ClpSimplex& lp, int j, int lowerFrom, int upperFrom) {
  const double dir = lp.optimizationDirection() < 0 ? -1.0 : 1.0;
  const bool lower = upperFrom < 0 || (lowerFrom >= 0 && dir * lp.dualColumnSolution()[j] >= 0.0);
  if (lower && lowerFrom >= 0) rowTakesBound(lp, j, lowerFrom, ClpSimplex::atLowerBound);
  if (!lower) rowTakesBound(lp, j, upperFrom, ClpSimplex::atUpperBound);
}

}  // namespace

RowsAsBounds rowsAsBounds(LpArrays& a, std::vector<double>& scales) {
  const size_t m = a.rowlb.size(), n = a.collb.size();
  if (!a.matrix.isColOrdered()) a.matrix.reverseOrdering();
  RowsAsBounds moved;
  moved.lowerFrom.assign(n, -1);
  moved.upperFrom.assign(n, -1);
  std::vector<int> column(m, -1);
  std::vector<double> coef(m, 0.0);
  singleEntries(a.matrix, column, coef);
  for (size_t i = 0; i < m; ++i) {
    if (column[i] < 0 || !(smallSide(a.rowlb[i]) || smallSide(a.rowub[i]))) continue;
    if (!moveRow(a, i, column[i], coef[i], moved)) continue;
    moved.any = true;
    moved.rows.push_back(static_cast<int>(i));
    moved.columns.push_back(column[i]);
    moved.coefs.push_back(coef[i]);
    if (!scales.empty()) scales[i] = 1.0;
  }
  return moved;
}

void boundsBackToRows(ClpSimplex& lp, const RowsAsBounds& moved) {
  if (!moved.any) return;
  const double* x = lp.primalColumnSolution();
  for (size_t k = 0; k < moved.rows.size(); ++k)
    lp.primalRowSolution()[moved.rows[k]] = moved.coefs[k] * x[moved.columns[k]];
  for (int j = 0; j < lp.numberColumns(); ++j) {
    const ClpSimplex::Status s = lp.getColumnStatus(j);
    const size_t col = static_cast<size_t>(j);
    if (s == ClpSimplex::atLowerBound && moved.lowerFrom[col] >= 0)
      rowTakesBound(lp, j, moved.lowerFrom[col], s);
    else if (s == ClpSimplex::atUpperBound && moved.upperFrom[col] >= 0)
      rowTakesBound(lp, j, moved.upperFrom[col], s);
    else if (s == ClpSimplex::isFixed)
      fixedTakesBound(lp, j, moved.lowerFrom[col], moved.upperFrom[col]);
  }
}

}  // namespace qorda
