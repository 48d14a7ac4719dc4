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
// the numbers as read where the factors' error is below 1. Where the regressors are of
// full rank the point and the residuals are corrected together first (the augmented
// system, qp_fit_refine.cpp), which converges where the factors' error times the
// condition is below 1: a fit 1e-13 off a dependence at data 1e-6 beside a linear term
// stood 3% above its least value after the steps alone. The residuals it ends with give
// the equations' multipliers.
#include "qp_own_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "exact_sum.h"
#include "qp_decimal_pair.h"
#include "qp_fit_refine.h"

namespace qorda {
namespace {

// Least-squares steps at most.
constexpr int kSteps = 8;
// Corrections of the augmented system at most; each must at least halve the change of
// the fitted values that the one before made.
constexpr int kCorrections = 12;
// The corrections' factors take pivots down to this share of the largest (they converge
// at about its inverse times the rounding); below kFitShare only along a dependence the
// data break by more than kBrokenShare.
constexpr double kAugmentedShare = 1e-15;
constexpr double kBrokenShare = 1e-14;
// The step's pivots within this share of the largest are dependent (the direct solve's).
constexpr double kFitShare = 1e-13;
// Dense cells of the step's system at most.
constexpr std::size_t kMaxCells = 4000000;
// A row's residual within this share of its other terms' magnitudes is their rounding.
constexpr double kOwnRounding = 1e-14;
// A residual taken as 0 misses its row by at most this share of the row's constant.
constexpr double kZeroShare = 1e-10;
// Reading a decimal moves a coefficient by at most this share of it (half a unit in the
// last place of a double).
constexpr double kReadRounding = 0x1p-53;
// A weak direction whose |J d| stays within this many times what reading the rows'
// coefficients can move it is a dependence the decimals may hold exactly (the reading's
// rounding once, d's own rounding to doubles once more).
constexpr double kReadSlack = 2.0;
// A column carries a weak direction where its part of J d is at least this share of the
// largest column's part.
constexpr double kSupportShare = 1e-6;
// Steps along a weak direction at most.
constexpr int kWeakSteps = 3;
// Pivots past this share of the largest are independent without a test.
constexpr double kSurelyIndependent = 1e-8;

// A linear term in the moved columns is taken up by a lift u of the residuals with
// J'u = slope / 2 (J the residuals' derivatives): |t + u|^2 then differs from the
// objective by a constant. The lift holds within this share of the slope's size, else
// the slope lies along a direction the squares leave flat.
constexpr double kLiftShare = 1e-9;

// The model as least squares: the columns moved, and per equation its square's weight
// (the root of its curvature) and centre (the linear term's shift of it); the
// objective's slope in each moved column, and the lift that takes it up.
struct Fit {
  std::vector<int> others;  // model columns that are no equation's own
  std::vector<int> at;      // per model column its index among others, else -1
  std::vector<double> weight, shift;
  std::vector<double> slope, lift;
};

// The objective's curvature and linear term of each equation's own column (model's sense
// made a minimisation), and its linear terms in other columns (slope, per model column);
// false when the objective has a product or a square of another column.
bool ownSquares(const Model& m, const std::vector<int>& eqOf, std::vector<double>& q, std::vector<double>& l,
                std::vector<double>& slope) {
  const double s = m.objSense == -1 ? -1.0 : 1.0;
  for (const QTerm& t : m.objective.quad) {
    const int e = t.a == t.b ? eqOf[static_cast<std::size_t>(t.a)] : -1;
    if (e < 0 && t.coef != 0.0) return false;
    if (e >= 0) q[static_cast<std::size_t>(e)] += s * t.coef;
  }
  const RowParts& f = m.objective;
  for (std::size_t t = 0; t < f.cols.size(); ++t) {
    const int e = eqOf[static_cast<std::size_t>(f.cols[t])];
    if (e >= 0) l[static_cast<std::size_t>(e)] += s * f.coefs[t];
    else slope[static_cast<std::size_t>(f.cols[t])] += s * f.coefs[t];
  }
  return !m.objective.nonlinear;
}

bool formOf(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree, Fit& f) {
  const std::size_t n = static_cast<std::size_t>(m.nVars), k = eqs.rows.size();
  std::vector<int> eqOf(n, -1);
  for (std::size_t e = 0; e < k; ++e)
    eqOf[static_cast<std::size_t>(m.rows[static_cast<std::size_t>(eqs.rows[e])].cols[eqs.own[e]])] = static_cast<int>(e);
  std::vector<double> q(k, 0.0), l(k, 0.0), slope(n, 0.0);
  if (k == 0 || !ownSquares(m, eqOf, q, l, slope)) return false;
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
  // A slope on a free column no equation reads is no fit's (it falls without end); on
  // a column the box holds it is a constant.
  for (std::size_t j = 0; j < n; ++j)
    if (slope[j] != 0.0 && isFree[j] && f.at[j] < 0) return false;
  for (const int j : f.others) f.slope.push_back(slope[static_cast<std::size_t>(j)]);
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

// The objective at x up to its constant: the squares of t, the residuals there, and
// the slope's terms.
double fitValue(const Fit& f, const std::vector<double>& t, const std::vector<double>& x) {
  ExactSum s;
  for (const double v : t) s.addProduct(v, v);
  for (std::size_t c = 0; c < f.others.size(); ++c) s.addProduct(f.slope[c], x[static_cast<std::size_t>(f.others[c])]);
  return s.value();
}

// The residuals' derivatives J over the other columns (k rows, column-major), each
// column scaled to unit norm; norm gets the scales.
void jacobian(const Model& m, const OwnColumnRows& eqs, const Fit& f, std::vector<double>& a,
              std::vector<double>& norm) {
  const std::size_t k = eqs.rows.size(), n = f.others.size();
  a.assign(k * n, 0.0);
  norm.assign(n, 0.0);
  for (std::size_t e = 0; e < k; ++e) {
    const RowParts& r = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    const double own = r.coefs[eqs.own[e]];
    for (std::size_t u = 0; u < r.cols.size(); ++u)
      if (const int c = f.at[static_cast<std::size_t>(r.cols[u])]; u != eqs.own[e] && c >= 0)
        a[static_cast<std::size_t>(c) * k + e] -= f.weight[e] * r.coefs[u] / own;
  }
  for (std::size_t c = 0; c < n; ++c) {
    double s = 0.0;
    for (std::size_t e = 0; e < k; ++e) s += a[c * k + e] * a[c * k + e];
    norm[c] = s > 0.0 ? 1.0 / std::sqrt(s) : 0.0;
    for (std::size_t e = 0; e < k; ++e) a[c * k + e] *= norm[c];
  }
}

// The lift (see kLiftShare): the least u with J'u = slope / 2, checked to hold; all 0
// without a slope. False when no lift holds.
bool liftOf(const Model& m, const OwnColumnRows& eqs, Fit& f) {
  const std::size_t k = eqs.rows.size(), n = f.others.size();
  f.lift.assign(k, 0.0);
  if (std::all_of(f.slope.begin(), f.slope.end(), [](double v) { return v == 0.0; })) return true;
  std::vector<double> a, norm;
  jacobian(m, eqs, f, a, norm);
  std::vector<double> at(n * k), b(std::max(k, n), 0.0);
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t e = 0; e < k; ++e) at[e * n + c] = a[c * k + e];
    b[c] = 0.5 * f.slope[c] * norm[c];
  }
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(n), static_cast<int>(k), at, b, kFitShare, rank)) return false;
  for (std::size_t e = 0; e < k; ++e) f.lift[e] = b[e];
  for (std::size_t c = 0; c < n; ++c) {
    ExactSum r;
    r.add(-0.5 * f.slope[c] * norm[c]);
    for (std::size_t e = 0; e < k; ++e) r.addProduct(a[c * k + e], f.lift[e]);
    if (!std::isfinite(r.value()) || std::fabs(r.value()) > kLiftShare * r.size()) return false;
  }
  return true;
}

