// A linear integer search whose objective is searched at another size (costs below 1 are
// scaled up by a power of two): what the callbacks and the solution calls give is in the
// model's own units, and the answer is the model's optimum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "qorda_fixture.h"

namespace mipsmall_callbacks_test {

class MipSmallCallbacksTest : public qtest::ModelFixture {};

// max 1e-10 (500 X1 + 400 X2 + 300 X3) over 30 X1 + 20 X2 + 20 X3 <= 40, X binary, plus
// a constant of 2e-10: by enumeration of the 8 points {2, 3} is best, 7e-8 + 2e-10.
qtest::Lp knapsack() {
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 3;
  lp.objective = {{0, 5e-8}, {1, 4e-8}, {2, 3e-8}};
  lp.objConst = 2e-10;
  lp.row({{0, 30}, {1, 20}, {2, 20}}, 'L', 40);
  lp.varTypes = {'B', 'B', 'B'};
  lp.lower = {0, 0, 0};
  lp.upper = {1, 1, 1};
  return lp;
}

constexpr double kOptimum = 7e-8 + 2e-10;

struct Seen {
  std::vector<double> incumbents;  // the MIP callback's objectives
  std::vector<double> bests, bounds;  // the progress callback's, where the search has them
};

int onIncumbent(KXmodel, void* data, double objective, double*) {
  static_cast<Seen*>(data)->incumbents.push_back(objective);
  return 0;
}

int onProgress(KXmodel model, int location, void* data) {
  auto* seen = static_cast<Seen*>(data);
  double best = 0.0, bound = 0.0;
  if (KXgetCallbackInfo(model, location, QORDA_CB_BEST_OBJECTIVE, &best) == 0 && std::fabs(best) < 1e29)
    seen->bests.push_back(best);
  if (KXgetCallbackInfo(model, location, QORDA_CB_BOUND, &bound) == 0 && std::fabs(bound) < 1e29)
    seen->bounds.push_back(bound);
  return 0;
}

TEST_F(MipSmallCallbacksTest, TinyObjectiveIsSolvedAndReportedInTheModelsUnits) {
  ASSERT_EQ(knapsack().load(model), 0);
  Seen seen;
  ASSERT_EQ(KXsetMIPCallback(model, onIncumbent, &seen), 0);
  ASSERT_EQ(KXsetCallback(model, onProgress, &seen), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double value = 0.0, bound = 0.0;
  std::vector<double> x(3);
  ASSERT_EQ(KXgetMIPSolution(model, &value, x.data()), 0);
  EXPECT_NEAR(value, kOptimum, 1e-7 * kOptimum);
  EXPECT_EQ(x, (std::vector<double>{0, 1, 1}));
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_BOUND, &bound), 0);
  EXPECT_NEAR(bound, kOptimum, 1e-7 * kOptimum);
  // Every incumbent and best is a point's value of the model, none above the optimum;
  // the search's bound never below it (a maximisation).
  for (const std::vector<double>* values : {&seen.incumbents, &seen.bests})
    for (const double v : *values) {
      EXPECT_LE(v, kOptimum * (1 + 1e-7));
      EXPECT_GE(v, 0.0);
    }
  for (const double v : seen.bounds) EXPECT_GE(v, kOptimum * (1 - 1e-7));
  ASSERT_FALSE(seen.bests.empty());
  EXPECT_NEAR(seen.bests.back(), kOptimum, 1e-7 * kOptimum);
  // The duals of the LP with the binaries fixed, in the model's units: the knapsack row
  // is slack (0), and each fixed column's reduced cost is its own cost.
  std::vector<double> y(1), d(3);
  ASSERT_EQ(KXgetDualMIPsolution(model, nullptr, y.data(), d.data(), nullptr, nullptr), 0);
  EXPECT_NEAR(y[0], 0.0, 1e-20);
  EXPECT_NEAR(d[0], 5e-8, 1e-15);
  EXPECT_NEAR(d[2], 3e-8, 1e-15);
}

// A hurdle is in the model's units too: one at 7.01e-8 (above the optimum of a
// maximisation) leaves no point; one at 6e-8 leaves the optimum.
TEST_F(MipSmallCallbacksTest, HurdleCountsInTheModelsUnits) {
  struct Case {
    double hurdle;
    bool found;
  };
  for (const Case c : {Case{7.03e-8, false}, Case{6e-8, true}}) {
    SCOPED_TRACE(c.hurdle);
    ASSERT_EQ(knapsack().load(model), 0);
    ASSERT_EQ(KXsetModelDouParameter(model, QORDA_PAR_MIP_HURDLE, c.hurdle), 0);
    int status = -1;
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    if (!c.found) {
      EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
      continue;
    }
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double value = 0.0;
    std::vector<double> x(3);
    ASSERT_EQ(KXgetMIPSolution(model, &value, x.data()), 0);
    EXPECT_NEAR(value, kOptimum, 1e-7 * kOptimum);
  }
}

}  // namespace mipsmall_callbacks_test
