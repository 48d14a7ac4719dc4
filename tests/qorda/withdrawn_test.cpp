// Claims withdrawn by the check of quadratic rows as written, and balls of tiny radius
// about far centres: a withdrawn claim leaves a point or a numerical failure, never an
// infeasibility, and balls (x - a)^2 <= r^2 of radii down to 1e-12 about centres up to
// 1e9 are claimed at their hand optimum a - r c / |c|.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/row_written.h"
#include "../../qorda/src/store.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace withdrawn_test {

using qtest::Nlp;

std::string number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// MIN c . x over sum (x_j - a_j)^2 <= r2, or written the other way round,
// -sum (x_j - a_j)^2 >= -r2; free columns.
Nlp ball(const std::vector<double>& a, double r2, const std::vector<double>& c, bool greater) {
  Nlp p;
  p.nVars = static_cast<int>(a.size());
  std::string row, obj;
  for (std::size_t j = 0; j < a.size(); ++j) {
    const std::string x = "x" + std::to_string(j);
    row += x + " " + number(a[j]) + " - 2 ^ " + (j ? "+ " : "");
    obj += number(c[j]) + " " + x + " * " + (j ? "+ " : "");
  }
  if (greater)
    p.row(row + "neg " + number(-r2) + " -", 'G');
  else
    p.row(row + number(r2) + " -", 'L');
  p.objective = obj;
  p.lower.assign(a.size(), -1e30);
  p.upper.assign(a.size(), 1e30);
  return p;
}

class WithdrawnSettle : public qtest::ModelFixture {
 protected:
  // A solution claimed optimal at (1e6, y) for the ball of radius 1e-6 about (1e6, 1e-4).
  void claimAt(double y) {
    ASSERT_EQ(ball({1e6, 1e-4}, 1e-12, {1.0, 1.0}, false).load(model), 0);
    qorda::Solution& s = model->m.sol;
    s.haveLp = true;
    s.lpStatus = QORDA_STATUS_OPTIMAL;
    s.x = {1e6, y};
  }
};

// The row's miss is (1e-4 - y)^2 - 1e-12 exactly (X sits on the centre); its size is
// about 2e-12, its claim's tolerance 1e-7 of that. Misses of 1e-6 of the side keep a
// point ("feasible"), misses of 2e-4 of it none (a numerical failure, with its code).
TEST_F(WithdrawnSettle, WithdrawnClaimIsAPointOrANumericalFailureNeverAnInfeasibility) {
  struct Case {
    double d;  // distance of y below the centre's 1e-4
    int status, rc;
  };
  const std::vector<Case> cases = {
      {0.9999e-6, QORDA_STATUS_OPTIMAL, QORDA_OK},       // inside: the claim stands
      {1.0000005e-6, QORDA_STATUS_FEASIBLE, QORDA_OK},   // misses by 1e-6 of r^2
      {1.0001e-6, QORDA_STATUS_NUMERIC, QORDA_ERR_NUMERIC},  // by 2e-4 of r^2
      {1e-4, QORDA_STATUS_NUMERIC, QORDA_ERR_NUMERIC},   // at y = 0: 1e4 times r^2
  };
  for (const Case& c : cases) {
    KXdeleteModel(&model);
    int err = 0;
    model = KXcreateModel(env, &err);
    claimAt(1e-4 - c.d);
    int status = QORDA_STATUS_OPTIMAL, rc = QORDA_OK;
    qorda::settleWrittenRows(model->m, status, rc);
    EXPECT_EQ(status, c.status) << c.d;
    EXPECT_EQ(model->m.sol.lpStatus, c.status) << c.d;
    EXPECT_EQ(rc, c.rc) << c.d;
  }
}

// A run that already failed keeps its own code; only its claim goes.
TEST_F(WithdrawnSettle, AFailedRunKeepsItsCode) {
  claimAt(0.0);
  int status = QORDA_STATUS_FEASIBLE, rc = QORDA_ERR_ITERATION_LIMIT;
  model->m.sol.lpStatus = QORDA_STATUS_FEASIBLE;
  qorda::settleWrittenRows(model->m, status, rc);
  EXPECT_EQ(status, QORDA_STATUS_NUMERIC);
  EXPECT_EQ(rc, QORDA_ERR_ITERATION_LIMIT);
}

class WithdrawnBalls : public qtest::ModelFixture {};

