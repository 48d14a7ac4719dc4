// Student t, chi-square and F probabilities against published values and
// against Boost.Math's distributions at integer degrees of freedom.
#include "numeric/fn_tdist.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "numeric/fn_distrib.h"

namespace zolma {
namespace fn_tdist_test {

double ptd(double nu, double t) {
  double r = 0.0;
  kxrptd_(t, nu, r);
  return r;
}
double pcx(double nu, double x) {
  double r = 0.0;
  kxrpcx_(nu, x, r);
  return r;
}
double pfd(double d1, double d2, double x) {
  double r = 0.0;
  kxrpfd_(d1, d2, x, r);
  return r;
}
double tRef(double n, double t) { return cdf(boost::math::students_t(n), t); }
double chiRef(double k, double x) { return cdf(boost::math::chi_squared(k), x); }
double fRef(double m, double n, double x) { return cdf(boost::math::fisher_f(m, n), x); }

TEST(TDistTest, PublishedValuesAndErrors) {
  EXPECT_NEAR(ptd(1, 1), 0.75, 1e-15);
  EXPECT_NEAR(ptd(2, 1.5), 0.8638034376, 1e-10);
  EXPECT_NEAR(ptd(3, -2), 0.0696629843, 1e-10);
  EXPECT_EQ(ptd(0.5, 2), -0.5);
  EXPECT_EQ(ptd(-3, 2), -4.0);
  double p = 0.0;
  psnrml_(1.3, p);
  EXPECT_EQ(ptd(214748000, 1.3), p);
  EXPECT_EQ(ptd(100000, 1.3), p);  // from 100000 df the integer series gives way to the normal
  EXPECT_EQ(kxiptd_(1.0, 0, p), 1);
}

TEST(TDistTest, IntegerDfAgreeWithBoost) {
  for (int n : {1, 2, 3, 4, 5, 8, 13, 30, 99, 1000}) {
    for (double t : {-4.0, -1.1, -0.2, 0.0, 0.5, 2.0, 6.0}) {
      EXPECT_NEAR(ptd(n, t), tRef(n, t), 1e-12) << n << " " << t;
    }
  }
}

TEST(TDistTest, InterpolationInTheDf) {
  EXPECT_NEAR(ptd(2.25, 1.7), 0.75 * ptd(2, 1.7) + 0.25 * ptd(3, 1.7), 1e-15);
  EXPECT_EQ(ptd(4 + 1e-9, 1.7), ptd(4, 1.7));
  EXPECT_EQ(ptd(5 - 1e-9, 1.7), ptd(5, 1.7));
}

TEST(ChiSquareTest, PublishedValuesAndErrors) {
  EXPECT_NEAR(pcx(2, 2), 0.6321205588, 1e-10);
  EXPECT_NEAR(pcx(4, 5), 0.7127025048, 1e-10);
  EXPECT_NEAR(pcx(4.5, 5), 0.6484111907, 1e-10);
  EXPECT_NEAR(pcx(4.5, 5), (pcx(4, 5) + pcx(5, 5)) / 2, 1e-15);
  EXPECT_EQ(pcx(3, 60), 1.0);
  EXPECT_EQ(pcx(0, 3), -1.0);
  EXPECT_EQ(pcx(0.25, 3), -0.75);
  EXPECT_EQ(pcx(6, 0), 0.0);
  EXPECT_EQ(pcx(200, 100), 0.0);  // below the lower tail cut k - 5 sqrt(2k)
  EXPECT_EQ(pcx(7 + 1e-9, 4.2), pcx(7, 4.2));
  double p = 0.0;
  psnrml_((2.2e8 + 1e4 - 2.2e8) / std::sqrt(4.4e8), p);
  EXPECT_EQ(pcx(2.2e8, 2.2e8 + 1e4), p);
}

TEST(ChiSquareTest, IntegerDfAgreeWithBoost) {
  // Even df are exact series; odd df carry twice the normal approximation's
  // 7.5e-8 and a single-precision 1/sqrt(pi).
  for (int k : {1, 2, 3, 4, 7, 10, 25, 60, 61, 300}) {
    for (double x : {0.3, 2.0, 9.5, 39.0, 41.0, 75.0, 290.0}) {
      const double h = 5.0 * std::sqrt(2.0 * k);
      if (x <= k - h || x >= k + h) continue;  // the tail cuts give 0 or 1
      const double p = pcx(k, x);
      EXPECT_GE(p, 0.0) << k << " " << x;  // a negative value would read as a domain error
      EXPECT_LE(p, 1.0) << k << " " << x;
      EXPECT_NEAR(p, chiRef(k, x), k % 2 == 0 ? 1e-12 : 2.5e-7) << k << " " << x;
    }
  }
}

TEST(FDistTest, PublishedValuesAndErrors) {
  EXPECT_NEAR(pfd(2, 2, 0.7), 0.4117647059, 1e-10);
  EXPECT_NEAR(pfd(4, 6, 1.2), 0.5999085505, 1e-10);
  EXPECT_EQ(pfd(0.5, 0.5, 2), -1.0);
  EXPECT_EQ(pfd(0.5, 3, 2), -0.5);
  EXPECT_EQ(pfd(3, 3, 0), 0.0);
  EXPECT_EQ(pfd(3, 3, -1), 0.0);
}

TEST(FDistTest, IntegerDfAgreeWithBoost) {
  // The series use single-precision values of 2/pi and 1/pi: about 4e-8.
  for (int m = 1; m <= 12; ++m) {
    for (int n : {1, 2, 3, 4, 7, 10, 31, 200}) {
      for (double x : {0.05, 0.6, 1.0, 2.5, 9.0}) {
        const double p = pfd(m, n, x);
        EXPECT_GE(p, 0.0);
        EXPECT_LE(p, 1.0);
        EXPECT_NEAR(p, fRef(m, n, x), 5e-8) << m << " " << n << " " << x;
      }
    }
  }
}

TEST(FDistTest, InterpolationAndLimits) {
  // Fractions adding to one: the mean of the two neighbours on the diagonal.
  EXPECT_NEAR(pfd(4.5, 6.5, 1.3), (fRef(4, 7, 1.3) + fRef(5, 6, 1.3)) / 2, 5e-8);
  // Fractions adding to less than one: weights on (m, n), (m + 1, n), (m, n + 1).
  EXPECT_NEAR(pfd(4.25, 6.5, 1.3),
              0.25 * fRef(4, 6, 1.3) + 0.25 * fRef(5, 6, 1.3) + 0.5 * fRef(4, 7, 1.3), 5e-8);
  EXPECT_EQ(pfd(4 + 1e-9, 6, 1.3), pfd(4, 6, 1.3));
  // One df very large: the chi-square limit of the other, P(F <= x) = P(chi2_n >= n / x).
  EXPECT_NEAR(pfd(1e8, 5, 0.9), 1.0 - chiRef(5, 5 / 0.9), 2e-7);
  EXPECT_NEAR(pfd(1e8, 5, 1.1), 1.0 - chiRef(5, 5 / 1.1), 2e-7);
  EXPECT_NEAR(pfd(3, 1e8, 0.9), chiRef(3, 2.7), 2e-7);
  EXPECT_NEAR(pfd(2, 3000, 1.5), chiRef(2, 3.0), 1e-12);
  // Both large: normal in (x - 1) / sqrt(2 / d1 + 2 / d2).
  double p = 0.0;
  psnrml_(0.05 / std::sqrt(2.0 / 800 + 2.0 / 600), p);
  EXPECT_NEAR(pfd(600, 800, 1.05), p, 1e-15);
}

}  // namespace fn_tdist_test
}  // namespace zolma
