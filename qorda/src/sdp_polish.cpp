// A semidefinite answer's quadratic rows held as written. The solver meets a row's block
// [[I, L'x], [x'L, s]] to its own tolerance in scaled units, which can leave the row as
// the model wrote it broken by parts in 1e5 of its side (a square (1e4 Y + 0.89)^2 beside
// a matrix). A few Newton steps on the row's scalar columns, those no matrix and no
// equality row holds, carry the point back inside the row without touching the matrices;
// the claim then stands only when the moved point still holds everything and meets the
// bound the multipliers prove.
#include <algorithm>
#include <cmath>

#include "row_written.h"
#include "sdp.h"
#include "sdp_claim_centre.h"
#include "sdp_claim_repair.h"
#include "sdp_polish.h"
#include "sdp_pool.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

constexpr int kNewtonRounds = 8;
// How far inside its side a polished row is put, of its terms' size: well within the
// claim's 1e-7, beyond the rounding of its evaluation.
constexpr double kInside = 1e-10;
// The most a polished point may miss any row or matrix, relative to their sizes (as a
// claim's point).
constexpr double kHeld = 1e-6;

// Per column: whether a step may move it (lo < up, in no matrix and no equality row).
std::vector<char> movableColumns(const Model& m, const std::vector<double>& lo,
                                 const std::vector<double>& up) {
  std::vector<char> free(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) free[j] = lo[j] < up[j];
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      for (int j : row.cols) free[j] = 0;
      continue;
    }
    if (m.rowType[i] != 'E') continue;
    const RowParts& r = m.rows[i];
    for (int j : r.cols) free[j] = 0;
    for (const QTerm& q : r.quad) free[q.a] = free[q.b] = 0;
  }
  return free;
}

// The row's value as written (double-double), and its terms' size; the expanded parts
// where the written list has no value.
double writtenRow(const Model& m, int i, const std::vector<double>& x, double& size) {
  WrittenValue w;
  if (writtenValue(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x, w)) {
    size = w.size;
    return w.value;
  }
  const RowParts& r = m.rows[i];
  double v = r.constant;
  size = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) {
    v += r.coefs[k] * x[r.cols[k]];
    size += std::fabs(r.coefs[k] * x[r.cols[k]]);
  }
  for (const QTerm& q : r.quad) {
    v += q.coef * x[q.a] * x[q.b];
    size += std::fabs(q.coef * x[q.a] * x[q.b]);
  }
  return v;
}

// The row's gradient at x on the movable columns (zero elsewhere), as (column, value).
std::vector<std::pair<int, double>> movableGradient(const RowParts& r, const std::vector<double>& x,
                                                    const std::vector<char>& free) {
  std::vector<std::pair<int, double>> g;
  auto add = [&](int j, double v) {
    if (!free[j]) return;
    for (auto& [col, value] : g)
      if (col == j) {
        value += v;
        return;
      }
    g.emplace_back(j, v);
  };
  for (size_t k = 0; k < r.cols.size(); ++k) add(r.cols[k], r.coefs[k]);
  for (const QTerm& q : r.quad) {
    add(q.a, q.coef * x[q.b]);
    add(q.b, q.coef * x[q.a]);
  }
  return g;
}

// One Newton step on row i toward kInside of its side; false when the row holds already
// or no movable column moves it.
bool stepRow(const Model& m, int i, const std::vector<double>& lo, const std::vector<double>& up,
             const std::vector<char>& free, std::vector<double>& x, bool& broken) {
  const double sign = m.rowType[i] == 'L' ? 1.0 : -1.0;
  double size = 0.0;
  const double over = sign * writtenRow(m, i, x, size);
  broken = over > 0.0;
  if (!broken) return false;
  const auto g = movableGradient(m.rows[i], x, free);
  double norm = 0.0;
  for (const auto& [j, v] : g) norm += v * v;
  if (!(norm > 0.0) || !std::isfinite(norm)) return false;
  const double t = (over + kInside * size) / norm;
  for (const auto& [j, v] : g) x[j] = std::clamp(x[j] - t * sign * v, lo[j], up[j]);
  return true;
}

// Whether row i is a quadratic row a step may hold (an inequality with squares).
bool polishable(const Model& m, int i) {
  const char t = m.rowType[i];
  return (t == 'L' || t == 'G') && !m.rows[i].quad.empty() && !m.rows[i].nonlinear &&
         !posdRowOf(m, i);
}

// A claim's rows hold to this share of their own terms.
constexpr double kOwnRow = 1e-7;

// Row i's miss against its own terms at x (each column at least a thousandth of its size
// in the data).
double ownRowMiss(const Model& m, int i, const std::vector<double>& x,
                  const std::vector<double>& sizes) {
  const RowParts& r = m.rows[i];
  auto at = [&](int j) { return std::max(std::fabs(x[j]), 1e-3 * sizes[j]); };
  double v = r.constant, size = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) {
    v += r.coefs[k] * x[r.cols[k]];
    size += std::fabs(r.coefs[k]) * at(r.cols[k]);
  }
  for (const QTerm& q : r.quad) {
    v += q.coef * x[q.a] * x[q.b];
    size += std::fabs(q.coef) * at(q.a) * at(q.b);
  }
  const char t = m.rowType[i];
  const double miss = std::max({0.0, t == 'L' || t == 'E' ? v : 0.0, t == 'G' || t == 'E' ? -v : 0.0});
  return miss > 0.0 ? (size > 0.0 ? miss / size : INFINITY) : 0.0;
}

