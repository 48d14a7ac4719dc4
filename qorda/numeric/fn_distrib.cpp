// Normal, binomial, Poisson, hypergeometric and log-gamma functions.
//
// The discrete distributions never form a factorial or a power: the term at the
// starting point (about the mode) is 1, its neighbours follow from the ratio of
// successive probabilities walking down and up, each walk stops once a term is
// negligible, and every sum is divided by the total of the computed terms.
#include "numeric/fn_distrib.h"

#include <algorithm>
#include <cmath>

namespace zolma {

namespace {

constexpr double kNormalClamp = 8.0;
constexpr double kNormalSwitch = 1073741824.0;  // 2^30
constexpr double kInvSqrt2Pi = 0.3989422803;
// Cutoffs are single-precision constants widened to double.
constexpr double kBinomTol = static_cast<double>(1e-8f);
constexpr double kPoissonTol = static_cast<double>(1e-11f);
constexpr double kHyperTol = static_cast<double>(1e-13f);
constexpr double kBinomUpLimit = 10000000.0;
constexpr double kMaxSample = 2147483646.0;  // D231
constexpr double kTailOffset = 1e-5;

// Sums over the terms of one walk, relative to the starting term. x is the
// point of the cumulative probability and k = trunc(x).
struct TermSums {
  double x = 0.0;
  double k = 0.0;
  double total = 0.0;      // T: every computed term
  double below = 0.0;      // S: terms at values <= k
  double lossBelow = 0.0;  // sum of (x - j) * term(j) over j <= k
  double next = 0.0;       // W: term(k + 1), 0 if never computed

  explicit TermSums(double at) : x(at), k(std::trunc(at)) {}

