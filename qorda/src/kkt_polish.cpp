// Newton steps on the first-order conditions of a quadratic model's objective over the
// rows a point meets: grad f + sum l_i grad g_i = 0 and g_i = 0 for the active rows,
// solved as one least-norm system a step (the lists' gradients and Hessians dense).
#include "kkt_polish.h"

#include <algorithm>
#include <cmath>

#include "eval.h"
#include "eval_hess.h"
#include "nlp.h"
#include "row_hold.h"
#include "row_written.h"

namespace qorda {

namespace {

constexpr int kMostColumns = 200;
constexpr int kMostRows = 50;
constexpr int kNewtonSteps = 12;
// A row is active where its distance to its surface (value over gradient) is below this
// share of its curvature's scale (gradient over Hessian: a ball's radius), at least of 1.
constexpr double kActiveShare = 1e-5;
// A linear row's miss (times its size) the polished point may keep.
constexpr double kRowMiss = 1e-9;

struct Dense {
  double value = 0.0;
  std::vector<double> grad, hess;  // n, n x n (symmetric)
};

bool denseAt(const Model& m, int begin, int length, const std::vector<double>& x, Dense& d) {
  const size_t n = static_cast<size_t>(m.nVars);
  const std::vector<int> code(m.code.begin() + begin, m.code.begin() + begin + length);
  d.grad.assign(n, 0.0);
  d.hess.assign(n * n, 0.0);
  return evalListAt(code, m.numbers, m.nVars, x.data(), d.value, d.grad.data(), d.hess.data(), userOf(m)) == 0;
}

bool quadraticModel(const Model& m) {
  if (m.nVars <= 0 || m.nVars > kMostColumns || m.nCons > kMostRows || integerCount(m) > 0 ||
      !constantHessian(m.code.data() + m.objBegin, m.objLength, m.numbers))
    return false;
  for (int i = 0; i < m.nCons; ++i)
    if (!constantHessian(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers)) return false;
  return true;
}

double norm(const std::vector<double>& v) {
  double s = 0.0;
  for (const double e : v) s += e * e;
  return std::sqrt(s);
}

// The rows x meets: equalities, and inequalities within kActiveShare of their scale.
std::vector<int> activeRows(const Model& m, const std::vector<double>& x, std::vector<Dense>& rows) {
  std::vector<int> active;
  rows.assign(static_cast<size_t>(m.nCons), Dense{});
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] == 'N' || !denseAt(m, m.rowBegin[i], m.rowLength[i], x, rows[i])) continue;
    double curve = 0.0;
    for (const double h : rows[i].hess) curve = std::max(curve, std::fabs(h));
    const double g = norm(rows[i].grad);
    const double scale = curve > 0.0 ? std::max(1.0, g / curve) : 1.0 + norm(x);
    if (m.rowType[i] == 'E' || (g > 0.0 && std::fabs(rows[i].value) / g <= kActiveShare * scale))
      active.push_back(i);
  }
  return active;
}

// One Newton step on (x, l) for the active rows; false when the system fails.
bool newtonStep(const Model& m, std::vector<double>& x, std::vector<double>& l, const std::vector<int>& active) {
  const int n = m.nVars, k = static_cast<int>(active.size()), s = n + k;
  Dense f;
  std::vector<Dense> rows;
  if (!denseAt(m, m.objBegin, m.objLength, x, f)) return false;
  const double sense = m.objSense;
  std::vector<double> a(static_cast<size_t>(s) * s, 0.0), b(static_cast<size_t>(s), 0.0);
  const auto at = [&](int r, int c) -> double& { return a[static_cast<size_t>(c) * s + r]; };
  for (int r = 0; r < n; ++r) {
    b[r] = -sense * f.grad[r];
    for (int c = 0; c < n; ++c) at(r, c) = sense * f.hess[static_cast<size_t>(c) * n + r];
  }
  for (int q = 0; q < k; ++q) {
    Dense g;
    if (!denseAt(m, m.rowBegin[active[q]], m.rowLength[active[q]], x, g)) return false;
    for (int r = 0; r < n; ++r) {
      b[r] -= l[q] * g.grad[r];
      for (int c = 0; c < n; ++c) at(r, c) += l[q] * g.hess[static_cast<size_t>(c) * n + r];
      at(r, n + q) = g.grad[r];
      at(n + q, r) = g.grad[r];
    }
    b[n + q] = -g.value;
  }
  int rank = 0;
  if (!leastNormSolve(s, s, a, b, 1e-14, rank)) return false;
  for (int j = 0; j < n; ++j) x[j] += b[j];
  for (int q = 0; q < k; ++q) l[q] += b[n + q];
  return std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
}

// Whether x keeps its bounds, its linear rows within kRowMiss of their size and its
// quadratic rows as written.
bool keepsRows(const Model& m, const std::vector<double>& x) {
  for (int j = 0; j < m.nVars; ++j)
    if (x[j] < m.lower[j] || x[j] > m.upper[j]) return false;
  std::vector<double> slack;
  double violation = 0.0;
  rowSlacks(m, x, slack, violation);
  return violation <= kRowMiss * (1.0 + norm(x)) && rowBrokenAsWritten(m, x) < 0;
}

}  // namespace

bool polishOnActiveRows(const Model& m, std::vector<double>& x, double& value) {
  if (!quadraticModel(m) || x.size() != static_cast<size_t>(m.nVars)) return false;
  std::vector<Dense> rows;
  const std::vector<int> active = activeRows(m, x, rows);
  double before = 0.0;
  if (evaluateList(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), before) != 0) return false;
  std::vector<double> y = x, l(active.size(), 0.0);
  for (int step = 0; step < kNewtonSteps; ++step) {
    const std::vector<double> last = y;
    if (!newtonStep(m, y, l, active)) return false;
    double moved = 0.0;
    for (size_t j = 0; j < y.size(); ++j) moved = std::max(moved, std::fabs(y[j] - last[j]) / (1.0 + std::fabs(y[j])));
    if (moved <= 1e-16) break;
  }
  double after = 0.0;
  if (!holdRowsAsWritten(m, y) || !keepsRows(m, y) ||
      evaluateList(m.code.data() + m.objBegin, m.objLength, m.numbers, y.data(), userOf(m), after) != 0 ||
      !(m.objSense * after < m.objSense * before))
    return false;
  x = std::move(y);
  value = after;
  return true;
}

void polishStoredPoint(Model& m, int status) {
  Solution& s = m.sol;
  const bool point = status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_LOCAL_OPT;
  if (!point || s.haveMip || !s.haveLp || s.x.size() != static_cast<size_t>(m.nVars)) return;
  std::vector<double> x = s.x;
  double value = 0.0;
  if (!polishOnActiveRows(m, x, value) || (s.haveGopBound && m.objSense * value < m.objSense * s.gopBound)) return;
  s.x = std::move(x);
  s.lpObjective = value;
  rowSlacks(m, s.x, s.slack, s.lpInfeas);
  m.progress.objective = m.progress.best = value;
}

}  // namespace qorda
