// A claimed point whose matrix misses the cone by the solver's rounding (a bordered
// matrix [[I, Lw], [w'L, T]] with T short of |Lw|^2 by parts in 1e9) moved into it in
// the model's own units: one diagonal entry raised by Newton steps on the least
// eigenvalue, which is concave and rising in that entry, so that the steps approach
// the cone from outside and stop at its edge. A diagonal column tied by an equality row
// to one other column (M88 - T = 0) moves that column with it, so that the row keeps its
// value; every other row is the caller's to check again.
#include <algorithm>
#include <cmath>
#include <utility>

#include "sdp_cone_step.h"
#include "sdp_dense.h"
#include "sdp_diagonal_raise.h"

namespace qorda {
namespace {

constexpr int kNewtonSteps = 60;
// The diagonal places tried per matrix, of those a raise can move: the ones the least
// eigenvector weighs most.
constexpr int kPlacesTried = 4;
// A place whose weight in the least eigenvector is below this moves the eigenvalue too
// little to repair it by any raise the claim could bear.
constexpr double kLeastWeight = 1e-8;
// Each step goes this share beyond the tangent's root (the tangent lies above the
// eigenvalue, so its root falls short).
constexpr double kOvershoot = 1e-4;

// Per unit raise of a diagonal column: the columns moved and by how much.
using Move = std::vector<std::pair<int, double>>;

double valueAt(const RowParts& r, const std::vector<double>& x) {
  double v = r.constant;
  for (size_t k = 0; k < r.cols.size(); ++k) v += r.coefs[k] * x[r.cols[k]];
  for (const QTerm& t : r.quad) v += t.coef * x[t.a] * x[t.b];
  return v;
}

// Per column: whether it lies in some matrix, and the number of equality rows holding it.
struct ColumnUse {
  std::vector<char> inMatrix;
  std::vector<int> equalities;
};

ColumnUse columnUse(const Model& m) {
  ColumnUse u{std::vector<char>(m.nVars, 0), std::vector<int>(m.nVars, 0)};
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      for (int j : row.cols) u.inMatrix[j] = 1;
    } else if (m.rowType[i] == 'E') {
      std::vector<int> cols = m.rows[i].cols;
      for (const QTerm& q : m.rows[i].quad) cols.insert(cols.end(), {q.a, q.b});
      std::sort(cols.begin(), cols.end());
      cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
      for (int j : cols) ++u.equalities[j];
    }
  }
  return u;
}

bool movable(const Model& m, const std::vector<double>& lo, const std::vector<double>& up, int j) {
  return lo[j] < up[j] && !isIntegerType(m.varType[j]);
}

// The linear equality row i's coefficient per column, summed.
std::vector<std::pair<int, double>> rowCoefficients(const RowParts& r) {
  std::vector<std::pair<int, double>> a;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    auto at = std::find_if(a.begin(), a.end(), [&](const auto& p) { return p.first == r.cols[k]; });
    if (at == a.end()) a.emplace_back(r.cols[k], r.coefs[k]);
    else at->second += r.coefs[k];
  }
  std::erase_if(a, [](const auto& p) { return p.second == 0.0; });
  return a;
}

// The move that raises diagonal column c by 1 and keeps each equality row holding it at
// its value; false when some such row leaves no one other column to take it.
bool raiseMove(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               const ColumnUse& use, int c, Move& move) {
  if (!movable(m, lo, up, c)) return false;
  move.assign(1, {c, 1.0});
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] != 'E' || posdRowOf(m, i)) continue;
    const RowParts& r = m.rows[i];
    if (std::any_of(r.quad.begin(), r.quad.end(), [c](const QTerm& q) { return q.a == c || q.b == c; }))
      return false;
    const auto a = rowCoefficients(r);
    const auto own = std::find_if(a.begin(), a.end(), [c](const auto& p) { return p.first == c; });
    if (own == a.end()) continue;
    if (!r.quad.empty() || a.size() != 2) return false;
    const auto& other = a[own == a.begin() ? 1 : 0];
    const int j = other.first;
    if (use.inMatrix[j] || use.equalities[j] != 1 || !movable(m, lo, up, j)) return false;
    if (std::any_of(move.begin(), move.end(), [j](const auto& p) { return p.first == j; }))
      return false;
    move.emplace_back(j, -own->second / other.second);
  }
  return true;
}

bool moveInBox(const Move& move, double t, const std::vector<double>& lo,
               const std::vector<double>& up, std::vector<double>& x) {
  for (const auto& [j, rate] : move) {
    x[j] += t * rate;
    if (!(x[j] >= lo[j] && x[j] <= up[j])) return false;
  }
  return true;
}