// The least-squares step d over the other columns that takes the lifted residuals
// t + u to their least: J d = -(t + u).
bool step(const Model& m, const OwnColumnRows& eqs, const Fit& f, const std::vector<double>& t,
          std::vector<double>& d) {
  const std::size_t k = t.size(), n = f.others.size();
  std::vector<double> a, norm, b(std::max(k, n), 0.0);
  jacobian(m, eqs, f, a, norm);
  for (std::size_t e = 0; e < k; ++e) b[e] = -(t[e] + f.lift[e]);
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(k), static_cast<int>(n), a, b, kFitShare, rank)) return false;
  d.assign(n, 0.0);
  for (std::size_t c = 0; c < n; ++c) d[c] = b[c] * norm[c];
  for (const double v : d)
    if (!std::isfinite(v)) return false;
  return true;
}

// The miss of the least point's condition J'r = -slope / 2 at residuals r, over the
// moved columns: -slope / 2 - J'r, each entry summed to twice the precision from the
// rows' own coefficients (J's entries, each rounded on its own, would move a near
// dependence by their rounding; a residual scaled by its row's weight moves it by none).
std::vector<double> slopeMiss(const Model& m, const OwnColumnRows& eqs, const Fit& f, const std::vector<double>& r) {
  std::vector<ExactSum> sum(f.others.size());
  for (std::size_t c = 0; c < sum.size(); ++c) sum[c].add(-0.5 * f.slope[c]);
  for (std::size_t e = 0; e < eqs.rows.size(); ++e) {
    const RowParts& row = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    const double z = f.weight[e] * r[e] / row.coefs[eqs.own[e]];
    for (std::size_t u = 0; u < row.cols.size(); ++u)
      if (const int c = f.at[static_cast<std::size_t>(row.cols[u])]; u != eqs.own[e] && c >= 0)
        sum[static_cast<std::size_t>(c)].addProduct(row.coefs[u], z);
  }
  std::vector<double> miss(sum.size());
  for (std::size_t c = 0; c < sum.size(); ++c) miss[c] = sum[c].value();
  return miss;
}

