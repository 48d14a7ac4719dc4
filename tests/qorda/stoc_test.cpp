// Stochastic programs through the KX API: the scenario tree of discrete and sampled
// distributions, the deterministic equivalent's optimum, the results per scenario,
// settled stages and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "newsvendor_core.h"
#include "qorda_fixture.h"

namespace stoc_test {

class StocTest : public qtest::ModelFixture {
 protected:
  // The newsvendor: columns Q (order), S (sales), L (leftovers); random variable 0 is
  // the demand D. max 9S + L - 5Q; S - D <= 0; S + L - Q = 0. integerQ makes Q integer.
  void loadNewsvendor(bool integerQ = false) {
    ASSERT_NO_FATAL_FAILURE(qtest::loadNewsvendorCore(model, integerQ ? 'I' : 'C'));
  }

  void discreteDemand() {
    const double probs[] = {0.3, 0.5, 0.2};
    const int starts[] = {0, 1, 2, 3};
    const int params[] = {0, 0, 0};
    const double values[] = {60, 100, 140};
    ASSERT_EQ(KXaddDiscreteBlocks(model, 1, 3, probs, starts, params, values), 0);
  }

  void stages(std::vector<int> vars) {
    ASSERT_EQ(KXloadVariableStages(model, vars.data()), 0);
    const int rows[] = {-1, -1};
    ASSERT_EQ(KXloadConstraintStages(model, rows), 0);
  }

