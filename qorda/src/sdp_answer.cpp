// The semidefinite solver's answer in the model's terms: column values, the objective,
// row slacks (minus each row's value), row duals from the multipliers of the diagonal
// and quadratic blocks, and reduced costs as the Lagrangian's derivative in each column
// (the cost less the rows' and matrices' shares), all in the model's sense; and what an
// optimum's multipliers leave unpriced, which must stay a small share of its objective.
#include <algorithm>
#include <cmath>
#include <limits>

#include "sdp_build.h"
#include "sdp_dense.h"
#include "sdp_eliminate.h"
#include "sdp_pool.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* w, double* work, const int* lwork, int* info);

namespace qorda {
namespace {

double valueAt(const RowParts& r, const std::vector<double>& x) {
  double v = r.constant;
  for (size_t k = 0; k < r.cols.size(); ++k) v += r.coefs[k] * x[r.cols[k]];
  for (const QTerm& t : r.quad) v += t.coef * x[t.a] * x[t.b];
  return v;
}

// Adds scale times the gradient of the row at x to g.
void addGradient(const RowParts& r, const std::vector<double>& x, double scale,
                 std::vector<double>& g) {
  for (size_t k = 0; k < r.cols.size(); ++k) g[r.cols[k]] += scale * r.coefs[k];
  for (const QTerm& t : r.quad) {
    g[t.a] += scale * t.coef * x[t.b];
    g[t.b] += scale * t.coef * x[t.a];
  }
}

double coefficientOf(const RowParts& r, int j) {
  double a = 0.0;
  for (size_t k = 0; k < r.cols.size(); ++k)
    if (r.cols[k] == j) a += r.coefs[k];
  return a;
}

void slacksAndViolation(const Model& m, NlpOutcome& out) {
  out.slack.assign(m.nCons, 0.0);
  out.infeas = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i)) continue;
    const double v = valueAt(m.rows[i], out.x);
    out.slack[i] = -v;
    const char t = m.rowType[i];
    if (t == 'G' || t == 'E') out.infeas = std::max(out.infeas, -v);
    if (t == 'L' || t == 'E') out.infeas = std::max(out.infeas, v);
  }
  out.infeas = std::max(out.infeas, -smallestPosdEigenvalue(m, out.x));
}

// Row duals in the minimising sense from the block multipliers; the columns' lower
// and upper bound multipliers are read apart and not needed: the reduced cost is
// computed from the Lagrangian.
void rowDuals(const Model& m, const SdpLayout& L, const SdpResult& r, std::vector<double>& y) {
  y.assign(m.nCons, 0.0);
  if (L.haveLp)
    for (size_t e = 0; e < L.lp.size(); ++e)
      if (L.lp[e].row) y[L.lp[e].index] += L.lp[e].side * r.y[0][e];
  for (const QuadBlock& q : L.quads) {
    if (q.row < 0) continue;
    const int size = static_cast<int>(q.squares.rows.size()) + 1;
    const double corner = r.y[q.block][static_cast<size_t>(size) * size - 1];
    y[q.row] = -q.sign * corner;
  }
}

// Calls fn(column, term) for each matrix entry's column with the term its matrix's
// multiplier adds to that column's derivative of the Lagrangian (minimising sense).
template <class Fn>
void forEachMatrixTerm(const Model& m, const SdpMultipliers& mu, Fn fn) {
  for (size_t k = 0; k < mu.posdRows.size(); ++k) {
    PosdRow row;
    posdRowOf(m, mu.posdRows[k], &row);
    const std::vector<double>& z = *mu.z[k];
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const size_t a = row.r[e], b = row.c[e], n = row.n;
      fn(row.cols[e], a == b ? z[a * n + a] : 2.0 * z[a * n + b]);
    }
  }
}

