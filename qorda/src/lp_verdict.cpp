// The proof behind an LP verdict of no feasible point. Clp has called feasible models
// infeasible at 0 iterations: min -X1 - X3 over 100 X3 >= 12 with X1 free and in no
// row (feasible at X3 = 0.12, unbounded as X1 grows) was "primal infeasible" by its
// primal and dual simplex, with and without presolve. The verdict is checked by a
// Farkas certificate on the model's own arrays: multipliers y of the rows such that
// y'A x, at its largest over the columns' bounds, stays below y'r, at its least over
// the rows' sides, for every point. Without one, a cost-free copy settles whether a
// point exists.
#include "lp_verdict.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <coin/ClpEventHandler.hpp>

#include "lp_snap.h"
#include "tiny_rows.h"

namespace qorda {
namespace {

constexpr double kOpen = 1e30;        // Clp's bounds at or past this are none
constexpr double kNoise = 1e-12;      // a multiplier below this share of the largest is none
constexpr double kRounding = 1e-9;    // the gap must pass this share of the terms' size

// The extreme of v * [lo, up] toward `sign` (+1 largest, -1 least), its size added to
// `size`; infinite when that side is open.
double extreme(double v, double lo, double up, double sign, double& size) {
  if (v == 0.0) return 0.0;
  const double side = v * sign > 0 ? up : lo;
  if (std::fabs(side) >= kOpen) return sign * std::numeric_limits<double>::infinity();
  size += std::fabs(v * side);
  return v * side;
}

// Whether multipliers y prove no point: the largest y'A x stays below the least y'r.
bool provesNoPoint(const LpView& lp, const std::vector<double>& y) {
  const CoinPackedMatrix& a = *lp.matrix;
  double size = 0.0, least = 0.0, largest = 0.0;
  for (int i = 0; i < a.getNumRows(); ++i)
    least += extreme(y[static_cast<size_t>(i)], lp.rowLower[i], lp.rowUpper[i], -1.0, size);
  for (int j = 0; j < a.getNumCols() && std::isfinite(largest); ++j) {
    double z = 0.0, terms = 0.0;
    for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k) {
      const double t = a.getElements()[k] * y[static_cast<size_t>(a.getIndices()[k])];
      z += t;
      terms += std::fabs(t);
    }
    if (std::fabs(z) <= kNoise * terms && lp.colLower[j] <= -kOpen && lp.colUpper[j] >= kOpen) continue;
    largest += extreme(z, lp.colLower[j], lp.colUpper[j], 1.0, size);
    // The rounding of z counts at the bound it meets.
    const double bound = std::max(std::fabs(lp.colLower[j]) < kOpen ? std::fabs(lp.colLower[j]) : 0.0,
                                  std::fabs(lp.colUpper[j]) < kOpen ? std::fabs(lp.colUpper[j]) : 0.0);
    size += terms * bound;
  }
  return std::isfinite(least) && std::isfinite(largest) && least - largest > kRounding * size;
}

// Clp's ray of the verdict (its row multipliers), empty when it keeps none.
std::vector<double> rayOf(ClpSimplex& lp) {
  double* ray = lp.infeasibilityRay();
  if (ray == nullptr) return {};
  std::vector<double> y(ray, ray + lp.numberRows());
  delete[] ray;
  return y;
}

bool rayProves(ClpSimplex& lp) {
  const std::vector<double> y = rayOf(lp);
  if (y.empty()) return false;
  const LpView view{lp.matrix(), lp.getObjCoefficients(), lp.optimizationDirection() < 0 ? -1.0 : 1.0,
                    lp.columnLower(), lp.columnUpper(), lp.rowLower(), lp.rowUpper()};
  return farkasHolds(view, y);
}

}  // namespace

void solveFeasibility(ClpSimplex& copy) {
  ClpEventHandler plain;
  copy.passInEventHandler(&plain);
  copy.setDefaultMessageHandler();
  copy.setLogLevel(0);
  copy.scaling(0);
  for (int j = 0; j < copy.numberColumns(); ++j) copy.setObjectiveCoefficient(j, 0.0);
  copy.allSlackBasis(true);
  copy.dual();
  if (copy.problemStatus() != 0 && copy.problemStatus() != 1) {
    copy.allSlackBasis(true);
    copy.primal();
  }
}

