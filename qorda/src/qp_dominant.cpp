// A convex quadratic model's bound from each column's curvature beyond its neighbours'.
// For a symmetric H, d'Hd >= sum_j (H_jj - sum_{k != j} |H_jk|) d_j^2 (each mixed term
// 2 H_jk d_j d_k >= -|H_jk| (d_j^2 + d_k^2)), so a quadratic Lagrangian L about a point x
// stays above L(x) + sum_j (g_j d_j + c_j d_j^2 / 2), which falls apart column by column:
// its least value over the box is a sum of one-dimensional minima. A smoothing model's
// 20,000 free columns, whose slopes at the local solver's answer are its tolerance's size
// (far past rounding), need no Newton step over all of them then: the bound costs a pass
// over the nonzeros, and its gap is sum_j g_j^2 / (2 c_j), the slopes' square.
#include "qp_dominant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "exact_sum.h"
#include "qp_free_step.h"

namespace qorda {

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
// A claimed optimum lies within this share of its bound and the bound's ...
constexpr double kClaimShare = 1e-7;
// ... or within this share of the Lagrangian's constants (their rounding).
constexpr double kClaimRounding = 1e-15;
// A bound above the point by more than this share of the two is no bound for it.
constexpr double kClaimBelowShare = 1e-12;
// The rows' violations a claimed optimum may show, by their coefficients and in their own size.
constexpr double kClaimRowTolerance = 1e-6;
constexpr double kClaimOwnShare = 1e-7;
// Curvatures are taken this share smaller, and the sum of the minima this share of its
// terms' size lower, so that their rounding never lifts the bound.
constexpr double kRoundingMargin = 1e-13;

// The Lagrangian's multipliers: each linear row's dual in the minimisation sense, 0 where
// its sign would let the row's term raise the Lagrangian at a point of the rows.
std::vector<double> rowWeights(const Model& m, const std::vector<double>& y) {
  std::vector<double> w(static_cast<std::size_t>(m.nCons), 0.0);
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[static_cast<std::size_t>(i)];
    const double v = -m.objSense * y[static_cast<std::size_t>(i)];
    if (!std::isfinite(v) || type == 'N' || (type == 'L' && v < 0.0) || (type == 'G' && v > 0.0)) continue;
    w[static_cast<std::size_t>(i)] = v;
  }
  return w;
}

// w times the part r at x, added to sum; and its slopes, added to grad.
void addPart(const RowParts& r, const std::vector<double>& x, double w, ExactSum& sum, std::vector<ExactSum>& grad) {
  sum.addProduct(w, r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) {
    const std::size_t j = static_cast<std::size_t>(r.cols[t]);
    sum.addProduct(w * r.coefs[t], x[j], std::fma(w, r.coefs[t], -w * r.coefs[t]) * x[j]);
    grad[j].addProduct(w, r.coefs[t]);
  }
  for (const QTerm& q : r.quad) {
    const std::size_t a = static_cast<std::size_t>(q.a), b = static_cast<std::size_t>(q.b);
    const double c = w * q.coef, ca = c * x[a];
    sum.addProduct(ca, x[b], std::fma(c, x[a], -ca) * x[b]);
    grad[a].addProduct(c, x[b]);
    grad[b].addProduct(c, x[a]);
  }
}

// Each column's curvature beyond its mixed terms, from the objective's quadratic terms
// (minimisation sense): H_jj less sum_k |H_jk|, duplicates of a pair counted apart
// (which only lowers it).
std::vector<double> dominance(const Model& m) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  std::vector<double> diag(n, 0.0), mixed(n, 0.0);
  for (const QTerm& q : m.objective.quad) {
    const std::size_t a = static_cast<std::size_t>(q.a), b = static_cast<std::size_t>(q.b);
    const double c = m.objSense * q.coef;
    if (a == b) {
      diag[a] += 2.0 * c;
    } else {
      mixed[a] += std::fabs(c);
      mixed[b] += std::fabs(c);
    }
  }
  std::vector<double> curve(n);
  for (std::size_t j = 0; j < n; ++j) {
    const double c = diag[j] - mixed[j];
    // Both sums are rounded: the curvature kept is a little less than the one computed.
    curve[j] = c - kRoundingMargin * (std::fabs(diag[j]) + mixed[j]) - std::fabs(c) * kRoundingMargin;
  }
  return curve;
}