// The derivative of the Lagrangian in each column (minimising sense), without the
// equality rows that fixed a column, whose duals are settled from it.
void reducedCosts(const Model& m, const SdpMultipliers& mu, const std::vector<double>& x,
                  std::vector<double>& y, std::vector<double>& d) {
  d.assign(m.nVars, 0.0);
  addGradient(m.objective, x, m.objSense, d);
  for (int i = 0; i < m.nCons; ++i)
    if (y[i] != 0.0) addGradient(m.rows[i], x, -y[i], d);
  forEachMatrixTerm(m, mu, [&](int col, double term) { d[col] -= term; });
  // A column fixed by an equality row has a zero reduced cost: the row's dual takes it.
  // Later rows may hold earlier rows' columns, so the duals are settled last to first.
  for (size_t k = mu.fixedRows.size(); k-- > 0;) {
    const int i = mu.fixedRows[k], j = mu.fixedCols[k];
    const double a = coefficientOf(m.rows[i], j);
    if (a == 0.0) continue;
    // A column solved for keeps its bounds: their multipliers are its reduced cost.
    const double bound = k < mu.fixedBound.size() ? mu.fixedBound[k] : 0.0;
    const double yi = (d[j] - bound) / a;
    y[i] += yi;
    addGradient(m.rows[i], x, -yi, d);
    d[j] = bound;
  }
}

// The share of a symmetric matrix's largest entry, per row of it, within which LAPACK's
// least eigenvalue is known: a least eigenvalue above it is no miss, one below it may miss
// by that much more.
constexpr double kEigenRounding = 4.0 * std::numeric_limits<double>::epsilon();

// What a matrix's miss of the cone can move the objective by: a matrix whose least
// eigenvalue is -e is a point of the problem with that matrix shifted by e I, whose
// optimum lies below the model's by about e times the trace of the matrix's multiplier
// z. scale: the factors each place is measured in (the multiplier times them, the
// matrix divided by them), which leave that product's first order as it is. The least
// eigenvalue counts with its rounding in those units: measured as it stands, a Gram
// matrix whose diagonal ran from 3e7 to 4e-12 showed a least eigenvalue of 0 where its
// own diagonal's units showed -5.7e-7, and the miss, under a multiplier whose trace was
// 1.5e9, held a sum-of-squares bound 0.5% above the polynomial's least value.
double shiftIn(size_t n, std::vector<double> a, const std::vector<double>& z,
               const std::vector<double>& scale) {
  double largest = 0.0;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      a[i * n + j] /= std::sqrt(scale[i] * scale[j]);
      largest = std::max(largest, std::fabs(a[i * n + j]));
    }
  const double rounding = kEigenRounding * static_cast<double>(n) * largest;
  const double least = smallestEigenvalue(static_cast<int>(n), std::move(a));
  if (least >= rounding) return 0.0;
  double trace = 0.0;
  for (size_t i = 0; i < n && i * n + i < z.size(); ++i) trace += std::fabs(z[i * n + i]) * scale[i];
  return (rounding - least) * trace;
}

// What the matrices' miss of the cone at x can move the objective by, each matrix
// measured as it stands and in its own proportions (its diagonal scaled to 1), the
// lesser taken: entries of 1e-10 beside 15 count at their size. A miss that is
// rounding beside the matrix's largest entries can be the whole of a small objective
// (M11 = 0 beside M22 = 5, no interior point: an eigenvalue of -9e-9 let M21 fall to
// -2.2e-4 under a multiplier of 2e4).
double matrixShift(const Model& m, const SdpMultipliers& mu, const std::vector<double>& x) {
  double shift = 0.0;
  PosdRow row;
  for (size_t k = 0; k < mu.posdRows.size(); ++k) {
    if (!posdRowOf(m, mu.posdRows[k], &row)) continue;
    const size_t n = static_cast<size_t>(row.n);
    const std::vector<double> a = denseAt(row, x);
    std::vector<double> ones(n, 1.0), diagonal(n, 1.0);
    for (size_t i = 0; i < n; ++i)
      if (std::fabs(a[i * n + i]) > 0.0) diagonal[i] = std::fabs(a[i * n + i]);
    shift += std::min(shiftIn(n, a, *mu.z[k], ones), shiftIn(n, a, *mu.z[k], diagonal));
  }
  return shift;
}

