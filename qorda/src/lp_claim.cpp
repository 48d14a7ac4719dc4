// The proof behind an LP answer Clp calls optimal. Clp accepts a reduced cost up to its
// dual tolerance (1e-7) on the wrong side, whatever the distance the column may still
// move: min 0.9999999 X - Y over X - Y >= 0, X <= 1e12 was "optimal" at 0 where X = Y =
// 1e12 gives -100000, and a free column of cost 1e-5 in no row was left at 0 of an
// unbounded model. Here the duals are weighed in the model's own units: by weak duality
// no point of the model lies below the objective less the sum, over columns and rows, of
// each reduced cost (dual) that lowers the objective times the distance its column (row
// activity) may still move that way. That sum must stay within the claim's tolerance.
#include "lp_claim.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include <coin/ClpEventHandler.hpp>

#include "lp_ray.h"

namespace qorda {
namespace {

constexpr double kOpen = 1e30;             // Clp's bounds at or past this are none
constexpr double kRounding = 1e-11;        // a reduced cost below this share of its terms is noise
constexpr double kClaimShare = 1e-7;       // the fall a claim may leave, of the objective's size
constexpr double kUlps = 8 * std::numeric_limits<double>::epsilon();  // a ray's own rounding
constexpr double kInfinite = std::numeric_limits<double>::infinity();
// The dual tolerances of the primal passes that settle an answer whose duals leave room.
constexpr double kTighterDual[] = {1e-10, 1e-12};

// How far the objective may still fall by the duals, what the claim may leave, and a
// column on an open side whose reduced cost lowers the objective (-1 without one).
struct Room {
  double fall = 0.0;
  double tolerance = 0.0;
  int openColumn = -1;
  double openSign = 0.0;  // the way it moves: +1 up, -1 down
  // A column (row) with an open side whose reduced cost (dual) is within the duals'
  // rounding, 0 included: noise, or a ray of slope 1e-9 that their rounding hides or turns.
  bool doubt = false;
};

// The objective's fall of a quantity at v within [lo, up] whose cost per unit (in the
// minimisation sense) is d: it may fall to lo when d > 0, rise to up when d < 0.
double fallOf(double d, double v, double lo, double up) {
  if (d > 0) return lo <= -kOpen ? kInfinite : d * std::max(0.0, v - lo);
  if (d < 0) return up >= kOpen ? kInfinite : -d * std::max(0.0, up - v);
  return 0.0;
}

// The largest dual: the rounding of every dual is measured by it.
double largestDual(const ClpSimplex& lp) {
  double largest = 0.0;
  for (int i = 0; i < lp.numberRows(); ++i) largest = std::max(largest, std::fabs(lp.dualRowSolution()[i]));
  return largest;
}

// The size at which dual i rounds: that of the largest dual, but a row whose slack is
// basic has the dual 0 by its basis, and only what is left of it counts (a row of
// coefficient 3e4 and dual 0 beside a dual of 704 would otherwise call a reduced cost
// of -1.4e-9 against a cost of 0.014 rounding, and an unbounded model optimal).
double dualRounding(const ClpSimplex& lp, int i, double yScale) {
  return lp.getRowStatus(i) == ClpSimplex::basic ? std::fabs(lp.dualRowSolution()[i]) : yScale;
}

// The room the columns leave. A basic column's reduced cost is 0 by its basis; every
// other one is taken again from the model's coefficients, c_j - sum_i a_ij y_i, one
// within kRounding of its terms (each dual of a nonbasic row counted at the largest dual's
// size, the rounding of the duals) being 0.
void columnRoom(const ClpSimplex& lp, double dir, bool countBasic, Room& room, double& size) {
  const CoinPackedMatrix& a = *lp.matrix();
  const CoinBigIndex* start = a.getVectorStarts();
  const int* length = a.getVectorLengths();
  const int* row = a.getIndices();
  const double* value = a.getElements();
  const double* c = lp.getObjCoefficients();
  const double* y = lp.dualRowSolution();
  const double* x = lp.primalColumnSolution();
  const double yScale = largestDual(lp);
  double largestCost = 0.0;
  for (int j = 0; j < lp.numberColumns(); ++j) {
    size += std::fabs(c[j] * x[j]);
    largestCost = std::max(largestCost, std::fabs(c[j]));
    if (!countBasic && lp.getColumnStatus(j) == ClpSimplex::basic) continue;
    double dot = 0.0, terms = std::fabs(c[j]);
    for (CoinBigIndex k = start[j]; k < start[j] + length[j]; ++k) {
      dot += value[k] * y[row[k]];
      terms += std::fabs(value[k]) * dualRounding(lp, row[k], yScale);
    }
    double d = dir * (c[j] - dot);
    if (std::fabs(d) <= kRounding * terms) {
      const double lo = lp.columnLower()[j], up = lp.columnUpper()[j];
      if (lo <= -kOpen || up >= kOpen) room.doubt = true;
      d = 0.0;
    }
    const double fall = fallOf(d, x[j], lp.columnLower()[j], lp.columnUpper()[j]);
    if (fall == kInfinite && room.openColumn < 0) {
      room.openColumn = j;
      room.openSign = d < 0 ? 1.0 : -1.0;
    }
    room.fall += fall;
  }
  room.tolerance += kRounding * largestCost;
}

// The room the rows leave: a row's activity moves like a column whose reduced cost is its
// dual; a basic row's dual is 0, and one below kRounding of the largest is rounding.
void rowRoom(const ClpSimplex& lp, double dir, Room& room) {
  const double* y = lp.dualRowSolution();
  const double* r = lp.primalRowSolution();
  const double largest = largestDual(lp);
  for (int i = 0; i < lp.numberRows(); ++i) {
    if (lp.getRowStatus(i) == ClpSimplex::basic) continue;
    const bool rounding = std::fabs(y[i]) <= kRounding * largest;
    if (rounding && (lp.rowLower()[i] <= -kOpen || lp.rowUpper()[i] >= kOpen)) room.doubt = true;
    const double d = rounding ? 0.0 : dir * y[i];
    room.fall += fallOf(d, r[i], lp.rowLower()[i], lp.rowUpper()[i]);
  }
}

Room roomOf(const ClpSimplex& lp, bool countBasic = false) {
  const double dir = lp.optimizationDirection() < 0 ? -1.0 : 1.0;
  Room room;
  double size = 0.0;
  columnRoom(lp, dir, countBasic, room, size);
  rowRoom(lp, dir, room);
  room.tolerance += kClaimShare * size;
  return room;
}

// The primal simplex from the answer's basis, unscaled, at dual tolerance `tol`; the
// iterations count on.
void primalAt(ClpSimplex& lp, double tol) {
  const double kept = lp.dualTolerance();
  const int scaling = lp.scalingFlag();
  const int done = lp.numberIterations();
  lp.setDualTolerance(tol);
  lp.scaling(0);
  lp.primal();
  lp.setNumberIterations(done + lp.numberIterations());
  lp.scaling(scaling);
  lp.setDualTolerance(kept);
}

// The dual simplex from the slack basis, unscaled, at dual tolerance `tol`; the
// iterations count on.
void dualAt(ClpSimplex& lp, double tol) {
  const double kept = lp.dualTolerance();
  const int scaling = lp.scalingFlag();
  const int done = lp.numberIterations();
  lp.setDualTolerance(tol);
  lp.scaling(0);
  lp.allSlackBasis(true);
  lp.dual();
  lp.setNumberIterations(done + lp.numberIterations());
  lp.scaling(scaling);
  lp.setDualTolerance(kept);
}

// The edge of the basis along which column j leaves its bound the way its reduced cost
// lowers the objective: j moves by `sign`, the basic columns by -sign B^-1 a_j (with
// `basicSign` -1 for the opposite convention). Components below rounding are dropped.
std::vector<double> edgeOf(ClpSimplex& work, int j, double sign, double basicSign) {
  const int n = work.numberColumns(), rows = work.numberRows();
  std::vector<int> basics(static_cast<size_t>(rows));
  std::vector<double> column(static_cast<size_t>(rows), 0.0), dx(static_cast<size_t>(n), 0.0);
  if (rows > 0) {
    work.getBasics(basics.data());
    work.getBInvACol(j, column.data());
  }
  double largest = 1.0;
  for (int k = 0; k < rows; ++k)
    if (basics[k] < n) {
      dx[basics[k]] = -sign * basicSign * column[k];
      largest = std::max(largest, std::fabs(column[k]));
    }
  for (double& v : dx)
    if (std::fabs(v) <= kUlps * largest) v = 0.0;
  dx[j] = sign;
  return dx;
}

}  // namespace

std::vector<double> edgeRay(const ClpSimplex& lp) {
  ClpSimplex work(lp);
  ClpEventHandler plain;
  work.passInEventHandler(&plain);
  work.setDefaultMessageHandler();
  work.setLogLevel(0);
  work.scaling(0);
  work.primal(0, 1);  // keeps the factorization for the edge
  // The basis inverse is there only while Clp keeps its work arrays; it aborts otherwise.
  if (work.problemStatus() != 0 || (work.numberRows() > 0 && !work.rowArray(0))) return {};
  const Room room = roomOf(work);
  const int j = room.openColumn;
  if (j < 0) return {};
  const LpView view{work.matrix(), work.getObjCoefficients(), work.optimizationDirection() < 0 ? -1.0 : 1.0,
                    work.columnLower(), work.columnUpper(), work.rowLower(), work.rowUpper()};
  for (const double basicSign : {1.0, -1.0}) {
    std::vector<double> dx = edgeOf(work, j, room.openSign, basicSign);
    if (rayHolds(view, dx)) return dx;
  }
  return {};
}

namespace {

bool rayFound(const ClpSimplex& lp) { return !edgeRay(lp).empty(); }

}  // namespace

bool rayHolds(const LpView& lp, const std::vector<double>& dx) {
  const CoinPackedMatrix& a = *lp.matrix;
  std::vector<double> dr(static_cast<size_t>(a.getNumRows()), 0.0), size(dr.size(), 0.0);
  double cost = 0.0, costSize = 0.0;
  for (int j = 0; j < a.getNumCols(); ++j) {
    if (dx[j] == 0.0) continue;
    if ((dx[j] > 0 && lp.colUpper[j] < kOpen) || (dx[j] < 0 && lp.colLower[j] > -kOpen)) return false;
    cost += lp.sense * lp.obj[j] * dx[j];
    costSize += std::fabs(lp.obj[j] * dx[j]);
    const CoinBigIndex begin = a.getVectorStarts()[j], end = begin + a.getVectorLengths()[j];
    for (CoinBigIndex k = begin; k < end; ++k) {
      dr[a.getIndices()[k]] += a.getElements()[k] * dx[j];
      size[a.getIndices()[k]] += std::fabs(a.getElements()[k] * dx[j]);
    }
  }
  for (size_t i = 0; i < dr.size(); ++i) {
    if (std::fabs(dr[i]) <= kUlps * size[i]) continue;
    if ((dr[i] > 0 && lp.rowUpper[i] < kOpen) || (dr[i] < 0 && lp.rowLower[i] > -kOpen)) return false;
  }
  return cost < 0.0 && -cost > kUlps * costSize;
}

bool claimRoomHolds(const ClpSimplex& lp, bool countBasic) {
  const Room room = roomOf(lp, countBasic);
  return room.fall <= room.tolerance;
}

namespace {

// An answer whose duals leave no room but for a doubtful column (Room::doubt) is
// unbounded when a direction along which the objective falls exists in exact arithmetic
// (a reduced cost of 0.006 on the right side, on a column of cost 1.9e6 in rows of 1.5e9,
// hid a ray of slope 1e-9 of the costs); true, the answer settled either way.
bool settleDoubt(ClpSimplex& lp, const Room& room) {
  if (room.doubt && exactDirectionFalls(lp)) lp.setProblemStatus(2);
  return true;
}

// Whether the answer after a pass is settled: Clp's own verdict other than an optimum,
// an optimum whose duals leave no room, or a ray (problem status 2).
bool settledAfterPass(ClpSimplex& lp) {
  if (lp.problemStatus() != 0) return true;  // Clp's own verdict on the model
  const Room room = roomOf(lp);
  if (room.fall <= room.tolerance) return settleDoubt(lp, room);
  if (room.openColumn >= 0 && rayFound(lp)) {
    lp.setProblemStatus(2);
    return true;
  }
  return false;
}

}  // namespace

namespace {

// The optimal basis of a copy of `lp` whose columns of finite bounds are measured in
// their ranges (x = u z, z within [lo / u, up / u]) and whose costs are divided by the
// geometric mean of the nonzero costs per range, so that a cost of 1e-12 over a range of
// 3.4e8 counts as what it moves the objective by, beside one of 7.5e6; false when the
// copy has no optimum.
constexpr double kLeastRange = 1.0;  // ranges below this are left as they are

bool rangeScaledBasis(const ClpSimplex& lp, ClpSimplex& work) {
  const int n = lp.numberColumns();
  CoinPackedMatrix a(*lp.matrix());
  if (!a.isColOrdered()) a.reverseOrdering();
  std::vector<double> lo(lp.columnLower(), lp.columnLower() + n), up(lp.columnUpper(), lp.columnUpper() + n);
  std::vector<double> c(lp.getObjCoefficients(), lp.getObjCoefficients() + n);
  double* value = a.getMutableElements();
  double logSum = 0.0;
  int nonzero = 0;
  for (int j = 0; j < n; ++j) {
    const double range = std::max(std::fabs(lo[j]) < kOpen ? std::fabs(lo[j]) : 0.0, up[j] < kOpen ? std::fabs(up[j]) : 0.0);
    const double f = lo[j] > -kOpen && up[j] < kOpen && range > kLeastRange ? range : 1.0;
    for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k) value[k] *= f;
    lo[j] /= f, up[j] /= f, c[j] *= f;
    if (c[j] != 0.0) logSum += std::log(std::fabs(c[j])), ++nonzero;
  }
  const double mean = nonzero > 0 ? std::exp(logSum / nonzero) : 0.0;
  if (!(mean > 0.0) || !std::isfinite(mean)) return false;
  for (double& v : c) v /= mean;
  ClpEventHandler plain;
  work.passInEventHandler(&plain);
  work.setLogLevel(0);
  work.loadProblem(a, lo.data(), up.data(), c.data(), lp.rowLower(), lp.rowUpper());
  work.setOptimizationDirection(lp.optimizationDirection());
  work.setMaximumIterations(lp.maximumIterations());
  work.dual();
  if (work.problemStatus() != 0) work.primal();
  return work.problemStatus() == 0;
}

// The primal simplex on `lp` from the basis of the range-scaled copy (rangeScaledBasis),
// unscaled; the iterations count on. False without that basis.
bool primalFromRangeBasis(ClpSimplex& lp) {
  ClpSimplex work;
  if (!rangeScaledBasis(lp, work)) return false;
  lp.copyinStatus(work.statusArray());
  primalAt(lp, lp.dualTolerance());
  return true;
}

}  // namespace

