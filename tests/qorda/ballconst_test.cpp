// Quadratic rows about far centres: a row read as written keeps the digits its expansion
// rounds away, a point breaking it claims nothing, and balls (x - a)^2 <= r^2 at centres
// 1e-6..1e9 with radii 1e-9..1e3 are claimed only at their hand optimum a - r c / |c|.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/row_written.h"
#include "../../qorda/src/store.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace ballconst_test {

using qtest::Nlp;

struct WrittenCase {
  const char* name;
  const char* list;
  std::vector<double> x;
  double value;  // exact fractions of the doubles, rounded once
  double side;
};

// Hand values: Python's fractions over the doubles written here.
std::vector<WrittenCase> writtenCases() {
  return {
      // The point a solve once claimed for the ball of radius 1e-6 about (1e6, 1e-4):
      // 1e-4 from the centre, its row 1e4 times its side; the expansion's constant
      // 1e12 + 1e-8 - 1e-12 rounds to 1e12 and reads about 0 there.
      {"far ball, point outside", "x0 1000000 - 2 ^ x1 0.0001 - 2 ^ + 1e-12 -",
       {999999.9999292858, 2.928582505505489e-05}, 9.999986812358981e-09, 1e-12},
      {"far ball, point inside", "x0 1000000 - 2 ^ x1 0.0001 - 2 ^ + 1e-12 -",
       {999999.9999992929, 0.9929289321687008E-04}, -1.6187987793362566e-19, 1e-12},
      // One unit from a centre of 1e9 on a radius of 1: on the sphere exactly.
      {"centre 1e9, on the sphere", "x0 1e9 - sqr 1 -", {1e9 + 1.0, 0.0}, 0.0, 1.0},
      // A multiple and a quotient by numbers keep the side's scale.
      {"scaled row", "3 x0 0.5 - sqr * 2 / 6 -", {0.5 + 0.25, 0.0}, 3.0 * 0.0625 / 2.0 - 6.0, 6.0},
      // A square of a form with no side of its own (a form <= 0).
      {"form with no side", "1e-9 2 x0 * x1 + 2 + 2 ^ * 0 -", {-1.0, 0.0}, 0.0, 0.0},
  };
}

TEST(BallconstWritten, ValueAsWrittenKeepsTheSidesDigits) {
  for (const WrittenCase& c : writtenCases()) {
    std::vector<int> code;
    std::vector<double> numbers;
    qtest::appendRpn(c.list, code, numbers);
    qorda::WrittenValue w;
    ASSERT_TRUE(qorda::writtenValue(code.data(), static_cast<int>(code.size()), numbers, c.x, w)) << c.name;
    EXPECT_NEAR(w.value, c.value, 1e-15 * std::fabs(c.value)) << c.name;
    EXPECT_EQ(w.side, c.side) << c.name;
  }
}

TEST(BallconstWritten, ListsWithOtherFunctionsAreNotRead) {
  std::vector<int> code;
  std::vector<double> numbers;
  qtest::appendRpn("x0 exp 1 -", code, numbers);
  qorda::WrittenValue w;
  EXPECT_FALSE(qorda::writtenValue(code.data(), static_cast<int>(code.size()), numbers, {1.0}, w));
  code.clear();
  qtest::appendRpn("x0 1 x1 - /", code, numbers);  // a divisor at 0
  EXPECT_FALSE(qorda::writtenValue(code.data(), static_cast<int>(code.size()), numbers, {1.0, 1.0}, w));
}

class BallconstSolve : public qtest::ModelFixture {};

// The ball row over n columns: sum (x_j - a_j)^2 - r^2 <= 0, objective c . x.
Nlp ball(const std::vector<double>& a, double r2, const std::vector<double>& c) {
  Nlp p;
  p.nVars = static_cast<int>(a.size());
  std::string row, obj;
  for (std::size_t j = 0; j < a.size(); ++j) {
    const std::string x = "x" + std::to_string(j);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", a[j]);
    row += x + " " + buf + " - 2 ^ " + (j ? "+ " : "");
    std::snprintf(buf, sizeof buf, "%.17g", c[j]);
    obj += std::string(buf) + " " + x + " * " + (j ? "+ " : "");
  }
  char side[64];
  std::snprintf(side, sizeof side, "%.17g", r2);
  p.row(row + side + " -", 'L');
  p.objective = obj;
  p.lower.assign(a.size(), -1e30);
  p.upper.assign(a.size(), 1e30);
  return p;
}

