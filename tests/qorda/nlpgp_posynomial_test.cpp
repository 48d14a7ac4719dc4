// Geometric programs written with powers: which lists read as signed sums of products of
// powers and which rows as a geometric program's rows, and models solved in the
// logarithms of their columns (claims by hand arithmetic, a cost model against cvxopt's
// gp), with the traps a change of columns sets: a column that may be 0, an infimum that
// is only approached.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../qorda/src/nlp_posynomial.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlpgp_posynomial_test {

using qtest::makeNlp;

constexpr double kFree = 1e30;

std::vector<int> rpn(const std::string& text, std::vector<double>& numbers) {
  std::vector<int> code;
  qtest::appendRpn(text, code, numbers);
  return code;
}

// Which rows are a geometric program's rows, and how many terms stand over the side.
TEST(PosynomialRead, RowsTakenAndLeft) {
  struct Case {
    const char* text;
    char type;
    bool taken;
    size_t terms;
  } cases[] = {
      {"x0 x1 * 4 -", 'G', true, 1},            // x0 x1 >= 4
      {"x0 x1 -", 'L', true, 1},                // x0 <= x1
      {"x0 x1 + 1 -", 'L', true, 2},            // x0 + x1 <= 1
      {"1 x0 x1 + -", 'G', true, 2},            // 1 >= x0 + x1
      {"x0 2 ^ x1 * 3 x2 * -", 'L', true, 1},   // x0^2 x1 <= 3 x2
      {"x0 x1 + 2 ^ 1 -", 'L', true, 3},        // (x0 + x1)^2 multiplied out
      {"x0 x0 * x1 -", 'E', true, 1},           // x0^2 = x1
      {"x0 x0 - 1 -", 'L', true, 0},            // 0 <= 1: no term left
      {"x0 x1 x2 + -", 'L', false, 0},          // a sum on the side
      {"x0 x1 + x2 -", 'E', false, 0},          // a sum equal to a product
      {"x0 -1 -", 'L', false, 0},               // x0 + 1 <= 0: no side
      {"x0 x1 + -1 ^ 1 -", 'L', false, 0},      // a sum to a negative power
      {"x0 sin 1 -", 'L', false, 0},            // no product of powers
      {"x0 x1 * 4 -", 'N', false, 0},           // a free row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<double> numbers;
    const std::vector<int> code = rpn(c.text, numbers);
    qorda::Posynomial p;
    qorda::GpRow row;
    const bool taken = qorda::readPosynomial(code.data(), static_cast<int>(code.size()), numbers, p) &&
                       qorda::gpRowOf(p, c.type, row);
    EXPECT_EQ(taken, c.taken);
    if (taken) {
      EXPECT_EQ(row.ratio.size(), c.terms);
    }
  }
}

// Columns a list has no value at 0 in: divided by, or under a negative power.
TEST(PosynomialRead, Poles) {
  struct Case {
    const char* text;
    std::vector<int> poles;
  } cases[] = {{"1 x0 /", {0}}, {"x0 -0.5 ^ x1 *", {0}}, {"x0 x1 * x2 /", {2}}, {"x0 x1 * 3 /", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<double> numbers;
    const std::vector<int> code = rpn(c.text, numbers);
    qorda::Posynomial p;
    ASSERT_TRUE(qorda::readPosynomial(code.data(), static_cast<int>(code.size()), numbers, p));
    EXPECT_EQ(p.poles, c.poles);
  }
}

class PosynomialSolve : public qtest::ModelFixture {
 protected:
  void solve(const qtest::Nlp& p, int& status, double& value, std::vector<double>& x) {
    ASSERT_EQ(p.load(model), 0);
    // A point the solve could not prove optimal comes back with the step-limit code,
    // which says so; it never comes with an optimal status.
    const int rc = KXoptimize(model, 0, &status);
    ASSERT_TRUE(rc == 0 || (rc == QORDA_ERR_STEP_LIMIT && status != QORDA_STATUS_OPTIMAL &&
                            status != QORDA_STATUS_LOCAL_OPT))
        << "rc " << rc << ", status " << status;
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &value), 0);
    x.assign(static_cast<size_t>(p.nVars), 0.0);
    ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  }
};

