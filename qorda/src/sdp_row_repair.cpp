// A claimed point's linear rows outside the matrices held exactly: the solver meets its
// rows to its tolerance in scaled units, and a budget or return row of a portfolio it
// misses by 1e-8 lets the objective fall below the optimum by its multiplier times that
// (5e-8 of a variance of 5.4e6). The broken rows among the columns that lie in no matrix
// are put back on their sides by the least change of those columns, the equality rows
// among them kept; the entries tied to them are set from their rows after.
#include <algorithm>
#include <cmath>

#include "sdp_dense.h"
#include "sdp_row_repair.h"

namespace qorda {
namespace {

using Normal = std::vector<std::pair<int, double>>;

// The continuous columns of no matrix that a step may move.
std::vector<char> scalarColumns(const Model& m, const std::vector<double>& lo,
                                const std::vector<double>& up) {
  std::vector<char> free(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) free[j] = lo[j] < up[j] && !isIntegerType(m.varType[j]);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      for (int j : row.cols) free[j] = 0;
    } else if (!m.rows[i].quad.empty() || m.rows[i].nonlinear) {
      for (int j : m.rows[i].cols) free[j] = 0;
      for (const QTerm& q : m.rows[i].quad) free[q.a] = free[q.b] = 0;
    }
  }
  return free;
}

// Whether every column of row i is a movable scalar column (and it has one).
bool amongScalars(const RowParts& r, const std::vector<char>& free) {
  return !r.cols.empty() && std::all_of(r.cols.begin(), r.cols.end(), [&](int j) { return free[j] != 0; });
}

double rowValue(const RowParts& r, const std::vector<double>& x) {
  double v = r.constant;
  for (size_t k = 0; k < r.cols.size(); ++k) v += r.coefs[k] * x[r.cols[k]];
  return v;
}

// The rows among the movable columns that a step must keep or put back on their sides,
// each as its normal (over the movable columns) and the change of value it needs.
bool rowsToHold(const Model& m, const std::vector<char>& scalar, const std::vector<char>& free,
                const std::vector<double>& x, std::vector<Normal>& normals, std::vector<double>& target) {
  normals.clear();
  target.clear();
  bool broken = false;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    const RowParts& r = m.rows[i];
    if (t == 'N' || posdRowOf(m, i) || !r.quad.empty() || r.nonlinear || !amongScalars(r, scalar)) continue;
    const double v = rowValue(r, x);
    const bool off = (t == 'L' && v > 0.0) || (t == 'G' && v < 0.0);
    if (t != 'E' && !off) continue;
    broken = broken || off || v != 0.0;
    Normal a;
    for (size_t k = 0; k < r.cols.size(); ++k)
      if (free[r.cols[k]]) a.emplace_back(r.cols[k], r.coefs[k]);
    normals.push_back(std::move(a));
    target.push_back(-v);
  }
  return broken;
}

// The least change of the columns in the normals that moves each row by its target.
std::vector<double> leastChange(const std::vector<Normal>& normals, std::vector<double> target,
                                size_t columns) {
  const size_t k = normals.size();
  std::vector<std::vector<double>> dense(k, std::vector<double>(columns, 0.0));
  for (size_t a = 0; a < k; ++a)
    for (const auto& [j, c] : normals[a]) dense[a][j] += c;
  std::vector<double> g(k * k, 0.0);
  for (size_t a = 0; a < k; ++a)
    for (size_t b = 0; b < k; ++b)
      for (const auto& [j, c] : normals[a]) g[a * k + b] += c * dense[b][j];
  const std::vector<double> z = solveSymmetric(k, std::move(g), std::move(target));
  std::vector<double> d(columns, 0.0);
  for (size_t a = 0; a < k; ++a)
    for (const auto& [j, c] : normals[a]) d[j] += z[a] * c;
  return d;
}

// The rows' largest miss of their sides at x, each against its own terms.
double worstMiss(const Model& m, const std::vector<char>& scalar, const std::vector<double>& x) {
  double worst = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    const RowParts& r = m.rows[i];
    if (t == 'N' || posdRowOf(m, i) || !r.quad.empty() || r.nonlinear || !amongScalars(r, scalar)) continue;
    const double v = rowValue(r, x);
    double size = std::fabs(r.constant);
    for (size_t k = 0; k < r.cols.size(); ++k) size += std::fabs(r.coefs[k] * x[r.cols[k]]);
    const double miss = std::max(t == 'G' ? 0.0 : v, t == 'L' ? 0.0 : -v);
    if (miss > 0.0) worst = std::max(worst, size > 0.0 ? miss / size : INFINITY);
  }
  return worst;
}

// Rounds of the least change, each column that the box stops held at its bound after.
constexpr int kBoxRounds = 4;

}  // namespace

void holdLinearRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    std::vector<double>& x) {
  const std::vector<char> scalar = scalarColumns(m, lo, up);
  std::vector<char> free = scalar;
  std::vector<double> moved = x;
  std::vector<Normal> normals;
  std::vector<double> target;
  for (int round = 0; round < kBoxRounds; ++round) {
    if (!rowsToHold(m, scalar, free, moved, normals, target)) break;
    const std::vector<double> d = leastChange(normals, std::move(target), x.size());
    bool stopped = false;
    for (size_t j = 0; j < x.size(); ++j) {
      if (d[j] == 0.0) continue;
      const double v = moved[j] + d[j];
      if (!std::isfinite(v)) return;
      moved[j] = std::clamp(v, lo[j], std::max(lo[j], up[j]));
      if (moved[j] != v) free[j] = 0, stopped = true;
    }
    if (!stopped) break;
  }
  if (worstMiss(m, scalar, moved) <= worstMiss(m, scalar, x)) x = std::move(moved);
}

}  // namespace qorda
