// Continuous models with linear rows that LPs decide before the interior-point method:
// infeasible rows, and convex quadratic objectives that fall without end along a flat
// direction; models with an optimum go on to the local solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlp_precheck_test {

using qtest::Nlp;

class PrecheckTest : public qtest::ModelFixture {};

constexpr double kFree = 1e30;

// By hand:
//  x + y >= 5 and x + y <= 3 (free columns) have no point, whatever the objective.
//  min x^2 - y, y >= 0 and no row: y -> +inf lowers it without end, unbounded.
//  max -x^2 + y - z with y - z <= 2, y, z >= 0: along (0, 1, 1) the objective stays
//    flat and the row holds: bounded, optimum 2 at x = 0.
//  max -x^2 + 2 y with y - x <= 1, x <= 3: the flat directions have d_x = 0 and then
//    d_y <= 0: bounded; optimum at y = x + 1, -x^2 + 2x + 2, x = 1: 3.
//  max -x^2 + y with x - y <= 1, y free above: d = (0, 1) keeps the row and raises
//    the objective: unbounded.
//  min x - y^2 + x^2 (not convex) with x + y >= 5, x + y <= 3: infeasible all the same.
TEST_F(PrecheckTest, StatusesDecidedByLinearPrograms) {
  struct Case {
    const char* name;
    int sense;
    const char* objective;
    const char* row1;
    char type1;
    const char* row2;
    char type2;
    int status;
    double value;
  } cases[] = {
      {"infeasible", 1, "x0 sqr x1 sqr +", "x0 x1 + 5 -", 'G', "x0 x1 + 3 -", 'L',
       QORDA_STATUS_INFEASIBLE, 0},
      {"unbounded", 1, "x0 sqr x1 -", nullptr, 'N', nullptr, 'N', QORDA_STATUS_UNBOUNDED, 0},
      {"flat, bounded", -1, "x0 sqr neg x1 + x2 -", "x1 x2 - 2 -", 'L', nullptr, 'N',
       QORDA_STATUS_OPTIMAL, 2},
      {"flat, held by a row", -1, "x0 sqr neg 2 x1 * +", "x1 x0 - 1 -", 'L', nullptr, 'N',
       QORDA_STATUS_OPTIMAL, 3},
      {"unbounded maximum", -1, "x0 sqr neg x1 +", "x0 x1 - 1 -", 'L', nullptr, 'N',
       QORDA_STATUS_UNBOUNDED, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.sense = c.sense;
    p.objective = c.objective;
    if (c.row1) p.row(c.row1, c.type1);
    if (c.row2) p.row(c.row2, c.type2);
    p.nVars = 3;
    p.lower = {-kFree, c.status == QORDA_STATUS_INFEASIBLE ? -kFree : 0.0, 0.0};
    p.upper = {3, kFree, kFree};
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, c.status);
    if (c.status != QORDA_STATUS_OPTIMAL) {
      int barrier = -1;  // decided without a local solve
      ASSERT_EQ(KXgetInfo(model, QORDA_INFO_BARRIER_ITERS, &barrier), 0);
      EXPECT_EQ(barrier, 0);
      continue;
    }
    double v = 0.0;
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &v), 0);
    EXPECT_NEAR(v, c.value, 1e-6);
  }
}

// Squares of sums with large weights: their expansion has large linear terms that cancel
// along the flat direction, where a small linear term falls or rises. By hand:
//  min 1e6 (x - y - 1)^2 - 1e-4 x, free: along (1, 1) the square stays 0 and the
//    objective falls by 1e-4 a unit: unbounded.
//  the same with x <= 5: the flat directions are +-(1, 1), the rising one is blocked;
//    x - y = 1 at x = 5: optimum -5e-4.
//  min (x - y)^2 - 0.001 x with x + y <= 10: along -(1, 1) the objective rises; with
//    x = y + s, y = (10 - s) / 2: s^2 - 0.0005 s - 0.005, least at s = 0.00025:
//    -0.0050000625.
//  max -1e6 (x + 2 y - 3)^2 + 1e-3 y, x >= 0, y free: flat d has d_x = -2 d_y, so
//    d_y <= 0 and nothing rises; x + 2 y = 3 with x = 0: y = 1.5, optimum 1.5e-3.
//  the same with x <= 0 instead (free below): d = (-2, 1) raises it: unbounded.
//  min x^2 + 1e-12 y^2 - y: a diagonal Hessian with positive entries is definite
//    however unlike their sizes (scaled to a unit diagonal, the identity): the optimum
//    x = 0, y = 5e11, -2.5e11, is proven.
//  min (x - y)^2 + 1e-13 (x + y)^2 - x: the eigenvalue along (1, 1) is 1e-13 of the
//    other, flat to rounding, yet along s (1, 1) the objective 4e-13 s^2 - s turns back
//    at s = 1.25e12 (minimum -6.25e11, reached at x - y = 0.25, x + y = 2.5e12, by hand):
//    no ray, none ruled out, never unbounded; solved as least squares with a column per
//    square, whose optimum the bound of its multipliers proves.
TEST_F(PrecheckTest, FlatRaysOfWeightedSquares) {
  struct Case {
    const char* name;
    int sense;
    const char* objective;
    const char* row;
    double lower0, upper0;
    int status;
    double value;
  } cases[] = {
      {"square of a difference, free", 1, "x0 x1 - 1 - sqr 1e6 * x0 0.0001 * -", nullptr, -kFree, kFree,
       QORDA_STATUS_UNBOUNDED, 0},
      {"the same held by x <= 5", 1, "x0 x1 - 1 - sqr 1e6 * x0 0.0001 * -", nullptr, -kFree, 5,
       QORDA_STATUS_OPTIMAL, -5e-4},
      {"rising along the row's ray", 1, "x0 x1 - sqr x0 0.001 * -", "x0 x1 + 10 -", -kFree, kFree,
       QORDA_STATUS_OPTIMAL, -0.0050000625},
      {"maximum held by x >= 0", -1, "x0 2 x1 * + 3 - sqr 1e6 * neg x1 0.001 * +", nullptr, 0, kFree,
       QORDA_STATUS_OPTIMAL, 1.5e-3},
      {"maximum along x <= 0", -1, "x0 2 x1 * + 3 - sqr 1e6 * neg x1 0.001 * +", nullptr, -kFree, 0,
       QORDA_STATUS_UNBOUNDED, 0},
      {"unlike diagonal: proven", 1, "x0 sqr x1 sqr 1e-12 * + x1 -", nullptr, -kFree, kFree,
       QORDA_STATUS_OPTIMAL, -2.5e11},
      {"nearly flat: no ray, proven as least squares", 1, "x0 x1 - sqr x0 x1 + sqr 1e-13 * + x0 -", nullptr, -kFree,
       kFree, QORDA_STATUS_OPTIMAL, -6.25e11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.sense = c.sense;
    p.objective = c.objective;
    if (c.row) p.row(c.row, 'L');
    p.nVars = 2;
    p.lower = {c.lower0, -kFree};
    p.upper = {c.upper0, kFree};
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    ASSERT_EQ(KXoptimizeQP(model, &status), 0);
    EXPECT_EQ(status, c.status);
    if (c.status == QORDA_STATUS_UNBOUNDED) continue;
    double v = 0.0;
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &v), 0);
    EXPECT_NEAR(v, c.value, 1e-7 * std::max(1.0, std::fabs(c.value)));
  }
}

