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
#include <coin/ClpSolve.hpp>

#include "lp_ray.h"
#include "lp_snap.h"
#include "tiny_rows.h"

namespace qorda {
namespace {

constexpr double kOpen = 1e30;        // Clp's bounds at or past this are none
constexpr double kNoise = 1e-12;      // a multiplier below this share of the largest is none
constexpr double kRounding = 1e-9;    // the gap must pass this share of the terms' size
// The dual tolerance of the least sum of misses: its duals are a certificate only where
// the free columns' reduced costs vanish to the rounding.
constexpr double kElasticDualTolerance = 1e-12;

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

// The copy made quiet, unscaled and cost-free, from the slack basis; `plain` is its
// event handler while it is solved.
void makeCostFree(ClpSimplex& copy, ClpEventHandler& plain) {
  copy.passInEventHandler(&plain);
  copy.setDefaultMessageHandler();
  copy.setLogLevel(0);
  copy.scaling(0);
  for (int j = 0; j < copy.numberColumns(); ++j) copy.setObjectiveCoefficient(j, 0.0);
  copy.allSlackBasis(true);
}

}  // namespace

void solveFeasibility(ClpSimplex& copy) {
  ClpEventHandler plain;
  makeCostFree(copy, plain);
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

// The cost-free copy solved by the primal simplex from the slack basis, quiet and
// unscaled. Its ray is the first phase's duals: where the dual simplex's ray leaned on
// the bounds it puts on free columns (a cart's dynamics in units of 1e-5, free positions
// and velocities, its ray off by all of its size on them), the primal's proved.
void solvePrimalFeasibility(ClpSimplex& copy) {
  ClpEventHandler plain;
  makeCostFree(copy, plain);
  copy.primal();
}

// A quiet model loaded from arrays `a`.
ClpSimplex loaded(const LpArrays& a) {
  ClpSimplex lp;
  lp.setLogLevel(0);
  lp.loadProblem(a.matrix, a.collb.data(), a.colub.data(), a.obj.data(), a.rowlb.data(), a.rowub.data());
  return lp;
}

// Whether row multipliers y of a copy of `lp` (its rows times `scales` when those are
// given) prove in the model's units that `lp` has no point.
bool certificateHolds(const ClpSimplex& lp, std::vector<double> y, const std::vector<double>& scales) {
  if (y.size() != static_cast<size_t>(lp.numberRows())) return false;
  for (size_t i = 0; i < scales.size() && i < y.size(); ++i) y[i] *= scales[i];
  const LpView view{lp.matrix(), lp.getObjCoefficients(), lp.optimizationDirection() < 0 ? -1.0 : 1.0,
                    lp.columnLower(), lp.columnUpper(), lp.rowLower(), lp.rowUpper()};
  return farkasHolds(view, y);
}

// Whether the verdict of `copy` (a cost-free copy of `lp`, its rows times `scales` when
// those are given) stands on its ray, read back in the model's units.
bool copyRayProves(const ClpSimplex& lp, ClpSimplex& copy, const std::vector<double>& scales) {
  return copy.problemStatus() == 1 && certificateHolds(lp, rayOf(copy), scales);
}

// Row multipliers from the least sum of misses: the model with a pair of elastic columns
// a row (a.x + p - q within the row's sides, p and q at least 0) solved for the least
// sum of p and q. Its row duals at an optimum above 0 are a Farkas certificate, and an
// optimum's duals come out where the simplex's rays of no point do not: Clp's primal
// simplex on one cart's dynamics left no ray at all in one order of the matrix's
// entries and a proving one in another. Empty when the least sum is 0 or not found.
std::vector<double> elasticRay(const LpArrays& a) {
  const int n = a.matrix.getNumCols(), m = a.matrix.getNumRows();
  CoinPackedMatrix mat(a.matrix);
  if (!mat.isColOrdered()) mat.reverseOrdering();
  for (int i = 0; i < m; ++i)
    for (const double sign : {1.0, -1.0}) {
      const int row[] = {i};
      const double value[] = {sign};
      mat.appendCol(1, row, value);
    }
  // Solved in the unit of the largest finite side or bound (x in that unit leaves every
  // row's coefficients and so its multipliers as they are): misses of 1e-8 in a model of
  // sides 1e-7 would otherwise be within Clp's tolerance.
  std::vector<double> lo(a.collb), up(a.colub), rowLo(a.rowlb), rowUp(a.rowub);
  double unit = 0.0;
  for (const std::vector<double>* v : {&lo, &up, &rowLo, &rowUp})
    for (const double x : *v)
      if (std::fabs(x) < kOpen) unit = std::max(unit, std::fabs(x));
  if (unit > 0.0)
    for (std::vector<double>* v : {&lo, &up, &rowLo, &rowUp})
      for (double& x : *v)
        if (std::fabs(x) < kOpen) x /= unit;
  std::vector<double> cost(static_cast<size_t>(n), 0.0);
  lo.resize(static_cast<size_t>(n + 2 * m), 0.0);
  up.resize(static_cast<size_t>(n + 2 * m), COIN_DBL_MAX);
  cost.resize(static_cast<size_t>(n + 2 * m), 1.0);
  ClpSimplex elastic;
  elastic.setLogLevel(0);
  elastic.loadProblem(mat, lo.data(), up.data(), cost.data(), rowLo.data(), rowUp.data());
  elastic.scaling(0);
  elastic.setDualTolerance(kElasticDualTolerance);
  elastic.primal();
  if (elastic.problemStatus() != 0 || !(elastic.objectiveValue() > 0.0)) return {};
  return {elastic.dualRowSolution(), elastic.dualRowSolution() + m};
}

bool elasticProves(const ClpSimplex& lp, const LpArrays& a, const std::vector<double>& scales) {
  return certificateHolds(lp, elasticRay(a), scales);
}

// Whether a cost-free copy of `lp` proves that no point exists: the copy as it is, or
// one whose tiny rows are scaled to sides of size 1 (a.x <= -1.06E-11 over x >= 0 is
// within Clp's tolerance at x = 0), each solved by the dual simplex, by the primal and
// for its least sum of misses, its ray read back in the model's units. `dualCopy`, when
// given, receives the copy as the dual simplex left it (its point serves a verdict that
// no ray proves).
bool copyProvesNoPoint(const ClpSimplex& lp, ClpSimplex* dualCopy = nullptr) {
  if (rowOutOfReach(lp)) return true;
  ClpSimplex copy(lp);
  solveFeasibility(copy);
  if (dualCopy != nullptr) *dualCopy = copy;
  if (copyRayProves(lp, copy, {})) return true;
  LpArrays a = arraysOf(lp);
  ClpSimplex fresh = loaded(a);
  solvePrimalFeasibility(fresh);
  if (copyRayProves(lp, fresh, {}) || elasticProves(lp, a, {})) return true;
  const std::vector<double> scales = tinyRowScales(a, kLargestScaledLp);
  if (scales.empty()) return false;
  scaleRows(a, scales);
  ClpSimplex scaled = loaded(a);
  solveFeasibility(scaled);
  if (copyRayProves(lp, scaled, scales)) return true;
  ClpSimplex scaledPrimal = loaded(a);
  solvePrimalFeasibility(scaledPrimal);
  return copyRayProves(lp, scaledPrimal, scales) || elasticProves(lp, a, scales);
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

namespace {

// The ways an unproven verdict of no point is solved again, each on a copy of the model
// as written: the primal simplex from the point and basis of a cost-free copy that found
// one; the model solved as Clp's own program does (presolve, its scaling, its choice of
// method); the primal simplex from the slack basis, scaled and unscaled. Clp's dual
// simplex has called a cart's dynamics in units of 1e-6 (free columns, rows of sides
// 1e-6) infeasible from the slack basis while its program's run finds the optimum.
enum class Again { kFromFeasibleCopy, kAsClpProgram, kPrimalScaled, kPrimalUnscaled };

void solveAgain(ClpSimplex& trial, Again way, const ClpSimplex& feasibleCopy) {
  const int done = trial.numberIterations();
  const int scaling = trial.scalingFlag();
  if (way == Again::kFromFeasibleCopy) {
    primalFrom(trial, feasibleCopy);
    return;
  }
  trial.allSlackBasis(true);
  if (way == Again::kAsClpProgram) {
    ClpSolve options;
    options.setSpecialOption(2, 1);  // no Ctrl-C handler of Clp's own
    trial.initialSolve(options);
  } else {
    trial.scaling(way == Again::kPrimalScaled ? 3 : 0);
    trial.primal();
    trial.scaling(scaling);
  }
  trial.setNumberIterations(done + trial.numberIterations());
}

// Whether `trial`'s answer is one the model can stand on: an optimum whose point holds
// every row and bound in its own units (settled as the first solve's is), an unbounded
// objective whose ray and point hold, or a verdict of no point that its ray proves.
bool answerHolds(ClpSimplex& trial, bool& proved) {
  if (trial.problemStatus() == 1) return rayProves(trial);
  if (trial.problemStatus() == 2) {
    settleUnboundedness(trial, proved);
    return trial.problemStatus() == 2;
  }
  if (trial.problemStatus() != 0) return false;
  proved = settleOptimalClaim(trial);
  settleMissedRows(trial, proved);
  return trial.problemStatus() == 0 && pointHolds(trial);
}

// Solves `lp` again the ways above until one answer holds; false when none does.
bool answerAgain(ClpSimplex& lp, const ClpSimplex& feasibleCopy, bool& proved) {
  const bool copyFound = feasibleCopy.problemStatus() == 0 && pointHolds(feasibleCopy);
  for (const Again way : {Again::kFromFeasibleCopy, Again::kAsClpProgram, Again::kPrimalScaled,
                          Again::kPrimalUnscaled}) {
    if (way == Again::kFromFeasibleCopy && !copyFound) continue;
    ClpSimplex trial(lp);
    solveAgain(trial, way, feasibleCopy);
    bool trialProved = false;
    // A stop by a limit or by the caller ends the search: it is reported as it came.
    const bool stopped = trial.problemStatus() == 3 || trial.problemStatus() == 5;
    if (!stopped && !answerHolds(trial, trialProved)) continue;
    lp = trial;
    proved = trialProved;
    return true;
  }
  return false;
}

}  // namespace

void settleInfeasibility(ClpSimplex& lp, bool& proved) {
  if (lp.problemStatus() == 4) {
    if (copyProvesNoPoint(lp)) lp.setProblemStatus(1);
    return;
  }
  if (lp.problemStatus() != 1 || rayProves(lp)) return;
  // The verdict stands on a proof alone: a row out of reach, or the ray of a cost-free
  // copy (as it is or with its tiny rows scaled) checked on the model's own arrays.
  ClpSimplex copy;
  if (copyProvesNoPoint(lp, &copy)) return;
  // Without a proof the model is solved again; an answer that holds replaces the
  // verdict, and with none the run ends in numeric trouble (no answer, no verdict).
  if (!answerAgain(lp, copy, proved)) lp.setProblemStatus(4);
}

void settleInfeasibility(ClpSimplex& lp) {
  bool proved = false;
  settleInfeasibility(lp, proved);
}

}  // namespace qorda
