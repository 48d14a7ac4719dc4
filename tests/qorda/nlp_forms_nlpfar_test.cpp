// Roots of squares and power products bounded below, solved in their equal forms
// (|g| and sums of logarithms): the families at units from 1e-3 to 1e9 claimed at their
// closed-form optima, and the rewriting of lists itself (which rows it takes and which
// it must leave).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../../qorda/src/nlp_forms.h"
#include "../../qorda/src/nlp_units.h"
#include "../../qorda/src/store.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlp_forms_nlpfar_test {

using qtest::Nlp;

constexpr double kFree = 1e30;

class EqualFormsTest : public qtest::ModelFixture {
 protected:
  // Solves p; the status, objective and point.
  void solve(const Nlp& p, int& status, double& value, std::vector<double>& x) {
    ASSERT_EQ(p.load(model), 0);
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &value), 0);
    x.assign(static_cast<size_t>(p.nVars), 0.0);
    ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  }
};

std::string num(double v) {
  std::ostringstream s;
  s.precision(17);
  s << v;
  return s.str();
}

// sum |B - y_i| over y = (1, 2, 10) times u, written as roots of squares three ways: the
// median B = 2u, the value 9u (by hand). A free B used to run to -1e20 ("Feasible"
// 3.3e20).
TEST_F(EqualFormsTest, MedianOfRootsOfSquaresAtEveryUnit) {
  const char* spellings[] = {"2 ^ sqrt", "sqr sqrt", "2 ^ 0.5 ^"};
  for (double u : {1e-3, 1.0, 1e3, 1e6, 1e9}) {
    for (const char* root : spellings) {
      SCOPED_TRACE(num(u) + " " + root);
      Nlp p;
      for (double y : {1.0, 2.0, 10.0})
        p.objective += (p.objective.empty() ? "" : " ") + std::string("x0 ") + num(y * u) + " - " + root +
                       (y == 1.0 ? "" : " +");
      p.nVars = 1;
      p.lower = {-kFree};
      p.upper = {kFree};
      int status = 0;
      double value = 0.0;
      std::vector<double> x;
      solve(p, status, value, x);
      EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
      EXPECT_NEAR(value, 9.0 * u, 1e-9 * u);
      EXPECT_NEAR(x[0], 2.0 * u, 1e-9 * u);
    }
  }
}

// The least cost p . x of output prod x_i^a_i >= Q (closed form: x_i = a_i t / p_i with
// t^A = Q / prod (a_i / p_i)^a_i, A the sum of the a_i, cost A t), Q from 1e-3 to 1e9,
// powers summing below and above 1, the row written either way round. The first at
// Q = 1e4 used to end 201 "locally infeasible". Where the optimum lies at columns of
// 1e24 (the first at Q = 1e9) the point is found but may stay unclaimed; a claim is
// still only ever right.
TEST_F(EqualFormsTest, CobbDouglasCostAtEveryOutput) {
  struct Powers {
    double a0, a1, p0, p1;
  } families[] = {{0.25, 0.125, 1.0, 1.0}, {0.7, 0.6, 2.0, 3.0}, {0.5, 0.5, 1e-3, 10.0}};
  for (const Powers& f : families) {
    for (double q : {1e-3, 1.0, 1e4, 1e9}) {
      for (bool flipped : {false, true}) {
        SCOPED_TRACE(num(f.a0) + " " + num(f.a1) + " Q " + num(q) + (flipped ? " <=" : " >="));
        const double sumA = f.a0 + f.a1;
        const double t = std::pow(q / (std::pow(f.a0 / f.p0, f.a0) * std::pow(f.a1 / f.p1, f.a1)), 1.0 / sumA);
        const std::string product = "x0 " + num(f.a0) + " ^ x1 " + num(f.a1) + " ^ *";
        Nlp p;
        p.objective = num(f.p0) + " x0 * " + num(f.p1) + " x1 * +";
        if (flipped) p.row(num(q) + " " + product + " -", 'L');
        else p.row(product + " " + num(q) + " -", 'G');
        p.nVars = 2;
        p.lower = {0.0, 0.0};
        p.upper = {kFree, kFree};
        int status = 0;
        double value = 0.0;
        std::vector<double> x;
        solve(p, status, value, x);
        if (t < 1e20) EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
        else EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_FEASIBLE) << status;
        EXPECT_NEAR(value, sumA * t, 1e-8 * sumA * t);
        EXPECT_NEAR(x[0], f.a0 * t / f.p0, 1e-6 * f.a0 * t / f.p0);
        // The row holds as written, to its own size.
        EXPECT_GE(std::pow(x[0], f.a0) * std::pow(x[1], f.a1), q * (1.0 - 1e-9));
        if (status != QORDA_STATUS_OPTIMAL) continue;
        double y = 0.0;  // the output row's price: the cost's rate per unit of Q, A t / (A Q)
        ASSERT_EQ(KXgetDualSolution(model, &y), 0);
        EXPECT_NEAR(std::fabs(y), t / q, 1e-6 * t / q);
      }
    }
  }
}

