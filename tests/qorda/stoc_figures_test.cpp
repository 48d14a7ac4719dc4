// The figures beside a stochastic program's optimum through the KX API (wait-and-see,
// perfect information, mean-value policy and its distance) and the iteration count that
// the progress callback sees during the solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "newsvendor_core.h"
#include "qorda_fixture.h"

namespace stoc_figures_test {

constexpr int kWaitAndSee = 13202, kPerfectInfo = 13288, kMeanPolicy = 13289,
              kStochasticSolution = 13287;

class StocFiguresTest : public qtest::ModelFixture {
 protected:
  // The newsvendor: columns Q (order, stage 0), S (sales), L (leftovers); random
  // variable 0 is the demand D. max 9S + L - 5Q; S - D <= 0; S + L - Q = 0.
  void loadNewsvendor(char orderType, const std::vector<double>& probs,
                      const std::vector<double>& demands) {
    ASSERT_NO_FATAL_FAILURE(qtest::loadNewsvendorCore(model, orderType));
    const int varStages[] = {0, 1, 1}, rowStages[] = {-1, -1};
    ASSERT_EQ(KXloadVariableStages(model, varStages), 0);
    ASSERT_EQ(KXloadConstraintStages(model, rowStages), 0);
    std::vector<int> starts, params(demands.size(), 0);
    for (int k = 0; k <= static_cast<int>(demands.size()); ++k) starts.push_back(k);
    ASSERT_EQ(KXaddDiscreteBlocks(model, 1, static_cast<int>(demands.size()), probs.data(),
                                  starts.data(), params.data(), demands.data()),
              0);
  }

  double info(int id) {
    double v = -1;
    EXPECT_EQ(KXgetStocDInfo(model, id, 0, &v), 0) << id;
    return v;
  }
};

// By hand: a scenario alone orders its demand and earns 4 a unit; the recourse optimum
// orders the largest Q with P(D > Q) >= 1/2; the mean-value model orders the mean demand
// (rounded to the better whole order when Q is integer) and earns 8 E[min(Q, D)] - 4Q.
TEST_F(StocFiguresTest, NewsvendorFiguresMatchTheHandWorkedValues) {
  struct Case {
    char orderType;
    std::vector<double> demands;
    double ev, ws, em;
  };
  const std::vector<double> probs = {0.3, 0.5, 0.2};
  const Case cases[] = {
      // Mean 96: 8 x (0.3 x 60 + 0.7 x 96) - 384 = 297.6.
      {'C', {60, 100, 140}, 304, 384, 297.6},
      // Mean 93.9, order 94: 8 x (0.3 x 55 + 0.7 x 94) - 376 = 282.4; EV at Q = 100:
      // 8 x (16.5 + 70) - 400 = 292; WS = 4 x 93.9 = 375.6.
      {'I', {55, 100, 137}, 292, 375.6, 282.4},
      // A continuous order at the same demands orders 93.9 when the mean is met.
      {'C', {55, 100, 137}, 292, 375.6, 8 * (0.3 * 55 + 0.7 * 93.9) - 4 * 93.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orderType);
    loadNewsvendor(c.orderType, probs, c.demands);
    ASSERT_EQ(KXsetModelStocIntParameter(model, 6609, 1), 0);
    int status = -1;
    ASSERT_EQ(KXsolveSP(model, &status), 0);
    ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
    EXPECT_NEAR(info(13201), c.ev, 1e-7);
    EXPECT_NEAR(info(kWaitAndSee), c.ws, 1e-7);
    EXPECT_NEAR(info(kPerfectInfo), c.ws - c.ev, 1e-7);
    EXPECT_NEAR(info(kMeanPolicy), c.em, 1e-7);
    EXPECT_NEAR(info(kStochasticSolution), c.ev - c.em, 1e-7);
  }
}

TEST_F(StocFiguresTest, FiguresAreLeftOutUnlessAskedFor) {
  loadNewsvendor('C', {0.3, 0.5, 0.2}, {60, 100, 140});
  int status = -1;
  double v = 0;
  EXPECT_EQ(KXgetStocDInfo(model, kWaitAndSee, 0, &v), QORDA_ERR_NO_SOLUTION);
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  for (int id : {kWaitAndSee, kPerfectInfo, kMeanPolicy, kStochasticSolution})
    EXPECT_EQ(KXgetStocDInfo(model, id, 0, &v), QORDA_ERR_NO_SOLUTION) << id;
  EXPECT_EQ(KXgetStocDInfo(model, 13299, 0, &v), QORDA_ERR_UNKNOWN_INFO);
}

// A demand of -10 makes S <= D infeasible for that scenario alone, and so the whole
// program: nothing is proved, nothing is reported.
TEST_F(StocFiguresTest, NoFiguresWithoutAProvedOptimum) {
  loadNewsvendor('C', {0.5, 0.5}, {-10, 100});
  ASSERT_EQ(KXsetModelStocIntParameter(model, 6609, 1), 0);
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
  double v = 0;
  for (int id : {kWaitAndSee, kPerfectInfo, kMeanPolicy, kStochasticSolution})
    EXPECT_EQ(KXgetStocDInfo(model, id, 0, &v), QORDA_ERR_NO_SOLUTION) << id;
}

// The progress callback reads the equivalent's iterations through the program's own
// handle, and its last word is the count the same equivalent takes when solved alone.
int recordIterations(KXmodel m, int location, void* data) {
  int n = 0;
  if (KXgetCallbackInfo(m, location, QORDA_CB_ITERATIONS, &n) == 0) {
    auto* seen = static_cast<std::vector<int>*>(data);
    seen->push_back(n);
  }
  return 0;
}

TEST_F(StocFiguresTest, CallbackSeesTheEquivalentsIterations) {
  loadNewsvendor('C', {0.3, 0.5, 0.2}, {60, 100, 140});
  std::vector<int> seen;
  ASSERT_EQ(KXsetCallback(model, recordIterations, &seen), 0);
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  ASSERT_FALSE(seen.empty());
  int err = -1;
  KXmodel de = KXgetDeteqModel(model, 1, &err);
  ASSERT_NE(de, nullptr);
  ASSERT_EQ(KXoptimize(de, QORDA_METHOD_AUTO, &status), 0);
  int alone = -1;
  ASSERT_EQ(KXgetInfo(de, QORDA_INFO_SIMPLEX_ITERS, &alone), 0);
  EXPECT_GT(alone, 0);
  EXPECT_EQ(seen.back(), alone);
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), alone);
  KXdeleteModel(&de);
}

}  // namespace stoc_figures_test