// Each column's reduced cost (minimising sense) against the size of the terms it sums:
// the cost, each row's dual times its coefficient, the matrices' multipliers. A
// column that no bound holds prices at 0 in an optimum; the solver's own tests are in
// its scaled units, where a cost of 1e-8 beside coefficients of 1e11 is lost.
SdpPricing pricingOf(const Model& m, const SdpMultipliers& mu, const std::vector<double>& x,
                     const std::vector<double>& y, const std::vector<double>& d) {
  std::vector<double> size(m.nVars, 0.0);
  auto addSize = [&](const RowParts& r, double scale) {  // the gradient's terms, each apart
    for (size_t k = 0; k < r.cols.size(); ++k) size[r.cols[k]] += std::fabs(scale * r.coefs[k]);
    for (const QTerm& t : r.quad) {
      size[t.a] += std::fabs(scale * t.coef * x[t.b]);
      size[t.b] += std::fabs(scale * t.coef * x[t.a]);
    }
  };
  addSize(m.objective, 1.0);
  for (int i = 0; i < m.nCons; ++i)
    if (y[i] != 0.0) addSize(m.rows[i], y[i]);
  forEachMatrixTerm(m, mu, [&](int col, double term) { size[col] += std::fabs(term); });
  SdpPricing pricing;
  pricing.reduced = d;
  pricing.terms = std::move(size);
  pricing.matrixShift = matrixShift(m, mu, x);
  pricing.x = x;
  pricing.y = y;
  pricing.posdRows = mu.posdRows;
  for (const std::vector<double>* z : mu.z) pricing.z.push_back(*z);
  return pricing;
}

// The solver meets its optimality test to about 1e-7 relative: duals, reduced costs
// and slacks smaller than that are its rounding, not the model's, and are shown as 0.
void snapTiny(const Model& m, NlpOutcome& out) {
  const double scale = 1e-7 * std::max(1.0, std::fabs(out.objective));
  for (double& v : out.y) v = std::fabs(v) <= scale ? 0.0 : v;
  for (double& v : out.d) v = std::fabs(v) <= scale ? 0.0 : v;
  for (int i = 0; i < m.nCons; ++i)
    if (std::fabs(out.slack[i]) <= 1e-7 * std::max(1.0, std::fabs(m.rows[i].constant)))
      out.slack[i] = 0.0;
}

}  // namespace

double smallestEigenvalue(int n, std::vector<double> a) {
  std::vector<double> w(n);
  int lwork = std::max(1, 3 * n), info = 0;
  std::vector<double> work(lwork);
  dsyev_("N", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
  return info == 0 ? w.front() : -INFINITY;
}

double smallestPosdEigenvalue(const Model& m, const std::vector<double>& x) {
  double least = INFINITY;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    least = std::min(least, smallestEigenvalue(row.n, denseAt(row, x)));
  }
  return std::isinf(least) && least > 0 ? 0.0 : least;
}

// A row's or matrix's column whose value lies near 0 is measured against this share
// of its size in the data (columnSizes): rounding about an optimum at 0 is not a miss,
// and no other column of the answer, however large, excuses one.
constexpr double kSizeShare = 1e-3;
// A matrix's diagonal entry near 0 is measured against this share of its size in the
// data: the solver holds the scaled matrix to about 1e-8, and an entry at 0 beside
// others of its size leaves the off-diagonal ones free to the root of that (an
// integer model's relaxation missed by 2.5e-6 against a share of 1e-3).
constexpr double kDiagonalSizeShare = 1e-2;
// A diagonal entry with no size in the data is taken as at least this share of the
// matrix's largest diagonal entry.
constexpr double kDiagonalShare = 1e-6;

// How far a matrix's diagonal lies below 0 against the matrix's own largest entry.
// The sizes in the data are estimates and excuse no negative diagonal entry: one of
// -12 beside entries no larger is no answer, whatever size its row suggests.
namespace {
double diagonalMiss(size_t n, const std::vector<double>& a) {
  double largest = 0.0, lowest = 0.0;
  for (double v : a) largest = std::max(largest, std::fabs(v));
  for (size_t i = 0; i < n; ++i) lowest = std::min(lowest, a[i * n + i]);
  return lowest < 0.0 ? -lowest / largest : 0.0;
}
}  // namespace

