// Sums of weighted distances: which objectives read as such, the bound of the distances'
// duals against hand optima (a heavy customer, a facility held off its customers by a
// bound), and the points it must not claim.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../qorda/src/nlp_weber.h"
#include "../../qorda/src/store.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlpfar2_weber_test {

using qtest::Nlp;

constexpr double kFree = 1e30;

class WeberTest : public qtest::ModelFixture {
 protected:
  const qorda::Model& load(const Nlp& p) {
    EXPECT_EQ(p.load(model), 0);
    return model->m;
  }
};

Nlp twoColumns(const std::string& objective, double lower0 = -kFree) {
  Nlp p;
  p.objective = objective;
  p.nVars = 2;
  p.lower = {lower0, -kFree};
  p.upper = {kFree, kFree};
  return p;
}

// Weight 3 at (1, 1), 1 at (2, 0) and (0, 2): the pulls of the light two sum to
// sqrt(2) < 3, so the optimum is the heavy customer, 2 sqrt(2) (hand).
const char* kHeavy = "x0 1 - sqr x1 1 - sqr + sqrt 3 * x0 2 - sqr x1 sqr + sqrt + x0 sqr x1 2 - sqr + sqrt +";

TEST_F(WeberTest, WhatReadsAsDistances) {
  struct Case {
    const char* objective;
    bool read;
    std::size_t terms;
  } cases[] = {
      {kHeavy, true, 3},
      {"0 x0 5 - 2 ^ x1 2 ^ + 0.5 ^ 2 * +", true, 1},   // a sum from 0, powers 2 and 0.5
      {"x0 x0 * x1 x1 * + sqrt 1e-12 *", true, 1},     // g * g, a factor of 1e-12
      {"5 x0 - sqr sqrt 4 /", true, 1},                 // data first, a quotient
      {"x0 sqr 1 + sqrt", false, 0},                    // a constant under the root
      {"x0 sqr sqrt -1 *", false, 0},                   // a negative weight: concave
      {"x0 x1 - sqr sqrt", true, 1},                    // a row of two columns
      {"x0 sqr sqrt x1 +", false, 0},                   // a linear term beside
      {"x0 sqr x1 sqr + sqrt 2 +", false, 0},           // a constant beside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objective);
    std::vector<qorda::WeberTerm> terms;
    EXPECT_EQ(qorda::weberTerms(load(twoColumns(c.objective)), terms), c.read);
    EXPECT_EQ(terms.size(), c.terms);
  }
  std::vector<qorda::WeberTerm> terms;
  ASSERT_TRUE(qorda::weberTerms(load(twoColumns("5 x0 - sqr sqrt 4 /")), terms));
  ASSERT_EQ(terms[0].rows.size(), 1u);
  EXPECT_EQ(terms[0].weight, 0.25);
  EXPECT_EQ(terms[0].rows[0].coefs[0], -1.0);
  EXPECT_EQ(terms[0].rows[0].b, -5.0);
}

// The bound lies below the optimum at every point and meets it at the heavy customer,
// where the local solver's derivatives are 0/0.
TEST_F(WeberTest, BoundOfHeavyCustomer) {
  const qorda::Model& m = load(twoColumns(kHeavy));
  std::vector<qorda::WeberTerm> terms;
  ASSERT_TRUE(qorda::weberTerms(m, terms));
  const double optimum = 2.0 * std::sqrt(2.0);
  for (const std::vector<double>& x : std::vector<std::vector<double>>{{1.0, 1.0}, {0.0, 0.0}, {1.3, 0.9}, {1e6, -3.0}}) {
    SCOPED_TRACE(std::to_string(x[0]) + " " + std::to_string(x[1]));
    double bound = 0.0;
    if (!qorda::weberBound(m, terms, x, bound)) continue;
    EXPECT_LE(bound, optimum * (1.0 + 1e-15));
    if (x[0] == 1.0 && x[1] == 1.0) {
      EXPECT_NEAR(bound, optimum, 1e-15);
    }
  }
  std::vector<double> x = {1.3, 0.9};
  double value = 0.0, bound = 0.0;
  ASSERT_TRUE(qorda::weberOptimum(m, x, value, bound));
  EXPECT_EQ(x[0], 1.0);
  EXPECT_EQ(x[1], 1.0);
  EXPECT_NEAR(value, optimum, 1e-15);
}

