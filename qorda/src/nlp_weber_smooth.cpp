// Sums of distances through smoothed distances (see nlp_weber_smooth.h). At stage mu
// the objective is sum w_i sqrt(|r_i|^2 + mu^2) plus, for a column with a bound, tau
// times its logarithmic barrier; both are smooth and convex, so damped Newton steps
// settle each stage. The smoothed sum exceeds the sum by at most mu sum w_i, and at a
// stage's stationary point the duals u_i = w_i r_i / sqrt(|r_i|^2 + mu^2), each within
// its weight, leave slopes only towards bounded sides: the bound they prove lies within
// mu sum w_i + tau per bound of the sum there. Two facilities tied by a distance were
// left "Feasible" 3% above the optimum by the local solver, which never settles the kink
// where the tie or a customer's distance is 0.
#include "nlp_weber_smooth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "exact_sum.h"
#include "row_lagrange.h"

namespace qorda {

namespace {

// Columns read by the distances at most (dense n x n systems).
constexpr std::size_t kMaxColumns = 200;
// Stages (mu shrinks tenfold each), Newton steps per stage, halvings per line search.
constexpr int kStages = 24;
constexpr int kNewtonSteps = 80;
constexpr int kHalvings = 60;
// A claim's value within this share of its bound; not below it by more than the second.
constexpr double kClaimShare = 1e-9;
constexpr double kBelowShare = 1e-12;
// Share of the way to a bound a step may go.
constexpr double kToBound = 0.99;

// The distances over the columns they read, numbered 0..n-1 (at maps m's columns).
struct Smoothed {
  const Model& m;
  const std::vector<WeberTerm>& terms;
  std::vector<int> cols;
  std::vector<long> at;
  double weights = 0.0, mu = 1.0, tau = 0.0;
  std::size_t n() const { return cols.size(); }
  double lo(std::size_t k) const { return m.lower[static_cast<std::size_t>(cols[k])]; }
  double up(std::size_t k) const { return m.upper[static_cast<std::size_t>(cols[k])]; }
};

// The residuals of a distance's rows at x.
void residuals(const WeberTerm& t, const std::vector<double>& x, std::vector<double>& r) {
  r.assign(t.rows.size(), 0.0);
  for (std::size_t k = 0; k < t.rows.size(); ++k) {
    ExactSum v;
    v.add(-t.rows[k].b);
    for (std::size_t c = 0; c < t.rows[k].cols.size(); ++c)
      v.addProduct(t.rows[k].coefs[c], x[static_cast<std::size_t>(t.rows[k].cols[c])]);
    r[k] = v.value();
  }
}

double norm(const std::vector<double>& r) {
  double s = 0.0;
  for (double v : r) s += v * v;
  return std::sqrt(s);
}

// The sum of the distances at x (minimisation sense).
double sumAt(const std::vector<WeberTerm>& terms, const std::vector<double>& x) {
  ExactSum f;
  std::vector<double> r;
  for (const WeberTerm& t : terms) {
    residuals(t, x, r);
    f.add(t.weight * norm(r));
  }
  return f.value();
}

// The barrier's value; infinite outside the bounds.
double barrierAt(const Smoothed& p, const std::vector<double>& x) {
  double v = 0.0;
  for (std::size_t k = 0; k < p.n(); ++k) {
    const double xj = x[static_cast<std::size_t>(p.cols[k])];
    if (p.lo(k) > -kInf) v -= xj > p.lo(k) ? p.tau * std::log(xj - p.lo(k)) : -kInf;
    if (p.up(k) < kInf) v -= xj < p.up(k) ? p.tau * std::log(p.up(k) - xj) : -kInf;
  }
  return v;
}

double stageValue(const Smoothed& p, const std::vector<double>& x) {
  double v = barrierAt(p, x);
  std::vector<double> r;
  for (const WeberTerm& t : p.terms) {
    residuals(t, x, r);
    const double s = norm(r);
    v += t.weight * std::sqrt(s * s + p.mu * p.mu);
  }
  return v;
}

// One distance's part of the stage's gradient g and Hessian h (n x n).
void addTerm(const Smoothed& p, const WeberTerm& t, const std::vector<double>& x, std::vector<double>& g,
             std::vector<double>& h) {
  const std::size_t n = p.n();
  std::vector<double> r;
  residuals(t, x, r);
  const double nr = norm(r);
  const double s = std::sqrt(nr * nr + p.mu * p.mu);
  std::vector<std::pair<std::size_t, double>> v;  // A' r over the term's columns
  for (std::size_t k = 0; k < t.rows.size(); ++k) {
    const WeberRow& row = t.rows[k];
    for (std::size_t a = 0; a < row.cols.size(); ++a) {
      const auto ja = static_cast<std::size_t>(p.at[static_cast<std::size_t>(row.cols[a])]);
      for (std::size_t b = 0; b < row.cols.size(); ++b)
        h[ja * n + static_cast<std::size_t>(p.at[static_cast<std::size_t>(row.cols[b])])] +=
            t.weight / s * row.coefs[a] * row.coefs[b];
      auto it = std::find_if(v.begin(), v.end(), [ja](const auto& e) { return e.first == ja; });
      if (it == v.end()) v.emplace_back(ja, row.coefs[a] * r[k]);
      else it->second += row.coefs[a] * r[k];
    }
  }
  const double c = t.weight / (s * s * s);
  for (const auto& [ja, va] : v) {
    g[ja] += t.weight * va / s;
    for (const auto& [jb, vb] : v) h[ja * n + jb] -= c * va * vb;
  }
}

// The stage's gradient and Hessian at x.
void derivatives(const Smoothed& p, const std::vector<double>& x, std::vector<double>& g, std::vector<double>& h) {
  const std::size_t n = p.n();
  g.assign(n, 0.0);
  h.assign(n * n, 0.0);
  for (const WeberTerm& t : p.terms) addTerm(p, t, x, g, h);
  for (std::size_t k = 0; k < n; ++k) {
    const double xj = x[static_cast<std::size_t>(p.cols[k])];
    for (double gap : {p.lo(k) > -kInf ? xj - p.lo(k) : 0.0, p.up(k) < kInf ? xj - p.up(k) : 0.0}) {
      if (gap == 0.0) continue;
      g[k] -= p.tau / gap;
      h[k * n + k] += p.tau / (gap * gap);
    }
  }
}

// Solves (h + shift I) d = b by Cholesky, the shift raised until h factors; false when
// no shift does.
bool solveShifted(std::vector<double> h, std::vector<double>& b, std::size_t n) {
  double largest = 0.0;
  for (std::size_t k = 0; k < n; ++k) largest = std::max(largest, std::fabs(h[k * n + k]));
  if (!(largest > 0.0) || !std::isfinite(largest)) return false;
  const std::vector<double> keep = h;
  for (double shift = 1e-15 * largest; shift <= largest; shift *= 100.0) {
    h = keep;
    for (std::size_t c = 0; c < n; ++c) h[c * n + c] += shift;
    if (!lowerCholesky(h, n)) continue;
    for (std::size_t r = 0; r < n; ++r) {
      for (std::size_t k = 0; k < r; ++k) b[r] -= h[r * n + k] * b[k];
      b[r] /= h[r * n + r];
    }
    for (std::size_t r = n; r-- > 0;) {
      for (std::size_t k = r + 1; k < n; ++k) b[r] -= h[k * n + r] * b[k];
      b[r] /= h[r * n + r];
    }
    return std::all_of(b.begin(), b.end(), [](double v) { return std::isfinite(v); });
  }
  return false;
}

// The longest step of at most 1 along d that stays kToBound of the way inside the bounds.
double longestStep(const Smoothed& p, const std::vector<double>& x, const std::vector<double>& d) {
  double t = 1.0;
  for (std::size_t k = 0; k < p.n(); ++k) {
    const double xj = x[static_cast<std::size_t>(p.cols[k])];
    if (d[k] < 0.0 && p.lo(k) > -kInf) t = std::min(t, kToBound * (p.lo(k) - xj) / d[k]);
    if (d[k] > 0.0 && p.up(k) < kInf) t = std::min(t, kToBound * (p.up(k) - xj) / d[k]);
  }
  return t;
}

double largestOf(const std::vector<double>& v) {
  double l = 0.0;
  for (double e : v) l = std::max(l, std::fabs(e));
  return l;
}

// A step along d from x: the longest within the bounds, halved until the stage's value
// falls enough. Near a stage's point that value's rounding hides the fall; the full
// step is then taken where it shrinks the gradient. False where neither holds.
bool stepAlong(const Smoothed& p, const std::vector<double>& x, const std::vector<double>& d, double slope,
               double gradient, std::vector<double>& y) {
  const double f = stageValue(p, x);
  double t = longestStep(p, x, d);
  for (int half = 0; half < kHalvings; ++half, t *= 0.5) {
    y = x;
    for (std::size_t k = 0; k < p.n(); ++k) y[static_cast<std::size_t>(p.cols[k])] += t * d[k];
    if (stageValue(p, y) <= f + 1e-4 * t * slope) return true;
  }
  y = x;
  const double full = longestStep(p, x, d);
  for (std::size_t k = 0; k < p.n(); ++k) y[static_cast<std::size_t>(p.cols[k])] += full * d[k];
  std::vector<double> g, h;
  derivatives(p, y, g, h);
  return largestOf(g) < 0.5 * gradient && stageValue(p, y) <= f + 1e-12 * std::fabs(f);
}

// Damped Newton steps on the stage's objective; x ends at its last point.
void settleStage(const Smoothed& p, std::vector<double>& x) {
  std::vector<double> g, h, y;
  for (int step = 0; step < kNewtonSteps; ++step) {
    derivatives(p, x, g, h);
    std::vector<double> d(g.size());
    for (std::size_t k = 0; k < g.size(); ++k) d[k] = -g[k];
    if (!solveShifted(h, d, p.n())) return;
    double slope = 0.0;
    for (std::size_t k = 0; k < g.size(); ++k) slope += g[k] * d[k];
    if (!(slope < 0.0) || !stepAlong(p, x, d, slope, largestOf(g), y)) return;
    x = y;
  }
}

// The duals of the stage's point: w r / sqrt(|r|^2 + mu^2), each within its weight.
std::vector<std::vector<double>> stageDuals(const Smoothed& p, const std::vector<double>& x) {
  std::vector<std::vector<double>> u;
  std::vector<double> r;
  for (const WeberTerm& t : p.terms) {
    residuals(t, x, r);
    const double nr = norm(r);
    const double s = std::sqrt(nr * nr + p.mu * p.mu);
    for (double& v : r) v = s > 0.0 ? t.weight * v / s : 0.0;
    u.push_back(r);
  }
  return u;
}

// The distances' columns numbered; false where there are none or too many.
bool numbered(Smoothed& p) {
  p.at.assign(static_cast<std::size_t>(p.m.nVars), -1);
  for (const WeberTerm& t : p.terms) {
    p.weights += t.weight;
    for (const WeberRow& r : t.rows)
      for (int j : r.cols)
        if (p.at[static_cast<std::size_t>(j)] < 0) {
          p.at[static_cast<std::size_t>(j)] = static_cast<long>(p.cols.size());
          p.cols.push_back(j);
        }
  }
  return !p.cols.empty() && p.cols.size() <= kMaxColumns && p.weights > 0.0 && std::isfinite(p.weights);
}

// x's distance columns moved strictly inside their bounds; false where one has no room.
bool inside(const Smoothed& p, std::vector<double>& x) {
  for (std::size_t k = 0; k < p.n(); ++k) {
    double& xj = x[static_cast<std::size_t>(p.cols[k])];
    const double lo = p.lo(k), up = p.up(k);
    if (!(lo < up) || !std::isfinite(xj)) return false;
    double room = 1e-3 * std::max(1.0, std::fabs(xj));
    if (lo > -kInf && up < kInf) room = std::min(room, (up - lo) / 4);
    if (lo > -kInf && xj <= lo) xj = lo + room;
    if (up < kInf && xj >= up) xj = up - room;
    if (!(xj > lo && xj < up)) return false;
  }
  return true;
}

// How many of the columns have bounds.
double boundCount(const Smoothed& p) {
  double c = 0.0;
  for (std::size_t k = 0; k < p.n(); ++k) c += (p.lo(k) > -kInf ? 1.0 : 0.0) + (p.up(k) < kInf ? 1.0 : 0.0);
  return c;
}

}  // namespace

bool weberSmoothed(const Model& m, const std::vector<WeberTerm>& terms, std::vector<double>& x, double& value,
                   double& bound) {
  if (x.size() != static_cast<std::size_t>(m.nVars) || terms.empty()) return false;
  Smoothed p{m, terms, {}, {}};
  std::vector<double> y = x;
  if (!numbered(p) || !inside(p, y)) return false;
  // A point run far off (the local solver's 1e23) starts at 0 instead, the data's
  // centre in the units the distances are solved in.
  std::vector<double> centre = x;
  for (int j : p.cols) centre[static_cast<std::size_t>(j)] = 0.0;
  double f0 = sumAt(terms, y);
  if (inside(p, centre) && !(f0 <= sumAt(terms, centre))) y = std::move(centre), f0 = sumAt(terms, y);
  const double bounds = boundCount(p);
  if (!std::isfinite(f0)) return false;
  p.mu = std::max(f0 / p.weights, 1e-300);
  // Any stage's duals prove a bound and any stage's point has its sum: the highest
  // bound and the lowest sum are kept (at the last stages the duals of the distances
  // near 0 are rounding, while the points still close in).
  std::vector<double> best = y;
  double low = f0, high = -kInf;
  for (int stage = 0; stage < kStages; ++stage, p.mu /= 10.0) {
    p.tau = bounds > 0.0 ? p.mu * p.weights / bounds : 0.0;
    settleStage(p, y);
    const double f = sumAt(terms, y);
    if (f < low) low = f, best = y;
    double b = 0.0;
    if (weberBoundFrom(m, terms, stageDuals(p, y), b) && b > high) high = b;
    const double larger = std::max(std::fabs(low), std::fabs(high));
    if (high - low > kBelowShare * larger) return false;
    if (low - high > kClaimShare * larger) continue;
    x = std::move(best);
    value = low;
    bound = high;
    return true;
  }
  return false;
}

}  // namespace qorda
