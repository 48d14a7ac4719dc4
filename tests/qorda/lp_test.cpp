// Linear programs through the KX API: optima, dual signs, statuses, limits, interrupts.
#include <gtest/gtest.h>

#include <vector>

#include "qorda_fixture.h"

namespace lp_test {

class LpTest : public qtest::ModelFixture {};

// max 3x + 5y + z  s.t.  x <= 4;  2y <= 12;  3x + 2y + 3z <= 18.  Optimum x = 2, y = 6,
// z = 0, objective 36; dual prices 0, 1.5, 1; z's reduced cost 1 - 3 = -2.
qtest::Lp productMix(int sense) {
  qtest::Lp lp;
  lp.sense = sense;
  lp.nVars = 3;
  lp.objective = {{0, 3.0 * sense * -1}, {1, 5.0 * sense * -1}, {2, 1.0 * sense * -1}};
  lp.row({{0, 1}}, 'L', 4);
  lp.row({{1, 2}}, 'L', 12);
  lp.row({{0, 3}, {1, 2}, {2, 3}}, 'L', 18);
  return lp;
}

TEST_F(LpTest, ProductMixBothSensesGiveObjectiveDerivatives) {
  // Maximising 3x+5y+z and minimising its negative: duals and reduced costs are the
  // derivatives of each model's own objective.
  for (int sense : {-1, 1}) {
    SCOPED_TRACE(sense);
    ASSERT_EQ(productMix(sense).load(model), 0);
    for (int method : {0, 1, 2, 3}) {
      SCOPED_TRACE(method);
      int status = -1;
      ASSERT_EQ(KXoptimize(model, method, &status), 0);
      EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
      std::vector<double> x(3), y(3), s(3), d(3);
      ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
      ASSERT_EQ(KXgetDualSolution(model, y.data()), 0);
      ASSERT_EQ(KXgetSlacks(model, s.data()), 0);
      ASSERT_EQ(KXgetReducedCosts(model, d.data()), 0);
      EXPECT_NEAR(x[0], 2, 1e-7);
      EXPECT_NEAR(x[1], 6, 1e-7);
      EXPECT_NEAR(x[2], 0, 1e-7);
      const double dir = -sense;  // +1 for the maximisation
      EXPECT_NEAR(y[0], 0.0, 1e-7);
      EXPECT_NEAR(y[1], 1.5 * dir, 1e-7);
      EXPECT_NEAR(y[2], 1.0 * dir, 1e-7);
      EXPECT_NEAR(d[2], -2.0 * dir, 1e-7);
      EXPECT_NEAR(s[0], 2, 1e-7);
      EXPECT_NEAR(s[1], 0, 1e-7);
      double obj = 0;
      ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
      EXPECT_NEAR(obj, 36 * dir, 1e-7);
    }
  }
}

TEST_F(LpTest, GreaterEqualRowAndObjectiveConstant) {
  // min 2a + 3b + 10 s.t. a + b >= 4, a <= 3: a = 3, b = 1, objective 19; raising the
  // first right-hand side costs 3, raising the second saves 1; the slack of the >= row
  // is rhs - activity = 0, of the bound row 0.
  qtest::Lp lp;
  lp.nVars = 2;
  lp.objective = {{0, 2}, {1, 3}};
  lp.objConst = 10;
  lp.row({{0, 1}, {1, 1}}, 'G', 4);
  lp.row({{0, 1}}, 'L', 3);
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  std::vector<double> y(2);
  double obj = 0;
  ASSERT_EQ(KXgetDualSolution(model, y.data()), 0);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
  EXPECT_NEAR(obj, 19, 1e-7);
  EXPECT_NEAR(y[0], 3, 1e-7);
  EXPECT_NEAR(y[1], -1, 1e-7);
}

TEST_F(LpTest, StatusesOfInfeasibleAndUnboundedModels) {
  struct Case {
    const char* name;
    qtest::Lp lp;
    int status;
  };
  qtest::Lp infeasible;
  infeasible.nVars = 2;
  infeasible.objective = {{0, 1}};
  infeasible.row({{0, 1}, {1, 1}}, 'L', 1);
  infeasible.row({{0, 1}, {1, 1}}, 'G', 2);
  qtest::Lp unbounded;
  unbounded.sense = -1;
  unbounded.nVars = 2;
  unbounded.objective = {{0, 1}};
  unbounded.row({{0, 1}, {1, -1}}, 'L', 1);
  for (const Case& c : {Case{"infeasible", infeasible, QORDA_STATUS_INFEASIBLE},
                        Case{"unbounded", unbounded, QORDA_STATUS_UNBOUNDED}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.lp.load(model), 0);
    for (int method : {1, 2}) {
      int status = -1;
      EXPECT_EQ(KXoptimize(model, method, &status), 0);
      EXPECT_EQ(status, c.status);
      std::vector<double> x(2);
      // Nothing proved about primal or dual values.
      EXPECT_EQ(KXgetPrimalSolution(model, x.data()), QORDA_ERR_NO_SOLUTION);
      EXPECT_EQ(KXgetDualSolution(model, x.data()), QORDA_ERR_NO_SOLUTION);
    }
  }
}

// The barrier gives a column that grows without end a huge value and calls it optimal;
// every method must find such a model unbounded. max 3x + 2y + z over x + y <= 4,
// x + 3y <= 6, x <= 3: z is in no row, so the objective has no limit; with z in a row
// z - x <= 1 the optimum is 3 * 3 + 2 * 1 + 4 = 15 (x 3, y 1, z 4).
TEST_F(LpTest, EveryMethodFindsAFreeDirectionUnbounded) {
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 3;
  lp.objective = {{0, 3}, {1, 2}, {2, 1}};
  lp.row({{0, 1}, {1, 1}}, 'L', 4);
  lp.row({{0, 1}, {1, 3}}, 'L', 6);
  lp.row({{0, 1}}, 'L', 3);
  qtest::Lp bounded = lp;
  bounded.row({{2, 1}, {0, -1}}, 'L', 1);
  struct Case {
    const char* name;
    qtest::Lp lp;
    int status;
    double optimum;
  };
  for (const Case& c : {Case{"z free", lp, QORDA_STATUS_UNBOUNDED, 0.0},
                        Case{"z held by a row", bounded, QORDA_STATUS_OPTIMAL, 15.0}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.lp.load(model), 0);
    for (int method : {QORDA_METHOD_PRIMAL, QORDA_METHOD_DUAL, QORDA_METHOD_BARRIER}) {
      SCOPED_TRACE(method);
      int status = -1;
      EXPECT_EQ(KXoptimize(model, method, &status), 0);
      EXPECT_EQ(status, c.status);
      double v = 0.0;
      if (c.status == QORDA_STATUS_OPTIMAL) {
        ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &v), 0);
        EXPECT_NEAR(v, c.optimum, 1e-6);
      }
    }
  }
}

