// Integer columns whose bounds are fractional or fixed at a fraction, through every solve
// call that searches integers. The model is max x + y, y <= 2, with x an integer column
// (or a semicontinuous integer one) within the case's bounds; its answer by hand is
// 2 + the largest whole number the bounds hold, infeasible when they hold none.
#include <gtest/gtest.h>

#include <functional>

#include "qorda_fixture.h"

namespace mip_int_bounds_test {

class IntegerBoundsTest : public qtest::ModelFixture {};

struct Case {
  const char* name;
  char type;     // 'I' or 'B'
  double lower, upper;
  bool semi;     // x semicontinuous: 0 or within [lower, upper]
  bool feasible;
  double objective;
};

// By hand: 0.2 .. 0.7, -1.5 fixed, 0.5 fixed and 2.5 .. 2.9 hold no whole number; a
// binary within 0.2 .. 0.7 neither. 0.5 .. 1.5 holds 1 (3); -2.7 .. -1.2 holds -2 (0);
// ends a hair off a whole number hold it (1e-10 off 1: 1 + 2 = 3; 1e-9 off 1e6, where
// the slack is 1e-6: 1e6 + 2), but 1.9999995 is 5e-7 short of 2, beyond the slack of
// 2e-9 there: 0 .. 1.9999995 holds 0 and 1 (3); 1.0001 is no whole number (1.0001 .. 1.9:
// none). A semicontinuous x within 0.2 .. 0.7 can only be 0 (2), within 1.2 .. 3.7 it
// reaches 3 (5), within -0.7 .. -0.2 again only 0 (2).
const Case kCases[] = {
    {"0.2 to 0.7", 'I', 0.2, 0.7, false, false, 0},
    {"fixed at -1.5", 'I', -1.5, -1.5, false, false, 0},
    {"fixed at 0.5", 'I', 0.5, 0.5, false, false, 0},
    {"2.5 to 2.9", 'I', 2.5, 2.9, false, false, 0},
    {"binary 0.2 to 0.7", 'B', 0.2, 0.7, false, false, 0},
    {"1.0001 to 1.9", 'I', 1.0001, 1.9, false, false, 0},
    {"0.5 to 1.5", 'I', 0.5, 1.5, false, true, 3},
    {"-2.7 to -1.2", 'I', -2.7, -1.2, false, true, 0},
    {"a hair around 1", 'I', 0.9999999999, 1.0000000001, false, true, 3},
    {"a hair above 1e6", 'I', 1e6 + 1e-9, 1e6 + 1e-9, false, true, 1e6 + 2},
    {"0 to 1.9999995", 'I', 0.0, 1.9999995, false, true, 3},
    {"semicontinuous 0.2 to 0.7", 'I', 0.2, 0.7, true, true, 2},
    {"semicontinuous 1.2 to 3.7", 'I', 1.2, 3.7, true, true, 5},
    {"semicontinuous -0.7 to -0.2", 'I', -0.7, -0.2, true, true, 2},
};

void load(KXmodel model, const Case& c) {
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 2;
  lp.objective = {{0, 1}, {1, 1}};
  lp.row({{1, 1}}, 'L', 2);
  lp.varTypes = {c.type, 'C'};
  lp.lower = {c.semi ? 0.0 : c.lower, 0.0};
  lp.upper = {c.semi ? 1e30 : c.upper, 1e30};
  ASSERT_EQ(lp.load(model), 0);
  if (c.semi) {
    const int column = 0;
    ASSERT_EQ(KXloadSemiContData(model, 1, &column, &c.lower, &c.upper), 0);
  }
}

// max x + y with y within 0 .. 2, x of the given type and bounds, and one nonlinear row
// on y that keeps y = 2 at the optimum: y * y <= 4 (convex: the local branch and bound
// proves it) or 1 - y * y <= 0 (not convex: the global search's).
void loadNonlinear(KXmodel model, char type, double xLower, double xUpper, bool convex = true) {
  qtest::Lists l;
  int objBegin = l.linear({{0, 1}, {1, 1}}, 0.0);
  int objLength = static_cast<int>(l.code.size()) - objBegin;
  int rowBegin = static_cast<int>(l.code.size());
  l.code.insert(l.code.end(), {1070, -101});
  if (!convex) l.num(1.0);
  l.var(1);
  l.var(1);
  l.op(1003);
  if (convex) {
    l.num(4.0);
    l.op(1002);
  } else {
    l.op(1002);
  }
  int rowLength = static_cast<int>(l.code.size()) - rowBegin;
  const int sense = -1;
  const char rowType = 'L', types[] = {type, 'C'};
  const double lower[] = {xLower, 0.0}, upper[] = {xUpper, 2.0};
  ASSERT_EQ(KXloadNLPCode(model, 1, 1, 2, static_cast<int>(l.numbers.size()), &sense, &rowType, types,
                          l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                          nullptr, &objBegin, &objLength, &rowBegin, &rowLength, lower, upper),
            0);
}

void expectAnswer(KXmodel model, const Case& c, int rc, int status) {
  ASSERT_EQ(rc, 0);
  if (!c.feasible) {
    EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
    double objective = 0;
    EXPECT_NE(KXgetMIPSolution(model, &objective, nullptr), 0);
    return;
  }
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double objective = 0, x[2] = {0, 0};
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x), 0);
  EXPECT_NEAR(objective, c.objective, 1e-6 * std::max(1.0, c.objective));
  EXPECT_NEAR(x[1], 2.0, 1e-6);
}