// Whether the regressors' weakest direction d is broken past the rounding of the
// numbers as read: |J d| formed to twice the precision from the rows' own coefficients
// stays above kBrokenShare of d's length in the factors' units. A dependence exact in
// the decimals written lies within that rounding (a few units of 1e-16, d's own
// rounding among them), where the factors' rounding, which grows with the rows, can
// leave a pivot of 1e-14; along it the corrections would drift without end.
bool brokenDependence(const Model& m, const OwnColumnRows& eqs, const Fit& f, const AugmentedFit& fit) {
  double length = 0.0, square = 0.0;
  const std::vector<double> d = fit.weakDirection(length);
  for (std::size_t e = 0; e < eqs.rows.size(); ++e) {
    const RowParts& row = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    ExactSum sum;
    for (std::size_t u = 0; u < row.cols.size(); ++u)
      if (const int c = f.at[static_cast<std::size_t>(row.cols[u])]; u != eqs.own[e] && c >= 0)
        sum.addProduct(row.coefs[u], d[static_cast<std::size_t>(c)]);
    const double v = f.weight[e] * sum.value() / row.coefs[eqs.own[e]];
    square += v * v;
  }
  return std::isfinite(square) && std::sqrt(square) > kBrokenShare * length;
}

// J d at d to twice the precision from the rows' own coefficients (v), and per row what
// reading those coefficients can move it by (the largest term sizes times the reading's
// rounding; reading gets their norm).
std::vector<double> exactProduct(const Model& m, const OwnColumnRows& eqs, const Fit& f, const std::vector<double>& d,
                                 double& reading) {
  std::vector<double> v(eqs.rows.size());
  reading = 0.0;
  for (std::size_t e = 0; e < eqs.rows.size(); ++e) {
    const RowParts& row = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    ExactSum sum;
    double size = 0.0;
    for (std::size_t u = 0; u < row.cols.size(); ++u)
      if (const int c = f.at[static_cast<std::size_t>(row.cols[u])]; u != eqs.own[e] && c >= 0) {
        sum.addProduct(row.coefs[u], d[static_cast<std::size_t>(c)]);
        size += std::fabs(row.coefs[u] * d[static_cast<std::size_t>(c)]);
      }
    const double w = f.weight[e] / row.coefs[eqs.own[e]];
    v[e] = -w * sum.value();
    reading += (w * size * kReadRounding) * (w * size * kReadRounding);
  }
  reading = std::sqrt(reading);
  return v;
}

