// A point of a convex quadratic model moved back along the directions in which nothing
// of the model changes: columns without bounds that a flat direction of the objective
// and every row moves (a regressor's coefficient entered twice, its two copies drifting
// to 5.8e6 and -5.8e5 where their sum is all that counts). At such a point the rounding
// of terms of that size decides the tangent bound; the point nearest 0 along those
// directions has the same objective and rows and no such terms.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "convex_rules.h"
#include "nlp.h"

namespace qorda {

namespace {

// Free columns past this many are not pulled back (a dense system).
constexpr std::size_t kMaxFreeColumns = 300;
// Dense cells of the system at most.
constexpr std::size_t kMaxCells = 4000000;
// Singular values within this share of the largest are the system's rounding.
constexpr double kRankShare = 1e-12;

// The conditions on a direction d over the free columns (index of each column in d, -1
// for the others) that keep the part unchanged: its linear coefficients' sum with d is
// 0, and its Hessian's rows times d are 0. Each condition is a dense row of the system.
void addConditions(const RowParts& r, const std::vector<int>& index, std::size_t n,
                   std::vector<std::vector<double>>& rows) {
  std::vector<double> linear(n, 0.0);
  bool any = false;
  for (std::size_t t = 0; t < r.cols.size(); ++t) {
    const int k = index[static_cast<std::size_t>(r.cols[t])];
    if (k < 0) continue;
    linear[static_cast<std::size_t>(k)] += r.coefs[t];
    any = true;
  }
  if (any) rows.push_back(std::move(linear));
  // Hessian rows: for a term c x_a x_b, row a gets c at b and row b gets c at a.
  std::vector<std::pair<int, std::vector<double>>> hess;
  auto rowOf = [&](int col) -> std::vector<double>& {
    for (auto& h : hess)
      if (h.first == col) return h.second;
    hess.emplace_back(col, std::vector<double>(n, 0.0));
    return hess.back().second;
  };
  for (const QTerm& q : r.quad) {
    const int ka = index[static_cast<std::size_t>(q.a)], kb = index[static_cast<std::size_t>(q.b)];
    if (kb >= 0) rowOf(q.a)[static_cast<std::size_t>(kb)] += q.coef;
    if (ka >= 0) rowOf(q.b)[static_cast<std::size_t>(ka)] += q.coef;
  }
  for (auto& h : hess) rows.push_back(std::move(h.second));
}

}  // namespace

bool pullBackAlongFlat(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       std::vector<double>& x) {
  if (x.size() != static_cast<std::size_t>(m.nVars) || m.objective.nonlinear) return false;
  std::vector<int> index(static_cast<std::size_t>(m.nVars), -1);
  std::vector<int> free;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isInf(lo[static_cast<std::size_t>(j)]) || !isInf(up[static_cast<std::size_t>(j)])) continue;
    index[static_cast<std::size_t>(j)] = static_cast<int>(free.size());
    free.push_back(j);
  }
  const std::size_t n = free.size();
  if (n == 0 || n > kMaxFreeColumns) return false;
  std::vector<std::vector<double>> rows;
  addConditions(m.objective, index, n, rows);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (r.nonlinear) return false;
    addConditions(r, index, n, rows);
  }
  const std::size_t k = std::max<std::size_t>(rows.size(), 1);
  if (k * n > kMaxCells) return false;
  // Least norm z with A z = A x_free: x_free less its part along A's null space.
  const int mr = static_cast<int>(k), nc = static_cast<int>(n);
  const int ldb = std::max(mr, nc);
  std::vector<double> a(k * n, 0.0), b(static_cast<std::size_t>(ldb), 0.0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double sum = 0.0;
    for (std::size_t c = 0; c < n; ++c) {
      a[c * k + r] = rows[r][c];
      sum += rows[r][c] * x[static_cast<std::size_t>(free[c])];
    }
    b[r] = sum;
  }
  int rank = 0;
  // No flat direction among the free columns: nothing to move along.
  if (!leastNormSolve(mr, nc, a, b, kRankShare, rank) || rank >= nc) return false;
  bool moved = false;
  for (std::size_t c = 0; c < n; ++c) {
    if (!std::isfinite(b[c])) return false;
    double& v = x[static_cast<std::size_t>(free[c])];
    moved = moved || v != b[c];
    v = b[c];
  }
  return moved;
}

}  // namespace qorda