// How far the matrix of a @POSD row at x lies outside the cone, relative to its own
// entries: the least eigenvalue of D^-1/2 X D^-1/2, D its diagonal (each at least its
// share of its size in the data), so that an entry of 1 beside 1e12 is measured against
// itself.
double matrixMiss(const PosdRow& row, const std::vector<double>& x,
                  const std::vector<double>& sizes) {
  const size_t n = row.n;
  std::vector<double> a(n * n, 0.0), floor(n, 0.0);
  double matrixSize = 0.0;  // the largest size in the data of its entries
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const double v = x[row.cols[e]];
    a[row.r[e] * n + row.c[e]] = a[row.c[e] * n + row.r[e]] = v;
    if (row.r[e] == row.c[e]) floor[row.r[e]] = kDiagonalSizeShare * sizes[row.cols[e]];
    matrixSize = std::max(matrixSize, sizes[row.cols[e]]);
  }
  // A diagonal place with no size of its own (no column, or one without data) takes the
  // matrix's: [[A, C], [C, 0]] at A = C = 0 is held to it, not to its rounding.
  for (double& f : floor)
    if (!(f > 0.0)) f = kDiagonalSizeShare * matrixSize;
  double most = 0.0;
  for (size_t i = 0; i < n; ++i) most = std::max({most, std::fabs(a[i * n + i]), floor[i]});
  if (!(most > 0.0)) {  // a matrix of zeros holds; one with entries off a zero diagonal not
    for (double v : a)
      if (v != 0.0) return INFINITY;
    return 0.0;
  }
  const double own = diagonalMiss(n, a);
  std::vector<double> scale(n);
  for (size_t i = 0; i < n; ++i)
    scale[i] = 1.0 / std::sqrt(std::max({std::fabs(a[i * n + i]), floor[i], kDiagonalShare * most}));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) a[i * n + j] *= scale[i] * scale[j];
  const double lowest = smallestEigenvalue(static_cast<int>(n), std::move(a));
  return std::max(own, lowest >= 0.0 ? 0.0 : (std::isfinite(lowest) ? -lowest : INFINITY));
}

// The size of a row's terms at x, each column at least its share of its data size.
double rowSize(const RowParts& r, const std::vector<double>& x, const std::vector<double>& sizes) {
  auto at = [&](int j) { return std::max(std::fabs(x[j]), kSizeShare * sizes[j]); };
  double size = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) size += std::fabs(r.coefs[k]) * at(r.cols[k]);
  for (const QTerm& q : r.quad) size += std::fabs(q.coef) * at(q.a) * at(q.b);
  return size;
}

double relativeViolation(const Model& m, const std::vector<double>& x,
                         const std::vector<double>& sizes) {
  if (x.size() != static_cast<size_t>(m.nVars) || sizes.size() != x.size()) return INFINITY;
  for (double v : x)
    if (!std::isfinite(v)) return INFINITY;  // a point with no value holds nothing
  double worst = 0.0;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      worst = std::max(worst, matrixMiss(row, x, sizes));
      continue;
    }
    const char t = m.rowType[i];
    if (t == 'N') continue;
    const double v = valueAt(m.rows[i], x);
    const double miss = std::max(t == 'G' ? 0.0 : v, t == 'L' ? 0.0 : -v);
    if (miss <= 0.0) continue;
    const double size = rowSize(m.rows[i], x, sizes);
    worst = std::max(worst, size > 0.0 ? miss / size : INFINITY);
  }
  return worst;
}

// How far an optimum's objective may move for its matrices' miss of the cone: this
// share of the size of its terms, each column at least its share of its size in the
// data (as a row's), so that an objective at 0 is measured against the data.
constexpr double kObjectiveShare = 1e-6;

SdpPricing pricingAtPoint(const Model& m, SdpPricing pricing, const std::vector<double>& x) {
  SdpMultipliers mu;
  mu.posdRows = pricing.posdRows;
  for (const std::vector<double>& z : pricing.z) mu.z.push_back(&z);
  pricing.matrixShift = matrixShift(m, mu, x);
  pricing.x = x;
  return pricing;
}

