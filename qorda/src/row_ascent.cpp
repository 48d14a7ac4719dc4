// The optimum of a linear objective over one convex quadratic row. With q the row in its
// convex sense (q(y) <= 0), H its Hessian, g its gradient at x and c the objective's
// slopes, the Lagrangian c'y + q(y) / t is least at y = x - H^-1 (g + t c), where
// q(y) = q(x) - g'H^-1 g / 2 + t^2 c'H^-1 c / 2: that is 0 at one t > 0, and that y is
// the optimum. Solved over the row's columns about x, so a ball about a centre of 1e9
// whose solve stopped inside it is reached in one step.
#include "row_ascent.h"

#include <algorithm>
#include <cmath>

#include "row_lagrange.h"
#include "row_written.h"

namespace qorda {

namespace {

// Rows with more columns than this are not taken (the factor is cubic).
constexpr std::size_t kMostColumns = 300;

// The row's only non-free row, -1 when there is none or more than one.
int onlyRow(const Model& m) {
  int row = -1;
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[static_cast<std::size_t>(i)] == 'N') continue;
    if (row >= 0) return -1;
    row = i;
  }
  return row;
}

// z solving L L' z = b.
std::vector<double> solve(const std::vector<double>& l, std::size_t n, std::vector<double> z) {
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < i; ++k) z[i] -= l[i * n + k] * z[k];
    z[i] /= l[i * n + i];
  }
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t k = i + 1; k < n; ++k) z[i] -= l[k * n + i] * z[k];
    z[i] /= l[i * n + i];
  }
  return z;
}

double dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// The row's columns, its Hessian over them in its convex sense (sign), factored; false
// when it is not positive definite or a column of the objective lies outside the row.
bool rowCurvature(const Model& m, const RowParts& r, double sign, std::vector<int>& cols,
                  std::vector<double>& l) {
  std::vector<int> at(static_cast<std::size_t>(m.nVars), -1);
  auto place = [&](int j) {
    if (at[static_cast<std::size_t>(j)] < 0) at[static_cast<std::size_t>(j)] = static_cast<int>(cols.size()), cols.push_back(j);
  };
  for (const QTerm& q : r.quad) place(q.a), place(q.b);
  for (const int j : r.cols) place(j);
  for (const int j : m.objective.cols)
    if (at[static_cast<std::size_t>(j)] < 0) return false;
  const std::size_t n = cols.size();
  if (n > kMostColumns) return false;
  l.assign(n * n, 0.0);
  for (const QTerm& q : r.quad) {
    const auto a = static_cast<std::size_t>(at[static_cast<std::size_t>(q.a)]);
    const auto b = static_cast<std::size_t>(at[static_cast<std::size_t>(q.b)]);
    if (a == b) l[a * n + a] += 2.0 * sign * q.coef;
    else l[a * n + b] += sign * q.coef, l[b * n + a] += sign * q.coef;
  }
  return lowerCholesky(l, n);
}

}  // namespace

bool pullOntoRow(const Model& m, const std::vector<double>& x, std::vector<double>& y) {
  const int row = onlyRow(m);
  if (row < 0 || x.size() != static_cast<std::size_t>(m.nVars)) return false;
  const auto k = static_cast<std::size_t>(row);
  const RowParts& r = m.rows[k];
  const char type = m.rowType[k];
  if (r.nonlinear || r.quad.empty() || type == 'E' || !m.objective.linear()) return false;
  const double sign = type == 'L' ? 1.0 : -1.0;
  std::vector<int> cols;
  std::vector<double> l;
  if (!rowCurvature(m, r, sign, cols, l)) return false;
  DD q;
  double size = 0.0;
  std::vector<std::pair<int, DD>> slopes;
  std::vector<double> err;
  if (!writtenExact(m.code.data() + m.rowBegin[k], m.rowLength[k], m.numbers, x, q, size) ||
      !listGradient(m, row, x, slopes, err))
    return false;
  const std::size_t n = cols.size();
  std::vector<double> g(n, 0.0), c(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    for (const auto& [j, s] : slopes)
      if (j == cols[i]) g[i] = sign * s.value();
    for (std::size_t t = 0; t < m.objective.cols.size(); ++t)
      if (m.objective.cols[t] == cols[i]) c[i] += m.objSense * m.objective.coefs[t];
  }
  const std::vector<double> u = solve(l, n, c), v = solve(l, n, g);
  const double cu = dot(c, u), reach = dot(g, v) - 2.0 * sign * q.value();
  if (!(cu > 0.0) || !(reach > 0.0) || !std::isfinite(cu) || !std::isfinite(reach)) return false;
  const double t = std::sqrt(reach / cu);
  y = x;
  for (std::size_t i = 0; i < n; ++i) {
    const auto j = static_cast<std::size_t>(cols[i]);
    y[j] -= v[i] + t * u[i];
    if (!std::isfinite(y[j]) || y[j] < m.lower[j] || y[j] > m.upper[j]) return false;
  }
  return true;
}

}  // namespace qorda