// More quadratic columns than are decomposed densely: a Hessian whose diagonal shows it
// definite still proves the optimum (the sum of (x_i - 1)^2 + 0.1 x_i x_(i+1) is least
// where each gradient vanishes; its value is checked against the tridiagonal solve
// here), and a free linear column with a cost still makes it unbounded.
TEST_F(PrecheckTest, ManyQuadraticColumnsWithADominantDiagonal) {
  constexpr int n = 3001;
  std::string squares;
  for (int i = 0; i < n; ++i) {
    squares += "x" + std::to_string(i) + " 1 - sqr" + (i ? " + " : " ");
    if (i + 1 < n) squares += "x" + std::to_string(i) + " x" + std::to_string(i + 1) + " * 0.1 * + ";
  }
  // Gradient: 2 (x_i - 1) + 0.1 (x_(i-1) + x_(i+1)) = 0, solved by Thomas' method.
  // Divided by 2: x_i + 0.05 (x_(i-1) + x_(i+1)) = 1.
  std::vector<double> x(n), cp(n), dp(n);
  cp[0] = 0.05;
  dp[0] = 1.0;
  for (int i = 1; i < n; ++i) {
    const double m = 1.0 - 0.05 * cp[i - 1];
    cp[i] = 0.05 / m;
    dp[i] = (1.0 - 0.05 * dp[i - 1]) / m;
  }
  x[n - 1] = dp[n - 1];
  for (int i = n - 2; i >= 0; --i) x[i] = dp[i] - cp[i] * x[i + 1];
  double optimum = 0.0;
  for (int i = 0; i < n; ++i) optimum += (x[i] - 1) * (x[i] - 1) + (i + 1 < n ? 0.1 * x[i] * x[i + 1] : 0.0);
  for (const bool withRay : {false, true}) {
    SCOPED_TRACE(withRay ? "a free column with a cost" : "squares alone");
    int rc = 0;
    KXmodel m = KXcreateModel(env, &rc);
    ASSERT_EQ(rc, 0);
    Nlp p;
    p.objective = withRay ? squares + "x" + std::to_string(n) + " -" : squares;
    p.nVars = withRay ? n + 1 : n;
    p.lower.assign(static_cast<size_t>(p.nVars), -kFree);
    p.upper.assign(static_cast<size_t>(p.nVars), kFree);
    ASSERT_EQ(p.load(m), 0);
    int status = 0;
    ASSERT_EQ(KXoptimizeQP(m, &status), 0);
    EXPECT_EQ(status, withRay ? QORDA_STATUS_UNBOUNDED : QORDA_STATUS_OPTIMAL);
    if (!withRay) {
      double v = 0.0;
      ASSERT_EQ(KXgetInfo(m, QORDA_INFO_LP_OBJECTIVE, &v), 0);
      EXPECT_NEAR(v, optimum, 1e-6 * std::max(1.0, std::fabs(optimum)));
    }
    KXdeleteModel(&m);
  }
}

// Rows without a point prove infeasibility whatever the objective, convex or not.
TEST_F(PrecheckTest, InfeasibleRowsWithANonconvexObjective) {
  Nlp p;
  p.objective = "x0 x1 sqr - x0 sqr +";
  p.row("x0 x1 + 5 -", 'G');
  p.row("x0 x1 + 3 -", 'L');
  p.nVars = 2;
  p.lower = {-kFree, -kFree};
  p.upper = {kFree, kFree};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimizeQP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
}

}  // namespace nlp_precheck_test
