// Chance-constrained sets through the KX API: a one-stage model whose random
// variable belongs to stage 0, the optimum of the indicator formulation, the
// figures per scenario, at-most sets, weights, the listed equivalent and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace stoc_chance_test {

class ChanceTest : public qtest::ModelFixture {
 protected:
  // Order Q (column 0, bounds 0..upper) at 5 a unit, min 5Q; row 0: Q - D >= 0 (or of
  // the type given), D (random variable 0, stage 0) 60, 100 or 140 with probabilities
  // 0.3, 0.5, 0.2.
  void loadOrder(double upper = 200.0, const char* type = "G") {
    qtest::Lists l;
    int objBegin = l.linear({{0, 5}}, 0);
    int objLength = static_cast<int>(l.code.size()) - objBegin;
    const int begin = static_cast<int>(l.code.size());
    l.var(0);
    l.code.insert(l.code.end(), {1092, 0});
    l.op(1002);
    const int length = static_cast<int>(l.code.size()) - begin;
    const int sense = 1;
    const double lower[] = {0.0}, up[] = {upper};
    ASSERT_EQ(KXloadNLPCode(model, 1, 1, 1, static_cast<int>(l.numbers.size()), &sense, type, "C",
                            l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                            nullptr, &objBegin, &objLength, &begin, &length, lower, up),
              0);
    ASSERT_EQ(KXsetNumStages(model, 1), 0);
    const int codes[] = {-1};
    const double values[] = {0.0};
    // Stage 0's code is the end marker of KXloadStocParData: the count is given.
    ASSERT_EQ(KXloadStocParDataN(model, 1, codes, values), 0);
    const double probs[] = {0.3, 0.5, 0.2};
    const int starts[] = {0, 1, 2, 3};
    const int params[] = {0, 0, 0};
    const double demand[] = {60, 100, 140};
    ASSERT_EQ(KXaddDiscreteBlocks(model, 0, 3, probs, starts, params, demand), 0);
  }

  void addSet(int sense, double probability, double weight) {
    const int rows[] = {0};
    ASSERT_EQ(KXaddChanceConstraint(model, sense, 1, rows, probability, weight), 0);
  }

  double solve() {
    int status = 0;
    EXPECT_EQ(KXsolveSP(model, &status), 0);
    double objective = 0.0;
    EXPECT_EQ(KXgetStocDInfo(model, 13201, 0, &objective), 0);
    return objective;
  }
};

// Enforcing the scenarios 60 and 100 (0.8 >= 0.75) needs Q = 100 and costs 500;
// adding 140 costs 700, and no other subset reaches 0.75.
TEST_F(ChanceTest, TargetProbabilityPicksTheCheapestScenariosThatReachIt) {
  loadOrder();
  addSet('G', 0.75, 0.0);
  EXPECT_NEAR(solve(), 500.0, 1e-6);
  std::vector<int> violated;
  std::vector<double> worst, slack;
  for (int j = 0; j < 3; ++j) {
    double x = 0.0, s = 0.0, w = -1.0;
    int v = -1;
    ASSERT_EQ(KXgetScenarioPrimalSolution(model, j, &x, &s), 0);
    EXPECT_NEAR(x, 100.0, 1e-6);
    ASSERT_EQ(KXgetStocCCPInfo(model, 13311, 0, j, &v), 0);
    ASSERT_EQ(KXgetStocCCPInfo(model, 11203, 0, j, &w), 0);
    violated.push_back(v);
    worst.push_back(w);
    slack.push_back(s);
  }
  EXPECT_EQ(violated, std::vector<int>({0, 0, 1}));
  // The row's own slack (rhs D - activity Q), not the relaxed row's.
  EXPECT_NEAR(slack[0], -40.0, 1e-6);
  EXPECT_NEAR(slack[2], 40.0, 1e-6);
  EXPECT_NEAR(worst[2], 40.0, 1e-6);
  EXPECT_NEAR(worst[0], 0.0, 1e-9);
  EXPECT_EQ(KXgetStocCCPInfo(model, 13311, 1, 0, &violated[0]), QORDA_ERR_BAD_INDEX);
}