bool settleOptimalClaim(ClpSimplex& lp) {
  if (lp.problemStatus() != 0) return true;
  Room room = roomOf(lp);
  if (room.fall <= room.tolerance) return settleDoubt(lp, room);
  for (double tol : kTighterDual) {
    primalAt(lp, std::min(tol, lp.dualTolerance()));
    if (settledAfterPass(lp)) return true;
  }
  // Clp's primal simplex left a row whose dual of 2E-11 lowers the objective by 0.0023
  // over its reach at a dual tolerance of 1e-12 (min 3.11E-11 X0 - 8.84E-12 X1 - 8.53E-6 X2
  // over -0.789 X0 - 0.438 X1 + 1.115 X2 <= 3.3E-7, X1 to 2.6E8), and so did its dual
  // simplex from that basis; its dual simplex from the slack basis at that tolerance
  // does not.
  dualAt(lp, std::min(kTighterDual[std::size(kTighterDual) - 1], lp.dualTolerance()));
  if (settledAfterPass(lp)) return true;
  // Costs of 1e-12 beside columns of ranges to 3.4e8 leave reduced costs below every
  // dual tolerance: the basis of a copy measured in the columns' ranges settles them.
  if (primalFromRangeBasis(lp) && settledAfterPass(lp)) return true;
  // The duals still leave the objective room to fall: a direction along which it falls
  // in exact arithmetic on the model's coefficients settles the model as unbounded.
  if (lp.problemStatus() == 0 && exactDirectionFalls(lp)) {
    lp.setProblemStatus(2);
    return true;
  }
  return false;
}

}  // namespace qorda
