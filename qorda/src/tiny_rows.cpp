// Rows and bounds with sides far below the solvers' absolute tolerances, held in their own
// units. Clp and Cbc keep every row to an absolute 1e-7: [R0] -0.066 X0 - 1.415 X1 >= 5.73E-10
// over X >= 0 was "optimal" at X = 0, X >= 7.45E-8 was kept at 0, and 0.196 X0 + 0.983 X1
// >= 4.11E-9 over whole columns was met by zeros. A row whose nonzero sides are all tiny
// is scaled to sides of size 1, so that the tolerance counts in the row's own units; in an
// integer search a row of whole columns takes the steps its activity can take.
#include "tiny_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include <coin/ClpEventHandler.hpp>

#include "lp_claim.h"
#include "lp_snap.h"
#include "tiny_rows_bounds.h"

namespace qorda {
namespace {

constexpr double kOpenSide = 1e20;      // a side at or past this is none
constexpr double kTinySide = 1e-5;      // sides below this are tiny
constexpr double kOwnShare = 1e-6;      // the share of its size a side may be missed by
constexpr double kColumnFloor = 1e-9;   // a column's miss of its bound below this is rounding
// Clp's primal tolerance on the scaled copy: its columns' bounds are held that closely.
constexpr double kScaledTolerance = 1e-9;

// The row's factor, 1 when it is not tiny.
double scaleOf(double lo, double up, double largest, double largestScaled) {
  double side = 0.0;
  for (const double v : {lo, up}) {
    if (v == 0.0 || std::fabs(v) >= kOpenSide) continue;
    if (std::fabs(v) >= kTinySide) return 1.0;
    side = std::max(side, std::fabs(v));
  }
  // A row of zero sides whose coefficients are all tiny (1E-8 X <= 1E-8 Y) is held to
  // the tolerance in the units of its terms: at 1e-7 X = 1, Y = 0 met it.
  if (side == 0.0) return largest > 0.0 && largest < kTinySide ? 1.0 / largest : 1.0;
  double k = 1.0 / side;
  if (largest > 0.0) k = std::min(k, largestScaled / largest);
  return std::max(1.0, k);
}

// The largest coefficient of each row.
std::vector<double> largestInRows(const CoinPackedMatrix& a) {
  std::vector<double> largest(static_cast<size_t>(a.getNumRows()), 0.0);
  for (int j = 0; j < a.getNumCols(); ++j)
    for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k) {
      double& l = largest[static_cast<size_t>(a.getIndices()[k])];
      l = std::max(l, std::fabs(a.getElements()[k]));
    }
  return largest;
}

// Whether v misses [lo, up] by more than the missed side's share of its size, plus
// `floor`. A side of small size counts at its own size (or `terms` when larger: the
// rounding of a sum counts at the size of its terms), so that 1E-8 <= X <= 1E6 is held to
// 1e-14 below; another side counts at the size of both finite sides and `terms`.
bool misses(double v, double lo, double up, double terms, double floor) {
  double both = terms;
  for (const double side : {lo, up})
    if (std::fabs(side) < kOpenSide) both = std::max(both, std::fabs(side));
  const auto allowed = [&](double side) {
    return kOwnShare * (smallSide(side) ? std::max(std::fabs(side), terms) : both) + floor;
  };
  return (lo > -kOpenSide && lo - v > allowed(lo)) || (up < kOpenSide && v - up > allowed(up));
}

}  // namespace

bool smallSide(double v) { return v != 0.0 && std::fabs(v) < kTinySide; }

LpArrays arraysOf(const ClpSimplex& lp) {
  LpArrays a;
  a.matrix = *lp.matrix();
  const int n = lp.numberColumns(), m = lp.numberRows();
  a.collb.assign(lp.columnLower(), lp.columnLower() + n);
  a.colub.assign(lp.columnUpper(), lp.columnUpper() + n);
  a.obj.assign(lp.getObjCoefficients(), lp.getObjCoefficients() + n);
  a.rowlb.assign(lp.rowLower(), lp.rowLower() + m);
  a.rowub.assign(lp.rowUpper(), lp.rowUpper() + m);
  return a;
}

