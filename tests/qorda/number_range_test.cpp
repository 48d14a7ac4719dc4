// Numbers too large for Clp and Cbc: a linear model with a finite bound of 1e15 or more
// (or not a number) is refused by every solving call with 2056 before the solvers see
// it, instead of stopping the process or being called unbounded; the row is named, and a
// model within the limit solves as before. An objective coefficient past the limit is
// scaled for the linear solvers instead, and so is a row with a coefficient or needed
// side from 1e15 up to 1e30. A
// right-hand side of 1e30 or more on the side where its row never binds makes the row free;
// from 1e15 to 1e30 that side is left out of the solve and the answer checked against it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "qorda_fixture.h"

namespace number_range_test {

class NumberRangeTest : public qtest::ModelFixture {};

// min -x  s.t.  x + y <= 4 (row 0), x - y <= 2 (row 1), x, y in [0, 10]:
// x = 3, y = 1, objective -3 (by hand: the two rows meet at x = 3, y = 1).
qtest::Lp small() {
  qtest::Lp lp;
  lp.nVars = 2;
  lp.objective = {{0, -1.0}};
  lp.row({{0, 1}, {1, 1}}, 'L', 4);
  lp.row({{0, 1}, {1, -1}}, 'L', 2);
  lp.lower = {0, 0};
  lp.upper = {10, 10};
  return lp;
}

struct Case {
  const char* what;
  void (*spoil)(qtest::Lp&);
  int row;  // KXgetErrorRowIndex: -1 the objective, -2 a bound
};

TEST_F(NumberRangeTest, EachSolvingCallRefusesANumberTooLargeAndNamesItsRow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  static double big;
  big = 1e15;
  const Case cases[] = {
      {"lower bound above the limit", [](qtest::Lp& l) { l.lower[1] = 1e20; }, -2},
      {"upper bound below minus the limit", [](qtest::Lp& l) { l.upper[0] = -big; }, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qtest::Lp lp = small();
    c.spoil(lp);
    ASSERT_EQ(lp.load(model), 0);
    int status = -1, row = 99;
    EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_NUMBER_RANGE);
    EXPECT_EQ(KXsolveMIP(model, &status), QORDA_ERR_NUMBER_RANGE);
    EXPECT_EQ(KXoptimizeQP(model, &status), QORDA_ERR_NUMBER_RANGE);
    EXPECT_EQ(KXsolveGOP(model, &status), QORDA_ERR_NUMBER_RANGE);
    ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
    EXPECT_EQ(row, c.row);
  }
  // A NaN among the numbers of a row already fails the load; a NaN bound reaches the check.
  qtest::Lp lp = small();
  lp.upper[0] = nan;
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_NUMBER_RANGE);
}

// A row whose coefficient or needed side passes the limit is solved times a power of two
// that brings it within: x - 1E20 y <= 2 beside x + y <= 4 leaves x = 4 - 2/(1E20 + 1)
// (-4 by hand, y = 2E-20), and x + y <= -1E15 over x, y >= 0 has no point, by every call.
TEST_F(NumberRangeTest, RowsPastTheLimitAreSolvedInOtherUnits) {
  struct Scaled {
    const char* what;
    void (*spoil)(qtest::Lp&);
    int status;
  };
  const Scaled cases[] = {
      {"row coefficient", [](qtest::Lp& l) { l.rows[1] = {{0, 1}, {1, -1e20}}; }, QORDA_STATUS_OPTIMAL},
      {"right-hand side the row needs", [](qtest::Lp& l) { l.rhs[0] = -1e15; }, QORDA_STATUS_INFEASIBLE},
  };
  for (const Scaled& c : cases) {
    SCOPED_TRACE(c.what);
    qtest::Lp lp = small();
    c.spoil(lp);
    ASSERT_EQ(lp.load(model), 0);
    int status = -1;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, c.status);
    if (c.status == QORDA_STATUS_OPTIMAL) {
      std::vector<double> x(2);
      ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
      EXPECT_NEAR(x[0], 4.0, 1e-9);
      EXPECT_NEAR(x[1], 0.0, 1e-9);
    }
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_EQ(status, c.status);
    ASSERT_EQ(KXoptimizeQP(model, &status), 0);
    EXPECT_EQ(status, c.status);
  }
}

// An objective past the limit reaches the linear solvers at a power of two of its size,
// and its answer comes back in the model's units: small() with the cost -1e26 on x is
// solved at x = 3, y = 1 (objective -3e26), the duals of both rows -5e26 / 2 each (by
// hand: -1e26 = y0 + y1 on x, 0 = y0 - y1 on y), x's cost may rise by 1e26 before x
// leaves 3; min -1e26 x over integer x <= 10 is -1e27 at x = 10. Both once ended 2056.
TEST_F(NumberRangeTest, HugeObjectivesAreSolvedInTheModelsUnits) {
  qtest::Lp lp = small();
  lp.objective = {{0, -1e26}};
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double objective = 0.0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &objective), 0);
  EXPECT_NEAR(objective, -3e26, 1e19);
  std::vector<double> x(2), y(2), up(2), down(2);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  EXPECT_NEAR(x[0], 3, 1e-9);
  EXPECT_NEAR(x[1], 1, 1e-9);
  ASSERT_EQ(KXgetDualSolution(model, y.data()), 0);
  EXPECT_NEAR(y[0], -5e25, 1e18);
  EXPECT_NEAR(y[1], -5e25, 1e18);
  ASSERT_EQ(KXgetObjectiveRanges(model, up.data(), down.data()), 0);
  EXPECT_NEAR(up[0], 1e26, 1e19);
  ASSERT_EQ(KXsolveGOP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  EXPECT_NEAR(x[0], 3, 1e-9);

  qtest::Lp whole;
  whole.nVars = 1;
  whole.objective = {{0, -1e26}};
  whole.row({{0, 1}}, 'L', 10);
  whole.varTypes = {'I'};
  ASSERT_EQ(whole.load(model), 0);
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double value = 0.0, at = 0.0;
  ASSERT_EQ(KXgetMIPSolution(model, &value, &at), 0);
  EXPECT_NEAR(value, -1e27, 1e20);
  EXPECT_EQ(at, 10.0);
}

