// Queueing functions against published values and the classical recursions.
#include "numeric/fn_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zolma {
namespace fn_queue_test {

// Erlang B by its recursion B(s) = A B(s-1) / (s + A B(s-1)), B(0) = 1.
double erlangB(double a, int s) {
  double b = 1.0;
  for (int k = 1; k <= s; ++k) b = a * b / (k + a * b);
  return b;
}
double erlangC(double a, int s) {
  const double b = erlangB(a, s);
  return s * b / (s - a * (1.0 - b));
}

// Mean number in a finite-source system: states 0..c with birth rate
// (c - j) a / c and death rate min(j, s), normalized directly.
double finiteSourceMean(double a, int s, int c) {
  std::vector<double> w(c + 1, 1.0);
  for (int j = 1; j <= c; ++j) w[j] = w[j - 1] * (c - j + 1) * (a / c) / std::min(j, s);
  double sum = 0.0, mean = 0.0;
  for (int j = 0; j <= c; ++j) sum += w[j], mean += j * w[j];
  return mean / sum;
}

TEST(ErlangTest, PublishedValues) {
  struct Case {
    double a, s, loss, busy;
  };
  const Case cases[] = {
      {3, 5, 0.1100543478, 0.2361516035},
      {10, 12, 0.1197391884, 0.4493882243},
      {2, 2, 0.4, 1.0},
      {0, 3, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    double r = 0.0;
    erlngl_(c.a, c.s, r);
    EXPECT_NEAR(r, c.loss, 1e-10) << c.a << " " << c.s;
    erlngb_(c.a, c.s, r);
    EXPECT_NEAR(r, c.busy, 1e-10) << c.a << " " << c.s;
  }
}

TEST(ErlangTest, AgreesWithRecursions) {
  for (double a : {0.4, 2.0, 7.5, 40.0, 300.0}) {
    for (int s : {1, 2, 5, 8, 30, 60, 350}) {
      double loss = 0.0, busy = 0.0;
      erlngl_(a, s, loss);
      erlngb_(a, s, busy);
      if (s > 6 && (s - a) / std::sqrt(a) >= 6.0) {
        // Beyond six deviations above the load both are cut to 0.
        EXPECT_EQ(loss, 0.0);
        EXPECT_EQ(busy, 0.0);
        EXPECT_LT(erlangC(a, s), 1e-4) << a << " " << s;
        continue;
      }
      EXPECT_NEAR(loss, erlangB(a, s), 1e-12) << a << " " << s;
      EXPECT_NEAR(busy, s <= a ? 1.0 : erlangC(a, s), 1e-12) << a << " " << s;
    }
  }
}

TEST(ErlangTest, BetweenIntegersAndErrors) {
  double r = 0.0, r5 = 0.0, r6 = 0.0;
  erlngl_(3, 5.5, r);
  erlngl_(3, 5, r5);
  erlngl_(3, 6, r6);
  EXPECT_NEAR(r, (r5 + r6) / 2, 1e-15);
  erlngb_(3, 5.5, r);
  EXPECT_NEAR(r, 0.1652664426, 1e-10);
  erlngb_(4, 3, r);
  EXPECT_EQ(r, 1.0);
  erlngl_(-1, 3, r);
  EXPECT_EQ(r, -10.0);
  erlngb_(-1, -1, r);
  EXPECT_EQ(r, -20.0);
  double a = 3.0;  // the result may overwrite the load
  erlngl_(a, 5.0, a);
  EXPECT_NEAR(a, 0.1100543478, 1e-10);
}

TEST(ErlangTest, HugeLoads) {
  // Overloaded beyond 2^31: the loss tends to the share (A - S) / A.
  double r = 0.0;
  erlngl_(4e9, 2e9, r);
  EXPECT_NEAR(r, 0.5, 1e-9);
  erlngl_(4e9, 3.9e9, r);
  EXPECT_NEAR(r, 0.025, 1e-6);
  // Underloaded with z >= 6: no loss, no waiting.
  erlngl_(3e9, 3.1e9, r);
  EXPECT_EQ(r, 0.0);
  erlngb_(3e9, 3.1e9, r);
  EXPECT_EQ(r, 0.0);
  // Near the load the normal forms stay probabilities and waiting exceeds loss.
  double loss = 0.0, busy = 0.0;
  erlngl_(3e9, 3e9 + 1e5, loss);
  erlngb_(3e9, 3e9 + 1e5, busy);
  EXPECT_GT(loss, 0.0);
  EXPECT_LT(loss, busy);
  EXPECT_LT(busy, 1.0);
}

TEST(FiniteSourceTest, PublishedValuesAndDirectSums) {
  struct Case {
    double a, s, c, want, tol;
  };
  const Case cases[] = {
      {3, 2, 10, 3.9008479493, 1e-10}, {40, 5, 50, 43.75, 1e-9}, {50, 2, 100, 96.0, 0.0},
      {3, 10, 5, 1.875, 1e-15},        {3, 0.5, 5, -51.0, 0.0},
  };
  for (const Case& c : cases) {
    double r = 0.0;
    finsrc_(c.s, c.c, c.a, r);
    EXPECT_NEAR(r, c.want, c.tol) << c.a << " " << c.s << " " << c.c;
  }
  struct Exact {
    double a;
    int s, c;
  };
  const Exact exact[] = {{3, 2, 10}, {5, 3, 20}, {4, 2, 6}, {2, 1, 3}, {30, 20, 200}};
  for (const Exact& e : exact) {
    double r = 0.0;
    finsrc_(e.s, e.c, e.a, r);
    EXPECT_NEAR(r, finiteSourceMean(e.a, e.s, e.c), 1e-9) << e.a << " " << e.s << " " << e.c;
  }
}

TEST(FiniteSourceTest, InterpolationErrorsAndHugePopulations) {
  double r = 0.0, r00 = 0.0, r10 = 0.0, r11 = 0.0;
  finsrc_(2.25, 10.5, 3, r);  // fS < fC: R00 + (R01 - R00) fC + (R11 - R01) fS
  double r01 = 0.0;
  finsrc_(2, 10, 3, r00);
  finsrc_(2, 11, 3, r01);
  finsrc_(3, 11, 3, r11);
  EXPECT_NEAR(r, r00 + (r01 - r00) * 0.5 + (r11 - r01) * 0.25, 1e-12);
  finsrc_(2.5, 10, 3, r);
  finsrc_(3, 10, 3, r10);
  EXPECT_NEAR(r, (r00 + r10) / 2, 1e-12);
  finsrc_(2, -1, 3, r);
  EXPECT_EQ(r, -2000.0);
  finsrc_(1, 5, -2, r);
  EXPECT_EQ(r, -3000.0);
  finsrc_(3, 0, 0, r);  // no customers, no load: an empty system
  EXPECT_EQ(r, 0.0);
  // A population far beyond the exact sums' 32767 states stays bounded.
  finsrc_(10, 1e12, 11, r);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_GE(r, 0.0);
  EXPECT_LE(r, 32767.0);
}

}  // namespace fn_queue_test
}  // namespace zolma