// The most utility k prod x_i^a_i (powers summing to at most 1: concave) within the
// budget p . x <= B: x_i = (a_i / A) B / p_i (closed form), B from 1e-3 to 1e6.
TEST_F(EqualFormsTest, CobbDouglasUtilityClaimed) {
  for (double budget : {1e-3, 1.0, 1e6}) {
    SCOPED_TRACE(budget);
    const double a0 = 0.3, a1 = 0.5, p0 = 2.0, p1 = 3.0, k = 89.98;
    Nlp p;
    p.sense = -1;
    p.objective = num(k) + " x0 0.3 ^ * x1 0.5 ^ *";
    p.row("2 x0 * 3 x1 * + " + num(budget) + " -", 'L');
    p.nVars = 2;
    p.lower = {0.0, 0.0};
    p.upper = {kFree, kFree};
    int status = 0;
    double value = 0.0;
    std::vector<double> x;
    solve(p, status, value, x);
    const double x0 = a0 / (a0 + a1) * budget / p0, x1 = a1 / (a0 + a1) * budget / p1;
    const double best = k * std::pow(x0, a0) * std::pow(x1, a1);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    EXPECT_NEAR(value, best, 1e-8 * best);
  }
}

std::vector<int> rpn(const std::string& text, std::vector<double>& numbers) {
  std::vector<int> code;
  qtest::appendRpn(text, code, numbers);
  return code;
}

// Which lists the rewriting takes: a root of a square of anything (even a nonlinear g),
// not a root of a sum of squares or of a square times a number; and a power product at
// least a positive number only, of columns that cannot go below 0.
TEST(EqualFormsLists, WhatIsRewritten) {
  struct RootCase {
    const char* text;
    bool taken;
  } roots[] = {{"x0 1 - 2 ^ sqrt", true},        {"x0 x0 * sqrt", true},
               {"x0 exp x1 - sqr sqrt 3 *", true}, {"x0 sqr x1 sqr + sqrt", false},
               {"x0 sqr 2 * sqrt", false},         {"x0 3 ^ sqrt", false},
               {"x0 x1 * sqrt", false}};
  for (const RootCase& c : roots) {
    SCOPED_TRACE(c.text);
    std::vector<double> numbers;
    const std::vector<int> code = rpn(c.text, numbers);
    std::vector<int> out;
    EXPECT_EQ(qorda::rootsOfSquaresAsAbs(code, numbers, out), c.taken);
    if (c.taken) EXPECT_NE(std::find(out.begin(), out.end(), 1018), out.end());  // an ABS
  }
  struct RowCase {
    const char* text;
    char type;
    double lower1;
    bool taken;
  } rows[] = {{"x0 0.5 ^ x1 0.5 ^ * 4 -", 'G', 0.0, true},
              {"4 x0 0.5 ^ x1 2 ^ * -", 'L', 0.0, true},
              {"3 x0 * x1 sqrt * 2 / 4 -", 'G', 0.0, true},
              {"x0 0.5 ^ x1 0.5 ^ * 4 -", 'L', 0.0, false},   // at most c: not convex
              {"x0 0.5 ^ x1 0.5 ^ * -4 -", 'G', 0.0, false},  // at least -4: every point
              {"x0 0.5 ^ x1 0.5 ^ * 4 -", 'G', -1.0, false},  // x1 may go negative
              {"x0 -0.5 ^ x1 * 4 -", 'G', 0.0, false},        // a negative power
              {"-2 x0 * x1 * 4 -", 'G', 0.0, false},          // a negative factor
              {"x0 4 -", 'G', 0.0, false}};                   // linear already
  for (const RowCase& c : rows) {
    SCOPED_TRACE(c.text);
    std::vector<double> numbers;
    const std::vector<int> code = rpn(c.text, numbers);
    std::vector<int> out;
    qorda::LogRow row;
    EXPECT_EQ(qorda::powerProductAsLogs(code, c.type, {0.0, c.lower1}, numbers, out, row), c.taken);
    if (c.taken) EXPECT_EQ(row.side, 4.0);
  }
}

}  // namespace nlp_forms_nlpfar_test

