// Normal, binomial, Poisson, hypergeometric and log-gamma functions against
// published values and against direct sums of the probabilities.
#include "numeric/fn_distrib.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zolma {
namespace fn_distrib_test {

// Checks cumulative distribution routines that hand results back through reference arguments, so a
// test sets up variables, calls, then compares them. The reference values come from literals or
// from small helpers built on the C math library, which share no code with the routines under
// test. The discrete helpers take integer counts, so at fractional arguments the tests build the
// expected value by linear interpolation between neighbouring integers. Edge cases stay in tables
// of literals, because the helpers' logarithms break down at probabilities of 0 and 1 or a zero
// mean.
double normalCdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// Probabilities from logarithms of binomial coefficients, summed directly.
double logChoose(double n, double k) {
  // Staying in logarithms keeps large cases finite: 2000! overflows a double, while its logarithm
  // is only about 13000.
  return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
}
// Needs 0 < p < 1: at p = 0 the j = 0 term would be 0 times minus infinity, which is NaN.
double binomialCdf(int n, double p, int x) {
  double sum = 0.0;
  for (int j = 0; j <= x && j <= n; ++j)
    sum += std::exp(logChoose(n, j) + j * std::log(p) + (n - j) * std::log1p(-p));
  return sum;
}
// Needs lambda > 0 for the same reason; the zero mean is covered by a literal row in the Poisson
// table.
double poissonPmf(double lambda, int j) {
  return std::exp(j * std::log(lambda) - lambda - std::lgamma(j + 1.0));
}
double hyperPmf(int bigN, int d, int n, int j) {
  // Outside the support the mass is 0, and lgamma must not be reached with a factorial of a
  // negative number. With 20 items, 15 marked and 10 drawn, j = 4 would need 6 unmarked items
  // where 5 exist.
  if (j < 0 || j > d || n - j > bigN - d || j > n) return 0.0;
  return std::exp(logChoose(d, j) + logChoose(bigN - d, n - j) - logChoose(bigN, n));
}

TEST(NormalTest, ApproximationAndClamp) {
  double p = 0.0;
  psnrml_(0.0, p);
  // The approximation misses 0.5 by 6.5e-10 at the centre, and the tolerance is tight enough to
  // pin that offset.
  EXPECT_NEAR(p, 0.50000000065, 1e-11);
  double p8 = 0.0, p9 = 0.0;
  psnrml_(8.0, p8);
  psnrml_(9.0, p9);
  EXPECT_EQ(p8, p9);
  // Steps of 0.25 are exact in binary, so the loop does reach z = 0, where hi + lo is about
  // 1.0000000013 and would fail the symmetry check.
  for (double z = -7.5; z <= 7.5; z += 0.25) {
    double lo = 0.0, hi = 0.0;
    psnrml_(z, hi);
    psnrml_(-z, lo);
    EXPECT_NEAR(hi, normalCdf(z), 7.5e-8) << z;
    if (z != 0.0) {  // at 0 both sides take q
      EXPECT_NEAR(hi + lo, 1.0, 1e-15) << z;
    }
  }
}

TEST(LogGammaTest, ValuesAndDomain) {
  const double xs[] = {0.5, 1.0, 2.0, 3.7, 6.99, 7.0, 12.5, 1e5};
  for (double x : xs) {
    // Starting ierr at -1 proves that success writes the 0.
    double v = 0.0, ierr = -1.0;
    logama_(x, v, ierr);
    EXPECT_EQ(ierr, 0.0);
    EXPECT_NEAR(v, std::lgamma(x), 1e-10) << x;
  }
  double v = 0.0, ierr = 0.0;
  logama_(1e-7, v, ierr);
  EXPECT_EQ(ierr, 0.0);
  EXPECT_NEAR(v, 16.1180956, 1e-7);
  // The accepted domain begins somewhere between 8e-8 and 1e-7. A rejected argument still gets a
  // finite, plausible value, so callers have to test ierr.
  for (double bad : {8e-8, 0.0, -3.0, std::nan("")}) {
    logama_(bad, v, ierr);
    EXPECT_NE(ierr, 0.0) << bad;
    EXPECT_EQ(v, 16.635549545288086);
  }
}

TEST(BinomialTest, PublishedValuesAndInterpolation) {
  double r = 0.0;
  cumbin_(10, 0.5, 5, r);
  EXPECT_NEAR(r, 0.623046875, 1e-12);
  cumbin_(10, 0.5, 5.5, r);
  // Halfway between P(X <= 5) = 638/1024 and P(X <= 6) = 848/1024, that is 743/1024.
  EXPECT_NEAR(r, 0.7255859375, 1e-12);
  double r10 = 0.0, r11 = 0.0;
  cumbin_(10.5, 0.3, 4, r);
  cumbin_(10, 0.3, 4, r10);
  cumbin_(11, 0.3, 4, r11);
  EXPECT_NEAR(r, (r10 + r11) / 2, 1e-15);
  EXPECT_NEAR(r11, binomialCdf(11, 0.3, 4), 1e-12);
}

TEST(BinomialTest, AgreesWithDirectSums) {
  struct Case {
    int n;
    double p;
  };
  const Case cases[] = {{1, 0.5}, {7, 0.1}, {20, 0.95}, {60, 0.37}, {300, 0.02}, {2000, 0.6}};
  for (const Case& c : cases) {
    // The stride limits each case to at most 13 values of x; n = 2000 steps by 154. x = n is left
    // to the edge table.
    for (int x = 0; x < c.n; x += 1 + c.n / 13) {
      double r = 0.0;
      cumbin_(c.n, c.p, x, r);
      // Terms below 1e-8 of the mode's are dropped: an absolute error of that order.
      EXPECT_NEAR(r, binomialCdf(c.n, c.p, x), 2e-8) << c.n << " " << c.p << " " << x;
    }
  }
}

TEST(BinomialTest, EdgesAndErrors) {
  struct Case {
    double n, p, x, want;
  };
  // An invalid n or p is reported as a negative result, which no probability can be. In the last
  // row P(X <= 9) is 0 and P(X <= 10) is 1, so x = 9.25 gives 0.25.
  const Case cases[] = {
      {10, 1.5, 3, -150.5}, {10, -0.5, 3, -50.5}, {-1, 0.5, 3, -100.5},
      {10, 0.5, -0.1, 0.0}, {10, 0.5, 10, 1.0},   {-0.5, 0.5, 0, 1.0},
      {10, 0.0, 0, 1.0},    {10, 1.0, 9, 0.0},    {10, 1.0, 9.25, 0.25},
  };
  for (const Case& c : cases) {
    double r = 0.0;
    cumbin_(c.n, c.p, c.x, r);
    EXPECT_NEAR(r, c.want, 1e-12) << c.n << " " << c.p << " " << c.x;
  }
  // Beyond 2^30 the normal approximation, without continuity correction.
  double r = 0.0, z = 0.0;
  cumbin_(4e9, 0.5, 2e9 + 3e4, r);
  // Mean 2e9 and variance 4e9 * 0.25 = 1e9 put x about 0.95 deviations above the mean.
  psnrml_(3e4 / std::sqrt(1e9), z);
  EXPECT_EQ(r, z);
}

TEST(PoissonTest, PublishedValuesAndBranches) {
  struct Case {
    double lambda, x, prob, loss;
  };
  // loss is the expected excess of the variable over x. At x = -1 nothing is cut off, so it is 5 +
  // 1 = 6; a negative mean puts the same error value in both outputs.
  const Case cases[] = {
      {3, 2, 0.4231900811, 1.2489353418},
      {0, 4, 1, 0},
      {100, 40, 0, 60},
      {5, -1, 0, 6},
      {10, 40, 1, 0},
      {-2, 1, -2000.5, -2000.5},
  };
  for (const Case& c : cases) {
    double p = 0.0, l = 0.0;
    cumpoi_(c.lambda, c.x, p, l);
    EXPECT_NEAR(p, c.prob, 1e-10) << c.lambda << " " << c.x;
    EXPECT_NEAR(l, c.loss, 1e-10) << c.lambda << " " << c.x;
  }
}

TEST(PoissonTest, AgreesWithDirectSums) {
  for (double lambda : {0.3, 2.5, 17.0, 250.0}) {
    for (double x : {0.0, 1.0, 2.5, lambda, lambda + 0.75, 1.5 * lambda + 3}) {
      const int k = static_cast<int>(x);
      double below = 0.0, loss = 0.0;
      for (int j = 0; j <= k; ++j) below += poissonPmf(lambda, j);
      for (int j = k + 1; j < 2000; ++j) loss += (j - x) * poissonPmf(lambda, j);
      // Between integers the probability is linear: x = 2.5 adds half of P(X = 3). The loss needs
      // no such step, since x enters its terms directly.
      const double want = below + (x - k) * poissonPmf(lambda, k + 1);
      double p = 0.0, l = 0.0;
      cumpoi_(lambda, x, p, l);
      EXPECT_NEAR(p, want, 1e-9) << lambda << " " << x;
      EXPECT_NEAR(l, loss, 1e-8 * (1 + lambda)) << lambda << " " << x;
    }
  }
}

TEST(HypergeometricTest, PublishedValuesAndDirectSums) {
  double r = 0.0, g = 0.0;
  cumhyg_(50, 10, 8, 2, r, g);
  EXPECT_NEAR(r, 0.8122270927, 1e-10);
  cumhyg_(20, 15, 10, 4, r, g);
  EXPECT_EQ(r, 0.0);
  struct Case {
    int bigN, d, n;
  };
  const Case cases[] = {{50, 10, 8}, {20, 15, 10}, {100, 60, 70}, {1000, 30, 200}, {7, 7, 3}};
  for (const Case& c : cases) {
    double sum = 0.0;
    // Stopping below both n and d keeps x + 1 within reach of the half-step check. For {7, 7, 3}
    // the three drawn are all marked, so the sum stays 0 and x = 2.5 gives 0.5.
    for (int x = 0; x < c.n && x < c.d; ++x) {
      sum += hyperPmf(c.bigN, c.d, c.n, x);
      cumhyg_(c.bigN, c.d, c.n, x, r, g);
      EXPECT_NEAR(r, sum, 1e-12) << c.bigN << " " << c.d << " " << c.n << " " << x;
      const double half = x + 0.5;
      cumhyg_(c.bigN, c.d, c.n, half, r, g);
      EXPECT_NEAR(r, sum + 0.5 * hyperPmf(c.bigN, c.d, c.n, x + 1), 1e-12);
    }
  }
}

TEST(HypergeometricTest, EdgesAndErrors) {
  double r = 0.0, g = 0.0;
  cumhyg_(50, 10, 8, 8, r, g);  // x equal to the sample size
  EXPECT_EQ(r, 1.0);
  EXPECT_GT(g, 0.0);
  cumhyg_(20, 15, 10, 2, r, g);  // at least 5 marked items are drawn: 2 lies 2 below 4
  EXPECT_EQ(r, 0.0);
  EXPECT_EQ(g, 2.0);
  cumhyg_(50, 10, 8, -2, r, g);
  EXPECT_EQ(r, 0.0);
  // Beyond the range 0 to min(n, d), g is the distance to the nearer end plus 0.00001: here 2
  // below 0, in the next case 5 - 3 = 2 above.
  EXPECT_NEAR(g, 2.00001, 1e-12);
  cumhyg_(50, 3, 8, 5, r, g);  // more than every marked item
  EXPECT_EQ(r, 1.0);
  EXPECT_NEAR(g, 2.00001, 1e-12);
  cumhyg_(20, 25, 10, 3, r, g);  // more marked items than the population
  EXPECT_LT(r, 0.0);
  cumhyg_(20, 5, 25, 3, r, g);  // sample larger than the population
  EXPECT_LT(r, 0.0);
  cumhyg_(20, 5, -3, 1, r, g);
  EXPECT_LT(r, 0.0);
  // A marker value, to show that this error path leaves g alone.
  g = 123.0;
  cumhyg_(20, 5, 3e9, 1, r, g);
  EXPECT_EQ(r, 2147483646.0 - 3e9);
  EXPECT_EQ(g, 123.0);             // the tail distance is not written
  cumhyg_(20, 5, -1e12, 1, r, g);  // far below the 32-bit range: still an error
  EXPECT_LT(r, 0.0);
  cumhyg_(0, 0, 0, 2, r, g);  // empty population: mean 0
  EXPECT_EQ(r, 1.0);
  EXPECT_NEAR(g, 2.00001, 1e-12);
  double r8 = 0.0, r9 = 0.0;
  cumhyg_(50, 10, 8.25, 2, r, g);
  cumhyg_(50, 10, 8, 2, r8, g);
  cumhyg_(50, 10, 9, 2, r9, g);
  // A fractional sample size weights its two neighbours, 8 and 9, by 0.75 and 0.25.
  EXPECT_NEAR(r, 0.75 * r8 + 0.25 * r9, 1e-15);
}

}  // namespace fn_distrib_test
}  // namespace zolma