TEST_F(BallconstSolve, F10PointBreaksTheRowAsWritten) {
  ASSERT_EQ(ball({1e6, 1e-4}, 1e-12, {1.0, 1.0}).load(model), 0);
  const qorda::Model& m = model->m;
  EXPECT_EQ(qorda::rowBrokenAsWritten(m, {999999.9999292858, 2.928582505505489e-05}), 0);
  EXPECT_EQ(qorda::rowBrokenAsWritten(m, {999999.9999992929, 0.9929289321687008E-04}), -1);
}

// Centres 1e-6..1e9 (mixed per column), radii 1e-9..1e3, one to three columns; the hand
// optimum is a - r c / |c|, value c . a - r |c|. A claim must hold the row as written
// (in exact arithmetic of the point's doubles, to a share of 2e-7 of r^2 and the
// columns' rounding) and meet that value to 1e-7 of the problem's size. No false claim;
// at least the right claims counted on the branch that built this (88 of 120; the
// same table through the program, 95).
TEST_F(BallconstSolve, BallsAboutFarCentresAreClaimedOnlyAtTheirOptimum) {
  const std::vector<double> centres = {1e-6, 1e-4, 1e-2, 1.0, 1e2, 1e4, 1e6, 1e9};
  const std::vector<double> radii = {1e-9, 1e-6, 1e-3, 1.0, 1e3};
  const std::vector<std::vector<double>> weights = {{1.0}, {1.0, 1.0}, {1.0, -2.0, 3.0}};
  int right = 0, cases = 0;
  for (int n = 1; n <= 3; ++n)
    for (std::size_t i = 0; i < centres.size(); ++i)
      for (const double r : radii) {
        std::vector<double> a;
        for (int j = 0; j < n; ++j) a.push_back(centres[(i + 3 * static_cast<std::size_t>(j)) % centres.size()]);
        const std::vector<double>& c = weights[static_cast<std::size_t>(n - 1)];
        KXdeleteModel(&model);
        int err = 0;
        model = KXcreateModel(env, &err);
        ASSERT_EQ(ball(a, r * r, c).load(model), 0);
        int status = 0;
        const std::string what = "n=" + std::to_string(n) + " centre[0]=" + std::to_string(a[0]) +
                                 " r=" + std::to_string(r);
        // The local solver's own cap may end a run on the tiniest balls: no claim then.
        const int rc = KXoptimize(model, 0, &status);
        ASSERT_TRUE(rc == 0 || rc == QORDA_ERR_STEP_LIMIT) << what << " rc " << rc;
        ++cases;
        // Every optimum claimed (proven, near or local) is checked.
        if (rc != 0 || (status != QORDA_STATUS_OPTIMAL && status != QORDA_STATUS_NEAR_OPT &&
                        status != QORDA_STATUS_LOCAL_OPT))
          continue;
        std::vector<double> x(static_cast<std::size_t>(n));
        double f = 0.0;
        ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
        ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &f), 0);
        double norm = 0.0, fstar = 0.0, at = 0.0, off = 0.0, reach = 0.0;
        for (int j = 0; j < n; ++j) norm += c[j] * c[j];
        norm = std::sqrt(norm);
        for (int j = 0; j < n; ++j) {
          fstar += c[j] * a[j] - r * c[j] * c[j] / norm;
          at += c[j] * a[j];
          const long double d = static_cast<long double>(x[j]) - a[j];
          off += static_cast<double>(d * d);
          reach += 2.0 * std::fabs(static_cast<double>(d)) * std::fabs(x[j]) * 1e-15;
        }
        const double scale = std::max({std::fabs(fstar), std::fabs(at), r * norm});
        // The row's miss, each square formed in long double from the point's doubles.
        EXPECT_LE(off - r * r, 2e-7 * r * r + reach) << what;
        EXPECT_LE(std::fabs(f - fstar), 1e-7 * scale) << what;
        ++right;
      }
  EXPECT_EQ(cases, 120);
  EXPECT_GE(right, 88) << right;
  std::printf("right claims %d of %d\n", right, cases);
}

}  // namespace ballconst_test