// The least of g d + c d^2 / 2 over d in [lo, hi] (lo <= 0 <= hi, either may be
// infinite); -infinity where it has none.
double leastAlong(double g, double c, double lo, double hi) {
  if (c > 0.0) {
    const double d = std::clamp(-g / c, lo, hi);
    return std::isfinite(d) ? g * d + 0.5 * c * d * d : -kEndless;
  }
  // Flat: the least lies at the end the slope falls to (0 at the point with no slope).
  if (c == 0.0) {
    if (g == 0.0) return 0.0;
    const double end = g > 0.0 ? lo : hi;
    return std::isfinite(end) ? g * end : -kEndless;
  }
  // Concave: at one of the ends.
  if (!std::isfinite(lo) || !std::isfinite(hi)) return -kEndless;
  return std::min(g * lo + 0.5 * c * lo * lo, g * hi + 0.5 * c * hi * hi);
}

// Whether the model is one dominantBound reads: quadratic objective, linear rows,
// continuous columns, and x and y of the model's sizes.
bool readable(const Model& m, const std::vector<double>& x, const std::vector<double>& y) {
  if (x.size() != static_cast<std::size_t>(m.nVars) || y.size() < static_cast<std::size_t>(m.nCons) ||
      m.objective.nonlinear || m.rows.size() < static_cast<std::size_t>(m.nCons) ||
      m.varType.size() < x.size() || m.lower.size() < x.size() || m.upper.size() < x.size())
    return false;
  for (int i = 0; i < m.nCons; ++i)
    if (!m.rows[static_cast<std::size_t>(i)].linear()) return false;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) || !std::isfinite(x[static_cast<std::size_t>(j)])) return false;
  return true;
}

}  // namespace

bool dominantBound(const Model& m, const std::vector<double>& x, const std::vector<double>& y, double& bound,
                   double& size) {
  if (!readable(m, x, y)) return false;
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  const std::vector<double> w = rowWeights(m, y);
  ExactSum value;
  std::vector<ExactSum> grad(n);
  addPart(m.objective, x, m.objSense, value, grad);
  for (int i = 0; i < m.nCons; ++i)
    if (w[static_cast<std::size_t>(i)] != 0.0) addPart(m.rows[static_cast<std::size_t>(i)], x, w[static_cast<std::size_t>(i)], value, grad);
  size = std::fabs(m.objective.constant);
  for (int i = 0; i < m.nCons; ++i)
    size += std::fabs(w[static_cast<std::size_t>(i)] * m.rows[static_cast<std::size_t>(i)].constant);
  const std::vector<double> curve = dominance(m);
  double fall = 0.0, fallSize = 0.0;
  for (std::size_t j = 0; j < n; ++j) {
    const double lo = m.lower[j] - x[j], hi = m.upper[j] - x[j];
    const double least = leastAlong(grad[j].value(), curve[j], isInf(m.lower[j]) ? -kEndless : std::min(lo, 0.0),
                                    isInf(m.upper[j]) ? kEndless : std::max(hi, 0.0));
    if (!std::isfinite(least)) return false;
    fall += least;
    fallSize += std::fabs(least);
  }
  // The slopes' own rounding (each sum's error) moves the minima by no more than the
  // margin taken off their total.
  bound = value.value() + fall - kRoundingMargin * (fallSize + value.size());
  return std::isfinite(bound);
}

namespace {

// Whether bound closes the claim on the value f (minimisation sense).
bool closes(double f, double bound, double size) {
  const double scale = std::max(std::fabs(f), std::fabs(bound));
  const double tol = std::max(kClaimShare * scale, kClaimRounding * size);
  const double below = std::max(kClaimBelowShare * scale, kClaimRounding * size);
  return f - bound <= tol && bound - f <= below;
}

}  // namespace

bool closedByDominance(const Model& m, NlpOutcome& o, double& bound) {
  if (m.convexity != 1 || !o.feasible || !solvedStatus(o.status) || o.rc != QORDA_OK) return false;
  double size = 0.0;
  if (!dominantBound(m, o.x, o.y, bound, size)) return false;
  if (!rowsHoldByParts(m, o.x, kClaimRowTolerance, 0.0) || !rowsHoldInOwnSize(m, o.x, kClaimOwnShare)) return false;
  // The claim is on the value at the point, by the model's own numbers.
  const double f = objectiveByParts(m, o.x);
  if (!std::isfinite(f)) return false;
  if (closes(f, bound, size)) {
    o.objective = m.objSense * f;
  } else {
    // The local solver's slopes on columns no row or bound holds (its absolute
    // tolerance, wide beside data of 1e-6) taken away by a Newton step; the rows'
    // values do not move.
    std::vector<double> x = o.x;
    double value = 0.0, second = 0.0;
    if (!freeNewtonStep(m, x, value) || !dominantBound(m, x, o.y, second, size) ||
        !closes(m.objSense * value, second, size))
      return false;
    o.x = std::move(x);
    o.objective = value;
    bound = second;
  }
  o.status = QORDA_STATUS_OPTIMAL;
  o.bound = bound;
  return true;
}

}  // namespace qorda