double norm2(const std::vector<double>& v) {
  double s = 0.0;
  for (const double x : v) s += x * x;
  return std::sqrt(s);
}

// The moved columns (indices among f.others) that carry d: those whose part of J d is
// at least kSupportShare of the largest part; empty past two (only a pair is tested).
std::vector<int> supportPair(const Model& m, const OwnColumnRows& eqs, const Fit& f, const std::vector<double>& d) {
  std::vector<double> part(f.others.size(), 0.0);
  for (std::size_t e = 0; e < eqs.rows.size(); ++e) {
    const RowParts& row = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    const double w = f.weight[e] / row.coefs[eqs.own[e]];
    for (std::size_t u = 0; u < row.cols.size(); ++u)
      if (const int c = f.at[static_cast<std::size_t>(row.cols[u])]; u != eqs.own[e] && c >= 0) {
        const double t = w * row.coefs[u] * d[static_cast<std::size_t>(c)];
        part[static_cast<std::size_t>(c)] += t * t;
      }
  }
  const double largest = *std::max_element(part.begin(), part.end());
  std::vector<int> support;
  for (std::size_t c = 0; c < part.size(); ++c)
    if (part[c] >= kSupportShare * kSupportShare * largest) support.push_back(static_cast<int>(c));
  return support.size() <= 2 ? support : std::vector<int>{};
}

// Whether moved columns a and b (among f.others) are proportional in the equations'
// decimals as written: each equation's coefficients of the two (0 where it has none),
// compared over its own coefficient, which scales both alike.
bool pairProportional(const Model& m, const OwnColumnRows& eqs, const Fit& f, int a, int b) {
  std::vector<double> ca(eqs.rows.size(), 0.0), cb(eqs.rows.size(), 0.0);
  for (std::size_t e = 0; e < eqs.rows.size(); ++e) {
    const RowParts& row = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    for (std::size_t u = 0; u < row.cols.size(); ++u) {
      const int c = f.at[static_cast<std::size_t>(row.cols[u])];
      if (u == eqs.own[e] || c < 0) continue;
      if (c == a) ca[e] += row.coefs[u];
      if (c == b) cb[e] += row.coefs[u];
    }
  }
  return proportionalAsWritten(ca, cb);
}

// The direction d that the leading last + 1 pivots of fit leave weakest, corrected once
// over the other columns by its exact product (the factors' rounding leaves d off the
// least |J d|), and that product v = J d: J d then stands square to the other columns'
// J. length gets d's length in the factors' units, reading the rounding that reading
// the rows' terms can cause along d.
void weakOf(const Model& m, const OwnColumnRows& eqs, const Fit& f, const AugmentedFit& fit, int last,
            std::vector<double>& d, std::vector<double>& v, double& length, double& reading) {
  d = fit.weakDirection(last, length);
  v = exactProduct(m, eqs, f, d, reading);
  std::vector<double> step;
  if (last > 0 && fit.leadingStep(last, v, step)) {
    for (std::size_t c = 0; c < d.size(); ++c) d[c] += step[c];
    v = exactProduct(m, eqs, f, d, reading);
  }
}

// Whether the direction that the leading last + 1 pivots of fit leave weakest is a
// dependence the regressors as written may hold exactly: |J d|, d corrected once over
// the other columns by its exact product (the factors' rounding leaves d off the least
// |J d|), within kReadSlack times the rounding that reading the rows' terms can cause
// along d, and within kBrokenShare of d's length, where the factors' rounding may leave it;
// a dependence of two columns besides only where their decimals are proportional
// (a regressor copied in other units to 12 decimal places stood 1.5 units in the last
// place off a multiple, and its least sum of squares 3.8% below the one without it).
bool dependentAsWritten(const Model& m, const OwnColumnRows& eqs, const Fit& f, const AugmentedFit& fit, int last) {
  const double share = fit.pivotShare(last);
  if (share > kSurelyIndependent) return false;
  if (!(share > 0.0)) return true;
  double length = 0.0, reading = 0.0;
  std::vector<double> d, v;
  weakOf(m, eqs, f, fit, last, d, v, length, reading);
  const double miss = norm2(v);
  if (!std::isfinite(miss)) return true;
  if (!(miss <= kBrokenShare * length && miss <= kReadSlack * reading)) return false;
  const std::vector<int> pair = supportPair(m, eqs, f, d);
  return pair.size() != 2 || pairProportional(m, eqs, f, pair[0], pair[1]);
}