// |X| + 2 |X - 10| over X >= 12: the bound holds the facility at 12, value 12 + 4 = 16
// (hand); a point at 20 (value 40) is not claimed, nor is any point once a row reads X.
TEST_F(WeberTest, BoundThroughColumnBound) {
  const std::string f = "x0 sqr sqrt x0 10 - sqr sqrt 2 * +";
  {
    const qorda::Model& m = load(twoColumns(f, 12.0));
    std::vector<double> x = {12.0, 0.0};
    double value = 0.0, bound = 0.0;
    ASSERT_TRUE(qorda::weberOptimum(m, x, value, bound));
    EXPECT_EQ(value, 16.0);
    EXPECT_NEAR(bound, 16.0, 1e-14);
    x = {20.0, 0.0};
    EXPECT_FALSE(qorda::weberOptimum(m, x, value, bound));
    EXPECT_EQ(x[0], 20.0);
  }
  Nlp p = twoColumns(f);
  p.row("x0 x1 + 11 -", 'G');
  const qorda::Model& m = load(p);
  std::vector<double> x = {10.0, 1.0};
  double value = 0.0, bound = 0.0;
  EXPECT_FALSE(qorda::weberOptimum(m, x, value, bound));
}

// Facilities F = (x0, x1) and G = (x2, x3), customers at (0, 0) for F and (10, 0) for G,
// weights 1, and 0.5 |F - G|: moving F towards G by t costs t and saves t / 2, so the
// optimum is F and G at their customers, 5 (hand). The two distances of 0 are balanced
// each in turn: the bound meets 5 there; the facilities merged at (5, 0) (value 10) are
// not claimed, nor is a customer's point with the other facility left there (7.5).
TEST_F(WeberTest, TwoFacilitiesAtTheirCustomers) {
  Nlp p;
  p.objective = "x0 sqr x1 sqr + sqrt x2 10 - sqr x3 sqr + sqrt + x0 x2 - sqr x1 x3 - sqr + sqrt 0.5 * +";
  p.nVars = 4;
  p.lower.assign(4, -kFree);
  p.upper.assign(4, kFree);
  const qorda::Model& m = load(p);
  std::vector<double> x = {0.0, 0.0, 10.0, 0.0};
  double value = 0.0, bound = 0.0;
  ASSERT_TRUE(qorda::weberOptimum(m, x, value, bound));
  EXPECT_EQ(value, 5.0);
  EXPECT_NEAR(bound, 5.0, 1e-14);
  x = {5.0, 0.0, 5.0, 0.0};
  EXPECT_FALSE(qorda::weberOptimum(m, x, value, bound));
  std::vector<qorda::WeberTerm> terms;
  ASSERT_TRUE(qorda::weberTerms(m, terms));
  ASSERT_TRUE(qorda::weberBound(m, terms, x, bound));
  EXPECT_LE(bound, 5.0 * (1.0 + 1e-15));
}

// Solved through the library: the heavy customer claimed with its bound, far off 0.
TEST_F(WeberTest, HeavyCustomerFarOffClaimed) {
  for (double c : {0.0, 1e6, -7e7, 1e9}) {
    SCOPED_TRACE(c);
    const std::string a = std::to_string(c + 1.0), b = std::to_string(c + 2.0), z = std::to_string(c);
    Nlp p = twoColumns("x0 " + a + " - sqr x1 " + a + " - sqr + sqrt 3 * x0 " + b + " - sqr x1 " + z +
                       " - sqr + sqrt + x0 " + z + " - sqr x1 " + b + " - sqr + sqrt +");
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    double value = 0.0;
    std::vector<double> x(2, 0.0);
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &value), 0);
    ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    EXPECT_NEAR(value, 2.0 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(x[0], c + 1.0);
    EXPECT_EQ(x[1], c + 1.0);
  }
}

}  // namespace nlpfar2_weber_test
