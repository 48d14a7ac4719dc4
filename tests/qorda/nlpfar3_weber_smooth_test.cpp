// Sums of distances through smoothed distances: points where no single distance's zero
// settles the kink (facilities tied at one place away from every customer) proven against
// hand optima, and a bound that never passes the optimum.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../qorda/src/nlp_weber.h"
#include "../../qorda/src/nlp_weber_smooth.h"
#include "../../qorda/src/store.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlpfar3_weber_smooth_test {

using qtest::Nlp;

constexpr double kFree = 1e30;

class WeberSmoothTest : public qtest::ModelFixture {};

// Facilities F = (x0, x1) for customers (0, 0) and (0, 3), G = (x2, x3) for (4, 0),
// weights 1, tied by tie * |F - G|. With tie >= 2 they meet at the Fermat point of the
// 3-4-5 triangle, sqrt(25 + 12 sqrt 3) (hand: sqrt((a^2 + b^2 + c^2) / 2 + 2 sqrt 3 area));
// with tie 0.5 G stays at its customer (its pull 1 beats the tie's) and F is the
// weighted Fermat point of (0, 0), (0, 3) and (4, 0) under weights 1, 1, 0.5:
// 4.961748687571979 by Weiszfeld's iteration in numpy (F = (0.2457, 0.5741)).
Nlp tied(double tie, double lower0) {
  Nlp p;
  p.objective = "x0 sqr x1 sqr + sqrt x0 sqr x1 3 - sqr + sqrt + x2 4 - sqr x3 sqr + sqrt + x0 x2 - sqr x1 x3 - sqr + sqrt " +
                std::to_string(tie) + " * +";
  p.nVars = 4;
  p.lower.assign(4, -kFree);
  p.lower[0] = lower0;
  p.upper.assign(4, kFree);
  return p;
}

TEST_F(WeberSmoothTest, TiedFacilitiesProvenAtHandOptima) {
  const double fermat = std::sqrt(25.0 + 12.0 * std::sqrt(3.0));
  struct Case {
    double tie, lower0;
    std::vector<double> start;
    double optimum;
  } cases[] = {
      {5.0, -kFree, {0.0, 0.0, 0.0, 0.0}, fermat},
      {2.0, -kFree, {1e3, -1e3, 7.0, 2.0}, fermat},
      {5.0, -kFree, {0.0, 3.0, 4.0, 0.0}, fermat},  // each at a customer: a kink per distance
      {0.5, -kFree, {2.0, 2.0, 2.0, 2.0}, 4.961748687571979},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tie);
    ASSERT_EQ(tied(c.tie, c.lower0).load(model), 0);
    const qorda::Model& m = model->m;
    std::vector<qorda::WeberTerm> terms;
    ASSERT_TRUE(qorda::weberTerms(m, terms));
    std::vector<double> x = c.start;
    double value = 0.0, bound = 0.0;
    ASSERT_TRUE(qorda::weberSmoothed(m, terms, x, value, bound));
    EXPECT_NEAR(value, c.optimum, 1e-9 * c.optimum);
    EXPECT_LE(bound, c.optimum * (1.0 + 1e-15));
    EXPECT_GE(bound, c.optimum * (1.0 - 1e-9));
  }
}

// A bound on a column moves the optimum onto it; the bound proven there never passes
// the optimum found by enumeration of the held column over a fine grid with the rest
// solved at each value.
TEST_F(WeberSmoothTest, HeldColumnNeverBoundAboveOptimum) {
  ASSERT_EQ(tied(5.0, 1.0).load(model), 0);
  const qorda::Model& m = model->m;
  std::vector<qorda::WeberTerm> terms;
  ASSERT_TRUE(qorda::weberTerms(m, terms));
  std::vector<double> x = {3.0, 1.0, 2.0, 1.0};
  double value = 0.0, bound = 0.0;
  ASSERT_TRUE(qorda::weberSmoothed(m, terms, x, value, bound));
  EXPECT_GE(x[0], 1.0);
  // With F = G = (1, y) (the tie of 5 keeps them together) the sum is
  // sqrt(1 + y^2) + sqrt(1 + (y - 3)^2) + sqrt(9 + y^2); its least over y by a scan.
  double least = 1e300;
  for (int k = 0; k <= 3000000; ++k) {
    const double y = 3.0 * k / 3000000.0;
    least = std::min(least, std::hypot(1.0, y) + std::hypot(1.0, y - 3.0) + std::hypot(3.0, y));
  }
  EXPECT_NEAR(value, least, 1e-9 * least);
  EXPECT_LE(bound, least * (1.0 + 1e-12));
}

// A start without room inside a fixed column's bounds is refused, x untouched.
TEST_F(WeberSmoothTest, FixedColumnRefused) {
  Nlp p = tied(5.0, -kFree);
  p.lower[1] = p.upper[1] = 2.0;
  ASSERT_EQ(p.load(model), 0);
  std::vector<qorda::WeberTerm> terms;
  ASSERT_TRUE(qorda::weberTerms(model->m, terms));
  std::vector<double> x = {0.0, 2.0, 0.0, 0.0};
  double value = 0.0, bound = 0.0;
  EXPECT_FALSE(qorda::weberSmoothed(model->m, terms, x, value, bound));
  EXPECT_EQ(x, (std::vector<double>{0.0, 2.0, 0.0, 0.0}));
}

}  // namespace nlpfar3_weber_smooth_test
