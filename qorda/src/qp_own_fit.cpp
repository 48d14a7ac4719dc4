// The least-squares polish of a direct equation solve's point. A least-squares model
// written with residual rows (R = Y - A B, the objective a sum of squares of R) is, over
// B, a least-squares problem. The direct solve factors the equations and the objective
// together, and along a near dependence of the regressors (one entered as 3 times another
// rounded to ten digits, 1e-12 of the columns' size off it) its point stood 1e-3 off the
// optimum along that direction, 3e-7 above the least sum of squares, however often it
// was refined. Here the residuals are formed from B with each row's sum kept to twice the
// precision and B is moved by the least-squares step they give (LAPACK's complete
// orthogonal factorization, as the direct solve's), while the sum of squares falls:
// iterative refinement of the least-squares problem itself, which reaches the optimum of
// the numbers as read where the factors' error is below 1.
#include "qp_own_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "exact_sum.h"

namespace qorda {
namespace {

// Least-squares steps at most.
constexpr int kSteps = 8;
// The step's pivots within this share of the largest are dependent (the direct solve's).
constexpr double kFitShare = 1e-13;
// Dense cells of the step's system at most.
constexpr std::size_t kMaxCells = 4000000;

// The model as least squares: the columns moved, and per equation its square's weight
// (the root of its curvature) and centre (the linear term's shift of it).
struct Fit {
  std::vector<int> others;  // model columns that are no equation's own
  std::vector<int> at;      // per model column its index among others, else -1
  std::vector<double> weight, shift;
};

// The objective's curvature and linear term of each equation's own column (model's sense
// made a minimisation); false when the objective reads any other column or a product.
bool ownSquares(const Model& m, const std::vector<int>& eqOf, std::vector<double>& q, std::vector<double>& l) {
  const double s = m.objSense == -1 ? -1.0 : 1.0;
  for (const QTerm& t : m.objective.quad) {
    const int e = t.a == t.b ? eqOf[static_cast<std::size_t>(t.a)] : -1;
    if (e < 0 && t.coef != 0.0) return false;
    if (e >= 0) q[static_cast<std::size_t>(e)] += s * t.coef;
  }
  const RowParts& f = m.objective;
  for (std::size_t t = 0; t < f.cols.size(); ++t) {
    const int e = eqOf[static_cast<std::size_t>(f.cols[t])];
    if (e < 0 && f.coefs[t] != 0.0) return false;
    if (e >= 0) l[static_cast<std::size_t>(e)] += s * f.coefs[t];
  }
  return !m.objective.nonlinear;
}

bool formOf(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree, Fit& f) {
  const std::size_t n = static_cast<std::size_t>(m.nVars), k = eqs.rows.size();
  std::vector<int> eqOf(n, -1);
  for (std::size_t e = 0; e < k; ++e)
    eqOf[static_cast<std::size_t>(m.rows[static_cast<std::size_t>(eqs.rows[e])].cols[eqs.own[e]])] = static_cast<int>(e);
  std::vector<double> q(k, 0.0), l(k, 0.0);
  if (k == 0 || !ownSquares(m, eqOf, q, l)) return false;
  f.at.assign(n, -1);
  for (std::size_t e = 0; e < k; ++e) {
    if (!(q[e] > 0.0) || !std::isfinite(q[e])) return false;
    f.weight.push_back(std::sqrt(q[e]));
    f.shift.push_back(l[e] / (2.0 * q[e]));
    for (const int j : m.rows[static_cast<std::size_t>(eqs.rows[e])].cols) {
      const std::size_t js = static_cast<std::size_t>(j);
      if (eqOf[js] >= 0 || !isFree[js] || f.at[js] >= 0) continue;
      f.at[js] = static_cast<int>(f.others.size());
      f.others.push_back(j);
    }
  }
  return !f.others.empty() && f.others.size() * k <= kMaxCells;
}

// Each equation's weighted residual at x: weight (R + shift), R as its row gives it from
// the other columns (the row's sum kept to twice the precision).
std::vector<double> residuals(const Model& m, const OwnColumnRows& eqs, const Fit& f, const std::vector<double>& x) {
  std::vector<double> t(eqs.rows.size());
  for (std::size_t e = 0; e < t.size(); ++e) {
    const RowParts& r = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    ExactSum sum;
    sum.add(r.constant);
    for (std::size_t u = 0; u < r.cols.size(); ++u)
      if (u != eqs.own[e]) sum.addProduct(r.coefs[u], x[static_cast<std::size_t>(r.cols[u])]);
    t[e] = f.weight[e] * (-sum.value() / r.coefs[eqs.own[e]] + f.shift[e]);
  }
  return t;
}

double sumOfSquares(const std::vector<double>& t) {
  ExactSum s;
  for (const double v : t) s.addProduct(v, v);
  return s.value();
}

// The least-squares step d over the other columns that takes the residuals t to their
// least: J d = -t, J the residuals' derivatives, its columns scaled to unit norm first.
bool step(const Model& m, const OwnColumnRows& eqs, const Fit& f, const std::vector<double>& t,
          std::vector<double>& d) {
  const std::size_t k = t.size(), n = f.others.size();
  std::vector<double> a(k * n, 0.0), norm(n, 0.0), b(std::max(k, n), 0.0);
  for (std::size_t e = 0; e < k; ++e) {
    const RowParts& r = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    const double own = r.coefs[eqs.own[e]];
    for (std::size_t u = 0; u < r.cols.size(); ++u)
      if (const int c = f.at[static_cast<std::size_t>(r.cols[u])]; u != eqs.own[e] && c >= 0)
        a[static_cast<std::size_t>(c) * k + e] -= f.weight[e] * r.coefs[u] / own;
    b[e] = -t[e];
  }
  for (std::size_t c = 0; c < n; ++c) {
    double s = 0.0;
    for (std::size_t e = 0; e < k; ++e) s += a[c * k + e] * a[c * k + e];
    norm[c] = s > 0.0 ? 1.0 / std::sqrt(s) : 0.0;
    for (std::size_t e = 0; e < k; ++e) a[c * k + e] *= norm[c];
  }
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(k), static_cast<int>(n), a, b, kFitShare, rank)) return false;
  d.assign(n, 0.0);
  for (std::size_t c = 0; c < n; ++c) d[c] = b[c] * norm[c];
  for (const double v : d)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

bool polishOwnFit(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree,
                  std::vector<double>& x) {
  Fit f;
  if (!formOf(m, eqs, isFree, f)) return false;
  std::vector<double> y = x, t = residuals(m, eqs, f, y), d;
  double least = sumOfSquares(t);
  bool moved = false;
  for (int pass = 0; pass < kSteps && step(m, eqs, f, t, d); ++pass) {
    std::vector<double> trial = y;
    for (std::size_t c = 0; c < d.size(); ++c) trial[static_cast<std::size_t>(f.others[c])] += d[c];
    std::vector<double> tt = residuals(m, eqs, f, trial);
    const double s = sumOfSquares(tt);
    if (!(s < least)) break;
    y = std::move(trial);
    t = std::move(tt);
    least = s;
    moved = true;
  }
  if (moved) x = std::move(y);
  return moved;
}

}  // namespace qorda