// MIN X + Y over (X - 1E6)^2 + (Y - 1E-4)^2 <= 1E-18: by hand X = 1e6 - 1e-9 / sqrt 2,
// Y = 1e-4 - 1e-9 / sqrt 2, the row's multiplier |c| / 2r = sqrt 2 / 2e-9 = 7.0710678e8.
// It ended "feasible" after 15,000 iterations, the local solver's tolerances holding any
// point within 1e-4 of the centre.
TEST_F(WithdrawnBalls, TinyBallAboutAFarCentreIsClaimedWithItsMultiplier) {
  ASSERT_EQ(ball({1e6, 1e-4}, 1e-18, {1.0, 1.0}, false).load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  std::vector<double> x(2), y(1);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  ASSERT_EQ(KXgetDualSolution(model, y.data()), 0);
  const double h = 1e-9 / std::sqrt(2.0);
  EXPECT_NEAR(x[0], 1e6 - h, 2.4e-10);  // two roundings of 1e6
  EXPECT_NEAR(x[1], 1e-4 - h, 1e-16);
  const long double dx = static_cast<long double>(x[0]) - 1e6L, dy = static_cast<long double>(x[1]) - 1e-4L;
  EXPECT_LE(static_cast<double>(dx * dx + dy * dy), 1e-18 * (1.0 + 1e-7));
  EXPECT_NEAR(std::fabs(y[0]), std::sqrt(2.0) / 2e-9, 1e-3 * std::sqrt(2.0) / 2e-9);
}

// Centres 1e-6..1e9 (mixed per column), radii 1e-12..1e3, one to three columns, the row
// written <= and as its negation >=; the hand optimum is a - r c / |c|, value
// c . a - r |c|. Every model has points: none ends infeasible or without a status, and
// every claim holds the row (in long double from the point's doubles, to 2e-7 of r^2
// and the columns' rounding) and meets that value to 1e-7 of the problem's size.
TEST_F(WithdrawnBalls, BallsOfAnyRadiusAboutFarCentresAreClaimedAtTheirOptimum) {
  const std::vector<double> centres = {1e-6, 1e-4, 1e-2, 1.0, 1e2, 1e4, 1e6, 1e9};
  const std::vector<double> radii = {1e-12, 1e-9, 1e-7, 1e-6, 1e-3, 1.0, 1e3};
  const std::vector<std::vector<double>> weights = {{1.0}, {1.0, 1.0}, {1.0, -2.0, 3.0}};
  int right = 0, cases = 0;
  for (int n = 1; n <= 3; ++n)
    for (std::size_t i = 0; i < centres.size(); ++i)
      for (const double r : radii)
        for (const bool greater : {false, true}) {
          std::vector<double> a;
          for (int j = 0; j < n; ++j) a.push_back(centres[(i + 3 * static_cast<std::size_t>(j)) % centres.size()]);
          const std::vector<double>& c = weights[static_cast<std::size_t>(n - 1)];
          KXdeleteModel(&model);
          int err = 0;
          model = KXcreateModel(env, &err);
          ASSERT_EQ(ball(a, r * r, c, greater).load(model), 0);
          const std::string what = "n=" + std::to_string(n) + " centre[0]=" + number(a[0]) + " r=" + number(r) +
                                   (greater ? " >=" : " <=");
          int status = 0;
          const int rc = KXoptimize(model, 0, &status);
          ++cases;
          EXPECT_TRUE(status != QORDA_STATUS_INFEASIBLE && status != QORDA_STATUS_LOCAL_INFEAS &&
                      status != QORDA_STATUS_UNKNOWN2 && status != QORDA_STATUS_UNKNOWN)
              << what << " status " << status;
          // Every optimum claimed (proven, near or local) is checked.
          if (rc != 0 || (status != QORDA_STATUS_OPTIMAL && status != QORDA_STATUS_NEAR_OPT &&
                          status != QORDA_STATUS_LOCAL_OPT))
            continue;
          std::vector<double> x(static_cast<std::size_t>(n));
          double f = 0.0;
          ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
          ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &f), 0);
          double norm = 0.0, fstar = 0.0, at = 0.0, reach = 0.0;
          long double off = 0.0L;
          for (int j = 0; j < n; ++j) norm += c[j] * c[j];
          norm = std::sqrt(norm);
          for (int j = 0; j < n; ++j) {
            fstar += c[j] * a[j] - r * c[j] * c[j] / norm;
            at += c[j] * a[j];
            const long double d = static_cast<long double>(x[j]) - a[j];
            off += d * d;
            reach += 2.0 * std::fabs(static_cast<double>(d)) * std::fabs(x[j]) * 1e-15;
          }
          const double scale = std::max({std::fabs(fstar), std::fabs(at), r * norm});
          EXPECT_LE(static_cast<double>(off) - r * r, 2e-7 * r * r + reach) << what;
          EXPECT_LE(std::fabs(f - fstar), 1e-7 * scale) << what;
          right += std::fabs(f - fstar) <= 1e-7 * scale ? 1 : 0;
        }
  EXPECT_EQ(cases, 336);
  // Every answer here is representable to 1e-7 of the problem's size.
  EXPECT_EQ(right, cases);
  std::printf("right claims %d of %d\n", right, cases);
}

}  // namespace withdrawn_test
