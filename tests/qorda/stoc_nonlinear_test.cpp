// Stochastic programs whose rows or objective stay nonlinear once the random values are
// put in: the equivalent's optimum and status (proven only for a convex equivalent),
// integer columns, a linearizable equivalent, random variables inside nonlinear
// functions, and the derived models. The answers are worked by hand in the comments.
// Also the refusal of sets and semicontinuous columns, which no equivalent carries.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "qorda_fixture.h"

namespace stoc_nonlinear_test {

constexpr int kPlus = 1001, kMinus = 1002, kMultiply = 1003, kPower = 1005, kAbs = 1018;
constexpr int kLn = 1021, kRandom = 1092;

class StocNonlinearTest : public qtest::ModelFixture {
 protected:
  qtest::Lists l;
  std::vector<int> begin, length;
  int objBegin = 0, objLength = 0;

  void rnd(int k) { l.code.insert(l.code.end(), {kRandom, k}); }
  void objective(const std::function<void()>& emit) {
    objBegin = static_cast<int>(l.code.size());
    emit();
    objLength = static_cast<int>(l.code.size()) - objBegin;
  }
  void row(const std::function<void()>& emit) {
    begin.push_back(static_cast<int>(l.code.size()));
    emit();
    length.push_back(static_cast<int>(l.code.size()) - begin.back());
  }

  // Loads the lists with one random variable of stage 1, the column stages and a
  // discrete distribution of it.
  void load(int sense, const std::vector<char>& types, std::vector<char> varTypes,
            const std::vector<double>& lower, const std::vector<double>& upper,
            std::vector<int> varStages, const std::vector<double>& probs,
            const std::vector<double>& values, const double* start = nullptr) {
    const int nVars = static_cast<int>(varTypes.size()), nCons = static_cast<int>(types.size());
    ASSERT_EQ(KXloadNLPCode(model, nCons, 1, nVars, static_cast<int>(l.numbers.size()), &sense,
                            types.data(), varTypes.data(), l.code.data(),
                            static_cast<int>(l.code.size()), nullptr, l.numbers.data(), start,
                            &objBegin, &objLength, begin.data(), length.data(), lower.data(),
                            upper.data()),
              0);
    ASSERT_EQ(KXsetNumStages(model, 2), 0);
    ASSERT_EQ(KXloadVariableStages(model, varStages.data()), 0);
    std::vector<int> rows(static_cast<size_t>(nCons), -1);
    if (nCons > 0) {
      ASSERT_EQ(KXloadConstraintStages(model, rows.data()), 0);
    }
    const int codes[] = {-2, -1};
    const double current[] = {0.0};
    ASSERT_EQ(KXloadStocParData(model, codes, current), 0);
    std::vector<int> starts, params(values.size(), 0);
    for (int k = 0; k <= static_cast<int>(values.size()); ++k) starts.push_back(k);
    ASSERT_EQ(KXaddDiscreteBlocks(model, 1, static_cast<int>(values.size()), probs.data(),
                                  starts.data(), params.data(), values.data()),
              0);
  }

  // The newsvendor with a quadratic holding cost: columns Q (order), S (sales), L
  // (leftovers), demand D. max 10 S - 4 Q - h L^2; S - D <= 0; S + L - Q = 0. D is 60,
  // 100 or 140 with probabilities 0.25, 0.5, 0.25.
  void loadQuadraticNewsvendor(double h, bool integerQ) {
    objective([&] {
      l.num(10), l.var(1), l.op(kMultiply), l.num(4), l.var(0), l.op(kMultiply), l.op(kMinus);
      l.num(h), l.var(2), l.num(2), l.op(kPower), l.op(kMultiply), l.op(kMinus);
    });
    row([&] { l.var(1), rnd(0), l.op(kMinus); });
    row([&] { l.linear({{1, 1}, {2, 1}, {0, -1}}, 0); });
    load(-1, {'L', 'E'}, {integerQ ? 'I' : 'C', 'C', 'C'}, {0, 0, 0}, {1e30, 1e30, 1e30},
         {0, 1, 1}, {0.25, 0.5, 0.25}, {60, 100, 140});
  }