  void add(double j, double term) {
    total += term;
    if (j <= k) {
      below += term;
      lossBelow += (x - j) * term;
    } else if (j == k + 1) {
      next = term;
    }
  }
  // F(x) = F(k) + (x - k) * P(k + 1).
  double cumulative() const { return (below + (x - k) * next) / total; }
};

// Step of the log-gamma shift: the product x (x + 1) ... up to the first value >= 7.
double shiftProduct(double x, double& y) {
  double g = 1.0;
  y = x;
  while (y < 7.0) {
    g *= y;
    y += 1.0;
  }
  return g;
}

}  // namespace

void psnrml_(const double& z, double& p) {
  const double a = std::min(std::fabs(z), kNormalClamp);
  const double t = 1.0 / (1.0 + 0.2316419 * a);
  const double s =
      t *
      (0.31938153 + t * (-0.356563782 + t * (1.781477937 + t * (-1.821255978 + t * 1.330274429))));
  double q = 1.0 - kInvSqrt2Pi * std::exp(-0.5 * a * a) * s;
  q = std::max(q, 0.5);
  p = z >= 0.0 ? q : 1.0 - q;
}

void logama_(const double& x, double& value, double& ierr) {
  const double v = std::min(x, 1e31);
  if (!(v > 8e-8)) {
    value = 16.635549545288086;
    ierr = 1.00000008 - v;
    return;
  }
  ierr = 0.0;
  double y = v;
  double c = 0.0;
  if (v < 7.0) c = -std::log(shiftProduct(v, y));
  const double z = 1.0 / (y * y);
  const double series = (0.083333333333333 - z * 0.002777777777778 + z * z * 0.000793650793651 -
                         z * z * z * 0.000595238095238) /
                        y;
  value = (y - 0.5) * std::log(y) - y + 0.918938533204673 + series + c;
}

void cumbok_(const double& n, const double& p, const double& x, double& result) {
  double e = 0.0;
  if (n < 0.0) e = 100.0 * n - 0.5;
  if (p < 0.0) e = e + 100.0 * p - 0.5;
  if (p > 1.0) e = e - 0.5 - 100.0 * p;
  if (e < 0.0) {
    result = e;
    return;
  }
  if (x < 0.0) {
    result = 0.0;
    return;
  }
  if (n <= x) {
    result = 1.0;
    return;
  }
  const double r = p / (1.0 - p);
  const double m = std::trunc(n * p);
  TermSums sums(x);
  sums.add(m, 1.0);
  double term = 1.0;
  for (double j = m; j > 0.0 && term > kBinomTol; j -= 1.0) {
    term = term * j / ((n - j + 1.0) * r);
    sums.add(j - 1.0, term);
  }
  term = 1.0;
  double count = 0.0;
  for (double v = m + 1.0; v <= n && term > kBinomTol && count < kBinomUpLimit; v += 1.0) {
    term = term * r * (n - v + 1.0) / v;
    sums.add(v, term);
    count += 1.0;
  }
  result = sums.cumulative();
}

void cumbin_(const double& n, const double& p, const double& x, double& result) {
  const double mean = n * p;
  const double variance = n * p * (1.0 - p);
  if (variance > 0.0 && 5.0 * std::sqrt(variance) + mean > kNormalSwitch) {
    psnrml_((x - mean) / std::sqrt(variance), result);
    return;
  }
  const double nt = n < kNormalSwitch ? std::trunc(n) : n;
  double ra = 0.0;
  cumbok_(nt, p, x, ra);
  if (nt < n) {
    const double nt1 = nt + 1.0;
    double rb = 0.0;
    cumbok_(nt1, p, x, rb);
    result = (nt1 - n) * ra + (n - nt) * rb;
  } else {
    result = ra;
  }
}

void cumpoi_(const double& lambda, const double& x, double& prob, double& loss) {
  const double lam = lambda;
  const double at = x;
  if (lam < 0.0) {
    prob = loss = 1000.0 * lam - 0.5;
    return;
  }
  if (at < 0.0) {
    prob = 0.0;
    loss = lam - at;
    return;
  }
  if (lam == 0.0) {
    prob = 1.0;
    loss = 0.0;
    return;
  }
  const double root = std::sqrt(lam);
  const double z = (at - lam) / root;
  if (z >= 6.0 && lam > 6.0) {
    prob = 1.0;
    loss = 0.0;
    return;
  }
  if (z <= -5.0) {
    prob = 0.0;
    loss = lam - at;
    return;
  }
  if (6.0 * root + lam > kNormalSwitch) {
    psnrml_(z, prob);
    loss = kInvSqrt2Pi * std::exp(-0.5 * z * z) - z * (1.0 - prob);
    return;
  }
  const double top = std::trunc(6.0 * root + lam + 6.0);
  const double m = std::trunc(lam);
  TermSums sums(at);
  sums.add(m, 1.0);
  double term = 1.0;
  for (double j = m; j > 0.0 && term > kPoissonTol; j -= 1.0) {
    term = term * j / lam;
    sums.add(j - 1.0, term);
  }
  term = 1.0;
  for (double j = m + 1.0; j <= top && term > kPoissonTol; j += 1.0) {
    term = term * lam / j;
    sums.add(j, term);
  }
  prob = sums.cumulative();
  loss = std::max(sums.lossBelow / sums.total + lam - at, 0.0);
}

namespace {

// Sign-coded error of the hypergeometric arguments; 0 when they are valid.
double hyperError(double bigN, double d, double k) {
  double e = 0.0;
  if (k < 0.0) e = 100.0 * k - 0.5;
  if (bigN < k) e = e + 100.0 * (bigN - k) - 0.5;
  if (d < 0.0) e = e + 100.0 * d - 0.5;
  if (bigN < d) e = e - 10.0 - 100.0 * (d - bigN);
  return e;
}

// Walk down from the start m: at most m steps, fewer when the lowest possible
// count max(0, K + D - N) comes first. Returns the lowest value reached.
double hyperWalkDown(double bigN, double d, double k, double m, TermSums& sums) {
  const double rest = bigN - k - d;  // rest + j: unmarked items left outside the sample
  const double b = rest + m;
  const double steps = m > b ? std::trunc(b + 0.9999) : m;
  double term = 1.0, lowest = m;
  for (double j = m; m - j < steps && term > kHyperTol; j -= 1.0) {
    term = term * j * (rest + j) / ((k - j + 1.0) * (d - j + 1.0));
    sums.add(j - 1.0, term);
    lowest = j - 1.0;
  }
  return lowest;
}

// Walk up from the start m to min(K, ceil(D)); returns the tail distance: how
// far x lies above the value where the terms became negligible (else 0).
double hyperWalkUp(double bigN, double d, double k, double m, double x, TermSums& sums) {
  const double rest = bigN - k - d;
  const double highest = k > d ? std::trunc(d + 0.9999) : k;
  double term = 1.0;
  for (double j = m + 1.0; j <= highest; j += 1.0) {
    if (term <= kHyperTol) return j < x ? x - j : 0.0;
    term = term * (d - j + 1.0) * (k - j + 1.0) / (j * (rest + j));
    sums.add(j, term);
  }
  return 0.0;
}

}  // namespace

void cumhok_(const double& bigN, const double& d, const std::int32_t& k, const double& x, double& r,
             double& g) {
  const double N = bigN, D = d, K = k, at = x;
  const double e = hyperError(N, D, K);
  if (e < 0.0) {
    r = e;
    g = 0.0;
    return;
  }
  if (at < 0.0) {
    r = 0.0;
    g = -at + kTailOffset;
    return;
  }
  if (at >= K) {
    // An empty population (N = 0, hence K = D = 0) has mean 0.
    const double mean = N > 0.0 ? K * D / N : 0.0;
    r = 1.0;
    g = at - mean + kTailOffset;
    return;
  }
  if (at >= D) {
    r = 1.0;
    g = at - D + kTailOffset;
    return;
  }
  const double m = std::trunc(K * D / N);
  TermSums sums(at);
  sums.add(m, 1.0);
  if (m > 0.0) {
    const double lowest = hyperWalkDown(N, D, K, m, sums);
    if (at < lowest - 1.0) {
      r = 0.0;
      g = lowest - 1.0 - at;
      return;
    }
  }
  g = hyperWalkUp(N, D, K, m, at, sums);
  r = sums.cumulative();
}

void cumhyg_(const double& bigN, const double& d, const double& n, const double& x, double& r,
             double& g) {
  const double sample = n;
  if (!(sample <= kMaxSample)) {
    r = kMaxSample - sample;
    return;
  }
  // A sample size below the 32-bit range is an error whatever its value: keep
  // the integer in range and skip the interpolation.
  constexpr double kLowest = -2147483647.0;
  if (sample < kLowest) {
    const std::int32_t low = -2147483647;
    cumhok_(bigN, d, low, x, r, g);
    return;
  }
  const std::int32_t k = static_cast<std::int32_t>(std::trunc(sample));
  double r0 = 0.0, g0 = 0.0;
  cumhok_(bigN, d, k, x, r0, g0);
  if (sample == k) {
    r = r0;
    g = g0;
    return;
  }
  const std::int32_t k1 = k + 1;
  double r1 = 0.0, g1 = 0.0;
  cumhok_(bigN, d, k1, x, r1, g1);
  const double w0 = k1 - sample, w1 = sample - k;
  r = w0 * r0 + w1 * r1;
  g = w0 * g0 + w1 * g1;
}

}  // namespace zolma