namespace {

// The primal tolerance that holds every side of small size the scaling left (a bound,
// a ranged row's small side) to kOwnShare of its size, down to kLeastTolerance;
// kScaledTolerance when there is none.
constexpr double kLeastTolerance = 1e-15;

double smallSideTolerance(const LpArrays& a) {
  double least = kTinySide;
  const auto note = [&least](double v) {
    if (smallSide(v)) least = std::min(least, std::fabs(v));
  };
  for (size_t i = 0; i < a.rowlb.size(); ++i) note(a.rowlb[i]), note(a.rowub[i]);
  for (size_t j = 0; j < a.collb.size(); ++j) note(a.collb[j]), note(a.colub[j]);
  return least < kTinySide ? std::max(kLeastTolerance, kOwnShare * least) : kScaledTolerance;
}

// The sum of what x misses the rows and bounds of `a` by, in their own units.
double infeasibilityIn(const LpArrays& a, const double* x) {
  std::vector<double> act(a.rowlb.size(), 0.0);
  a.matrix.times(x, act.data());
  double sum = 0.0;
  for (size_t i = 0; i < act.size(); ++i) sum += std::max({0.0, a.rowlb[i] - act[i], act[i] - a.rowub[i]});
  for (size_t j = 0; j < a.collb.size(); ++j) sum += std::max({0.0, a.collb[j] - x[j], x[j] - a.colub[j]});
  return sum;
}

// The copy of `lp` with its tiny rows scaled, quiet, unscaled by Clp and unperturbed (a
// perturbation moves the sides by more than their size), solved by the dual simplex.
void solveScaled(const ClpSimplex& lp, const LpArrays& scaled, ClpSimplex& work) {
  ClpEventHandler plain;
  work.passInEventHandler(&plain);
  work.setLogLevel(0);
  work.loadProblem(scaled.matrix, scaled.collb.data(), scaled.colub.data(), scaled.obj.data(),
                   scaled.rowlb.data(), scaled.rowub.data());
  work.setOptimizationDirection(lp.optimizationDirection());
  work.setPrimalTolerance(std::min({kScaledTolerance, lp.primalTolerance(), smallSideTolerance(scaled)}));
  work.setDualTolerance(lp.dualTolerance());
  work.setMaximumIterations(lp.maximumIterations());
  double seconds = -1.0;
  lp.getDblParam(ClpMaxWallSeconds, seconds);
  work.setMaximumWallSeconds(seconds);
  work.scaling(0);
  work.setPerturbation(100);
  work.dual();
}

// The copy's optimum still misses a row in its own units (an infeasible model of six
// columns and four tiny rows was "optimal" there): the primal simplex goes on from its
// point (a values pass), unscaled, at kCloserTolerance; from its basis it stopped in
// numeric trouble.
constexpr double kCloserTolerance = 1e-12;

void primalCloser(ClpSimplex& work) {
  const int done = work.numberIterations();
  work.setPrimalTolerance(kCloserTolerance);
  work.scaling(0);
  work.primal(1);  // from its point: a values pass
  work.setNumberIterations(done + work.numberIterations());
}

// The copy's answer in `lp`, in the model's units (`a`, as written): a row's activity
// divided by its factor, its dual multiplied by it, the infeasibilities of a point that is
// no optimum summed there; the basis and the counts go along.
void takeAnswer(ClpSimplex& lp, const ClpSimplex& work, const LpArrays& a, const std::vector<double>& scales) {
  const int n = lp.numberColumns(), m = lp.numberRows();
  std::copy(work.primalColumnSolution(), work.primalColumnSolution() + n, lp.primalColumnSolution());
  std::copy(work.dualColumnSolution(), work.dualColumnSolution() + n, lp.dualColumnSolution());
  for (int i = 0; i < m; ++i) {
    lp.primalRowSolution()[i] = work.primalRowSolution()[i] / scales[static_cast<size_t>(i)];
    lp.dualRowSolution()[i] = work.dualRowSolution()[i] * scales[static_cast<size_t>(i)];
  }
  lp.copyinStatus(work.statusArray());
  lp.setObjectiveValue(work.objectiveValue());
  lp.setSumPrimalInfeasibilities(work.problemStatus() == 0 ? work.sumPrimalInfeasibilities()
                                                           : infeasibilityIn(a, work.primalColumnSolution()));
  lp.setNumberPrimalInfeasibilities(work.numberPrimalInfeasibilities());
  lp.setNumberIterations(lp.numberIterations() + work.numberIterations());
  lp.setProblemStatus(work.problemStatus());
  lp.setSecondaryStatus(work.secondaryStatus());
}

// v as digits * 10^exponent: the shortest decimal that reads back as v, the number the
// model's text gave (0.196 rather than its double). False for 0 and non-finite values.
bool decimalOf(double v, std::int64_t& digits, int& exponent) {
  if (v == 0.0 || !std::isfinite(v)) return false;
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof(text), std::fabs(v), std::chars_format::scientific);
  if (ec != std::errc()) return false;
  const std::string s(text, end);
  const size_t e = s.find('e');
  std::string figures;
  for (size_t k = 0; k < e; ++k)
    if (s[k] != '.') figures += s[k];
  exponent = std::stoi(s.substr(e + 1)) - static_cast<int>(figures.size()) + 1;
  digits = std::stoll(figures);
  for (; digits % 10 == 0; digits /= 10) ++exponent;
  if (v < 0.0) digits = -digits;
  return true;
}