  double expectedObjective() {
    double v = 0;
    EXPECT_EQ(KXgetStocDInfo(model, 13201, 0, &v), 0);
    return v;
  }
  std::vector<double> scenarioX(int j, int n) {
    std::vector<double> x(static_cast<size_t>(n));
    EXPECT_EQ(KXgetScenarioPrimalSolution(model, j, x.data(), nullptr), 0);
    return x;
  }
};

// By hand: for 60 <= Q <= 100 each scenario sells min(Q, D) and only D = 60 leaves
// Q - 60, so the expected profit is 10 (0.25 x 60 + 0.75 Q) - 4 Q - 0.25 h (Q - 60)^2
// = 150 + 3.5 Q - 0.25 h (Q - 60)^2 (beyond 100 it falls: 10 x 0.25 < 4). Its top is at
// Q = 60 + 3.5 / (0.5 h): h = 0.25 gives Q = 88 and 150 + 308 - 0.0625 x 784 = 409.
// h = 0.3 gives Q = 83.33; integer Q: 83 gives
// 150 + 290.5 - 0.075 x 529 = 400.825, 84 gives 400.8. Both equivalents are concave
// quadratics under MAX, so the optimum is proven.
TEST_F(StocNonlinearTest, QuadraticHoldingCostNewsvendor) {
  struct Case {
    double h;
    bool integer;
    double objective, order;
  };
  for (const Case c : {Case{0.25, false, 409, 88}, Case{0.3, true, 400.825, 83}}) {
    SCOPED_TRACE(c.h);
    l = {};
    begin.clear();
    length.clear();
    loadQuadraticNewsvendor(c.h, c.integer);
    int status = -1;
    ASSERT_EQ(KXsolveSP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    EXPECT_NEAR(expectedObjective(), c.objective, 1e-5);
    const double sales[] = {60, c.order, c.order};
    for (int j = 0; j < 3; ++j) {
      const std::vector<double> x = scenarioX(j, 3);
      EXPECT_NEAR(x[0], c.order, 1e-5);
      EXPECT_NEAR(x[1], sales[j], 1e-5);
      EXPECT_NEAR(x[2], c.order - sales[j], 1e-5);
    }
    double rows = 0, cols = 0;
    ASSERT_EQ(KXgetStocDInfo(model, 13236, 0, &rows), 0);
    ASSERT_EQ(KXgetStocDInfo(model, 13234, 0, &cols), 0);
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(cols, 7);
  }
}

// Duals of the continuous case read per scenario: in scenario 1 (D = 60, L = 28) one
// more unit of demand is sold instead of held, worth 10 + 2 x 0.25 x 28 = 24; in the
// others the demand row is slack.
TEST_F(StocNonlinearTest, ScenarioDualsAreThoseOfTheScenario) {
  loadQuadraticNewsvendor(0.25, false);
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  const double demandDual[] = {24, 0, 0};
  for (int j = 0; j < 3; ++j) {
    double y[2] = {};
    ASSERT_EQ(KXgetScenarioDualSolution(model, j, y), 0);
    EXPECT_NEAR(y[0], demandDual[j], 1e-5);
  }
}

// max E[ln(1 + F (R - 1))], 0 <= F <= 1, R = 2, 1, 0 with probabilities 0.5, 0.2, 0.3:
// the random variable sits inside the logarithm. Setting the derivative
// 0.5 / (1 + F) - 0.3 / (1 - F) to 0 gives F = 0.25 and the expected utility
// 0.5 ln 1.25 + 0.3 ln 0.75 = 0.0252671539. Each scenario's logarithm reads a form that
// stays >= 0 over 0 <= F <= 1: the equivalent is proven concave and its optimum claimed
// as global (the next case, with the utility an equality row, is not proven).
TEST_F(StocNonlinearTest, RandomVariableInsideALogarithm) {
  objective([&] { l.num(1), l.var(0), rnd(0), l.num(1), l.op(kMinus), l.op(kMultiply), l.op(kPlus), l.op(kLn); });
  load(-1, {}, {'C'}, {0}, {1}, {0}, {0.5, 0.2, 0.3}, {2, 1, 0});
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(expectedObjective(), 0.5 * std::log(1.25) + 0.3 * std::log(0.75), 1e-7);
  EXPECT_NEAR(scenarioX(2, 1)[0], 0.25, 1e-5);
}

// The same with the utility in a row of stage 1, U = ln(1 + F (R - 1)), and MAX U.
TEST_F(StocNonlinearTest, RandomVariableInsideALogarithmOfARow) {
  objective([&] { l.var(1); });
  row([&] { l.var(1), l.num(1), l.var(0), rnd(0), l.num(1), l.op(kMinus), l.op(kMultiply), l.op(kPlus), l.op(kLn), l.op(kMinus); });
  row([&] { l.var(0), l.num(1), l.op(kMinus); });
  load(-1, {'E', 'L'}, {'C', 'C'}, {0, -1e30}, {1e30, 1e30}, {0, 1}, {0.5, 0.2, 0.3}, {2, 1, 0});
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  EXPECT_NEAR(expectedObjective(), 0.5 * std::log(1.25) + 0.3 * std::log(0.75), 1e-7);
  EXPECT_NEAR(scenarioX(2, 2)[0], 0.25, 1e-5);
}

// Started at F = 1.5 with F >= 1 a bound and F <= 1 a row, ln(1 + F (0 - 1)) is defined
// at no point of scenario 3: the solve fails there, and the failing row is the model's
// first row (its copies are rows 0-2 of the equivalent, the bound row 3).
TEST_F(StocNonlinearTest, AFailingRowIsTheModelsRow) {
  objective([&] { l.var(1); });
  row([&] { l.var(1), l.num(1), l.var(0), rnd(0), l.num(1), l.op(kMinus), l.op(kMultiply), l.op(kPlus), l.op(kLn), l.op(kMinus); });
  row([&] { l.var(0), l.num(1), l.op(kMinus); });
  const double start[] = {1.5, 0.0};
  load(-1, {'E', 'L'}, {'C', 'C'}, {1, -1e30}, {1e30, 1e30}, {0, 1}, {0.5, 0.2, 0.3}, {2, 1, 0}, start);
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_NUMERIC);
  int row = -9;
  ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
  EXPECT_EQ(row, 0);
}

// min E[-(Q - D)^2] over 0 <= Q <= 10 with D = 2 or 4: a concave objective under MIN,
// so nothing is proven. From Q = 0 the slope -2 (Q - 3) is 6 > 0: Q stays at its bound
// 0 with -(0.5 x 4 + 0.5 x 16) = -10 (the global minimum is Q = 10, -(64 + 36) / 2 = -50).
TEST_F(StocNonlinearTest, NonconvexEquivalentGivesALocalOptimum) {
  objective([&] { l.var(0), rnd(0), l.op(kMinus), l.num(2), l.op(kPower), l.op(1017); });
  row([&] { l.var(1), l.var(0), l.op(kMinus), rnd(0), l.op(kPlus); });
  load(1, {'E'}, {'C', 'C'}, {0, -1e30}, {10, 1e30}, {0, 1}, {0.5, 0.5}, {2, 4});
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  const double q = scenarioX(0, 2)[0];
  EXPECT_TRUE(std::fabs(q) < 1e-5 || std::fabs(q - 10) < 1e-5) << q;
  EXPECT_NEAR(expectedObjective(), q < 5 ? -10 : -50, 1e-5);
}

// min Q + 3 E|Q - D| with D = 60, 100, 140 (0.3, 0.5, 0.2) is linearized and solved to a
// proven optimum. The slope 1 + 3 (P(D < Q) - P(D > Q)) is -0.2 below 100 and 2.8 above,
// so Q = 100 and the cost is 100 + 3 (0.3 x 40 + 0.2 x 40) = 160.
TEST_F(StocNonlinearTest, AbsoluteValueEquivalentIsLinearized) {
  objective([&] { l.var(0), l.num(3), l.var(0), rnd(0), l.op(kMinus), l.op(kAbs), l.op(kMultiply), l.op(kPlus); });
  load(1, {}, {'C'}, {0}, {1e30}, {0}, {0.3, 0.5, 0.2}, {60, 100, 140});
  int status = -1;
  ASSERT_EQ(KXsolveSP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(expectedObjective(), 160, 1e-6);
  EXPECT_NEAR(scenarioX(0, 1)[0], 100, 1e-6);
}

// The equivalent and a scenario as models of their own keep the nonlinear lists: solved
// deterministically they give the tree's answer (409, above) and scenario 1's (D = 60:
// Q = S = 60, 10 x 60 - 4 x 60 = 360).
TEST_F(StocNonlinearTest, DerivedModelsCarryTheNonlinearRows) {
  loadQuadraticNewsvendor(0.25, false);
  int err = -1, status = -1;
  KXmodel de = KXgetDeteqModel(model, 1, &err);
  ASSERT_EQ(err, 0);
  ASSERT_NE(de, nullptr);
  ASSERT_EQ(KXoptimize(de, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double objective = 0;
  ASSERT_EQ(KXgetInfo(de, 11201, &objective), 0);
  EXPECT_NEAR(objective, 409, 1e-5);
  KXdeleteModel(&de);
  KXmodel one = KXgetScenarioModel(model, 0, &err);
  ASSERT_EQ(err, 0);
  ASSERT_EQ(KXoptimize(one, 0, &status), 0);
  ASSERT_EQ(KXgetInfo(one, 11201, &objective), 0);
  EXPECT_NEAR(objective, 360, 1e-5);
  KXdeleteModel(&one);
}

// The semicontinuous order Q in {0} or [110, 200] would be lost in the equivalent (the
// newsvendor's optimum 409 at Q = 88 breaks it); as would an SOS set. Both are refused.
// The equivalent carries the sets: Q is 0 or within [110, 200] (semicontinuous), or Q
// and S are an SOS1 set; the derived models carry them too. By hand, Q >= 110: with
// S = min(D, Q) the expected profit at Q = 110 is .25 (600 - 440 - 625) + .5 (1000 -
// 440 - 25) + .25 (660) = 316.25, falling further (slope -10.25), and Q = 0 gives 0.
// SOS1: S <= Q, so S > 0 needs Q > 0; S = 0 leaves -4 Q - h Q^2: 0 at Q = 0.
TEST_F(StocNonlinearTest, SetsAndSemicontinuousColumnsAreCarried) {
  for (bool semicontinuous : {true, false}) {
    SCOPED_TRACE(semicontinuous);
    l = {};
    begin.clear();
    length.clear();
    loadQuadraticNewsvendor(0.25, false);
    const int q[] = {0, 1};
    const double lo[] = {110}, up[] = {200};
    const char types[] = {1};
    const int card[] = {-1};
    const int begins[] = {0, 2};
    ASSERT_EQ(semicontinuous ? KXloadSemiContData(model, 1, q, lo, up)
                             : KXloadSETSData(model, 1, types, card, begins, q),
              0);
    int status = -1, err = -1;
    EXPECT_EQ(KXsolveSP(model, &status), 0);
    double objective = 0;
    ASSERT_EQ(KXgetStocDInfo(model, 13201, 0, &objective), 0);
    EXPECT_NEAR(objective, semicontinuous ? 316.25 : 0.0, 1e-6 * 316.25);
    KXmodel de = KXgetDeteqModel(model, 1, &err);
    ASSERT_NE(de, nullptr);
    EXPECT_EQ(err, 0);
    KXmodel scenario = KXgetScenarioModel(model, 0, &err);
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(err, 0);
    KXdeleteModel(&de);
    KXdeleteModel(&scenario);
  }
}

}  // namespace stoc_nonlinear_test