  // Every scenario's demand, probability and order.
  struct Scenario {
    double demand, probability, order, sales;
  };
  std::vector<Scenario> scenarios() {
    double n = 0;
    EXPECT_EQ(KXgetStocDInfo(model, 13221, 0, &n), 0);
    std::vector<Scenario> out;
    for (int j = 0; j < static_cast<int>(n); ++j) {
      Scenario s{};
      double x[3] = {0, 0, 0};
      EXPECT_EQ(KXgetStocParOutcomes(model, j, &s.demand, &s.probability), 0);
      EXPECT_EQ(KXgetScenarioPrimalSolution(model, j, x, nullptr), 0);
      s.order = x[0];
      s.sales = x[1];
      out.push_back(s);
    }
    return out;
  }
};

// By hand: the expected profit 8 E[min(Q, D)] - 4Q grows while P(D > Q) >= 1/2, so
// Q = 100 and the profit is 8 (0.3 x 60 + 0.5 x 100 + 0.2 x 100) - 400 = 304.
TEST_F(StocTest, DiscreteNewsvendorOrdersOnceForAllScenarios) {
  for (bool integer : {false, true}) {
    SCOPED_TRACE(integer);
    loadNewsvendor(integer);
    stages({0, 1, 1});
    discreteDemand();
    int status = -1;
    ASSERT_EQ(KXsolveSP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double objective = 0;
    ASSERT_EQ(KXgetStocDInfo(model, 13201, 0, &objective), 0);
    EXPECT_NEAR(objective, 304, 1e-7);
    const std::vector<Scenario> s = scenarios();
    ASSERT_EQ(s.size(), 3u);
    const double demand[] = {60, 100, 140}, prob[] = {0.3, 0.5, 0.2}, sales[] = {60, 100, 100};
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(s[j].demand, demand[j]);
      EXPECT_EQ(s[j].probability, prob[j]);
      EXPECT_NEAR(s[j].order, 100, 1e-7);
      EXPECT_NEAR(s[j].sales, sales[j], 1e-7);
    }
  }
}

TEST_F(StocTest, UnstagedColumnsTakeTheLatestStageTheyAreTiedTo) {
  loadNewsvendor();
  stages({0, -1, -1});
  discreteDemand();
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  std::vector<int> vs(3, -9), rs(2, -9);
  ASSERT_EQ(KXgetVariableStages(model, vs.data()), 0);
  ASSERT_EQ(KXgetConstraintStages(model, rs.data()), 0);
  EXPECT_EQ(vs, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(rs, (std::vector<int>{1, 1}));
  double objective = 0;
  ASSERT_EQ(KXgetStocDInfo(model, 13201, 0, &objective), 0);
  EXPECT_NEAR(objective, 304, 1e-7);
}

TEST_F(StocTest, SampledDistributionsRepeatWithTheirSeed) {
  auto run = [this](int seed) {
    loadNewsvendor();
    stages({0, 1, 1});
    const double normal[] = {100, 20};
    EXPECT_EQ(KXaddContinuousIndep(model, 0, 811, 2, normal), 0);
    const int sizes[] = {-1, 16};
    EXPECT_EQ(KXloadSampleSizes(model, sizes), 0);
    EXPECT_EQ(KXsetModelStocIntParameter(model, 6602, seed), 0);
    int status = -1;
    EXPECT_EQ(KXsolveSP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    return scenarios();
  };
  const std::vector<Scenario> a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 16u);
  ASSERT_EQ(c.size(), 16u);
  int same = 0;
  for (int j = 0; j < 16; ++j) {
    EXPECT_EQ(a[j].demand, b[j].demand);
    EXPECT_EQ(a[j].probability, 1.0 / 16);
    EXPECT_EQ(a[j].order, a[0].order);  // one stage-0 decision
    same += a[j].demand == c[j].demand ? 1 : 0;
  }
  EXPECT_LT(same, 16);
  // With 16 equally likely outcomes the best order lies between the 8th and 9th.
  std::vector<double> d;
  for (const Scenario& s : a) d.push_back(s.demand);
  std::sort(d.begin(), d.end());
  EXPECT_GE(a[0].order, d[7] - 1e-7);
  EXPECT_LE(a[0].order, d[8] + 1e-7);
}

// A sampled stage needs two points or more, given or from parameter 6601; the sizes
// refused are not kept. A stage of discrete outcomes alone is not sampled.
TEST_F(StocTest, SampleOfOnePointIsRefused) {
  struct Case { bool normal; int given, fallback, rc; };
  const Case cases[] = {{true, 1, 2, QORDA_ERR_SAMPLE_TOO_SMALL}, {true, -1, 1, QORDA_ERR_SAMPLE_TOO_SMALL},
                        {true, 2, 1, 0}, {true, -1, 2, 0}, {false, 1, 1, 0}};
  for (const Case& c : cases) {
    loadNewsvendor();
    stages({0, 1, 1});
    const double normal[] = {100, 20};
    if (c.normal) ASSERT_EQ(KXaddContinuousIndep(model, 0, 811, 2, normal), 0);
    else discreteDemand();
    ASSERT_EQ(KXsetModelStocIntParameter(model, 6601, c.fallback), 0);
    const int sizes[] = {-1, c.given};
    EXPECT_EQ(KXloadSampleSizes(model, sizes), c.rc) << c.given << ' ' << c.fallback;
  }
}

// A binomial demand of 4 trials at 1/2 taken by its outcomes (stochastic parameter 6611
// at 1): demands 0..4 with 1, 4, 6, 4, 1 sixteenths. By hand: P(D > 1) = 11/16 >= 1/2
// and P(D > 2) = 5/16, so Q = 2 and the profit is 8 x (4 + 2 x 11) / 16 - 8 = 5.
// Sampled instead (6611 at 0), the stage has the default sample size, 2.
TEST_F(StocTest, DiscreteParametricDistributionsAreTakenByTheirOutcomes) {
  for (int exact : {1, 0}) {
    SCOPED_TRACE(exact);
    loadNewsvendor();
    stages({0, 1, 1});
    const double binomial[] = {4, 0.5};
    ASSERT_EQ(KXaddContinuousIndep(model, 0, 701, 2, binomial), 0);
    ASSERT_EQ(KXsetModelStocIntParameter(model, 6611, exact), 0);
    int status = -1;
    ASSERT_EQ(KXsolveSP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    const std::vector<Scenario> s = scenarios();
    if (!exact) {
      EXPECT_EQ(s.size(), 2u);
      continue;
    }
    ASSERT_EQ(s.size(), 5u);
    const double sixteenths[] = {1, 4, 6, 4, 1};
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(s[j].demand, j);
      EXPECT_NEAR(s[j].probability, sixteenths[j] / 16, 1e-12);
      EXPECT_NEAR(s[j].order, 2, 1e-7);
    }
    double objective = 0;
    ASSERT_EQ(KXgetStocDInfo(model, 13201, 0, &objective), 0);
    EXPECT_NEAR(objective, 5, 1e-7);
  }
}

TEST_F(StocTest, RefusesWhatItCannotSolveSoundly) {
  int status = -1;
  // A random variable without a distribution.
  loadNewsvendor();
  stages({0, 1, 1});
  EXPECT_EQ(KXsolveSP(model, &status), QORDA_ERR_STOC_UNBOUND);
  // More scenarios than stochastic parameter 6613 allows, even once sampled (at the
  // default sample size 2).
  discreteDemand();
  ASSERT_EQ(KXsetModelStocIntParameter(model, 6613, 1), 0);
  EXPECT_EQ(KXsolveSP(model, &status), QORDA_ERR_TOO_MANY_SCENARIOS);
  // Results before a solve, and a scenario outside the tree after one.
  double p = 0;
  EXPECT_EQ(KXgetScenarioProb(model, 0, &p), QORDA_ERR_NO_SOLUTION);
  // Beyond the limit but within it once sampled: two draws of 1/2 each from the three
  // demands, counted so before the solve.
  ASSERT_EQ(KXsetModelStocIntParameter(model, 6613, 2), 0);
  double n = 0;
  EXPECT_EQ(KXgetStocDInfo(model, 13221, 0, &n), 0);
  EXPECT_EQ(n, 2.0);
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(KXgetScenarioProb(model, 1, &p), 0);
  EXPECT_EQ(p, 0.5);
  // A negative limit is none: the whole tree of three.
  ASSERT_EQ(KXsetModelStocIntParameter(model, 6613, -1), 0);
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(KXgetStocDInfo(model, 13221, 0, &n), 0);
  EXPECT_EQ(n, 3.0);
  ASSERT_EQ(KXsetModelStocIntParameter(model, 6613, 40000), 0);
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(KXgetScenarioProb(model, 3, &p), QORDA_ERR_BAD_INDEX);
  // A stage outside the model.
  const int bad[] = {0, 2, 1};
  EXPECT_EQ(KXloadVariableStages(model, bad), QORDA_ERR_BAD_ARGUMENT);
}

}  // namespace stoc_test

namespace stoc_test {

// The deterministic equivalent and the scenario models as models of their own: solved
// by the LP solver they give the hand-worked answers, and the original's results stay.
TEST_F(StocTest, DerivedModelsSolveToTheTreesAnswers) {
  loadNewsvendor();
  stages({0, 1, 1});
  discreteDemand();
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  int err = -1;
  KXmodel de = KXgetDeteqModel(model, 1, &err);
  ASSERT_EQ(err, 0);
  ASSERT_NE(de, nullptr);
  ASSERT_EQ(KXoptimize(de, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  // Columns: Q once, then S and L per demand outcome. Expected profit 304 as above.
  std::vector<double> x(7);
  ASSERT_EQ(KXgetPrimalSolution(de, x.data()), 0);
  const double prob[] = {0.3, 0.5, 0.2};
  double profit = 0;
  for (int n = 0; n < 3; ++n) profit += prob[n] * (9 * x[1 + 2 * n] + x[2 + 2 * n] - 5 * x[0]);
  EXPECT_NEAR(x[0], 100, 1e-7);
  EXPECT_NEAR(profit, 304, 1e-7);
  char name[1000] = {};
  ASSERT_EQ(KXgetConstraintNamei(de, 4, name), 0);
  EXPECT_STREQ(name, "R2_SC00000001");
  KXdeleteModel(&de);
  double objective = 0;
  ASSERT_EQ(KXgetStocDInfo(model, 13201, 0, &objective), 0);
  EXPECT_NEAR(objective, 304, 1e-7);

  // Scenario 3 (0-based 2) fixes D = 140: Q = S = 140, profit 9 x 140 - 5 x 140 = 560.
  KXmodel one = KXgetScenarioModel(model, 2, &err);
  ASSERT_EQ(err, 0);
  ASSERT_EQ(KXoptimize(one, 0, &status), 0);
  std::vector<double> y(3);
  ASSERT_EQ(KXgetPrimalSolution(one, y.data()), 0);
  EXPECT_NEAR(9 * y[1] + y[2] - 5 * y[0], 560, 1e-7);
  KXdeleteModel(&one);

  EXPECT_EQ(KXgetDeteqModel(model, 3, &err), nullptr);
  EXPECT_EQ(err, QORDA_ERR_BAD_ARGUMENT);
  EXPECT_EQ(KXgetScenarioModel(model, 3, &err), nullptr);
  EXPECT_EQ(err, QORDA_ERR_BAD_INDEX);
  EXPECT_EQ(KXgetScenarioModel(model, -1, &err), nullptr);
  EXPECT_EQ(err, QORDA_ERR_BAD_INDEX);
}

}  // namespace stoc_test
