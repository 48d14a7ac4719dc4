// The root finder driven through its reverse-communication protocol, and the
// clamped integer rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "generator/rowsolve.h"

namespace zolma {
namespace {

// A function with a domain: nan outside it.
struct Problem {
  const char* name;
  std::function<double(double)> f;
  double x0, x1;
  double root;
};

// Drives rooter_ as the row solver does: two start points, then one evaluation
// per call until it reports convergence. Returns the root or nan.
double drive(const Problem& p, int& calls) {
  double x[4] = {p.x0, p.x1, 0, 0}, f[4] = {p.f(p.x0), p.f(p.x1), 0, 0}, g[4] = {};
  std::int32_t s[4] = {};
  for (int k = 0; k < 2; ++k) {
    const bool valid = !std::isnan(f[k]);
    s[k] = valid ? (f[k] < 0 ? -1 : 1) : 0;
    g[k] = valid ? 0.0 : x[k];  // how far the point lies outside x >= 0
  }
  for (calls = 1; calls <= 120; ++calls) {
    rooter_(x, f, g, s);
    f[0] = p.f(x[0]);
    s[0] = std::isnan(f[0]) ? 0 : (f[0] < 0 ? -1 : 1);
    g[0] = std::isnan(f[0]) ? x[0] : 0.0;
    if (s[3] == 0) return x[0];
  }
  return std::numeric_limits<double>::quiet_NaN();
}

TEST(RooterTest, FindsRootsFromEitherSide) {
  const std::vector<Problem> cases = {
      {"square from below", [](double x) { return x * x - 4; }, 1.0, 1.11, 2.0},
      {"square from above", [](double x) { return x * x - 4; }, 9.0, 9.91, 2.0},
      {"cube", [](double x) { return x * x * x - 2; }, 0.5, 0.56, std::cbrt(2.0)},
      {"exponential", [](double x) { return std::exp(x) - 5; }, 0.0, 0.01, std::log(5.0)},
      {"decreasing", [](double x) { return 3 - 2 * x; }, 10.0, 11.01, 1.5},
      {"start points outside the domain",
       [](double x) { return x < 0 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(x) - 1; },
       -3.0, -2.0, 1.0},
      {"one start point outside the domain",
       [](double x) { return x < 0 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(x) - 3; },
       -1.0, 4.0, 9.0},
  };
  for (const Problem& p : cases) {
    int calls = 0;
    const double root = drive(p, calls);
    EXPECT_NEAR(root, p.root, 1e-9 * (1 + std::fabs(p.root))) << p.name;
    EXPECT_LE(calls, 120) << p.name;
  }
}

TEST(RoundingTest, ClampsAndRounds) {
  EXPECT_EQ(nearestint_(2.5), 3.0);
  EXPECT_EQ(nearestint_(-2.5), -3.0);
  EXPECT_EQ(rounddown_(-1.5), -2.0);
  EXPECT_EQ(roundup_(-1.5), -1.0);
  EXPECT_EQ(roundup_(1e300), 2147483640.0);
  EXPECT_EQ(rounddown_(-1e300), -2147483640.0);
}

}  // namespace
}  // namespace zolma