TEST_F(IntegerBoundsTest, EverySearchAgreesOnTheWholeNumbersOfTheBounds) {
  using Solve = std::function<int(KXmodel, int*)>;
  const std::pair<const char*, Solve> calls[] = {
      {"KXsolveMIP", [](KXmodel m, int* s) { return KXsolveMIP(m, s); }},
      {"KXsolveMipBnp", [](KXmodel m, int* s) { return KXsolveMipBnp(m, 0, nullptr, s); }},
      {"KXoptimizeQP", [](KXmodel m, int* s) { return KXoptimizeQP(m, s); }},
      {"KXsolveGOP", [](KXmodel m, int* s) { return KXsolveGOP(m, s); }},
  };
  for (const Case& c : kCases) {
    for (const auto& [name, solve] : calls) {
      SCOPED_TRACE(std::string(c.name) + ", " + name);
      load(model, c);
      int status = -1;
      const int rc = solve(model, &status);
      expectAnswer(model, c, rc, status);
    }
  }
}

// The same answers from the nonlinear searches (loadNonlinear): the local branch and
// bound over the convex row (KXsolveMIP) and the global search over the other
// (KXsolveGOP).
TEST_F(IntegerBoundsTest, NonlinearSearchesAgreeOnTheWholeNumbersOfTheBounds) {
  for (const Case& c : kCases) {
    if (c.semi) continue;
    for (const bool global : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (global ? ", KXsolveGOP" : ", KXsolveMIP"));
      loadNonlinear(model, c.type, c.lower, c.upper, !global);
      int status = -1;
      const int rc = global ? KXsolveGOP(model, &status) : KXsolveMIP(model, &status);
      expectAnswer(model, c, rc, status);
    }
  }
}

// The infeasible set of a model whose integer column holds no whole number is that
// column's two bounds and no row: in a linear model, and in one with a nonlinear row or a
// semicontinuous column beside it (searched by solves, which once called it the sets'
// own conflict).
void expectColumnBounds(KXmodel model) {
  ASSERT_EQ(KXfindIIS(model, 1), 0);
  int sufRows = -1, rows = -1, sufBounds = -1, bounds = -1;
  int rowList[4] = {}, cols[4] = {}, kinds[4] = {};
  ASSERT_EQ(KXgetIIS(model, &sufRows, &rows, rowList, &sufBounds, &bounds, cols, kinds), 0);
  EXPECT_EQ(rows, 0);
  ASSERT_EQ(bounds, 2);
  EXPECT_EQ(cols[0], 0);
  EXPECT_EQ(cols[1], 0);
  EXPECT_EQ(kinds[0] + kinds[1], 0);  // one lower (-1) and one upper (1)
}

TEST_F(IntegerBoundsTest, InfeasibleSetIsTheColumnsBounds) {
  load(model, kCases[0]);
  expectColumnBounds(model);
}

TEST_F(IntegerBoundsTest, InfeasibleSetBesideASemicontinuousColumn) {
  // max x + y + z, y <= 2, z semicontinuous within 1 .. 3, x integer within 0.2 .. 0.7.
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 3;
  lp.objective = {{0, 1}, {1, 1}, {2, 1}};
  lp.row({{1, 1}}, 'L', 2);
  lp.varTypes = {'I', 'C', 'C'};
  lp.lower = {0.2, 0.0, 0.0};
  lp.upper = {0.7, 1e30, 1e30};
  ASSERT_EQ(lp.load(model), 0);
  const int column = 2;
  const double lower = 1.0, upper = 3.0;
  ASSERT_EQ(KXloadSemiContData(model, 1, &column, &lower, &upper), 0);
  expectColumnBounds(model);
}

TEST_F(IntegerBoundsTest, InfeasibleSetOfANonlinearModel) {
  loadNonlinear(model, 'I', -1.5, -1.5);  // x integer fixed at -1.5
  expectColumnBounds(model);
}

}  // namespace mip_int_bounds_test