// Decimal exponents below this give steps no double tells from 0.
constexpr int kLeastExponent = -250;
// Whole multiples past this are not kept exactly.
constexpr __int128 kLargestWhole = static_cast<__int128>(1) << 62;

// A row's tiny side moved to the nearest step at or inside it (a side within 1e-9 of a
// step's count of a step other than the zeroth is taken for that step).
double sideOnSteps(double side, double step, bool lower) {
  const double q = side / step, k = std::round(q);
  if (k != 0.0 && std::fabs(q - k) <= 1e-9 * std::fabs(k)) return k * step;
  return (lower ? std::ceil(q) : std::floor(q)) * step;
}

// The largest coefficient of an integer column in a row scaled to sides of size 1 at
// which the search's integrality tolerance (1e-6) still moves the row by no more than an
// ordinary row of such coefficients: 3E-6 X1 + 2E-6 X2 + 2E-6 X3 <= 4E-6 scaled is
// 0.75 X1 + 0.5 X2 + 0.5 X3 <= 1, a knapsack like any other; a row scaled to 4.8E7 X0 >= 1
// is met by X0 = 2.1E-8, which the search takes for 0.
constexpr double kOrdinaryWholeCoef = 1e3;

bool wholeTermsOrdinary(const CoinShallowPackedVector& row, const std::vector<char>& integer, double scale) {
  for (int k = 0; k < row.getNumElements(); ++k)
    if (integer[static_cast<size_t>(row.getIndices()[k])] != 0 &&
        !(std::fabs(row.getElements()[k]) * scale <= kOrdinaryWholeCoef))
      return false;
  return true;
}

}  // namespace

double wholeStep(const std::vector<double>& coefs) {
  std::vector<std::int64_t> digits;
  std::vector<int> exponents;
  int least = 0;
  for (const double c : coefs) {
    std::int64_t d = 0;
    int e = 0;
    if (c == 0.0) continue;
    if (!decimalOf(c, d, e)) return 0.0;
    digits.push_back(d);
    exponents.push_back(e);
    least = std::min(least, e);
  }
  if (digits.empty() || least < kLeastExponent) return 0.0;
  std::int64_t g = 0;
  for (size_t k = 0; k < digits.size(); ++k) {
    __int128 whole = digits[k] < 0 ? -static_cast<__int128>(digits[k]) : digits[k];
    for (int e = exponents[k]; e > least; --e)
      if ((whole *= 10) >= kLargestWhole) return 0.0;
    g = std::gcd(g, static_cast<std::int64_t>(whole));
  }
  return static_cast<double>(g) / std::pow(10.0, -least);
}