// A claimed matrix X holds when X + kOwnMatrix D is positive semidefinite, D its diagonal
// (each entry at least kDiagonalFloor of the largest): the least eigenvalue of
// D^-1/2 X D^-1/2 at least -kOwnMatrix, so that a small diagonal entry is held to its own
// size (an entry of 3e-4 beside 11.7 once had a minor of -3e-7 at a unit diagonal).
constexpr double kOwnMatrix = 1e-9;
constexpr double kDiagonalFloor = 1e-6;
// The floor of the strict test at a unit diagonal: a diagonal entry's rounding of 0 only.
constexpr double kUnitFloor = 1e-30;

}  // namespace

double matrixMissAtFloor(const PosdRow& row, const std::vector<double>& x, double floor) {
  const size_t n = static_cast<size_t>(row.n);
  std::vector<double> a(n * n, 0.0);
  for (size_t e = 0; e < row.cols.size(); ++e)
    a[row.r[e] * n + row.c[e]] = a[row.c[e] * n + row.r[e]] = x[row.cols[e]];
  double most = 0.0;
  for (size_t i = 0; i < n; ++i) most = std::max(most, a[i * n + i]);
  if (!(most > 0.0)) {  // no positive diagonal: only the zero matrix holds
    for (double v : a)
      if (v != 0.0) return INFINITY;
    return 0.0;
  }
  std::vector<double> scale(n);
  double diagonal = 0.0;  // the most negative diagonal entry, of the largest
  for (size_t i = 0; i < n; ++i) {
    diagonal = std::max(diagonal, -a[i * n + i] / most);
    scale[i] = 1.0 / std::sqrt(std::max(std::fabs(a[i * n + i]), floor * most));
  }
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) a[i * n + j] *= scale[i] * scale[j];
  const double least = smallestEigenvalue(row.n, std::move(a));
  return std::isfinite(least) ? std::max(diagonal, -least) : INFINITY;
}

double ownMatrixMiss(const PosdRow& row, const std::vector<double>& x) {
  return matrixMissAtFloor(row, x, kDiagonalFloor);
}

bool matrixHeldOwn(const PosdRow& row, const std::vector<double>& x) {
  return ownMatrixMiss(row, x) <= kOwnMatrix;
}

double unitDiagonalMiss(const PosdRow& row, const std::vector<double>& x) {
  return matrixMissAtFloor(row, x, kUnitFloor);
}

bool matrixHeldAtUnitDiagonal(const PosdRow& row, const std::vector<double>& x) {
  return unitDiagonalMiss(row, x) <= kOwnMatrix;
}

namespace {
thread_local bool ownMatrices = false;

}  // namespace

MatricesHeldOwn::MatricesHeldOwn() : was_(ownMatrices) { ownMatrices = true; }
MatricesHeldOwn::~MatricesHeldOwn() { ownMatrices = was_; }

bool matricesHeldOwn(const Model& m, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars)) return false;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i)
    if (posdRowOf(m, i, &row) && !matrixHeldOwn(row, x)) return false;
  return true;
}

bool polishQuadraticRows(const Model& m, const std::vector<double>& lo,
                         const std::vector<double>& up, std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars) || lo.size() != x.size() || up.size() != x.size())
    return false;
  const std::vector<char> free = movableColumns(m, lo, up);
  for (int round = 0; round < kNewtonRounds; ++round) {
    bool anyBroken = false;
    for (int i = 0; i < m.nCons; ++i) {
      bool broken = false;
      if (polishable(m, i)) stepRow(m, i, lo, up, free, x, broken);
      anyBroken = anyBroken || broken;
    }
    if (!anyBroken) return true;
  }
  for (int i = 0; i < m.nCons; ++i) {
    double size = 0.0;
    if (polishable(m, i) && (m.rowType[i] == 'L' ? 1.0 : -1.0) * writtenRow(m, i, x, size) > 0.0)
      return false;
  }
  return true;
}

// Whether x holds what a claim's point must: each quadratic row as written and to a share
// of its own terms, every row to kOwnRow of its own terms, and every row and matrix to
// kHeld of its size in the data.
bool claimPointHolds(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes) {
  return rowBrokenAsWritten(m, x) < 0 && claimHolds(m, x) && rowsHeldOwn(m, x, sizes) &&
         relativeViolation(m, x, sizes) <= kHeld && (!ownMatrices || matricesHeldOwn(m, x));
}

// Whether x, in its box, holds what a claim's point must; a point outside its box, or
// whose matrix the solver's rounding leaves short of the cone, is first repaired in the
// model's units (sdp_claim_repair.cpp; rows: its linear rows held too) and every row
// checked again there.
bool holdsOrRepaired(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& sizes, bool rows, std::vector<double>& x) {
  if (withinColumnBox(lo, up, x) && claimPointHolds(m, x, sizes)) return true;
  repairClaimPoint(m, lo, up, x, rows);
  return claimPointHolds(m, x, sizes);
}

