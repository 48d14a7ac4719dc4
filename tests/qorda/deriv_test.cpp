// Automatic differentiation over instruction lists: gradients and Hessians of a table of
// expressions against central differences of the values, and the cost of a gradient.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "../../qorda/src/eval.h"
#include "nlp_fixture.h"

namespace deriv_test {

struct Expr {
  std::string rpn;
  std::vector<double> x;
};

// Expressions over x0..x2, each at a point inside its domain.
const std::vector<Expr> kExprs = {
    {"x0 x1 * x0 sin +", {0.7, -1.3, 0}},
    {"x0 exp x1 /", {0.4, 2.5, 0}},
    {"x0 x1 ^", {1.7, 2.3, 0}},
    {"x0 x0 * x1 + ln", {1.2, 0.5, 0}},
    {"x0 x1 x1 * + sqrt", {0.3, 1.1, 0}},
    {"x0 x1 atan2 x2 *", {0.8, -0.6, 1.5}},
    {"x0 x1 logb", {5.0, 3.0, 0}},
    {"x0 x1 * tanh x2 x2 * *", {0.3, 0.9, -0.7}},
    {"x0 1 > x0 3 ^ x1 sqr if", {1.5, 2.0, 0}},
    {"x0 x1 x2 #1058:3 x0 *", {0.5, 2.0, 1.0}},
    {"x0 1 x1 #1125 x2 *", {0.4, 1.3, 2.0}},
    {"x0 x1 * #1035", {0.6, 0.8, 0}},
    {"x0 x1 - abs x2 *", {2.0, 0.5, 1.5}},
    {"x0 x1 * erf x0 neg exp *", {0.5, 0.7, 0}},
    {"x0 x1 / x2 / x0 x2 * cos -", {1.1, 0.9, 1.3}},
    {"x0 x0 x1 * x2 * * sqr", {0.4, 1.2, -0.8}},
};

double valueAt(const std::vector<int>& code, const std::vector<double>& nums,
               std::vector<double> x) {
  double v = 0.0;
  EXPECT_EQ(qorda::evalListAt(code, nums, 3, x.data(), v, nullptr, nullptr), 0);
  return v;
}

TEST(DerivTest, GradientsAndHessiansMatchDifferences) {
  for (const Expr& e : kExprs) {
    SCOPED_TRACE(e.rpn);
    std::vector<int> code;
    std::vector<double> nums;
    qtest::appendRpn(e.rpn, code, nums);
    double v = 0.0, g[3], h[9];
    ASSERT_EQ(qorda::evalListAt(code, nums, 3, e.x.data(), v, g, h), 0);
    EXPECT_NEAR(v, valueAt(code, nums, e.x), 1e-14);
    const double s = 1e-5;
    for (int j = 0; j < 3; ++j) {
      std::vector<double> p = e.x, m = e.x;
      p[j] += s;
      m[j] -= s;
      const double fd = (valueAt(code, nums, p) - valueAt(code, nums, m)) / (2 * s);
      EXPECT_NEAR(g[j], fd, 1e-6 * std::max(1.0, std::fabs(fd))) << "gradient " << j;
      // Column j of the Hessian against differences of the gradient.
      double gp[3], gm[3], w = 0.0;
      ASSERT_EQ(qorda::evalListAt(code, nums, 3, p.data(), w, gp, nullptr), 0);
      ASSERT_EQ(qorda::evalListAt(code, nums, 3, m.data(), w, gm, nullptr), 0);
      for (int i = 0; i < 3; ++i) {
        const double hd = (gp[i] - gm[i]) / (2 * s);
        EXPECT_NEAR(h[j * 3 + i], hd, 1e-4 * std::max(1.0, std::fabs(hd)))
            << "hessian " << i << "," << j;
        EXPECT_NEAR(h[j * 3 + i], h[i * 3 + j], 1e-4 * std::max(1.0, std::fabs(hd)));
      }
    }
  }
}

TEST(DerivTest, DomainErrorIsReported) {
  std::vector<int> code;
  std::vector<double> nums;
  qtest::appendRpn("x0 ln x1 /", code, nums);
  double v = 0.0, x[3] = {-1.0, 1.0, 0.0}, g[3];
  EXPECT_EQ(qorda::evalListAt(code, nums, 3, x, v, g, nullptr), QORDA_ERR_NUMERIC);
  x[0] = 1.0;
  x[1] = 0.0;
  EXPECT_EQ(qorda::evalListAt(code, nums, 3, x, v, g, nullptr), QORDA_ERR_NUMERIC);
}

// A gradient costs a small constant times one evaluation, whatever the number of
// columns: a sum of n products is timed for both.
TEST(DerivTest, GradientCostIsAConstantTimesTheValue) {
  const int n = 5000;
  std::vector<int> code;
  std::vector<double> nums = {1.5};
  for (int j = 0; j < n; ++j) {
    code.insert(code.end(), {1063, j, 1062, 0, 1003, 1023});
    if (j > 0) code.push_back(1001);
  }
  std::vector<double> x(n, 0.3), g(n);
  double v = 0.0;
  // The fastest of several rounds of this thread's own processor time: time the
  // scheduler gives other processes on a busy machine is not counted, and a round that
  // lost its caches to them says nothing about the cost of the sweep.
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
  };
  auto time = [&cpu](auto&& f) {
    double best = 1e30;
    for (int round = 0; round < 7; ++round) {
      double t0 = cpu();
      for (int k = 0; k < 20; ++k) f();
      best = std::min(best, cpu() - t0);
    }
    return best;
  };
  double value = time([&] { qorda::evalListAt(code, nums, n, x.data(), v, nullptr, nullptr); });
  double grad = time([&] { qorda::evalListAt(code, nums, n, x.data(), v, g.data(), nullptr); });
  EXPECT_NEAR(g[7], 1.5 * std::cos(0.45), 1e-12);
  EXPECT_LT(grad, 4.0 * value + 1e-3);
}

}  // namespace deriv_test
