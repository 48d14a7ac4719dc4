// The automatic LP method on large models: the dual simplex for a model whose
// slack basis is infeasible, the primal for one that starts feasible, each with
// the optimum of the explicit methods; and the name lengths of default names.
#include <algorithm>
#include <cmath>

#include "qorda_fixture.h"

namespace lp_method_test {

using qtest::Lp;
using qtest::ModelFixture;
using qtest::Terms;

constexpr int kN = 240;  // 57,600 columns and 115,200 nonzeros: a large model

int cost(int i, int j) { return 1 + (7 * i + 3 * j) % 19; }
int capacity(int i) { return 15 + i % 7; }
int demand(int j) { return 10 + j % 5; }

// Transportation rows over kN x kN columns: market rows take at least their
// demand, or (demands false) at most 1000 units.
Lp transport(int sense, bool demands) {
  Lp lp;
  lp.sense = sense;
  lp.nVars = kN * kN;
  for (int i = 0; i < kN; ++i)
    for (int j = 0; j < kN; ++j) lp.objective.push_back({i * kN + j, cost(i, j)});
  for (int j = 0; j < kN; ++j) {
    Terms t;
    for (int i = 0; i < kN; ++i) t.push_back({i * kN + j, 1.0});
    lp.row(t, demands ? 'G' : 'L', demands ? demand(j) : 1000.0);
  }
  for (int i = 0; i < kN; ++i) {
    Terms t;
    for (int j = 0; j < kN; ++j) t.push_back({i * kN + j, 1.0});
    lp.row(t, 'L', capacity(i));
  }
  return lp;
}

class LpMethodTest : public ModelFixture {
 protected:
  // Solves with the method; returns the objective, and the method that ran.
  double solve(int method, int& ran) {
    int status = -1;
    EXPECT_EQ(KXoptimize(model, method, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double objective = 0.0;
    EXPECT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &objective), 0);
    EXPECT_EQ(KXgetInfo(model, QORDA_INFO_LP_METHOD, &ran), 0);
    return objective;
  }
};

TEST_F(LpMethodTest, InfeasibleSlackBasisTakesTheDualSimplex) {
  ASSERT_EQ(transport(1, true).load(model), 0);
  int ran = 0;
  const double automatic = solve(QORDA_METHOD_AUTO, ran);
  EXPECT_EQ(ran, QORDA_METHOD_DUAL);
  EXPECT_NEAR(solve(QORDA_METHOD_PRIMAL, ran), automatic, 1e-6);
  EXPECT_EQ(ran, QORDA_METHOD_PRIMAL);
  // Every demand unit can come from the cheapest plant of its market only as
  // far as capacities allow; the optimum lies between those two bounds.
  double cheapest = 0.0;
  for (int j = 0; j < kN; ++j) {
    int c = cost(0, j);
    for (int i = 1; i < kN; ++i) c = std::min(c, cost(i, j));
    cheapest += c * demand(j);
  }
  EXPECT_GE(automatic, cheapest - 1e-6);
}

TEST_F(LpMethodTest, FeasibleSlackBasisTakesThePrimalSimplex) {
  // max sum c x: each plant ships all it has on one of its dearest routes; a
  // market is dearest for about 13 plants of at most 21 units, far below its
  // limit of 1000, so the optimum is sum_i capacity(i) * max_j cost(i, j).
  ASSERT_EQ(transport(-1, false).load(model), 0);
  double byHand = 0.0;
  for (int i = 0; i < kN; ++i) {
    int c = 0;
    for (int j = 0; j < kN; ++j) c = std::max(c, cost(i, j));
    byHand += capacity(i) * c;
  }
  int ran = 0;
  EXPECT_NEAR(solve(QORDA_METHOD_AUTO, ran), byHand, 1e-6);
  EXPECT_EQ(ran, QORDA_METHOD_PRIMAL);
  EXPECT_NEAR(solve(QORDA_METHOD_DUAL, ran), byHand, 1e-6);
  EXPECT_EQ(ran, QORDA_METHOD_DUAL);
}

TEST_F(LpMethodTest, DefaultNameLengthsCountEveryDigit) {
  // 12 columns: C1..C9 take 3 characters with their NUL, C10..C12 take 4;
  // 10 rows: R1..R9 and R10.
  Lp lp;
  lp.nVars = 12;
  for (int j = 0; j < 12; ++j) lp.objective.push_back({j, 1.0});
  for (int i = 0; i < 10; ++i) lp.row({{i, 1.0}}, 'L', 1.0);
  ASSERT_EQ(lp.load(model), 0);
  int varLen = 0, rowLen = 0;
  ASSERT_EQ(KXgetDimensions(model, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, &varLen, &rowLen, nullptr),
            0);
  EXPECT_EQ(varLen, 9 * 3 + 3 * 4);
  EXPECT_EQ(rowLen, 9 * 3 + 4);
}

}  // namespace lp_method_test