// Probability 1 enforces every scenario: Q = 140, 700.
TEST_F(ChanceTest, ProbabilityOneEnforcesEveryScenario) {
  loadOrder();
  addSet('G', 1.0, 0.0);
  EXPECT_NEAR(solve(), 700.0, 1e-6);
}

// A weight of 300 charges the relaxed probability: Q = 100 costs 500 + 300 x 0.2 =
// 560, Q = 140 costs 700, Q = 60 is below the target (0.3 + 0.2 relaxed leaves 0.5).
TEST_F(ChanceTest, WeightChargesTheRelaxedProbability) {
  loadOrder();
  addSet('G', 0.75, 300.0);
  EXPECT_NEAR(solve(), 560.0, 1e-6);
}

// Q - D >= 0 relaxed needs Q's lower bound only; Q - D <= 0 needs its upper one.
TEST_F(ChanceTest, RelaxationNeedsOnlyTheBoundsItUses) {
  loadOrder(1e30);
  addSet('G', 0.75, 0.0);
  EXPECT_NEAR(solve(), 500.0, 1e-6);
}

TEST_F(ChanceTest, RowThatCannotBeRelaxedIsNamed) {
  loadOrder(1e30, "L");
  addSet('G', 0.75, 0.0);
  int status = 0, row = -2;
  EXPECT_EQ(KXsolveSP(model, &status), QORDA_ERR_CHANCE_UNBOUNDED);
  ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
  EXPECT_EQ(row, 0);
}

TEST_F(ChanceTest, NewStagesDropTheSets) {
  loadOrder();
  addSet('G', 0.75, 0.0);
  ASSERT_EQ(KXsetNumStages(model, 1), 0);
  int sets = -1;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_CHANCE_SETS, &sets), 0);
  EXPECT_EQ(sets, 0);
  EXPECT_EQ(KXgetChanceConstraint(model, 0, nullptr, nullptr, nullptr, nullptr, nullptr), QORDA_ERR_BAD_INDEX);
}

// At most 0.5 for Q <= D: Q must pass D in scenarios of probability 0.5 or more.
// Passing 100 (then 60 too, 0.8) costs about 500, passing only 60 (0.3) is too
// little; Q exceeds 100 by the strictness 1e-5 x 100.
TEST_F(ChanceTest, AtMostSetIsBrokenInScenariosOfTheMissingProbability) {
  loadOrder(200.0, "L");
  addSet('L', 0.5, 0.0);
  EXPECT_NEAR(solve(), 500.0, 0.01);
  std::vector<int> violated;
  for (int j = 0; j < 3; ++j) {
    int v = -1;
    ASSERT_EQ(KXgetStocCCPInfo(model, 13311, 0, j, &v), 0);
    violated.push_back(v);
  }
  EXPECT_EQ(violated, std::vector<int>({1, 1, 0}));
}

TEST_F(ChanceTest, EquivalentNamesTheIndicatorsAndTheProbabilityRow) {
  loadOrder();
  addSet('G', 0.75, 0.0);
  int err = -1;
  KXmodel de = KXgetDeteqModel(model, 1, &err);
  ASSERT_NE(de, nullptr);
  EXPECT_EQ(err, 0);
  int n = 0, m = 0;
  ASSERT_EQ(KXgetDimensions(de, &n, &m, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr),
            0);
  // Q and three indicators; the row once per scenario and the probability row.
  EXPECT_EQ(n, 4);
  EXPECT_EQ(m, 4);
  char name[256] = {};
  ASSERT_EQ(KXgetVariableNamej(de, 3, name), 0);
  EXPECT_EQ(std::string(name), "_CCP1_SC00000002");
  ASSERT_EQ(KXgetConstraintNamei(de, 3, name), 0);
  EXPECT_EQ(std::string(name), "_CCP1");
  KXdeleteModel(&de);
}

}  // namespace stoc_chance_test
