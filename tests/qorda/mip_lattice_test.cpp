// The exact test of whether rows leave integer columns any whole values, on a table of
// systems each worked out by hand; a model whose row of even coefficients a continuous
// column meets; and a search over free integers that no exact test settles, which must
// end without claiming anything.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glpk_check.h"
#include "qorda_fixture.h"
#include "../../qorda/src/mip_lattice.h"

namespace mip_lattice_test {

using qorda::LatticeColumn;
using qorda::LatticeRow;

constexpr double kInf = 1e30;

LatticeColumn integer() { return {true, false, -kInf, kInf}; }
LatticeColumn continuous() { return {false, false, -kInf, kInf}; }
LatticeColumn fixedAt(double v) { return {false, false, v, v}; }

LatticeRow equal(std::vector<int> cols, std::vector<double> coefs, double rhs) {
  return {std::move(cols), std::move(coefs), rhs, rhs};
}

struct Case {
  const char* name;
  std::vector<LatticeRow> rows;
  std::vector<LatticeColumn> columns;
  bool excluded;
};

std::vector<Case> cases() {
  const std::vector<LatticeColumn> c343 = {integer(), integer(), continuous(), integer()};
  return {
      // R2 - R1: 2 x0 + 2 x1 + 5 x3 = 4.5, never whole.
      {"continuous column eliminated, no whole point",
       {equal({0, 1, 2, 3}, {1, -3, 2, -3}, 1.5), equal({0, 1, 2, 3}, {3, -1, 2, 2}, 6)}, c343, true},
      // R1 = 2: 2 x0 + 2 x1 + 5 x3 = 4 at x0 = 2, x1 = x3 = 0 (x2 = 0).
      {"continuous column eliminated, whole point",
       {equal({0, 1, 2, 3}, {1, -3, 2, -3}, 2), equal({0, 1, 2, 3}, {3, -1, 2, 2}, 6)}, c343, false},
      // Each row alone has whole points; together 2 x0 = 1.
      {"two rows, each alone whole", {equal({0, 1}, {1, 1}, 1), equal({0, 1}, {1, -1}, 0)},
       {integer(), integer()}, true},
      // x0 + x1 = 1, x0 - x1 = 1: x0 = 1, x1 = 0.
      {"two rows with a whole point", {equal({0, 1}, {1, 1}, 1), equal({0, 1}, {1, -1}, 1)},
       {integer(), integer()}, false},
      // 6 x0 + 10 x1 + 15 x2 = 1 has gcd 1: x0 = 1, x1 = 1, x2 = -1.
      {"gcd one over three columns", {equal({0, 1, 2}, {6, 10, 15}, 1)},
       {integer(), integer(), integer()}, false},
      // 2 x0 + 4 x1 within [1, 1.5]: no even number there; [1, 2] holds 2.
      {"inequality without a multiple of the gcd", {{{0, 1}, {2, 4}, 1, 1.5}}, {integer(), integer()}, true},
      {"inequality with a multiple of the gcd", {{{0, 1}, {2, 4}, 1, 2}}, {integer(), integer()}, false},
      // x0 + x1 = 5 + 1e-12 is kept by the search's tolerance: never called empty.
      {"row within the search's tolerance", {equal({0, 1}, {1, 1}, 5 + 1e-12)}, {integer(), integer()}, false},
      // The divisor test is for rows over integer columns alone: a continuous column
      // takes up what the integers leave. 2 x0 + 2 x1 = 5 at x0 = 2, x1 = 0.5; and
      // 2 x0 + 4 x1 + 2 x2 within [1, 1.5] at x0 = x1 = 0, x2 = 0.5.
      {"continuous column in an equality of even coefficients", {equal({0, 1}, {2, 2}, 5)},
       {integer(), continuous()}, false},
      {"continuous column in an inequality of even coefficients", {{{0, 1, 2}, {2, 4, 2}, 1, 1.5}},
       {integer(), integer(), continuous()}, false},
      // 0.1 is no short binary fraction: the row is left out, nothing concluded.
      {"decimal coefficients are left out", {equal({0, 1}, {0.1, 0.1}, 0.05)}, {integer(), integer()}, false},
      // x2 fixed at 0.5: x0 + x2 = 2 needs x0 = 1.5.
      {"fixed column moves to the right-hand side", {equal({0, 2}, {1, 1}, 2)},
       {integer(), integer(), fixedAt(0.5)}, true},
      // x2 fixed at 0.1 stays a column (continuous): x0 + x2 = 2 proves nothing.
      {"column fixed at a decimal stays a column", {equal({0, 2}, {1, 1}, 2)},
       {integer(), integer(), fixedAt(0.1)}, false},
      // A semicontinuous column is 0 or within its range, never taken at its bounds:
      // x0 + x1 = 3 with x1 in {0} or [0.5, 0.5] has x0 = 3, x1 = 0.
      {"semicontinuous column not fixed", {equal({0, 1}, {1, 1}, 3)},
       {integer(), {false, true, 0.5, 0.5}}, false},
      // Every row holds at x0 = x1 = 1, x2 = 0 (2^43 x2 = 0 in the second). Eliminating
      // x2 multiplies numbers near 2^46 by 2^44: the test gives up or finds the point,
      // and never concludes from an overflowed product.
      {"large coefficients with a whole point",
       {equal({0, 1}, {0x1p40 + 1, -0x1p40}, 1), equal({0, 1, 2}, {0x1p45 + 3, 0x1p44 + 1, 0x1p43}, 0x1p45 + 0x1p44 + 4),
        equal({0, 1, 2}, {0x1p46 + 5, 0x1p45 + 7, 0x1p44 + 1}, 0x1p46 + 0x1p45 + 12)},
       {integer(), integer(), continuous()}, false},
  };
}

class Lattice : public ::testing::TestWithParam<size_t> {};

TEST_P(Lattice, ExcludedOnlyWhenNoWholePoint) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  EXPECT_EQ(qorda::integerPointsExcluded(c.rows, c.columns), c.excluded);
}