// The matrix at x in units of its diagonal (each entry at least floor of the largest),
// and the scale of each place; unscaled (each scale 1) when floor is 0 or no diagonal
// entry is positive.
std::vector<double> scaledAt(const PosdRow& row, const std::vector<double>& x, double floor,
                             std::vector<double>& scale) {
  const size_t n = static_cast<size_t>(row.n);
  std::vector<double> a = denseAt(row, x);
  scale.assign(n, 1.0);
  double most = 0.0;
  for (size_t i = 0; i < n; ++i) most = std::max(most, a[i * n + i]);
  if (!(floor > 0.0) || !(most > 0.0) || !std::isfinite(most)) return a;
  for (size_t i = 0; i < n; ++i) scale[i] = 1.0 / std::sqrt(std::max(std::fabs(a[i * n + i]), floor * most));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) a[i * n + j] *= scale[i] * scale[j];
  return a;
}

// x with the matrix's place k (column move[0]) raised until its least eigenvalue (in
// units of its diagonal where floor is above 0: a corner of 1e-14 beside a unit block
// misses the cone by 1e-21 of the block, rounding of 1 but 6e-8 of the corner) is no
// more below 0 than its rounding; false when that takes the point out of its box or the
// place has no weight in the least eigenvector.
bool raisePlace(const PosdRow& row, size_t k, const Move& move, const std::vector<double>& lo,
                const std::vector<double>& up, double floor, std::vector<double>& x) {
  const int n = row.n;
  for (int step = 0; step < kNewtonSteps; ++step) {
    std::vector<double> scale;
    const std::vector<double> a = scaledAt(row, x, floor, scale);
    double most = 0.0;
    for (double v : a) most = std::max(most, std::fabs(v));
    double least = 0.0;
    std::vector<double> v;
    if (!leastPair(n, a, least, v)) return false;
    if (least >= -4.0 * n * 2.2e-16 * most) return true;
    const double weight = v[k] * v[k];
    if (!(weight >= kLeastWeight)) return false;
    const double grow = scale[k] * scale[k];
    const double raise = -least / (weight * grow) * (1.0 + kOvershoot) + 2.2e-16 * std::fabs(a[k * n + k]) / grow;
    if (!moveInBox(move, raise, lo, up, x)) return false;
  }
  return false;
}

// The diagonal places of the matrix in the order their weight in its least eigenvector
// falls, each with its column.
std::vector<std::pair<size_t, int>> placesByWeight(const PosdRow& row, const std::vector<double>& x) {
  std::vector<std::pair<size_t, int>> places;
  double least = 0.0;
  std::vector<double> v;
  if (!leastPair(row.n, denseAt(row, x), least, v)) return places;
  for (size_t e = 0; e < row.cols.size(); ++e)
    if (row.r[e] == row.c[e]) places.emplace_back(static_cast<size_t>(row.r[e]), row.cols[e]);
  std::sort(places.begin(), places.end(),
            [&v](const auto& a, const auto& b) { return v[a.first] * v[a.first] > v[b.first] * v[b.first]; });
  return places;
}

// The one matrix repaired in x at the place that raises the objective least.
bool repairMatrix(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  const ColumnUse& use, const PosdRow& row,
                  bool (*test)(const PosdRow&, const std::vector<double>&), double floor,
                  std::vector<double>& x) {
  std::vector<double> best;
  double bestRise = INFINITY;
  int tried = 0;
  for (const auto& [k, col] : placesByWeight(row, x)) {
    Move move;
    if (tried == kPlacesTried || !raiseMove(m, lo, up, use, col, move)) continue;
    ++tried;
    std::vector<double> trial = x;
    if (!raisePlace(row, k, move, lo, up, floor, trial) || !test(row, trial)) continue;
    const double rise = m.objSense * (valueAt(m.objective, trial) - valueAt(m.objective, x));
    if (rise < bestRise) {
      bestRise = rise;
      best = std::move(trial);
    }
  }
  if (best.empty()) return false;
  x = std::move(best);
  return true;
}

}  // namespace

bool raiseMatrixDiagonals(const Model& m, const std::vector<double>& lo,
                          const std::vector<double>& up, std::vector<double>& x, MatrixTest test,
                          MatrixTest repairable, double floor) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (x.size() != n || lo.size() != n || up.size() != n) return false;
  const ColumnUse use = columnUse(m);
  PosdRow row;
  bool all = true;
  for (int i = 0; i < m.nCons; ++i)
    if (posdRowOf(m, i, &row) && !test(row, x))
      all = repairable(row, x) && (repairMatrix(m, lo, up, use, row, test, floor, x) || stepIntoCone(m, lo, up, row, test, x)) && all;
  // A later matrix's raise may share a column with an earlier one.
  for (int i = 0; i < m.nCons && all; ++i)
    if (posdRowOf(m, i, &row) && !test(row, x)) all = false;
  return all;
}

}  // namespace qorda