namespace {

// The primal simplex on `lp` from the point and basis of the copy that found it.
void primalFrom(ClpSimplex& lp, const ClpSimplex& copy) {
  const int n = lp.numberColumns(), rows = lp.numberRows();
  for (int j = 0; j < n; ++j) lp.setColumnStatus(j, copy.getColumnStatus(j));
  for (int i = 0; i < rows; ++i) lp.setRowStatus(i, copy.getRowStatus(i));
  std::copy(copy.primalColumnSolution(), copy.primalColumnSolution() + n, lp.primalColumnSolution());
  std::copy(copy.primalRowSolution(), copy.primalRowSolution() + rows, lp.primalRowSolution());
  const int done = lp.numberIterations();
  lp.primal();
  lp.setNumberIterations(done + lp.numberIterations());
}

}  // namespace

bool farkasHolds(const LpView& lp, const std::vector<double>& y) {
  if (y.size() != static_cast<size_t>(lp.matrix->getNumRows())) return false;
  double largest = 0.0;
  for (const double v : y) largest = std::max(largest, std::fabs(v));
  if (!(largest > 0.0) || !std::isfinite(largest)) return false;
  std::vector<double> up(y.size()), down(y.size());
  for (size_t i = 0; i < y.size(); ++i) {
    up[i] = std::fabs(y[i]) <= kNoise * largest ? 0.0 : y[i];
    down[i] = -up[i];
  }
  return provesNoPoint(lp, up) || provesNoPoint(lp, down);
}

namespace {

// Whether one row alone proves that no point exists: its activity over the columns'
// bounds cannot reach a side. Its multiplier is 1 and its coefficients are exact, so
// only the products at the bounds met and their sum round (kUlps of their size).
constexpr double kUlps = 8 * std::numeric_limits<double>::epsilon();

bool rowOutOfReach(const ClpSimplex& lp) {
  const CoinPackedMatrix& a = *lp.matrix();
  const size_t m = static_cast<size_t>(lp.numberRows());
  std::vector<double> least(m, 0.0), largest(m, 0.0), leastSize(m, 0.0), largestSize(m, 0.0);
  for (int j = 0; j < a.getNumCols(); ++j)
    for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k) {
      const size_t i = static_cast<size_t>(a.getIndices()[k]);
      least[i] += extreme(a.getElements()[k], lp.columnLower()[j], lp.columnUpper()[j], -1.0, leastSize[i]);
      largest[i] += extreme(a.getElements()[k], lp.columnLower()[j], lp.columnUpper()[j], 1.0, largestSize[i]);
    }
  for (size_t i = 0; i < m; ++i) {
    const double lo = lp.rowLower()[i], up = lp.rowUpper()[i];
    if (lo > -kOpen && std::isfinite(largest[i]) && lo - largest[i] > kUlps * (largestSize[i] + std::fabs(lo)))
      return true;
    if (up < kOpen && std::isfinite(least[i]) && least[i] - up > kUlps * (leastSize[i] + std::fabs(up)))
      return true;
  }
  return false;
}

// Whether a cost-free copy of `lp` proves that no point exists: the copy as it is, or
// one whose tiny rows are scaled to sides of size 1 (a.x <= -1.06E-11 over x >= 0 is
// within Clp's tolerance at x = 0), its ray read back in the model's units.
bool copyProvesNoPoint(const ClpSimplex& lp) {
  if (rowOutOfReach(lp)) return true;
  ClpSimplex copy(lp);
  solveFeasibility(copy);
  if (copy.problemStatus() == 1 && rayProves(copy)) return true;
  LpArrays a = arraysOf(lp);
  const std::vector<double> scales = tinyRowScales(a, kLargestScaledLp);
  if (scales.empty()) return false;
  scaleRows(a, scales);
  ClpSimplex scaled;
  scaled.setLogLevel(0);
  scaled.loadProblem(a.matrix, a.collb.data(), a.colub.data(), a.obj.data(), a.rowlb.data(), a.rowub.data());
  solveFeasibility(scaled);
  if (scaled.problemStatus() != 1) return false;
  std::vector<double> y = rayOf(scaled);
  if (y.size() != scales.size()) return false;
  for (size_t i = 0; i < y.size(); ++i) y[i] *= scales[i];
  const LpView view{lp.matrix(), lp.getObjCoefficients(), lp.optimizationDirection() < 0 ? -1.0 : 1.0,
                    lp.columnLower(), lp.columnUpper(), lp.rowLower(), lp.rowUpper()};
  return farkasHolds(view, y);
}

}  // namespace