INSTANTIATE_TEST_SUITE_P(Table, Lattice, ::testing::Range<size_t>(0, cases().size()));

// MIN = 5 y with 2 x + 2 y = 5, x integer, x, y >= 0: y = 2.5 - x is least at the
// largest whole x <= 2.5, x = 2, y = 0.5: 2.5 (glpsol agrees). The row's coefficients
// are even and its right-hand side odd, which no integer columns alone could meet.
class ContinuousColumnInAnEvenRow : public qtest::ModelFixture {};

TEST_F(ContinuousColumnInAnEvenRow, TakesUpTheOddHalf) {
  qtest::Lp lp;
  lp.nVars = 2;
  lp.objective = {{1, 5}};
  lp.lower = {0, 0};
  lp.upper = {kInf, kInf};
  lp.varTypes = {'I', 'C'};
  lp.row({{0, 2}, {1, 2}}, 'E', 5);
  if (qtest::haveGlpsol()) {
    const qtest::GlpAnswer a = qtest::glpsolve(lp, qtest::Keep::all(lp), true);
    EXPECT_NE(a.status.find("INTEGER OPTIMAL"), std::string::npos) << a.status;
    EXPECT_NEAR(a.objective, 2.5, 1e-9);
  }
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double objective = 0;
  std::vector<double> x(2);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  EXPECT_NEAR(objective, 2.5, 1e-9);
  EXPECT_NEAR(x[0], 2.0, 1e-9);
  EXPECT_NEAR(x[1], 0.5, 1e-9);
}

// 10 R2 - R1 is 2 x0 + 2 x1 + 5 x3 = 4.5 for the decimal data, but 0.1, 0.2 and 0.3
// are no short binary fractions: the exact test concludes nothing, and the search
// over the free integer x3 would run for ever. It ends at its step limit (2081, ten
// nodes a step of parameter 5343), with no solution and no claim of infeasibility.
class EndlessSearch : public qtest::ModelFixture {};

TEST_F(EndlessSearch, EndsWithoutClaimingAnything) {
  qtest::Lp lp;
  lp.nVars = 4;
  lp.objective = {{0, 1}, {1, 1}, {3, 1}};
  lp.lower = {0, 0, -kInf, -kInf};
  lp.upper = {kInf, kInf, kInf, kInf};
  lp.varTypes = {'I', 'I', 'C', 'I'};
  lp.row({{0, 1}, {1, -3}, {2, 2}, {3, -3}}, 'E', 1.5);
  lp.row({{0, 0.3}, {1, -0.1}, {2, 0.2}, {3, 0.2}}, 'E', 0.6);
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  EXPECT_EQ(KXsolveMIP(model, &status), QORDA_ERR_STEP_LIMIT);
  EXPECT_EQ(status, QORDA_STATUS_UNKNOWN2);
  // The code's text names the parameter, its value and the nodes the search took for it.
  char text[1024] = {};
  ASSERT_EQ(KXgetErrorMessage(env, QORDA_ERR_STEP_LIMIT, text), 0);
  EXPECT_NE(std::string(text).find("parameter 5343 is 2000, which a linear search takes as 20000 nodes"),
            std::string::npos) << text;
  double objective = 0;
  std::vector<double> x(4);
  EXPECT_NE(KXgetMIPSolution(model, &objective, x.data()), 0);
}

}  // namespace mip_lattice_test