TEST_F(LpTest, IterationLimitStopsWithoutClaimingOptimality) {
  ASSERT_EQ(productMix(-1).load(model), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_LP_ITERLIM, 1), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_LP_PRESOLVE, 0), 0);
  int status = -1;
  EXPECT_EQ(KXoptimize(model, QORDA_METHOD_PRIMAL, &status), QORDA_ERR_ITERATION_LIMIT);
  EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  std::vector<double> y(3);
  EXPECT_EQ(KXgetDualSolution(model, y.data()), QORDA_ERR_NO_SOLUTION);
  // Lifting the limit solves it.
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_LP_ITERLIM, -1), 0);
  EXPECT_EQ(KXoptimize(model, QORDA_METHOD_PRIMAL, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
}

struct CallbackLog {
  int calls = 0;
  int stopAfter = 1;
  int lastIterations = -1;
};

int stopper(KXmodel m, int, void* data) {
  auto* log = static_cast<CallbackLog*>(data);
  KXgetCallbackInfo(m, 0, QORDA_CB_ITERATIONS, &log->lastIterations);
  return ++log->calls >= log->stopAfter ? 1 : 0;
}

TEST_F(LpTest, CallbackStopsTheSolveWithInterrupted) {
  ASSERT_EQ(productMix(-1).load(model), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_LP_PRESOLVE, 0), 0);
  CallbackLog log;
  ASSERT_EQ(KXsetCallback(model, stopper, &log), 0);
  int status = -1;
  EXPECT_EQ(KXoptimize(model, QORDA_METHOD_PRIMAL, &status), QORDA_ERR_INTERRUPTED);
  EXPECT_EQ(log.calls, 1);
  EXPECT_EQ(log.lastIterations, 1);
  EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  // Removing the callback lets the next solve finish.
  ASSERT_EQ(KXsetCallback(model, nullptr, nullptr), 0);
  EXPECT_EQ(KXoptimize(model, QORDA_METHOD_PRIMAL, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
}

}  // namespace lp_test

namespace lp_test {

TEST_F(LpTest, ModelsWithoutRowsOrColumns) {
  struct Case {
    const char* name;
    int nVars;
    double lower, optimum;
  };
  for (const Case& c : {Case{"no rows", 1, 1.5, 11.5}, Case{"nothing but a constant", 0, 0, 10}}) {
    SCOPED_TRACE(c.name);
    qtest::Lp lp;
    lp.nVars = c.nVars;
    if (c.nVars > 0) {
      lp.objective = {{0, 1}};
      lp.lower = {c.lower};
      lp.varTypes = {'I'};
    }
    lp.objConst = 10;
    ASSERT_EQ(lp.load(model), 0);
    int status = -1;
    double obj = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
    EXPECT_NEAR(obj, c.optimum, 1e-9);
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
    EXPECT_NEAR(obj, c.nVars > 0 ? 12 : 10, 1e-9);
  }
}

int stopLoading(KXmodel, int location, void* seen) {
  *static_cast<int*>(seen) = location;
  return location == QORDA_LOC_LOAD_ROWS ? 1 : 0;
}

TEST_F(LpTest, CallbackCanStopALongLoad) {
  qtest::Lp lp;
  lp.nVars = 1;
  lp.objective = {{0, 1}};
  for (int i = 0; i < 5000; ++i) lp.row({{0, 1}}, 'G', i);
  int seen = 0;
  ASSERT_EQ(KXsetCallback(model, stopLoading, &seen), 0);
  EXPECT_EQ(lp.load(model), QORDA_ERR_INTERRUPTED);
  EXPECT_EQ(seen, QORDA_LOC_LOAD_ROWS);
  int rows = -1;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_ROWS, &rows), 0);
  EXPECT_EQ(rows, 0);
  int status = -1;
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_NO_MODEL);
}

}  // namespace lp_test