// A cost model with coefficients 2e7 and 1e7 in its row, its columns at least 1e-12:
// feasible (1e-6 each gives the row 1.1e-5 by hand) and called locally infeasible when
// solved in its own columns. cvxopt's gp (tolerances 1e-13, its point polished on the
// active rows) gives 23075.104495735523.
TEST_F(PosynomialSolve, CostModelWithLargeCoefficientsClaimed) {
  const std::string obj =
      "0.7728 x0 -1 ^ * x1 -1 ^ * x2 -0.5 ^ * 1.391 x1 -1 ^ * + 0.1172 x0 0.5 ^ * x2 * + "
      "5.906 x0 0.5 ^ * x1 -1 ^ * x2 * + 8.477 x0 * x1 0.5 ^ * x2 -0.5 ^ * +";
  const std::string cap = "20430000 x0 1.5 ^ * x1 1.5 ^ * x2 0.5 ^ * 10910000 x0 * x1 0.5 ^ * x2 0.5 ^ * + 1 -";
  int status = 0;
  double value = 0.0;
  std::vector<double> x;
  solve(makeNlp(1, obj, {{cap, 'L'}}, {1e-12, 1e-12, 1e-12}, {kFree, kFree, kFree}), status, value, x);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(value, 23075.104495735523, 1e-7 * 23075.1);
  const double row = 20430000 * std::pow(x[0], 1.5) * std::pow(x[1], 1.5) * std::sqrt(x[2]) +
                     10910000 * x[0] * std::sqrt(x[1]) * std::sqrt(x[2]);
  EXPECT_LE(row, 1.0 + 1e-9);
}

// Columns that may be 0 and infima only approached (all by hand):
// - x0 + x1 + 1/x1 with x0 >= 0 rising in every term: held at 0, the optimum 2 at x1 = 1;
// - x0 + x1 over x0^1.5 x1 >= 4, both at a lower bound of 0 but kept from it by the
//   row: on the row x1 = 4 x0^-1.5, and 1 - 6 x0^-2.5 = 0 gives x0 = 6^0.4, the least
//   value 6^0.4 + 4 / 6^0.6 = 3.41278752;
// - 1/x0 over x0 >= 0: its infimum 0 is approached without end, no optimum at a point;
// - x0 + sqrt(x1) over x1 <= x0 x1: at x1 = 0 the row holds for every x0, so the least
//   value is 0 at (0, 0); in the logarithms the row reads x0 >= 1 and gave 1.
TEST_F(PosynomialSolve, ColumnsAtZeroAndInfimaApproached) {
  int status = 0;
  double value = 0.0;
  std::vector<double> x;
  solve(makeNlp(1, "x0 x1 + 1 x1 / +", {}, {0, 0}, {kFree, kFree}), status, value, x);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(value, 2.0, 1e-7);
  EXPECT_EQ(x[0], 0.0);
  solve(makeNlp(1, "x0 x1 +", {{"x0 1.5 ^ x1 * 4 -", 'G'}}, {0, 0}, {kFree, kFree}), status, value, x);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  const double least = std::pow(6.0, 0.4) + 4.0 / std::pow(6.0, 0.6);
  EXPECT_NEAR(value, least, 1e-7 * least);
  solve(makeNlp(1, "1 x0 /", {}, {0}, {kFree}), status, value, x);
  EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NE(status, QORDA_STATUS_LOCAL_OPT);
  solve(makeNlp(1, "x0 x1 sqrt +", {{"x1 x0 x1 * -", 'L'}}, {0, 0}, {kFree, kFree}), status, value, x);
  if (status == QORDA_STATUS_OPTIMAL) {
    EXPECT_NEAR(value, 0.0, 1e-7);
  }
}

// The duals taken back to the rows as written: z <= 2 binds with 1/z in the objective,
// whose slope there is -1/4 (by hand); x0 x1 >= 4 and x0 / x1 <= 3 beside it.
TEST_F(PosynomialSolve, DualOfABoundRowPerUnitOfItsSide) {
  int status = 0;
  double value = 0.0;
  std::vector<double> x;
  const std::string obj = "x0 sqr 3 x1 sqr * + 1 x2 / + 1 x0 / + 1 x1 / +";
  solve(makeNlp(1, obj, {{"x0 x1 * 4 -", 'G'}, {"x2 2 -", 'L'}, {"x0 x1 / 3 -", 'L'}}, {0, 0, 0},
                {kFree, kFree, kFree}),
        status, value, x);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(x[2], 2.0, 1e-9);
  std::vector<double> y(3);
  ASSERT_EQ(KXgetDualSolution(model, y.data()), 0);
  EXPECT_NEAR(std::fabs(y[1]), 0.25, 1e-7);
  EXPECT_NEAR(y[2], 0.0, 1e-9);
}

}  // namespace nlpgp_posynomial_test