bool holdTinyRowsForSearch(LpArrays& a, const std::vector<char>& integer, bool& provable) {
  provable = true;
  if (tinyRowScales(a, kLargestScaledLp).empty()) return false;
  CoinPackedMatrix byRow(a.matrix);
  if (byRow.isColOrdered()) byRow.reverseOrdering();
  const auto wholeOnly = [&](const CoinShallowPackedVector& r) {
    return std::all_of(r.getIndices(), r.getIndices() + r.getNumElements(),
                       [&](int j) { return integer[static_cast<size_t>(j)] != 0; });
  };
  const std::vector<double> largest = largestInRows(a.matrix);
  for (int i = 0; i < byRow.getNumRows(); ++i) {
    const size_t r = static_cast<size_t>(i);
    if (scaleOf(a.rowlb[r], a.rowub[r], largest[r], kLargestScaledLp) == 1.0) continue;
    const CoinShallowPackedVector row = byRow.getVector(i);
    if (!wholeOnly(row)) continue;
    const double step = wholeStep({row.getElements(), row.getElements() + row.getNumElements()});
    if (!(step > 0.0)) continue;
    if (std::fabs(a.rowlb[r]) < kOpenSide) a.rowlb[r] = sideOnSteps(a.rowlb[r], step, true);
    if (std::fabs(a.rowub[r]) < kOpenSide) a.rowub[r] = sideOnSteps(a.rowub[r], step, false);
  }
  const std::vector<double> scales = tinyRowScales(a, kLargestScaledLp);
  for (size_t i = 0; i < scales.size(); ++i)
    if (scales[i] != 1.0 && !wholeTermsOrdinary(byRow.getVector(static_cast<int>(i)), integer, scales[i]))
      provable = false;
  scaleRows(a, scales);
  return true;
}

std::vector<double> tinyRowScales(const LpArrays& a, double largestScaled) {
  const std::vector<double> largest = largestInRows(a.matrix);
  std::vector<double> scales(a.rowlb.size(), 1.0);
  bool any = false;
  for (size_t i = 0; i < scales.size(); ++i) {
    scales[i] = scaleOf(a.rowlb[i], a.rowub[i], largest[i], largestScaled);
    any = any || scales[i] != 1.0;
  }
  if (!any) scales.clear();
  return scales;
}

void scaleRows(LpArrays& a, const std::vector<double>& scales) {
  if (scales.empty()) return;
  if (!a.matrix.isColOrdered()) a.matrix.reverseOrdering();
  const CoinPackedMatrix& mat = a.matrix;
  double* value = mat.getMutableElements();
  for (int j = 0; j < mat.getNumCols(); ++j)
    for (CoinBigIndex k = mat.getVectorStarts()[j]; k < mat.getVectorStarts()[j] + mat.getVectorLengths()[j]; ++k)
      value[k] *= scales[static_cast<size_t>(mat.getIndices()[k])];
  for (size_t i = 0; i < scales.size(); ++i) {
    if (std::fabs(a.rowlb[i]) < kOpenSide) a.rowlb[i] *= scales[i];
    if (std::fabs(a.rowub[i]) < kOpenSide) a.rowub[i] *= scales[i];
  }
}