// x moved by least-squares steps (step) while the sum falls; whether it moved.
bool stepsWhileFalling(const Model& m, const OwnColumnRows& eqs, const Fit& f, std::vector<double>& x) {
  std::vector<double> y = x, t = residuals(m, eqs, f, y), d;
  double least = fitValue(f, t, y);
  bool moved = false;
  for (int pass = 0; pass < kSteps && step(m, eqs, f, t, d); ++pass) {
    std::vector<double> trial = y;
    for (std::size_t c = 0; c < d.size(); ++c) trial[static_cast<std::size_t>(f.others[c])] += d[c];
    std::vector<double> tt = residuals(m, eqs, f, trial);
    const double s = fitValue(f, tt, trial);
    if (!(s < least)) break;
    y = std::move(trial);
    t = std::move(tt);
    least = s;
    moved = true;
  }
  if (moved) x = std::move(y);
  return moved;
}

// The fit's factors for the corrections from J (a, column-scaled by norm): false where
// J's rank falls short (see regressorsOfFullRank).
bool factored(const Model& m, const OwnColumnRows& eqs, const Fit& f, AugmentedFit& fit, std::vector<double> a,
              const std::vector<double>& norm) {
  const int k = static_cast<int>(eqs.rows.size()), n = static_cast<int>(f.others.size());
  return fit.factor(k, n, std::move(a), norm, kAugmentedShare) &&
         (fit.leastPivotShare() > kFitShare || brokenDependence(m, eqs, f, fit));
}

// x moved to the least point of the fit by corrections of its augmented system
// (AugmentedFit), r the weighted residuals there as the last correction gives them; x is
// the point of least value met (near the least point a correction's rounding can raise
// the sum). False, x untouched, where the regressors are short of full rank in the
// factors.
bool refined(const Model& m, const OwnColumnRows& eqs, const Fit& f, std::vector<double>& x, std::vector<double>& r) {
  const std::size_t k = eqs.rows.size(), n = f.others.size();
  std::vector<double> a, norm;
  jacobian(m, eqs, f, a, norm);
  AugmentedFit fit;
  if (!factored(m, eqs, f, fit, a, norm)) return false;
  std::vector<double> y = x, t = residuals(m, eqs, f, y), best = y, f1(k), dx, dr;
  r = t;
  double least = fitValue(f, t, y), last = std::numeric_limits<double>::infinity();
  for (int pass = 0; pass < kCorrections; ++pass) {
    for (std::size_t e = 0; e < k; ++e) f1[e] = t[e] - r[e];
    if (!fit.correct(f1, slopeMiss(m, eqs, f, r), dx, dr)) break;
    double size = 0.0;  // the largest change of a column's part of the fitted values
    for (std::size_t c = 0; c < n; ++c) size = std::max(size, std::fabs(dx[c]) / norm[c]);
    if (!(size <= 0.5 * last)) break;
    last = size;
    bool moved = false;
    for (std::size_t c = 0; c < n; ++c) {
      double& v = y[static_cast<std::size_t>(f.others[c])];
      moved = moved || v + dx[c] != v;
      v += dx[c];
    }
    for (std::size_t e = 0; e < k; ++e) r[e] += dr[e];
    t = residuals(m, eqs, f, y);
    if (const double value = fitValue(f, t, y); value <= least) {
      best = y;
      least = value;
    }
    if (!moved || size == 0.0) break;
  }
  x = std::move(best);
  return true;
}

}  // namespace

