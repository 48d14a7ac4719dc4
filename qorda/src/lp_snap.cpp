// Rounding in a simplex point, cleared before the point is judged. A basic column's value
// comes out of the basis factors with the rounding of the largest rows it is solved
// from: in an L1 fit with data of size 1e6 a residual column R whose exact value is 0
// came out as -5.9E-10 (two units in the last place of its fit row's terms), and the row
// -E - R <= 0, with E at its bound 0, then missed its side by all of its own size. Such
// a value is set to the zero (or bound) it lies at; the point is kept only when every row
// then holds in its own units, so that what is handed back is checked as before.
#include "lp_snap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tiny_rows.h"

namespace qorda {
namespace {

constexpr double kOpen = 1e20;   // a side at or past this is none
// A value below this share of the largest terms of a row it meets (over its coefficient
// there) is rounding: some thousands of units in the last place.
constexpr double kRoundingShare = 1e-12;

// The size of each row at x: its terms' magnitudes and its finite sides.
std::vector<double> rowSizes(const ClpSimplex& lp, const double* x) {
  const CoinPackedMatrix& a = *lp.matrix();
  std::vector<double> size(static_cast<size_t>(lp.numberRows()), 0.0);
  for (int i = 0; i < lp.numberRows(); ++i)
    for (const double side : {lp.rowLower()[i], lp.rowUpper()[i]})
      if (std::fabs(side) < kOpen) size[static_cast<size_t>(i)] = std::max(size[static_cast<size_t>(i)], std::fabs(side));
  for (int j = 0; j < a.getNumCols(); ++j)
    for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k)
      size[static_cast<size_t>(a.getIndices()[k])] += std::fabs(a.getElements()[k] * x[j]);
  return size;
}

// The rounding a column's value carries: the largest row it meets, over its coefficient.
double roundingOf(const CoinPackedMatrix& a, int j, const std::vector<double>& size) {
  double r = 0.0;
  for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k) {
    const double c = std::fabs(a.getElements()[k]);
    if (c > 0.0) r = std::max(r, size[static_cast<size_t>(a.getIndices()[k])] / c);
  }
  return kRoundingShare * r;
}

// v moved to 0 or a bound within `rounding` of it (0 first, when within the bounds).
double snapped(double v, double lo, double up, double rounding) {
  if (lo <= 0.0 && up >= 0.0 && std::fabs(v) <= rounding) return 0.0;
  if (lo > -kOpen && std::fabs(v - lo) <= rounding) return lo;
  if (up < kOpen && std::fabs(v - up) <= rounding) return up;
  return v;
}

// The point and what follows from it: row activities and the objective.
void keepPoint(ClpSimplex& lp, const std::vector<double>& x) {
  std::copy(x.begin(), x.end(), lp.primalColumnSolution());
  std::vector<double> act(static_cast<size_t>(lp.numberRows()), 0.0);
  lp.matrix()->times(x.data(), act.data());
  std::copy(act.begin(), act.end(), lp.primalRowSolution());
  double objective = 0.0;
  for (int j = 0; j < lp.numberColumns(); ++j) objective += lp.getObjCoefficients()[j] * x[static_cast<size_t>(j)];
  lp.setObjectiveValue(objective);
}

}  // namespace

bool snapRoundingNoise(ClpSimplex& lp) {
  const int n = lp.numberColumns();
  const double* x0 = lp.primalColumnSolution();
  const std::vector<double> size = rowSizes(lp, x0);
  std::vector<double> x(x0, x0 + n);
  bool changed = false;
  for (int j = 0; j < n; ++j) {
    const size_t c = static_cast<size_t>(j);
    x[c] = snapped(x[c], lp.columnLower()[j], lp.columnUpper()[j], roundingOf(*lp.matrix(), j, size));
    changed = changed || x[c] != x0[j];
  }
  if (!changed || !holdsInOwnUnits(*lp.matrix(), lp.columnLower(), lp.columnUpper(), lp.rowLower(),
                                   lp.rowUpper(), x.data()))
    return false;
  keepPoint(lp, x);
  return true;
}

}  // namespace qorda