bool holdsInOwnUnits(const CoinPackedMatrix& matrix, const double* collb, const double* colub,
                     const double* rowlb, const double* rowub, const double* x) {
  const int n = matrix.getNumCols(), m = matrix.getNumRows();
  std::vector<double> act(static_cast<size_t>(m), 0.0), terms(act.size(), 0.0);
  for (int j = 0; j < n; ++j) {
    // A bound of small size is held to its share alone: a floor of 1e-9 is 1% of 7.45E-8.
    const double floor = smallSide(collb[j]) || smallSide(colub[j]) ? 0.0 : kColumnFloor;
    if (misses(x[j], collb[j], colub[j], std::fabs(x[j]), floor)) return false;
    // The rows see the column within its bounds: what it misses them by is rounding.
    const double v = std::min(std::max(x[j], collb[j]), colub[j]);
    for (CoinBigIndex k = matrix.getVectorStarts()[j]; k < matrix.getVectorStarts()[j] + matrix.getVectorLengths()[j]; ++k) {
      const size_t i = static_cast<size_t>(matrix.getIndices()[k]);
      act[i] += matrix.getElements()[k] * v;
      terms[i] += std::fabs(matrix.getElements()[k] * v);
    }
  }
  for (int i = 0; i < m; ++i)
    if (misses(act[static_cast<size_t>(i)], rowlb[i], rowub[i], terms[static_cast<size_t>(i)], 0.0))
      return false;
  return true;
}

namespace {

// An answer of the scaled copy that its duals, read in the model's units, do not prove
// (min 0.00296 X0 - 1.8E-12 X1 over 0.333 X0 - 0.761 X1 <= -5.2E-12 stopped at X1 =
// 6.8E-12 for 14000): the model as written settles it from the copy's basis, and its
// answer is kept only when proved and its point still holds every row in its own units.
template <class Holds>
void proveOnModel(ClpSimplex& lp, const Holds& holds, bool& proved) {
  ClpSimplex trial(lp);
  if (!settleOptimalClaim(trial) || trial.problemStatus() != 0 || !holds(trial)) return;
  lp = trial;
  proved = true;
}

}  // namespace

// Whether some row or bound of lp has a side of small size, read from its sides alone
// (the arrays are copied only for a model that has one).
bool anySmallSide(const ClpSimplex& lp) {
  for (int i = 0; i < lp.numberRows(); ++i)
    if (smallSide(lp.rowLower()[i]) || smallSide(lp.rowUpper()[i])) return true;
  for (int j = 0; j < lp.numberColumns(); ++j)
    if (smallSide(lp.columnLower()[j]) || smallSide(lp.columnUpper()[j])) return true;
  return false;
}

void settleSmallSides(ClpSimplex& lp, bool& proved) {
  const int status = lp.problemStatus();
  if ((status != 0 && status != 1 && status != 4) || !anySmallSide(lp)) return;
  const LpArrays a = arraysOf(lp);
  const auto holds = [&a](const ClpSimplex& s) {
    return holdsInOwnUnits(a.matrix, a.collb.data(), a.colub.data(), a.rowlb.data(), a.rowub.data(),
                           s.primalColumnSolution());
  };
  if (status == 0 && holds(lp)) return;
  if (status == 0 && snapRoundingNoise(lp)) {
    proved = proved && claimRoomHolds(lp);
    return;
  }
  std::vector<double> scales = tinyRowScales(a, kLargestScaledLp);
  if (scales.empty()) scales.assign(a.rowlb.size(), 1.0);
  LpArrays scaled = a;
  const RowsAsBounds moved = rowsAsBounds(scaled, scales);
  scaleRows(scaled, scales);
  ClpSimplex work;
  solveScaled(lp, scaled, work);
  if (work.problemStatus() == 0 && !holds(work)) primalCloser(work);
  if (work.problemStatus() == 0 && !holds(work)) snapRoundingNoise(work);
  bool workProved = true;
  if (work.problemStatus() == 0) workProved = settleOptimalClaim(work);
  const bool answer = work.problemStatus() != 0 || holds(work);
  // Clp's answer on the model as written stands when the copy finds no point that holds:
  // a verdict (infeasible, or numeric trouble) as it is, an optimum to be settled by
  // settleMissedRows.
  if (!answer) return;
  takeAnswer(lp, work, a, scales);
  boundsBackToRows(lp, moved);
  proved = workProved && (lp.problemStatus() != 0 || claimRoomHolds(lp, true));
  if (lp.problemStatus() == 0 && !proved) proveOnModel(lp, holds, proved);
}

}  // namespace qorda