// Each equation with a column of its own made to hold by that column against its exact
// sum: at coefficients of 1e7 along a near dependence the rows' rounding was 4e-6, past
// what a row may miss. A copy of an equation holds with its first writing: fit rows
// written twice left their residuals 2.5e-4 off at coefficients of 1.7e9.
void settleOwnColumns(const Model& m, const OwnColumnRows& eqs, std::vector<double>& x) {
  for (std::size_t e = 0; e < eqs.rows.size(); ++e) {
    const RowParts& r = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    const std::size_t own = eqs.own[e];
    double& v = x[static_cast<std::size_t>(r.cols[own])];
    v = 0.0;
    ExactSum others;
    others.add(r.constant);
    for (std::size_t t = 0; t < r.cols.size(); ++t) others.addProduct(r.coefs[t], x[static_cast<std::size_t>(r.cols[t])]);
    // A residual within the rounding of the row's other terms is 0: an exact fit's
    // squares then sum to 0, not to 1e-32, and its bound meets them. Only where 0 keeps
    // the row within a small share of its constant: coefficients of 1e11 along a near
    // dependence cancel exactly to a residual of 9e-4, within their rounding, which 0
    // would leave broken.
    const double r0 = std::fabs(others.value());
    if (r0 <= kOwnRounding * others.size() && r0 <= kZeroShare * std::fabs(r.constant)) continue;
    for (int pass = 0; pass < 2; ++pass) {
      ExactSum sum;
      sum.add(r.constant);
      for (std::size_t t = 0; t < r.cols.size(); ++t) sum.addProduct(r.coefs[t], x[static_cast<std::size_t>(r.cols[t])]);
      v -= sum.value() / r.coefs[own];
    }
  }
}

bool regressorsOfFullRank(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree) {
  Fit f;
  if (!formOf(m, eqs, isFree, f)) return false;
  std::vector<double> a, norm;
  jacobian(m, eqs, f, a, norm);
  AugmentedFit fit;
  return factored(m, eqs, f, fit, std::move(a), norm);
}

namespace {

// The rank of fit's factors over the directions the decimals as written leave
// independent (dependentAsWritten dropping the weakest while it holds).
int rankAsWritten(const Model& m, const OwnColumnRows& eqs, const Fit& f, const AugmentedFit& fit) {
  int rank = fit.cols();
  while (rank > 0 && dependentAsWritten(m, eqs, f, fit, rank - 1)) --rank;
  return rank;
}

// The fit's Jacobian factored whatever its rank, and that rank as the data are written
// (rankAsWritten): false when it cannot be factored.
bool factoredAsWritten(const Model& m, const OwnColumnRows& eqs, const Fit& f, AugmentedFit& fit, int& rank) {
  std::vector<double> a, norm;
  jacobian(m, eqs, f, a, norm);
  if (!fit.factorAny(static_cast<int>(eqs.rows.size()), static_cast<int>(f.others.size()), std::move(a), norm))
    return false;
  rank = rankAsWritten(m, eqs, f, fit);
  return true;
}

// x moved along the weakest independent direction of a near dependence (a pivot within
// kSurelyIndependent of the largest) to the least of the sum along it, measured by its
// exact product, then by least-squares steps, while the sum falls: the corrections and
// the steps take such a direction as dependent once its pivot is within their share,
// and a regressor copied in other units to 12 digits stood at the optimum without it,
// 0.5% above the least sum of squares. Whether x moved.
bool weakStepsWhileFalling(const Model& m, const OwnColumnRows& eqs, const Fit& f, std::vector<double>& x) {
  AugmentedFit fit;
  int rank = 0;
  if (!factoredAsWritten(m, eqs, f, fit, rank)) return false;
  if (rank == 0 || fit.pivotShare(rank - 1) > kSurelyIndependent) return false;
  double length = 0.0, reading = 0.0;
  std::vector<double> d, v;
  weakOf(m, eqs, f, fit, rank - 1, d, v, length, reading);
  const double along = norm2(v) * norm2(v);
  if (!(along > 0.0) || !std::isfinite(along)) return false;
  std::vector<double> t = residuals(m, eqs, f, x);
  double least = fitValue(f, t, x);
  bool moved = false;
  for (int pass = 0; pass < kWeakSteps; ++pass) {
    const std::vector<double> miss = slopeMiss(m, eqs, f, t);
    ExactSum slope;
    for (std::size_t c = 0; c < d.size(); ++c) slope.addProduct(miss[c], d[c]);
    const double alpha = slope.value() / along;
    std::vector<double> trial = x;
    for (std::size_t c = 0; c < d.size(); ++c) trial[static_cast<std::size_t>(f.others[c])] += alpha * d[c];
    std::vector<double> tt = residuals(m, eqs, f, trial);
    const double value = fitValue(f, tt, trial);
    if (!(value < least)) break;
    x = std::move(trial);
    moved = true;
    stepsWhileFalling(m, eqs, f, x);
    t = residuals(m, eqs, f, x);
    least = fitValue(f, t, x);
  }
  return moved;
}

}  // namespace