namespace {

void holdPointAsWritten(const Model& m, const std::vector<double>& lo,
                        const std::vector<double>& up, const std::vector<double>& sizes,
                        SdpPricing pricing, NlpOutcome& out) {
  if (withinColumnBox(lo, up, out.x) && claimPointHolds(m, out.x, sizes)) return;
  std::vector<double> x = out.x;
  const bool point = rowBrokenAsWritten(m, x) < 0 && relativeViolation(m, x, sizes) <= kHeld;
  out.rc = QORDA_ERR_NUMERIC;
  out.status = point ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
  out.feasible = point;
  if (!polishQuadraticRows(m, lo, up, x)) return;
  // The repair with its linear rows held exactly first; where that point's objective, on
  // the optimum's side of the rows' miss, lies past the bound's share, the one that
  // keeps their miss (each row still held to its own terms).
  std::vector<double> held;
  for (const bool rows : {true, false}) {
    std::vector<double> y = x;
    if (!holdsOrRepaired(m, lo, up, sizes, rows, y)) continue;
    const SdpPricing at = pricingAtPoint(m, pricing, y);
    if (claimMeetsBound(m, at, lo, up, sizes)) {
      out.x = std::move(y);
      refreshPoint(m, out);
      out.feasible = true;
      out.rc = QORDA_OK;
      out.status = QORDA_STATUS_OPTIMAL;
      return;
    }
    if (held.empty()) held = std::move(y);
  }
  if (held.empty()) return;
  out.x = std::move(held);
  refreshPoint(m, out);
  out.feasible = true;
  out.status = QORDA_STATUS_FEASIBLE;
}

}  // namespace

// A claim whose objective's terms cancel is first taken to their least value
// (claimAtCentre), which proves it outright; any other must hold its point as written
// and lie within its rounding of its bound (claimWithinRounding), or it is a point.
void holdClaimAsWritten(const Model& m, const std::vector<double>& lo,
                        const std::vector<double>& up, const std::vector<double>& sizes,
                        SdpPricing pricing, NlpOutcome& out) {
  if (claimAtCentre(m, lo, up, sizes, out, &pricing)) return;
  holdPointAsWritten(m, lo, up, sizes, std::move(pricing), out);
  if (out.rc != QORDA_OK || out.status != QORDA_STATUS_OPTIMAL || claimWithinRounding(m, out, sizes))
    return;
  out.rc = QORDA_ERR_NUMERIC;
  out.status = QORDA_STATUS_FEASIBLE;
}

namespace {

// A point the caller's iteration limit cut short holds its rows and matrices only to the
// solver's tolerance in scaled units (a portfolio's variance 2e-7 below the optimum, its
// budget and return rows missed by 1e-9): it is repaired in the model's units (its box,
// its linear rows held exactly, the entries tied to them set from them, the matrix
// raised onto the cone) and kept so when that holds it no worse; it then lies on the
// feasible side, above the optimum.
void holdLimitPoint(const Model& m, NlpOutcome& out) {
  if (out.rc != QORDA_ERR_ITERATION_LIMIT || out.status != QORDA_STATUS_FEASIBLE ||
      out.x.size() != static_cast<size_t>(m.nVars))
    return;
  const std::vector<double> sizes = columnSizes(m, m.lower, m.upper);
  std::vector<double> x = out.x;
  repairClaimPoint(m, m.lower, m.upper, x);
  if (!claimPointHolds(m, x, sizes) || !matricesHeldOwn(m, x) ||
      !(relativeViolation(m, x, sizes) <= relativeViolation(m, out.x, sizes)))
    return;
  out.x = std::move(x);
  refreshPoint(m, out);
}

}  // namespace

void holdAnswerAsWritten(const Model& m, NlpOutcome& out) {
  holdLimitPoint(m, out);
  const bool claim = out.status == QORDA_STATUS_OPTIMAL || out.status == QORDA_STATUS_FEASIBLE;
  if (!claim || out.x.size() != static_cast<size_t>(m.nVars) || rowBrokenAsWritten(m, out.x) < 0)
    return;
  std::vector<double> x = out.x;
  if (polishQuadraticRows(m, m.lower, m.upper, x) && rowBrokenAsWritten(m, x) < 0 &&
      relativeViolation(m, x, columnSizes(m, m.lower, m.upper)) <= kHeld) {
    out.x = std::move(x);
    refreshPoint(m, out);
    out.status = QORDA_STATUS_FEASIBLE;
    out.feasible = true;
    return;
  }
  out.status = QORDA_STATUS_UNKNOWN2;
  out.feasible = false;
  if (out.rc == QORDA_OK) out.rc = QORDA_ERR_NUMERIC;
}

bool rowsHeldOwn(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes) {
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] == 'N' || posdRowOf(m, i)) continue;
    if (!(ownRowMiss(m, i, x, sizes) <= kOwnRow)) return false;
  }
  return true;
}

}  // namespace qorda