namespace {

bool pointHolds(const ClpSimplex& lp) {
  return holdsInOwnUnits(*lp.matrix(), lp.columnLower(), lp.columnUpper(), lp.rowLower(), lp.rowUpper(),
                         lp.primalColumnSolution());
}

// Whether the optimum of `lp` holds in its own units, as it is or with its rounding
// cleared; `proved` follows a point that moved.
bool optimumHolds(ClpSimplex& lp, bool& proved) {
  if (pointHolds(lp)) return true;
  if (!snapRoundingNoise(lp)) return false;
  proved = proved && claimRoomHolds(lp);
  return true;
}

// The ways the model is solved again as written, unscaled and unperturbed (Clp's
// perturbation has left a row's side at 1E-12 in place of 0, a miss of all of its own
// size): the primal simplex from the answer's basis, its point worked out again from that
// basis (mostly without an iteration); the same after a pass at a primal tolerance of
// kCloserTolerance (with data of size 1e-6 a basic row 4.9E-8 past its side 0 was within
// Clp's 1e-7); the dual simplex from the slack basis.
enum class Way { kFromBasis, kFromBasisCloser, kFromSlackBasis };
constexpr double kCloserTolerance = 1e-12;

void solveAsWritten(ClpSimplex& lp, Way way) {
  const int scaling = lp.scalingFlag(), perturbation = lp.perturbation();
  const double tolerance = lp.primalTolerance();
  const int done = lp.numberIterations();
  lp.scaling(0);
  lp.setPerturbation(100);
  if (way == Way::kFromSlackBasis) {
    lp.allSlackBasis(true);
    lp.dual();
  } else if (way == Way::kFromBasis) {
    lp.primal();
  } else {
    // The closer pass leaves a side shifted by its tolerance (a row at 1E-12 past 0):
    // a pass at the usual tolerance from its basis works the point out again.
    lp.setPrimalTolerance(std::min(tolerance, kCloserTolerance));
    lp.primal();
    const int closer = lp.numberIterations();
    lp.setPrimalTolerance(tolerance);
    if (lp.problemStatus() == 0) lp.primal();
    lp.setNumberIterations(closer + lp.numberIterations());
  }
  lp.setNumberIterations(done + lp.numberIterations());
  lp.scaling(scaling);
  lp.setPerturbation(perturbation);
  lp.setPrimalTolerance(tolerance);
}

}  // namespace

void settleMissedRows(ClpSimplex& lp, bool& proved) {
  if (lp.problemStatus() != 0 || optimumHolds(lp, proved)) return;
  for (const Way way : {Way::kFromBasis, Way::kFromBasisCloser, Way::kFromSlackBasis}) {
    solveAsWritten(lp, way);
    // A stop by a limit is reported. A verdict of no point stands when its ray proves it,
    // and the last way's goes to settleInfeasibility; numeric trouble, an unproved verdict
    // and an unbounded word no ray proves go on to the next way.
    const int status = lp.problemStatus();
    if (status == 3 || status == 5) return;
    if (status == 1 && (way == Way::kFromSlackBasis || rayProves(lp))) return;
    if (status != 0) continue;
    proved = settleOptimalClaim(lp);
    if (lp.problemStatus() != 0 || optimumHolds(lp, proved)) return;
  }
  lp.setProblemStatus(4);
}

void settleInfeasibility(ClpSimplex& lp) {
  if (lp.problemStatus() == 4) {
    if (copyProvesNoPoint(lp)) lp.setProblemStatus(1);
    return;
  }
  if (lp.problemStatus() != 1 || rayProves(lp)) return;
  ClpSimplex copy(lp);
  solveFeasibility(copy);
  if (copy.problemStatus() != 0) return;
  // A point within Clp's absolute tolerance may miss rows of tiny sides: only one that
  // holds in the model's own units overturns the verdict.
  if (!holdsInOwnUnits(*copy.matrix(), copy.columnLower(), copy.columnUpper(), copy.rowLower(),
                       copy.rowUpper(), copy.primalColumnSolution()))
    return;
  primalFrom(lp, copy);
  if (lp.problemStatus() == 1 && !rayProves(lp)) lp.setProblemStatus(4);
}

}  // namespace qorda
