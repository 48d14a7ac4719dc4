// Scales of the local solve's columns and rows (see nlp_scale.h). Ipopt's own scaling
// weighs rows by their gradients at the start and never touches columns: a column of
// 1e12 under a row of 1e24 reached a point its tolerances took for optimal at 1e9.
#include "nlp_scale.h"

#include <algorithm>
#include <cmath>

namespace qorda {

namespace {

// Columns whose size lies beyond these are scaled; sizes between are left as they are,
// so that ordinary models run as before.
constexpr double kLargeColumn = 1e2;
constexpr double kSmallColumn = 1e-2;

bool usable(double v) { return v > 0.0 && std::isfinite(v); }

// The largest size row i's right-hand side implies for each of its columns: sqrt(rhs / q)
// for a square q x^2 in a row of squares and products. A linear term tells nothing of
// its column's size beyond the bound a budget sets (knapsackSizes): a mean row
// sum c x = 0.5 with one c of 0.002 put a weight of 5e-4 at 256; a row of one column is a
// bound, which Ipopt's push off bounds already sizes. Nor do rows with other parts.
void rowImpliedSizes(const Model& m, int i, std::vector<double>& size) {
  const RowParts& p = m.rows[static_cast<size_t>(i)];
  if (p.nonlinear || m.rowType[static_cast<size_t>(i)] == 'N') return;
  const double rhs = std::fabs(p.constant);
  if (!usable(rhs)) return;
  auto note = [&](int j, double v) {
    if (j >= 0 && j < m.nVars && usable(v)) size[static_cast<size_t>(j)] = std::max(size[static_cast<size_t>(j)], v);
  };
  if (!p.cols.empty()) return;
  for (const QTerm& q : p.quad)
    if (q.a == q.b) note(q.a, std::sqrt(rhs / std::fabs(q.coef)));
}

// Per column, the least bound b / a_j that a budget row sum a_k x_k <= b (every a_k of
// one sign, every x_k >= 0, b of the same sign) sets on it, where that bound is below
// kSmallColumn; 0 elsewhere. Only small bounds are taken: a large one says how far a
// column may go, not where it lies. Such a column lies in [0, b / a_j]: under budgets of 1e-9
// Ipopt's pushes and relaxations of size 1e-2 and 1e-8 lost the row, and the runs ended
// "locally infeasible".
std::vector<double> knapsackSizes(const Model& m, const std::vector<double>& lo) {
  std::vector<double> size(static_cast<size_t>(m.nVars), 0.0);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& p = m.rows[static_cast<size_t>(i)];
    const char t = m.rowType[static_cast<size_t>(i)];
    if (!p.linear() || p.cols.empty() || t == 'N' || p.coefs.size() != p.cols.size()) continue;
    const double sign = p.coefs[0] > 0.0 ? 1.0 : -1.0;  // of the row as sum sign a x <= b
    if ((t == 'L' && sign < 0.0) || (t == 'G' && sign > 0.0)) continue;
    const double b = -sign * p.constant;
    bool budget = usable(b);
    for (size_t k = 0; budget && k < p.cols.size(); ++k) {
      const int j = p.cols[k];
      budget = j >= 0 && j < m.nVars && static_cast<size_t>(j) < lo.size() && lo[j] >= 0.0 && sign * p.coefs[k] > 0.0;
    }
    for (size_t k = 0; budget && k < p.cols.size(); ++k) {
      const double bound = b / (sign * p.coefs[k]);
      double& s = size[static_cast<size_t>(p.cols[k])];
      if (usable(bound) && bound < kSmallColumn) s = s > 0.0 ? std::min(s, bound) : bound;
    }
  }
  return size;
}

// Column j's size from what its rows implied, at most the farther end of its box; 1
// where nothing says it is far from 1. Bounds and starts say nothing more: a lower bound
// of 1e-6 says the column is positive, not small; a box of [1e-31, 1e-29] read through
// SIN(1 / X), scaled, took more iterations and reported a reduced cost of -7e20; a
// search's node bound X >= 3.9e7 under MIN 1 / X, scaled, ended "Local optimal" at 7e13
// (the objective has no minimum); a run from where an earlier one drifted along a flat
// direction (-5.8e6), scaled, took 3027 iterations in place of 90.
double columnSize(double implied, double lo, double up) {
  const double farEnd = lo > -kInf && up < kInf ? std::max(std::fabs(lo), std::fabs(up)) : kInf;
  if (implied > kLargeColumn) return std::min(implied, farEnd);
  if (implied > 0.0 && implied < kSmallColumn) return implied;
  return 1.0;
}

}  // namespace

