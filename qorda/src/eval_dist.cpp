// Densities, cumulative probabilities and inverses of the distribution codes, backed by
// Boost.Math; the logarithmic, beta-binomial and symmetric stable distributions are
// computed here. Discrete distributions take the integer part of the point; their
// inverse is the smallest count whose cumulative probability reaches p.
#include <cmath>
#include <stdexcept>

#include <boost/math/distributions.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/tools/roots.hpp>

#include "dist_table.h"
#include "eval.h"
#include "qorda/qorda.h"

namespace qorda {

namespace {

namespace bm = boost::math;
constexpr int kErr = QORDA_ERR_NUMERIC;
// Search limit for the inverse of a count without an upper bound.
constexpr double kMaxCount = 1e9;
constexpr double kUnbounded = 1e300;  // a support's end beyond this has none (Boost's max)

// For the inverse, x is the probability. Boost throws on bad parameters or points, and the two
// public entry points turn that into an error code.
template <class D>
double continuous(const D& d, int kind, double x) {
  switch (kind) {
    case kDensity: return bm::pdf(d, x);
    case kCumulative: return bm::cdf(d, x);
    default: return bm::quantile(d, x);
  }
}

// Smallest count k of the support [first, last] with cdf(k) >= p. The upper bound
// doubles until it passes p but never leaves the support: a cdf asked beyond its last
// count is a domain error in Boost, and at the last count the cumulative probability is
// 1 in exact arithmetic (a sum rounded just below p still ends there). An unbounded
// support searched past a billion counts has no usable quantile.
template <class Cdf>
double countQuantile(double p, double first, double last, const Cdf& cdf) {
  // Written as a negated range so that NaN is refused too.
  if (!(p >= 0.0 && p <= 1.0)) throw std::domain_error("probability");
  if (cdf(first) >= p) return first;
  // Starting at 1 or more gives the doubling something to grow from, and the cap matters when the
  // support ends at 0.
  double lo = first, hi = std::min(std::max(first, 1.0), last);
  // Throughout, cdf(lo) < p. If p is first reached at 5, hi goes 1, 2, 4, 8 and lo ends at 4; the
  // halving then tries 6 and 5 and returns 5.
  while (cdf(hi) < p) {
    if (hi >= last) return last;
    lo = hi;
    hi = std::min(hi * 2.0, last);
    // The limit applies to unbounded supports alone; a bounded one is searched up to its last
    // count.
    if (hi > kMaxCount && last > kUnbounded) throw std::domain_error("no quantile");
  }
  if (cdf(lo) >= p) return lo;
  while (hi - lo > 1.0) {
    double mid = std::floor((lo + hi) / 2.0);
    (cdf(mid) >= p ? hi : lo) = mid;
  }
  return hi;
}

// The quantile of a distribution with all its mass at 0.
double pointQuantile(double p) {
  if (!(p >= 0.0 && p <= 1.0)) throw std::domain_error("probability");
  return 0.0;
}

// The support is taken to start at 0, as it does for the distributions evaluate passes here. For
// the inverse x is a probability, and k goes unused.
template <class D>
double discrete(const D& d, int kind, double x) {
  const double last = bm::support(d).second;
  auto cdf = [&d](double k) { return bm::cdf(d, k); };
  const double k = std::floor(x);
  switch (kind) {
    case kDensity: return (k < 0.0 || k > last) ? 0.0 : bm::pdf(d, k);
    case kCumulative: return k < 0.0 ? 0.0 : bm::cdf(d, std::min(k, last));
    default: return countQuantile(x, 0.0, last, cdf);
  }
}

double logarithmicPmf(double p, double k) {
  // log1p keeps ln(1 - p) accurate for small p. With p = 0.5 the counts 1 and 2 have mass 0.721
  // and 0.180.
  return k < 1.0 ? 0.0 : -std::pow(p, k) / (k * std::log1p(-p));
}

double logarithmic(double p, int kind, double x) {
  if (!(p > 0.0 && p < 1.0)) throw std::domain_error("p");
  auto cdf = [p](double k) {
    double s = 0.0;
    for (double i = 1.0; i <= k; ++i) {
      double t = logarithmicPmf(p, i);
      s += t;
      // The terms fall faster than powers of p, so once one is this small against the sum the rest
      // is negligible, and a huge k does not mean a huge loop.
      if (t < 1e-17 * s) break;
    }
    return std::min(s, 1.0);
  };
  const double k = std::floor(x);
  if (kind == kDensity) return logarithmicPmf(p, k);
  if (kind == kCumulative) return cdf(k);
  // Counts start at 1 here, and the infinite end makes the search limit apply.
  return countQuantile(x, 1.0, HUGE_VAL, cdf);
}

double betaBinomialPmf(double n, double a, double bb, double k) {
  if (k < 0.0 || k > n) return 0.0;
  // The binomial coefficient is formed in logarithms because factorials overflow a double beyond
  // 170. With n = 4 and a = bb = 1 each of the five counts gets 1/5.
  double lc = std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
  return std::exp(lc + std::log(bm::beta(k + a, n - k + bb)) - std::log(bm::beta(a, bb)));
}

double betaBinomial(const double* a, int kind, double x) {
  // A fractional number of trials is cut down: 4.7 counts as 4.
  const double n = std::floor(a[0]);
  if (n < 0.0 || a[1] <= 0.0 || a[2] <= 0.0) throw std::domain_error("beta-binomial");
  auto cdf = [&](double k) {
    double s = 0.0;
    for (double i = 0.0; i <= std::min(k, n); ++i) s += betaBinomialPmf(n, a[1], a[2], i);
    // Rounding may carry the sum just over 1.
    return std::min(s, 1.0);
  };
  const double k = std::floor(x);
  if (kind == kDensity) return betaBinomialPmf(n, a[1], a[2], k);
  if (kind == kCumulative) return k < 0.0 ? 0.0 : cdf(k);
  return countQuantile(x, 0.0, n, cdf);
}

// Standard symmetric alpha-stable law, characteristic function exp(-|t|^alpha), by
// Fourier inversion over [0, T] where the integrand has vanished.
double stableCdf(double alpha, double x);
double stablePdf(double alpha, double x) {
  // At 2 the law is a normal with variance 2, and at 1 it is the Cauchy law; both have closed
  // forms and skip the integration.
  if (alpha == 2.0) return std::exp(-x * x / 4.0) / std::sqrt(4.0 * M_PI);
  if (alpha == 1.0) return 1.0 / (M_PI * (1.0 + x * x));
  // T solves T^alpha = 40, where the factor exp(-40) is about 4e-18. Small alpha makes the range
  // long: 0.5 gives T = 1600.
  const double top = std::pow(40.0, 1.0 / alpha);
  auto f = [&](double t) { return std::cos(t * x) * std::exp(-std::pow(t, alpha)); };
  return bm::quadrature::gauss_kronrod<double, 61>::integrate(f, 0.0, top, 15, 1e-12) / M_PI;
}
double stableCdf(double alpha, double x) {
  if (alpha == 2.0) return 0.5 * std::erfc(-x / 2.0);
  if (alpha == 1.0) return 0.5 + std::atan(x) / M_PI;
  const double top = std::pow(40.0, 1.0 / alpha);
  auto f = [&](double t) {
    // sin(t x) / t tends to x as t goes to 0, which avoids 0 / 0 at the lower end.
    return t == 0.0 ? x : std::sin(t * x) / t * std::exp(-std::pow(t, alpha));
  };
  return 0.5 + bm::quadrature::gauss_kronrod<double, 61>::integrate(f, 0.0, top, 15, 1e-12) / M_PI;
}

double symmetricStable(double alpha, int kind, double x) {
  if (!(alpha > 0.0 && alpha <= 2.0)) throw std::domain_error("alpha");
  if (kind == kDensity) return stablePdf(alpha, x);
  if (kind == kCumulative) return stableCdf(alpha, x);
  // The ends are excluded because their quantiles are infinite and the bracket below would have no
  // finite point to stop at.
  if (!(x > 0.0 && x < 1.0)) throw std::domain_error("probability");
  // The bracket doubles outward on each side until it encloses the quantile, as the root finder
  // needs a change of sign.
  double lo = -1.0, hi = 1.0;
  while (stableCdf(alpha, lo) > x) lo *= 2.0;
  while (stableCdf(alpha, hi) < x) hi *= 2.0;
  auto g = [&](double z) { return stableCdf(alpha, z) - x; };
  bm::tools::eps_tolerance<double> tol(50);
  // An upper limit on the evaluations, which the solver overwrites with the number used. The
  // midpoint of the bracket it returns is the answer.
  std::uintmax_t iters = 200;
  auto r = bm::tools::toms748_solve(g, lo, hi, tol, iters);
  return (r.first + r.second) / 2.0;
}

double uniformOrTriangle(int dist, const double* a, int kind, double x) {
  if (dist == D_UNIFORM) {
    if (a[1] < a[0]) throw std::domain_error("uniform");
    // Equal ends put all the mass at one point: the inverse is that point and the cumulative
    // probability a step, but there is no density to return.
    if (a[1] == a[0]) {
      if (kind == kInverse) return a[0];
      if (kind == kCumulative) return x >= a[0] ? 1.0 : 0.0;
      throw std::domain_error("degenerate uniform");
    }
    return continuous(bm::uniform_distribution<>(a[0], a[1]), kind, x);
  }
  // LOW, HIGH, MODE.
  return continuous(bm::triangular_distribution<>(a[0], a[2], a[1]), kind, x);
}

double evaluate(int dist, const double* a, int kind, double x) {
  switch (dist) {
    case D_BETA: return continuous(bm::beta_distribution<>(a[0], a[1]), kind, x);
    case D_CAUCHY: return continuous(bm::cauchy_distribution<>(a[0], a[1]), kind, x);
    case D_CHISQUARE: return continuous(bm::chi_squared_distribution<>(a[0]), kind, x);
    case D_EXPONENTIAL: return continuous(bm::exponential_distribution<>(a[0]), kind, x);
    case D_F: return continuous(bm::fisher_f_distribution<>(a[0], a[1]), kind, x);
    // Boost takes the shape first and the scale second, so the scale is a[0] and the shape a[1];
    // the Weibull case swaps them likewise.
    case D_GAMMA: return continuous(bm::gamma_distribution<>(a[1], a[0]), kind, x);
    case D_GUMBEL: return continuous(bm::extreme_value_distribution<>(a[0], a[1]), kind, x);
    case D_LAPLACE: return continuous(bm::laplace_distribution<>(a[0], a[1]), kind, x);
    case D_LOGNORMAL: return continuous(bm::lognormal_distribution<>(a[0], a[1]), kind, x);
    case D_LOGISTIC: return continuous(bm::logistic_distribution<>(a[0], a[1]), kind, x);
    case D_NORMAL: return continuous(bm::normal_distribution<>(a[0], a[1]), kind, x);
    case D_PARETO: return continuous(bm::pareto_distribution<>(a[0], a[1]), kind, x);
    case D_STUDENT: return continuous(bm::students_t_distribution<>(a[0]), kind, x);
    case D_WEIBULL: return continuous(bm::weibull_distribution<>(a[1], a[0]), kind, x);
    case D_UNIFORM: case D_TRIANGULAR: return uniformOrTriangle(dist, a, kind, x);
    case D_BINOMIAL:
      return discrete(bm::binomial_distribution<>(std::floor(a[0]), a[1]), kind, x);
    case D_NEGBINOMIAL: return discrete(bm::negative_binomial_distribution<>(a[0], a[1]), kind, x);
    case D_GEOMETRIC:
      // Success at the first trial: all mass at 0 (Boost's cdf overflows there).
      if (a[0] == 1.0) return kind == kDensity ? (std::floor(x) == 0.0 ? 1.0 : 0.0)
                              : kind == kCumulative ? (x >= 0.0 ? 1.0 : 0.0) : pointQuantile(x);
      return discrete(bm::geometric_distribution<>(a[0]), kind, x);
    case D_POISSON: return discrete(bm::poisson_distribution<>(a[0]), kind, x);
    case D_HYPERGEOMETRIC: {
      // Boost's order is marked items, draws, population, so the population is a[0].
      bm::hypergeometric_distribution<> d(static_cast<unsigned>(a[1]), static_cast<unsigned>(a[2]),
                                          static_cast<unsigned>(a[0]));
      const auto range = bm::support(d);
      // The support need not start at 0: 6 draws from 10 items of which 7 are marked hold at least
      // 3 marked ones, so the counts run from 3 to 6.
      const double first = range.first, last = range.second;
      auto cdf = [&](double k) {
        return k < first ? 0.0 : bm::cdf(d, static_cast<unsigned>(std::min(k, last)));
      };
      const double k = std::floor(x);
      if (kind == kDensity)
        return (k < first || k > last) ? 0.0 : bm::pdf(d, static_cast<unsigned>(k));
      if (kind == kCumulative) return cdf(k);
      return countQuantile(x, first, last, cdf);
    }
    case D_LOGARITHMIC: return logarithmic(a[0], kind, x);
    case D_BETABINOMIAL: return betaBinomial(a, kind, x);
    case D_SYMSTABLE: return symmetricStable(a[0], kind, x);
    default: throw std::domain_error("distribution");
  }
}

}  // namespace

int evalDistribution(int dist, int kind, const double* params, double x, double& r) {
  // Checked here because the helpers treat any kind they do not name as the inverse.
  if (kind < kDensity || kind > kInverse) return QORDA_ERR_BAD_ARGUMENT;
  try {
    r = evaluate(dist, params, kind, x);
  } catch (const std::exception&) {
    return kErr;
  }
  return std::isfinite(r) ? 0 : kErr;
}

bool knownDistribution(int dist) {
  for (const DistCode& d : kDistCodes)
    if (d.dist == dist) return true;
  return false;
}

// The parameters come first in a and the point, or the probability for an inverse, is its last
// value. An unknown code or a wrong number of values is a bad instruction, not a numeric error.
int evalDist(int code, const double* a, int n, double& r) {
  const DistCode* d = distCodeOf(code);
  if (!d || n != d->values) return QORDA_ERR_BAD_INSTRUCTION;
  // Tested before evaluate converts these values to unsigned, which is undefined for negative
  // numbers; the negated form also refuses NaN.
  if (d->dist == D_HYPERGEOMETRIC &&
      !(a[0] >= 1.0 && a[1] >= 0.0 && a[2] >= 1.0 && a[1] <= a[0] && a[2] <= a[0]))
    return kErr;
  try {
    r = evaluate(d->dist, a, d->kind, a[n - 1]);
  } catch (const std::exception&) {
    return kErr;
  }
  // An infinite result, such as a quantile at probability 1 on an unbounded support, is reported
  // as an error, though r has then been written.
  return std::isfinite(r) ? 0 : kErr;
}

}  // namespace qorda