namespace nlp_forms_nlpfar_test {

// Sums of distances by square roots of sums of squares, the customers in units u.
// Three at (0, 0), (u, 0), (0, u): every angle below 120 degrees, so the least sum is at
// the Fermat point, sqrt((a^2 + b^2 + c^2) / 2 + 2 sqrt(3) area) = u sqrt(2 + sqrt 3)
// (hand). Weight 3 at (u, u) with 1 at (2u, 0) and (0, 2u): the heavy customer's weight
// passes the other two pulls' sum, so the optimum is that customer, 2 sqrt(2) u (hand).
// At u = 1e-3 they used to end "Feasible" 8544.43 and 7999.16, far from the customers.
TEST_F(EqualFormsTest, SmallDistancesClaimed) {
  for (double u : {1e-3, 1e-6}) {
    const std::string a = num(u), b = num(2 * u);
    struct Case {
      std::string objective;
      double value, x;
    } cases[] = {
        {"x0 sqr x1 sqr + sqrt x0 " + a + " - sqr x1 sqr + sqrt + x0 sqr x1 " + a + " - sqr + sqrt +",
         u * std::sqrt(2.0 + std::sqrt(3.0)), NAN},
        {"3 x0 " + a + " - sqr x1 " + a + " - sqr + sqrt * x0 " + b + " - sqr x1 sqr + sqrt + x0 sqr x1 " + b +
             " - sqr + sqrt +",
         2.0 * std::sqrt(2.0) * u, u},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.objective);
      Nlp p;
      p.objective = c.objective;
      p.nVars = 2;
      p.lower = {-kFree, -kFree};
      p.upper = {kFree, kFree};
      int status = 0;
      double value = 0.0;
      std::vector<double> x;
      solve(p, status, value, x);
      EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
      EXPECT_NEAR(value, c.value, 1e-9 * c.value);
      if (!std::isnan(c.x)) EXPECT_NEAR(x[0], c.x, 1e-6 * u);
    }
  }
}

// Which models are moved to their data's units: data small about 0 or about a far
// centre, or far larger than 1 (scale a power of 2 near the largest spread of a
// column's data), not data of size 1 about 0.
TEST_F(EqualFormsTest, DataUnitsForDataOffSizeOne) {
  struct Case {
    double a, b;  // customers at (a, 0) and (b, b)
    bool moved;
    double scale;
  } cases[] = {{0.0, 1e-3, true, 0x1p-10},
               {-2e-6, 2e-6, true, 0x1p-18},
               {0.0, 1.0, false, 0.0},
               {1e4, 1e4 + 1e-3, true, 0x1p13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(num(c.a) + " " + num(c.b));
    Nlp p;
    p.objective = "x0 " + num(c.a) + " - sqr x1 sqr + sqrt x0 " + num(c.b) + " - sqr x1 " + num(c.b) + " - sqr + sqrt +";
    p.nVars = 2;
    p.lower = {-kFree, -kFree};
    p.upper = {kFree, kFree};
    ASSERT_EQ(p.load(model), 0);
    qorda::UnitMove mv;
    const qorda::Model& m = model->m;
    EXPECT_EQ(qorda::normUnits(m, mv), c.moved);
    if (!c.moved) continue;
    EXPECT_EQ(mv.scale, c.scale);
    EXPECT_EQ(mv.centre[0], c.a / 2 + c.b / 2);
  }
}

}  // namespace nlp_forms_nlpfar_test