double powerOfTwoNear(double size) {
  int e = 0;
  std::frexp(size, &e);  // size = f * 2^e with f in [0.5, 1)
  const double below = std::ldexp(1.0, e - 1);
  return size / below < std::sqrt(2.0) ? below : std::ldexp(1.0, e);
}

std::vector<double> pushedStart(const std::vector<double>& lo, const std::vector<double>& up,
                                const std::vector<double>& x0, const std::vector<double>& shift,
                                const std::vector<double>& colScale) {
  constexpr double kPush = 1e-2;  // Ipopt's bound_push and bound_frac
  std::vector<double> x = x0;
  for (size_t j = 0; j < x.size() && j < lo.size() && j < up.size() && j < shift.size() && j < colScale.size(); ++j) {
    if (!(lo[j] < up[j])) continue;
    const double s = colScale[j];
    const double l = lo[j] > -kInf ? (lo[j] - shift[j]) / s : -kInf;
    const double u = up[j] < kInf ? (up[j] - shift[j]) / s : kInf;
    const double width = l > -kInf && u < kInf ? u - l : kInf;
    double y = (x[j] - shift[j]) / s;
    if (l > -kInf) y = std::max(y, l + std::min(kPush * std::max(1.0, std::fabs(l)), kPush * width));
    if (u < kInf) y = std::min(y, u - std::min(kPush * std::max(1.0, std::fabs(u)), kPush * width));
    x[j] = shift[j] + s * y;
  }
  return x;
}

double objectiveScale(double gradientSize, double curvatureSize) {
  constexpr double kLargestScale = 0x1p80;  // an objective of 1e-300 is no size to scale to 1
  const double size = std::max(gradientSize, curvatureSize);
  return usable(size) && size < 1.0 ? std::min(kLargestScale, 1.0 / powerOfTwoNear(size)) : 1.0;
}

std::vector<double> columnScales(const Model& m, const std::vector<double>& lo,
                                 const std::vector<double>& up,
                                 const std::vector<double>& shift) {
  const auto n = static_cast<size_t>(m.nVars);
  std::vector<double> implied(n, 0.0), scale(n, 1.0);
  for (int i = 0; i < m.nCons; ++i) rowImpliedSizes(m, i, implied);
  const std::vector<double> budget = knapsackSizes(m, lo);
  for (size_t j = 0; j < n; ++j)
    if (budget[j] > 0.0 && (implied[j] == 0.0 || implied[j] > budget[j])) implied[j] = budget[j];
  for (size_t j = 0; j < n && j < lo.size() && j < up.size(); ++j) {
    if (!(lo[j] < up[j]) || shift[j] != 0.0) continue;
    const double size = columnSize(implied[j], lo[j], up[j]);
    if (usable(size) && (size > kLargeColumn || size < kSmallColumn)) scale[j] = powerOfTwoNear(size);
  }
  return scale;
}

void scaleToStart(std::vector<double>& scale, const std::vector<double>& lo, const std::vector<double>& up,
                  const std::vector<double>& shift, const std::vector<double>& x0, bool small) {
  for (size_t j = 0; j < scale.size() && j < lo.size() && j < up.size() && j < shift.size() && j < x0.size(); ++j) {
    const double size = std::fabs(x0[j]);
    if (lo[j] < up[j] && shift[j] == 0.0 && usable(size) && (size > kLargeColumn || (small && size < kSmallColumn)))
      scale[j] = powerOfTwoNear(size);
  }
}

std::vector<double> rowScales(const Model& m, const std::vector<double>& colScale) {
  std::vector<double> scale(static_cast<size_t>(m.nCons), 1.0);
  if (std::all_of(colScale.begin(), colScale.end(), [](double s) { return s == 1.0; })) return scale;
  auto at = [&](int j) { return j >= 0 && static_cast<size_t>(j) < colScale.size() ? colScale[static_cast<size_t>(j)] : 1.0; };
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& p = m.rows[static_cast<size_t>(i)];
    if (p.nonlinear || m.rowType[static_cast<size_t>(i)] == 'N') continue;
    double size = std::fabs(p.constant);
    for (size_t k = 0; k < p.cols.size() && k < p.coefs.size(); ++k)
      size = std::max(size, std::fabs(p.coefs[k]) * at(p.cols[k]));
    for (const QTerm& q : p.quad)
      size = std::max(size, std::fabs(q.coef) * at(q.a) * at(q.b));
    if (usable(size)) scale[static_cast<size_t>(i)] = 1.0 / powerOfTwoNear(size);
  }
  return scale;
}

}  // namespace qorda