bool polishOwnFit(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree,
                  std::vector<double>& x, std::vector<double>* ownSlopes) {
  Fit f;
  if (!formOf(m, eqs, isFree, f)) return false;
  std::vector<double> r;
  const bool corrected = refined(m, eqs, f, x, r);
  if (corrected && ownSlopes != nullptr) {
    ownSlopes->resize(r.size());
    for (std::size_t e = 0; e < r.size(); ++e) (*ownSlopes)[e] = 2.0 * f.weight[e] * r[e];
  }
  // Least-squares steps, from the corrected point too: the least point's columns
  // rounded one by one to doubles far out along a near dependence can stand above a
  // point of doubles the steps reach (8.5e-13 of a least sum of squares).
  if (!liftOf(m, eqs, f)) return corrected;
  const bool stepped = stepsWhileFalling(m, eqs, f, x);
  // The weak steps move every column the model leaves free, those held as flat for the
  // solve too (a copy 1e-12 off a multiple is flat to the hold's test).
  std::vector<char> modelFree = isFree;
  for (std::size_t j = 0; j < modelFree.size(); ++j)
    modelFree[j] = modelFree[j] || (isInf(m.lower[j]) && isInf(m.upper[j]));
  Fit g;
  if (!formOf(m, eqs, modelFree, g) || !liftOf(m, eqs, g) || !weakStepsWhileFalling(m, eqs, g, x))
    return stepped || corrected;
  // The multipliers follow the point the weak steps reached: its residuals' slopes.
  if (ownSlopes != nullptr) {
    const std::vector<double> t = residuals(m, eqs, g, x);
    ownSlopes->resize(t.size());
    for (std::size_t e = 0; e < t.size(); ++e) (*ownSlopes)[e] = 2.0 * g.weight[e] * t[e];
  }
  return true;
}

bool fitFall(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree, const std::vector<double>& x,
             double& fall) {
  Fit f;
  if (!formOf(m, eqs, isFree, f)) return false;
  std::vector<double> h = slopeMiss(m, eqs, f, residuals(m, eqs, f, x));
  for (double& v : h) v = -v;
  AugmentedFit fit;
  int rank = 0;
  if (!factoredAsWritten(m, eqs, f, fit, rank)) return false;
  if (rank == 0 || fit.pivotShare(rank - 1) > kSurelyIndependent) {
    fall = fit.fallOver(rank, h);
    return !std::isnan(fall);
  }
  // The weakest direction kept is measured by its exact product, not by its pivot, which
  // near the factors' rounding is mostly rounding: J d square to the others' J splits
  // the fall into theirs and (h'd)^2 / |J d|^2.
  double length = 0.0, reading = 0.0;
  std::vector<double> d, v;
  weakOf(m, eqs, f, fit, rank - 1, d, v, length, reading);
  ExactSum slope;
  for (std::size_t c = 0; c < d.size(); ++c) slope.addProduct(h[c], d[c]);
  const double along = norm2(v);
  fall = fit.fallOver(rank - 1, h) + slope.value() * slope.value() / (along * along);
  return !std::isnan(fall);
}

std::vector<double> objectiveGradient(const Model& m, const std::vector<double>& x) {
  std::vector<double> g(static_cast<std::size_t>(m.nVars), 0.0);
  const RowParts& f = m.objective;
  for (std::size_t t = 0; t < f.cols.size(); ++t) g[static_cast<std::size_t>(f.cols[t])] += f.coefs[t];
  for (const QTerm& q : f.quad) {
    g[static_cast<std::size_t>(q.a)] += q.coef * x[static_cast<std::size_t>(q.b)];
    g[static_cast<std::size_t>(q.b)] += q.coef * x[static_cast<std::size_t>(q.a)];
  }
  return g;
}

}  // namespace qorda
