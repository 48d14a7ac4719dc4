// Convexity of a condition choosing between two branches of one affine argument (Huber
// losses written with IF): the branches' own curvature and how they meet at the switch,
// each case decided by hand (value and slope of both branches at the switch), and the
// written forms of such a condition through KXcheckConvexity, with look-alikes whose
// branches jump, bend the wrong way or meet elsewhere than at the switch.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "nlp_fixture.h"
#include "qorda_fixture.h"
#include "../../qorda/src/convex_branches.h"

namespace huber_convex_test {

using qorda::TBranch;
using qtest::Nlp;

constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the table. TBranch lists the coefficients of t^2, |t|, t and 1 in that order, so {0,
// 2, 0, -1} is 2 |t| - 1.
struct BranchCase {
  const char* name;
  TBranch inner, outer;
  // The inner branch holds on [lo, hi] and the outer one elsewhere. An infinite lo leaves a single
  // switch at hi.
  double lo, hi;
  // 2 only says that no curvature was shown: the kink of |t| is convex and still gets 2.
  int curve;  // +1 convex, -1 concave, 2 unproven
};

TEST(HuberBranches, MatchedValueAndSlopeAndCurvatureDecide) {
  // Worked for c = 1: t^2 and 2 |t| - 1 both have value 1 and slope 2 at t = 1, so the join is
  // smooth. With {0, 1, 0, 0} outside, the values still agree but the slope falls from 2 to 1, a
  // concave kink. The two rows at c = 0.1 bracket the tolerance: rounding of c^2 must pass, while
  // a constant wrong by 1e-10 must not.
  const BranchCase cases[] = {
      {"Huber c = 1", {1, 0, 0, 0}, {0, 2, 0, -1}, -1, 1, 1},
      {"Huber c = 1e-3", {1, 0, 0, 0}, {0, 2e-3, 0, -1e-6}, -1e-3, 1e-3, 1},
      {"Huber c = 1e3", {1, 0, 0, 0}, {0, 2e3, 0, -1e6}, -1e3, 1e3, 1},
      {"Huber c = 0.1, c^2 rounded", {1, 0, 0, 0}, {0, 0.2, 0, -0.01}, -0.1, 0.1, 1},
      {"Huber value off by 1e-9 of c^2", {1, 0, 0, 0}, {0, 0.2, 0, -0.0100000001}, -0.1, 0.1, 2},
      {"scaled and shifted: 3 t^2 + 5", {3, 0, 0, 5}, {0, 6, 0, 2}, -1, 1, 1},
      {"negated Huber: concave", {-1, 0, 0, 0}, {0, -2, 0, 1}, -1, 1, -1},
      {"slope 1 outside, 2 inside", {1, 0, 0, 0}, {0, 1, 0, 0}, -1, 1, 2},
      {"value jumps by 1", {1, 0, 0, 0}, {0, 2, 0, 0}, -1, 1, 2},
      {"concave inner branch meeting its outer one", {-1, 4, 0, -1}, {0, 2, 0, 0}, -1, 1, 2},
      {"a linear term in both branches", {1, 0, 1, 0}, {0, 2, 1, -1}, -1, 1, 1},
      {"met at +1 only (outside: 2 t - 1)", {1, 0, 0, 0}, {0, 0, 2, -1}, -1, 1, 2},
      {"asymmetric switch [-1, 2], ends not met", {1, 0, 0, 0}, {0, 0, 0, 0}, -1, 2, 2},
      {"one side: 0 below 0, t^2 above", {0, 0, 0, 0}, {1, 0, 0, 0}, -kInf, 0, 1},
      {"one side: kink of |t| at the switch", {0, 0, 0, 0}, {0, 1, 0, 0}, -kInf, 0, 2},
      {"inverse Huber: linear inside, t^2 outside", {0, 2, 0, -1}, {1, 0, 0, 0}, -1, 1, 1},
      {"empty interval", {1, 0, 0, 0}, {0, 2, 0, -1}, 1, -1, 2},
      {"not a number", {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0}, {0, 2, 0, -1}, -1, 1, 2},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qorda::branchedCurve(c.inner, c.outer, c.lo, c.hi), c.curve);
  }
}

class HuberRulesTest : public qtest::ModelFixture {};

// r = x0 - 2 x1, switch c = 1.5: r^2 inside, 3 |r| - 2.25 outside.
const std::string R = "x0 x1 2 * - ";
// Expressions are postfix, and each piece ends in a space so that pieces can be joined directly. R
// must stay defined above its users, since strings at namespace scope are built in order of
// definition.
const std::string INNER = R + "sqr ";
// At |r| = 1.5 this gives 4.5 - 2.25 = 2.25 = 1.5^2 with slope 3 = 2 * 1.5, so it meets INNER in
// value and slope.
const std::string OUTER = "3 " + R + "abs * 2.25 - ";
const std::string LE = R + "abs 1.5 #1008 ";

struct FormCase {
  const char* name;
  // 1 minimises and -1 maximises, which is why a negated loss is convex again when maximised.
  int sense;
  std::string objective;
  // False means that the check must not claim convexity, not that the function lacks it: the
  // switch r^2 <= 2.25 selects the same points as |r| <= 1.5 and is still expected to be refused.
  bool convex;
};

TEST_F(HuberRulesTest, WrittenFormsProvenAndLookAlikesNot) {
  // Each look-alike breaks one condition. The concave inner branch 6 |r| - r^2 - 2.25 meets 3 |r|
  // at 1.5 in value (4.5) and slope (3), so only its curvature can refuse it. With 1.5 |r| outside
  // the value 2.25 agrees but the slope drops from 3 to 1.5. Switching at 3 compares 9 with 6.75.
  const FormCase cases[] = {
      {"|r| <= c", 1, LE + INNER + OUTER + "if", true},
      {"|r| < c", 1, R + "abs 1.5 #1010 " + INNER + OUTER + "if", true},
      {"|r| >= c, branches swapped", 1, R + "abs 1.5 #1009 " + OUTER + INNER + "if", true},
      {"|r| > c, branches swapped", 1, R + "abs 1.5 #1011 " + OUTER + INNER + "if", true},
      {"c >= |r|", 1, "1.5 " + R + "abs #1009 " + INNER + OUTER + "if", true},
      {"r >= -c AND r <= c", 1, R + "-1.5 #1009 " + R + "1.5 #1008 #1012 " + INNER + OUTER + "if", true},
      {"r < -c OR r > c, branches swapped", 1, R + "-1.5 #1010 " + R + "1.5 #1011 #1013 " + OUTER + INNER + "if",
       true},
      {"weight 1000 beside a square", 1, "1000 " + LE + INNER + OUTER + "if * x1 sqr +", true},
      {"weight -2: concave, minimised", 1, "-2 " + LE + INNER + OUTER + "if *", false},
      {"maximised", -1, LE + INNER + OUTER + "if", false},
      {"negated, maximised", -1, LE + INNER + OUTER + "if neg", true},
      {"half Huber: r^2 / 2 and 1.5 |r| - 1.125", 1, LE + "0.5 " + INNER + "* 1.5 " + R + "abs * 1.125 - if", true},
      {"slopes disagree", 1, LE + INNER + "1.5 " + R + "abs * if", false},
      {"value jumps", 1, LE + INNER + "3 " + R + "abs * if", false},
      {"concave inner branch", 1, LE + "6 " + R + "abs * " + INNER + "- 2.25 - 3 " + R + "abs * if", false},
      {"switch at 2c", 1, R + "abs 3 #1008 " + INNER + OUTER + "if", false},
      {"AND of two sides that do not meet", 1, R + "1.5 #1009 " + R + "-1.5 #1008 #1012 " + INNER + OUTER + "if",
       false},
      {"switch on another column", 1, "x1 abs 1.5 #1008 " + INNER + OUTER + "if", false},
      {"switch on a square", 1, R + "sqr 2.25 #1008 " + INNER + OUTER + "if", false},
      {"two columns compared", 1, "x0 x1 #1008 " + INNER + OUTER + "if", false},
      {"a branch reading another column", 1, LE + INNER + "x1 exp + " + OUTER + "if", false},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.sense = c.sense;
    p.objective = c.objective;
    p.nVars = 2;
    // Bounds this wide leave both columns free, so both branches can be reached and the bounds
    // cannot settle the answer.
    p.lower = {-1e30, -1e30};
    p.upper = {1e30, 1e30};
    ASSERT_EQ(p.load(model), 0);
    EXPECT_EQ(KXcheckConvexity(model), c.convex ? 0 : QORDA_ERR_NOT_CONVEX);
  }
}

// A row bounding a Huber loss is convex as a '<=' row, not as a '>=' row or an
// equation.
TEST_F(HuberRulesTest, RowSenseDecides) {
  for (const char type : {'L', 'G', 'E'}) {
    SCOPED_TRACE(type);
    Nlp p;
    // A linear objective is convex in either direction, so the verdict comes from the row alone.
    p.objective = "x0 x1 +";
    p.row(LE + INNER + OUTER + "if 4 -", type);
    p.nVars = 2;
    p.lower = {-1e30, -1e30};
    p.upper = {1e30, 1e30};
    ASSERT_EQ(p.load(model), 0);
    EXPECT_EQ(KXcheckConvexity(model), type == 'L' ? 0 : QORDA_ERR_NOT_CONVEX);
  }
}

}  // namespace huber_convex_test
