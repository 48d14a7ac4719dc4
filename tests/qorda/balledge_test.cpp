// Quadratic rows at their edge and about far centres, against answers in exact fractions:
// discs (x - c)^2 + y^2 <= 1 cut by x <= c - 1 + g on both sides of feasibility, whose
// verdict is "no point" exactly when g < 0, and balls about centres up to 2e9 (axis and
// tilted forms) whose claimed points must hold their row as written.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace balledge_test {

using Exact = boost::multiprecision::cpp_rational;
using qtest::Nlp;

std::string number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

Exact exact(double v) { return Exact(v); }

class BallEdge : public qtest::ModelFixture {
 protected:
  // Solves p afresh; status, point and objective.
  int solve(const Nlp& p, std::vector<double>& x, double& f) {
    KXdeleteModel(&model);
    int err = 0;
    model = KXcreateModel(env, &err);
    EXPECT_EQ(p.load(model), 0);
    int status = 0;
    KXoptimize(model, 0, &status);
    x.assign(static_cast<std::size_t>(p.nVars), 0.0);
    f = 0.0;
    if (status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_FEASIBLE || status == QORDA_STATUS_LOCAL_OPT) {
      EXPECT_EQ(KXgetPrimalSolution(model, x.data()), 0);
      EXPECT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &f), 0);
    }
    return status;
  }
};

// MIN Y over (X - c)^2 + Y^2 <= 1 with X <= b, b = c - 1 + g read as a double (as a row
// or as X's bound). With g' = b - (c - 1) exactly: no point when g' < 0 (then every X
// misses the disc by (1 - g')^2 - 1 > 0); else the optimum is at X = b,
// Y = -sqrt(1 - (b - c)^2) (a disc broken by 1e-8 as written lets Y run 0.75% below it
// at g = 1e-6). An infeasible model must end "infeasible" and a feasible one never does.
TEST_F(BallEdge, DiscsCutNearTheirEdgeAreProvenEmptyOrClaimedAtTheirOptimum) {
  const std::vector<double> centres = {1e3, 1e4, 1e6, 1e7, 1e8, 1e9};
  const std::vector<double> gaps = {1e-2, 1e-5, 1e-7, 1e-9, -1e-9, -1e-7, -1e-5, -1e-4, -1e-2};
  int right = 0, unclaimed = 0, cases = 0;
  for (const double c : centres)
    for (const double g : gaps)
      for (const bool asRow : {true, false}) {
        const double b = c - 1.0 + g;
        Nlp p;
        p.nVars = 2;
        p.objective = "x1";
        p.row("x0 " + number(c) + " - 2 ^ x1 2 ^ + 1 -", 'L');
        if (asRow) p.row("x0 " + number(b) + " -", 'L');
        p.lower = {-1e30, -1e30};
        p.upper = {asRow ? 1e30 : b, 1e30};
        const std::string what = "c=" + number(c) + " g=" + number(g) + (asRow ? " row" : " bound");
        std::vector<double> x;
        double f = 0.0;
        const int status = solve(p, x, f);
        ++cases;
        const Exact gap = exact(b) - (exact(c) - 1);
        if (gap < 0) {
          EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE) << what;
          right += status == QORDA_STATUS_INFEASIBLE;
          continue;
        }
        EXPECT_NE(status, QORDA_STATUS_INFEASIBLE) << what;
        if (status != QORDA_STATUS_OPTIMAL) {
          ++unclaimed;
          continue;
        }
        // The disc as written to 1e-7 of its side, the cut to the local solver's 1e-9
        // of its size, and Y to 1e-7 of the disc's radius times the objective's slope.
        const Exact u = exact(x[0]) - exact(c), y = exact(x[1]);
        const double over = static_cast<double>(u * u + y * y - 1);
        EXPECT_LE(over, 1e-7) << what;
        EXPECT_LE(x[0], b + 1e-9 * std::fabs(b)) << what;
        const double ystar = -std::sqrt(static_cast<double>(1 - (exact(b) - exact(c)) * (exact(b) - exact(c))));
        EXPECT_NEAR(x[1], ystar, 1e-7) << what;
        right += over <= 1e-7 && std::fabs(x[1] - ystar) <= 1e-7;
      }
  std::printf("edge discs: right %d, unclaimed %d, of %d\n", right, unclaimed, cases);
  EXPECT_EQ(cases, 108);
  EXPECT_EQ(right + unclaimed, cases);
}

// A ball about (a, d) written on the axes, (X - a)^2 + (Y - d)^2 <= r^2, or tilted with
// products of columns, (X - a)*(X - a) + (X - a)*(Y - d) + (Y - d)*(Y - d) <= r^2
// (Q = [1 .5; .5 1]); MIN X + Y. By hand the optimum is a + d - r sqrt(c' Q^-1 c):
// r sqrt 2 on the axes, r sqrt(4/3) tilted. A claim holds its row as written in exact
// fractions to 1e-7 of r^2 and meets the optimum to 1e-7 of the objective's terms.
TEST_F(BallEdge, FarBallsAreClaimedAtPointsThatHoldTheirRow) {
  const std::vector<std::pair<double, double>> centres = {
      {2e8, 5e8}, {1e9, 1e9}, {1e9, -1e9}, {2e9, -3e3}, {1e6, 1.0}, {-7e7, 3e-4}};
  const std::vector<double> radii = {1e-12, 1e-9, 1e-6, 1e-2, 1.0, 1e3};
  int right = 0, unclaimed = 0, cases = 0;
  for (const auto& [a, d] : centres)
    for (const double r : radii)
      for (const bool tilted : {false, true}) {
        const std::string dx = "x0 " + number(a) + " - ", dy = "x1 " + number(d) + " - ";
        Nlp p;
        p.nVars = 2;
        p.objective = "x0 x1 +";
        if (tilted)
          p.row(dx + dx + "* " + dx + dy + "* + " + dy + dy + "* + " + number(r * r) + " -", 'L');
        else
          p.row(dx + "2 ^ " + dy + "2 ^ + " + number(r * r) + " -", 'L');
        p.lower = {-1e30, -1e30};
        p.upper = {1e30, 1e30};
        const std::string what = "a=" + number(a) + " d=" + number(d) + " r=" + number(r) + (tilted ? " tilted" : "");
        std::vector<double> x;
        double f = 0.0;
        const int status = solve(p, x, f);
        ++cases;
        EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_FEASIBLE ||
                    status == QORDA_STATUS_NUMERIC)
            << what << " status " << status;
        if (status != QORDA_STATUS_OPTIMAL) {
          ++unclaimed;
          continue;
        }
        const Exact u = exact(x[0]) - exact(a), v = exact(x[1]) - exact(d), r2 = exact(r * r);
        const Exact lhs = Exact(u * u + v * v) + (tilted ? Exact(u * v) : Exact(0));
        const double over = static_cast<double>(lhs - r2);
        EXPECT_LE(over, 1e-7 * r * r) << what;
        const double fstar = a + d - r * std::sqrt(tilted ? 4.0 / 3.0 : 2.0);
        const double scale = std::max({std::fabs(a) + std::fabs(d), r, std::fabs(fstar)});
        EXPECT_LE(std::fabs(f - fstar), 1e-7 * scale) << what;
        right += over <= 1e-7 * r * r && std::fabs(f - fstar) <= 1e-7 * scale;
      }
  std::printf("far balls: right %d, unclaimed %d, of %d\n", right, unclaimed, cases);
  EXPECT_EQ(cases, 72);
  EXPECT_EQ(right + unclaimed, cases);
}

}  // namespace balledge_test
