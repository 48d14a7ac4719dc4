// A proven convex model's point from an interior-point run with its linear equations
// brought to hold to rounding. The run holds the equations it is given to its own
// tolerance, and one set aside as implied by them (a budget row written again times 2)
// only as well as they: a portfolio's budget held to 6.3e-7 left its double broken by
// 1.26e-6, past what a claimed point may miss, and the model was called locally
// infeasible. The least change of the columns, each weighted by its distance to its
// bounds (those at a bound do not move), that meets every linear equation and leaves
// every linear inequality's value as it is, is applied when an equation misses by more
// than 1e-7 and the change keeps the bounds and breaks no row more.
#include "qp_polish.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "eval.h"
#include "exact_sum.h"

namespace qorda {
namespace {

// Dense cells of the system at most.
constexpr std::size_t kMaxCells = 4000000;
// An equation missed by at most this share of its terms' magnitudes already holds.
constexpr double kHeldShare = 1e-13;
// The point is moved only when an equation misses by more than this (a tenth of what a
// claimed point may miss): a run's usual rounding is left as it is.
constexpr double kWorthMoving = 1e-7;
// Pivots within this share of the largest are dependent.
constexpr double kRankShare = 1e-12;

// The columns that may move: continuous, strictly inside their bounds, in no quadratic
// or nonlinear row (whose value a move would change); their weights.
std::vector<int> movable(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                         const std::vector<double>& x, std::vector<double>& weight) {
  std::vector<char> curvedRow(static_cast<std::size_t>(m.nVars), 0);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (m.rowType[static_cast<std::size_t>(i)] == 'N') continue;
    for (const QTerm& q : r.quad) curvedRow[static_cast<std::size_t>(q.a)] = curvedRow[static_cast<std::size_t>(q.b)] = 1;
    for (const int j : r.nlCols) curvedRow[static_cast<std::size_t>(j)] = 1;
  }
  std::vector<int> cols;
  weight.clear();
  for (int j = 0; j < m.nVars; ++j) {
    const std::size_t js = static_cast<std::size_t>(j);
    if (curvedRow[js] || isIntegerType(m.varType[js])) continue;
    const double room = std::min(x[js] - lo[js], up[js] - x[js]);
    const double w = std::min(room, std::max(1.0, std::fabs(x[js])));
    if (!(w > 0.0) || !std::isfinite(w)) continue;
    cols.push_back(j);
    weight.push_back(w);
  }
  return cols;
}

// The exact value of a linear row's parts at x; size gets its terms' magnitudes.
double rowValue(const RowParts& r, const std::vector<double>& x, double& size) {
  ExactSum s;
  s.add(r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) s.addProduct(r.coefs[t], x[static_cast<std::size_t>(r.cols[t])]);
  size = s.size();
  return s.value();
}

// The violation of a linear row at x by its exact value; size its terms' magnitudes.
double violation(char type, const RowParts& r, const std::vector<double>& x, double& size) {
  const double v = rowValue(r, x, size);
  return type == 'E' ? std::fabs(v) : type == 'L' ? std::max(v, 0.0) : type == 'G' ? std::max(-v, 0.0) : 0.0;
}

// Whether no linear row is broken at x by more than at x0 (beyond its rounding).
bool noRowWorse(const Model& m, const std::vector<double>& x0, const std::vector<double>& x) {
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    const char type = m.rowType[static_cast<std::size_t>(i)];
    if (type == 'N' || !r.linear()) continue;
    double size0 = 0.0, size = 0.0;
    const double before = violation(type, r, x0, size0), after = violation(type, r, x, size);
    if (after > before + kHeldShare * std::max(size0, size)) return false;
  }
  return true;
}

// The largest miss of a linear equation at x, each in its terms' size; absolute gets
// the largest in the model's units.
double worstMiss(const Model& m, const std::vector<double>& x, double* absolute = nullptr) {
  double worst = 0.0;
  if (absolute) *absolute = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (m.rowType[static_cast<std::size_t>(i)] != 'E' || !r.linear()) continue;
    double size = 0.0;
    const double v = rowValue(r, x, size);
    worst = std::max(worst, std::fabs(v) / std::max(size, 1e-300));
    if (absolute) *absolute = std::max(*absolute, std::fabs(v));
  }
  return worst;
}

}  // namespace

void holdEquationsTight(const Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o) {
  if (m.convexity != 1 || !o.feasible || o.rc != QORDA_OK || o.x.size() != static_cast<std::size_t>(m.nVars)) return;
  double missed = 0.0;
  const double before = worstMiss(m, o.x, &missed);
  if (!(before > kHeldShare) || !(missed > kWorthMoving)) return;
  std::vector<double> weight;
  const std::vector<int> cols = movable(m, lo, up, o.x, weight);
  std::vector<int> at(static_cast<std::size_t>(m.nVars), -1);
  for (std::size_t k = 0; k < cols.size(); ++k) at[static_cast<std::size_t>(cols[k])] = static_cast<int>(k);
  // Rows of the system: each linear equation (its miss to undo) and each linear
  // inequality over a movable column (kept as it is).
  std::vector<int> rows;
  std::vector<double> rhs;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    const char type = m.rowType[static_cast<std::size_t>(i)];
    if (type == 'N' || !r.linear()) continue;
    const bool touches = std::any_of(r.cols.begin(), r.cols.end(), [&](int j) { return at[static_cast<std::size_t>(j)] >= 0; });
    if (!touches) continue;
    double size = 0.0;
    rows.push_back(i);
    rhs.push_back(type == 'E' ? -rowValue(r, o.x, size) : 0.0);
  }
  const std::size_t k = rows.size(), n = cols.size();
  if (k == 0 || n == 0 || k * n > kMaxCells) return;
  std::vector<double> a(k * n, 0.0), b(std::max(k, n), 0.0);
  for (std::size_t e = 0; e < k; ++e) {
    const RowParts& r = m.rows[static_cast<std::size_t>(rows[e])];
    for (std::size_t t = 0; t < r.cols.size(); ++t)
      if (const int c = at[static_cast<std::size_t>(r.cols[t])]; c >= 0)
        a[static_cast<std::size_t>(c) * k + e] += r.coefs[t] * weight[static_cast<std::size_t>(c)];
    b[e] = rhs[e];
  }
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(k), static_cast<int>(n), a, b, kRankShare, rank)) return;
  std::vector<double> x = o.x;
  for (std::size_t c = 0; c < n; ++c) {
    const std::size_t j = static_cast<std::size_t>(cols[c]);
    x[j] += weight[c] * b[c];
    if (!std::isfinite(x[j]) || x[j] < lo[j] || x[j] > up[j]) return;
  }
  if (!(worstMiss(m, x) < before) || !noRowWorse(m, o.x, x)) return;
  double value = 0.0;
  if (evaluateList(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), value) != 0 ||
      !std::isfinite(value))
    return;
  std::vector<double> slack;
  double infeas = 0.0;
  rowSlacks(m, x, slack, infeas);
  if (infeas > o.infeas) return;
  o.x = std::move(x);
  o.objective = value;
  o.slack = std::move(slack);
  o.infeas = infeas;
}

}  // namespace qorda