TEST_F(NumberRangeTest, NumbersBelowTheLimitAndInfiniteBoundsSolve) {
  // Row 0 scaled by 1e14 keeps its solution: x = 3, y = 1, objective -3; bounds of 1e30
  // count as none.
  qtest::Lp lp = small();
  lp.rows[0] = {{0, 1e14}, {1, 1e14}};
  lp.rhs[0] = 4e14;
  lp.lower = {-1e30, 0};
  lp.upper = {1e30, 1e30};
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  std::vector<double> x(2);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  EXPECT_NEAR(x[0], 3, 1e-6);
  EXPECT_NEAR(x[1], 1, 1e-6);
}

TEST_F(NumberRangeTest, AnInfiniteRightHandSideOnTheSlackSideFreesItsRow) {
  // Row 0 becomes x + y <= 1e30 (or, negated, -x - y >= -1e30): only x - y <= 2 and the
  // bounds are left, so x = 10, y = 8, objective -10 (by hand: x at its bound, y >= x - 2).
  // The same right-hand side on the binding side stays refused.
  struct Side {
    char type;
    double sign, rhs;
    int rc;
  };
  for (const Side& c : {Side{'L', 1, 1e30, 0}, Side{'G', -1, -1e30, 0},
                        Side{'G', 1, 1e30, QORDA_ERR_NUMBER_RANGE}}) {
    SCOPED_TRACE(c.type);
    qtest::Lp lp = small();
    lp.rows[0] = {{0, c.sign}, {1, c.sign}};
    lp.types[0] = c.type;
    lp.rhs[0] = c.rhs;
    ASSERT_EQ(lp.load(model), 0);
    int status = -1;
    ASSERT_EQ(KXoptimize(model, 0, &status), c.rc);
    if (c.rc != 0) continue;
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    std::vector<double> x(2);
    ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
    EXPECT_NEAR(x[0], 10, 1e-6);
    EXPECT_LE(x[0] - x[1], 2 + 1e-6);
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  }
}

}  // namespace number_range_test

namespace number_range_test {

// Sides beyond the limit that the answer does not reach: the row x + y <= 1e20 and the
// bounds y <= 1e20, x >= -1e15 are left out, and the answer is small()'s (x = 3, y = 1,
// -3). Sides the answer needs are refused, naming the row: min -x - y with only
// x + y <= 1e15 left is unbounded without it (glpsol: -1e15), and so is min -x with
// x <= 1e20 its only bound (-1e20).
TEST_F(NumberRangeTest, SidesBeyondTheLimitAreLeftOutWhereTheAnswerKeepsWithinThem) {
  struct Relaxed {
    const char* what;
    void (*spoil)(qtest::Lp&);
    int row;  // -3: solved
  };
  const Relaxed cases[] = {
      {"row that cannot bind", [](qtest::Lp& l) { l.row({{0, 1}, {1, 1}}, 'L', 1e20); }, -3},
      {"bounds that cannot bind", [](qtest::Lp& l) { l.upper[1] = 1e20; l.lower[0] = -1e15; }, -3},
      {"row the answer needs",
       [](qtest::Lp& l) {
         l.objective = {{0, -1.0}, {1, -1.0}};
         l.rows = {{{0, 1}, {1, 1}}};
         l.rhs = {1e15};
         l.types = {'L'};
         l.upper = {1e30, 1e30};
       },
       0},
      {"bound the answer needs",
       [](qtest::Lp& l) {
         l.rows.clear();
         l.rhs.clear();
         l.types.clear();
         l.upper[0] = 1e20;
       },
       -2},
  };
  for (const Relaxed& c : cases) {
    SCOPED_TRACE(c.what);
    qtest::Lp lp = small();
    c.spoil(lp);
    ASSERT_EQ(lp.load(model), 0);
    int status = -1;
    const int rc = KXoptimize(model, 0, &status);
    if (c.row == -3) {
      ASSERT_EQ(rc, 0);
      EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
      double obj = 0;
      ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
      EXPECT_NEAR(obj, -3.0, 1e-9);
      ASSERT_EQ(KXsolveMIP(model, &status), 0);
      EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    } else {
      EXPECT_EQ(rc, QORDA_ERR_NUMBER_RANGE);
      EXPECT_EQ(KXsolveMIP(model, &status), QORDA_ERR_NUMBER_RANGE);
      int row = 99;
      ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
      EXPECT_EQ(row, c.row);
    }
  }
}

}  // namespace number_range_test
