// Next-best solutions of binary programs through the KX API, checked against the
// solutions enumerated here; refusals for models the call does not take.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "qorda_fixture.h"

namespace mip_next_test {

class MipNextTest : public qtest::ModelFixture {};

constexpr int kItems = 7;
constexpr double kValue[kItems] = {23, 31, 29, 44, 53, 38, 63};
constexpr double kWeight[kItems] = {92, 57, 49, 68, 60, 43, 67};
constexpr double kWeight2[kItems] = {12, 30, 41, 25, 38, 17, 29};
constexpr double kCap = 215, kCap2 = 110;

// max value . x, weight . x <= 215, weight2 . x <= 110, x binary.
qtest::Lp knapsack() {
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = kItems;
  qtest::Terms w, w2;
  for (int j = 0; j < kItems; ++j) {
    lp.objective.push_back({j, kValue[j]});
    w.push_back({j, kWeight[j]});
    w2.push_back({j, kWeight2[j]});
  }
  lp.row(w, 'L', kCap);
  lp.row(w2, 'L', kCap2);
  // No bounds are set here; the type 'B' alone limits each column to 0 or 1.
  lp.varTypes.assign(kItems, 'B');
  return lp;
}

// Objectives of every feasible subset, best first.
std::vector<double> enumerated() {
  // The empty subset counts too, with value 0, and subsets of equal value keep an entry each,
  // because every call for the next solution moves on by one point, not by one objective value.
  std::vector<double> values;
  for (int mask = 0; mask < (1 << kItems); ++mask) {
    double v = 0, w = 0, w2 = 0;
    for (int j = 0; j < kItems; ++j) {
      // Bit j of the mask says whether item j is taken: mask 5 takes items 0 and 2, with value 52,
      // weight 141 and second weight 53, so it fits both rows.
      if (!(mask >> j & 1)) continue;
      v += kValue[j];
      w += kWeight[j];
      w2 += kWeight2[j];
    }
    if (w <= kCap && w2 <= kCap2) values.push_back(v);
  }
  std::sort(values.begin(), values.end(), std::greater<>());
  return values;
}

TEST_F(MipNextTest, SuccessiveCallsFollowTheEnumeratedOrder) {
  ASSERT_EQ(knapsack().load(model), 0);
  const std::vector<double> want = enumerated();
  // The loop below reads want[0] to want[5]. The empty subset and the seven single items already
  // fit both rows, so there are at least eight.
  ASSERT_GE(want.size(), 6u);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
  for (size_t k = 0; k < 6; ++k) {
    // The first pass checks the answer of KXsolveMIP itself; each later pass steps on from the
    // solution before it.
    if (k > 0) {
      ASSERT_EQ(KXgetNextBestMIPSol(model, &status), 0) << "solution " << k + 1;
      ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
    }
    double obj = 0;
    std::vector<double> x(kItems), slack(2);
    ASSERT_EQ(KXgetMIPSolution(model, &obj, x.data()), 0);
    // Only objectives are compared, since subsets of equal value may come in either order.
    EXPECT_NEAR(obj, want[k], 1e-6) << "solution " << k + 1;
    // The slacks are those of the model's own rows, not of the exclusion rows.
    ASSERT_EQ(KXgetMIPSlacks(model, slack.data()), 0);
    double w = 0;
    for (int j = 0; j < kItems; ++j) w += kWeight[j] * x[j];
    EXPECT_NEAR(slack[0], kCap - w, 1e-6);
  }
  int rows = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_ROWS, &rows), 0);
  EXPECT_EQ(rows, 2);
}

// Every subset but the empty one of two items: three solutions, then none.
TEST_F(MipNextTest, ExhaustedSequenceIsInfeasibleAndAFreshSolveStartsAgain) {
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 2;
  lp.objective = {{0, 2}, {1, 1}};
  lp.row({{0, 1}, {1, 1}}, 'G', 1);
  lp.varTypes = {'B', 'B'};
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  // The points (1,1), (1,0) and (0,1) in turn; (0,0) breaks the row.
  const double want[] = {3, 2, 1};
  for (double w : want) {
    double obj = 0;
    ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
    EXPECT_NEAR(obj, w, 1e-7);
    // The call follows each check, so the third one finds nothing left: it still returns 0 and
    // reports the end through status alone.
    ASSERT_EQ(KXgetNextBestMIPSol(model, &status), 0);
  }
  EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
  EXPECT_EQ(KXgetNextBestMIPSol(model, &status), QORDA_ERR_NO_SOLUTION);
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  double obj = 0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
  EXPECT_NEAR(obj, 3, 1e-7);
}

TEST_F(MipNextTest, RefusesWithoutSolutionAndForGeneralIntegers) {
  ASSERT_EQ(knapsack().load(model), 0);
  int status = -1;
  EXPECT_EQ(KXgetNextBestMIPSol(model, &status), QORDA_ERR_NO_SOLUTION);
  EXPECT_EQ(KXgetNextBestMIPSol(nullptr, &status), QORDA_ERR_BAD_HANDLE);
  qtest::Lp lp = knapsack();
  lp.varTypes[2] = 'I';
  lp.upper.assign(kItems, 1.0);
  lp.upper[2] = 3.0;
  lp.lower.assign(kItems, 0.0);
  ASSERT_EQ(lp.load(model), 0);
  // The solve has to succeed first, so that the refusal comes from column 2 with its range 0 to 3
  // and not from a lacking solution.
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(KXgetNextBestMIPSol(model, &status), QORDA_ERR_NOT_SUPPORTED);
}

}  // namespace mip_next_test