bool optimumPriced(const Model& m, const SdpPricing& pricing, const std::vector<double>& sizes) {
  if (pricing.x.size() != static_cast<size_t>(m.nVars) || sizes.size() != pricing.x.size())
    return false;
  const double size = rowSize(m.objective, pricing.x, sizes) - std::fabs(m.objective.constant);
  return pricing.matrixShift <= kObjectiveShare * size;
}

void finishAnswer(const Model& m, const SdpMultipliers& mu, NlpOutcome& out) {
  out.objective = valueAt(m.objective, out.x);
  slacksAndViolation(m, out);
  out.y = mu.y;
  reducedCosts(m, mu, out.x, out.y, out.d);
  if (mu.pricing) *mu.pricing = pricingOf(m, mu, out.x, out.y, out.d);
  for (double& v : out.y) v *= m.objSense;
  for (double& v : out.d) v *= m.objSense;
  snapTiny(m, out);
}

namespace {
// Per fixed row, the bound multipliers (lower less upper, minimising sense) of its
// column from the diagonal block: 0 for a held column, which has no bound entries.
std::vector<double> fixedBounds(const SdpLayout& L, const SdpResult& r) {
  std::vector<double> bound(L.fixedCols.size(), 0.0);
  if (!L.haveLp || L.substitutes.empty() || r.y.empty()) return bound;
  std::vector<double> byCol(L.held.size(), 0.0);
  for (size_t e = 0; e < L.lp.size() && e < r.y[0].size(); ++e)
    if (!L.lp[e].row) byCol[L.lp[e].index] += L.lp[e].side * r.y[0][e];
  for (size_t k = 0; k < bound.size(); ++k) bound[k] = byCol[L.fixedCols[k]];
  return bound;
}
}  // namespace

void answerOf(const Model& m, const SdpLayout& L, const SdpResult& r, NlpOutcome& out,
              SdpPricing* pricing) {
  out.x = L.held;
  for (int j = 0; j < m.nVars; ++j)
    if (L.var[j] > 0) out.x[j] = r.x[L.var[j] - 1];
  substitutedValues(L, r.x, out.x);
  SdpMultipliers mu;
  mu.fixedBound = fixedBounds(L, r);
  rowDuals(m, L, r, mu.y);
  mu.posdRows = L.posdRows;
  for (int b : L.posdBlocks) mu.z.push_back(&r.y[b]);
  mu.fixedRows = L.fixedRows;
  mu.fixedCols = L.fixedCols;
  mu.pricing = pricing;
  finishAnswer(m, mu, out);
}

// A claim's quadratic rows hold to this share of their own terms at the point and
// right-hand side: no size from the data excuses a miss there, where a column's floor
// enters squared (a square (1000 Y - 0.94)^2 measured with Y at a share of a data size
// of 135 let its row miss by 1.9e-5 of its terms).
constexpr double kOwnRowShare = 1e-6;

bool claimHolds(const Model& m, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars)) return false;
  const std::vector<double> none(x.size(), 0.0);
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N' || m.rows[i].quad.empty() || posdRowOf(m, i)) continue;
    const double v = valueAt(m.rows[i], x);
    const double miss = std::max(t == 'G' ? 0.0 : v, t == 'L' ? 0.0 : -v);
    if (!(miss <= kOwnRowShare * rowSize(m.rows[i], x, none))) return false;
  }
  return true;
}

void refreshPoint(const Model& m, NlpOutcome& out) {
  out.objective = valueAt(m.objective, out.x);
  slacksAndViolation(m, out);
}

void heldAnswer(const Model& m, const SdpLayout& L, NlpOutcome& out) { pointAnswer(m, L.held, out); }

void pointAnswer(const Model& m, std::vector<double> x, NlpOutcome& out) {
  out.x = std::move(x);
  out.objective = valueAt(m.objective, out.x);
  slacksAndViolation(m, out);
  out.y.assign(m.nCons, 0.0);
  out.d.assign(m.nVars, 0.0);
  addGradient(m.objective, out.x, 1.0, out.d);
}

}  // namespace qorda
