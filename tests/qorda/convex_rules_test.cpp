// The convexity rules for general nonlinear rows through KXcheckConvexity (a table of
// functions, senses and bounds, each proven or not by hand: log-sum-exp and Euclidean
// norms among them, with look-alikes that are not convex), and the claim they allow:
// an optimum proven by its tangent bound, a model that is not convex kept local.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace convex_rules_test {

using qtest::Nlp;

// Tests the convexity check on two-column models and then what a solve claims on the strength of
// it. The first test walks a table of expressions, senses and bounds, loads each as a model and
// compares the result of KXcheckConvexity with a verdict found by hand. The second runs KXoptimize
// on one feasible set with an objective and its negation, and expects the optimal status for the
// concave one alone. Both work on the model the fixture provides, loaded anew for each case.
class ConvexRulesTest : public qtest::ModelFixture {};

constexpr double kFree = 1e30;

// The verdict belongs to the whole model, not to the expression alone: maximising needs a concave
// objective, a row of type L a convex left side and a row of type G a concave one. That is why the
// same norm appears as true when minimised or bounded above, and as false when maximised or
// bounded below.
struct Case {
  const char* name;
  int sense;
  const char* objective;
  const char* row;  // "" for none
  char type;
  double lo, hi;  // bounds of both columns
  bool convex;
};

TEST_F(ConvexRulesTest, RulesProveWhatHoldsAndNothingElse) {
  // Some entries hinge on a range. "x0 exp 0.5 * 0.5 + 2 * ln" equals ln(1 + exp x0), which stays
  // above 0, so its square is convex; ln(0.5 + exp x0) falls towards -0.693 and its square is not.
  // Others hinge on the Hessian: x0^2 + x1^2 + x0 x1 has rows (2, 1) and (1, 2) with determinant
  // 3, hence positive definite, while x^3 has second derivative 6x, which is -6 at the bound -1.
  const Case cases[] = {
      {"x log x, x >= 0", 1, "x0 x0 ln * x1 x1 ln * +", "x0 x1 + 1 -", 'E', 0, kFree, true},
      {"x log(x / 2) and log10", 1, "x0 x0 2 / ln * x1 x1 log10 *  +", "", 'N', 0, kFree, true},
      {"x log x maximised", -1, "x0 x0 ln * x1 x1 ln * +", "x0 x1 + 1 -", 'E', 0, kFree, false},
      {"x log x over free columns", 1, "x0 x0 ln * x1 +", "", 'N', -kFree, kFree, false},
      {"exp of a linear form, free", 1, "x0 x1 - exp x1 +", "", 'N', -kFree, kFree, true},
      {"-log of a positive form", 1, "x0 x1 + 1 + ln neg", "", 'N', 0, 5, true},
      {"-log of a form that may be negative: convex where it has a value", 1, "x0 x1 - 1 + ln neg", "", 'N', 0, 5, true},
      {"log maximised", -1, "x0 ln 2 x1 ln * +", "x0 x1 + 4 -", 'L', 0, kFree, true},
      {"log minimised", 1, "x0 ln x1 +", "", 'N', 1, 5, false},
      {"x^1.5 on x >= 0", 1, "x0 1.5 ^ x1 4 ^ +", "", 'N', 0, 10, true},
      {"x^1.5 on free x", 1, "x0 1.5 ^", "", 'N', -kFree, kFree, false},
      {"x^3 over [-1, 1]", 1, "x0 3 ^ x1 3 ^ +", "", 'N', -1, 1, false},
      {"x^0.5 maximised", -1, "x0 0.5 ^ x1 sqrt +", "", 'N', 0, 10, true},
      {"1/x on x > 0", 1, "1 x0 / 4 x1 / +", "", 'N', 0.01, 10, true},
      {"1/x with 0 inside the bounds", 1, "1 x0 / x1 +", "", 'N', -1, 10, false},
      {"1/x with its pole at a bound: convex where it has a value", 1, "1 x0 / 4 x1 / +", "", 'N', 0, 10, true},
      {"-1/x with its pole at a bound", 1, "1 x0 / neg", "", 'N', 0, 10, false},
      {"abs and a square of a sum", 1, "x0 x1 - abs x0 x1 + sqr +", "", 'N', -kFree, kFree, true},
      {"-abs minimised", 1, "x0 x1 - abs neg", "", 'N', -5, 5, false},
      {"exp of a convex argument", 1, "x0 sqr x1 sqr + exp", "", 'N', -kFree, kFree, true},
      {"exp of a concave argument", 1, "x0 sqrt exp", "", 'N', 0, 4, false},
      {"square of a convex nonnegative term", 1, "x0 exp sqr", "", 'N', -kFree, kFree, true},
      {"square of a convex term of either sign", 1, "x0 exp 2 - sqr", "", 'N', -kFree, kFree, false},
      {"max of convex terms", 1, "x0 exp x1 sqr #1058:2", "", 'N', -kFree, kFree, true},
      {"min of convex terms", 1, "x0 exp x1 sqr #1057:2", "", 'N', -kFree, kFree, false},
      {"convex row <=", 1, "x0 x1 +", "x0 exp x1 exp + 10 -", 'L', -kFree, kFree, true},
      {"convex row >=", 1, "x0 x1 +", "x0 exp x1 exp + 10 -", 'G', -kFree, kFree, false},
      {"nonlinear equality", 1, "x0 x1 +", "x0 exp x1 - 1 -", 'E', -kFree, kFree, false},
      {"indefinite product beside a log", 1, "x0 x1 * x0 ln neg +", "", 'N', 1, 5, false},
      {"positive definite quadratic part beside exp", 1, "x0 sqr x1 sqr + x0 x1 * + x0 exp +", "", 'N',
       -kFree, kFree, true},
      {"sin", 1, "x0 sin", "", 'N', 0, 1, false},
      {"softplus log(1 + exp x)", 1, "x0 exp 1 + ln x1 +", "", 'N', -kFree, kFree, true},
      {"softplus maximised", -1, "x0 exp 1 + ln x1 +", "", 'N', -kFree, kFree, false},
      {"log-sum-exp of linear forms", 1, "x0 x1 - exp x1 2 * exp 3 * + x0 exp + ln", "", 'N', -kFree, kFree,
       true},
      {"log10 of a sum of exp and 2^x", 1, "x0 exp 2 x1 ^ + log10", "", 'N', -kFree, kFree, true},
      {"log of exp of convex terms", 1, "x0 sqr exp x1 exp + ln", "", 'N', -kFree, kFree, true},
      {"log of exp minus exp", 1, "x0 exp x1 exp - 3 + ln", "", 'N', -5, 0, false},
      {"log of 0.5^x of a convex term", 1, "0.5 x0 sqr ^ 1 + ln", "", 'N', -kFree, kFree, false},
      {"softplus of a concave term", 1, "x0 sqrt exp 1 + ln", "", 'N', 0, 4, false},
      {"norm sqrt(x^2 + y^2)", 1, "x0 sqr x1 sqr + sqrt", "", 'N', -kFree, kFree, true},
      {"norm of affine forms and 1", 1, "x0 x1 - 2 ^ 1 + x0 2 * x1 + x0 2 * x1 + * 4 * + sqrt", "", 'N', -kFree,
       kFree, true},
      {"norm as a power 0.5", 1, "x0 sqr x1 x1 * + 0.5 ^", "", 'N', -kFree, kFree, true},
      {"sqrt(x^2 - 1), concave", 1, "x0 sqr 1 - sqrt", "", 'N', 2, 5, false},
      {"sqrt of a difference of squares", 1, "x0 sqr x1 sqr - 30 + sqrt", "", 'N', -5, 5, false},
      {"sqrt of a product of two columns", 1, "x0 x1 * sqrt", "", 'N', 1, 5, false},
      {"norm of a convex nonnegative term", 1, "x0 exp sqr x1 sqr + sqrt", "", 'N', -kFree, kFree, true},
      {"norm of a convex term of either sign", 1, "x0 exp 2 - sqr x1 sqr + sqrt", "", 'N', -kFree, kFree, false},
      {"norm maximised", -1, "x0 sqr x1 sqr + sqrt", "", 'N', -kFree, kFree, false},
      {"norm row <=", 1, "x0 x1 +", "x0 sqr x1 sqr + sqrt 2 -", 'L', -kFree, kFree, true},
      {"norm row >=", 1, "x0 x1 +", "x0 sqr x1 sqr + sqrt 2 -", 'G', -kFree, kFree, false},
      {"square of log(2 + exp x)", 1, "x0 x1 - exp 2 + ln sqr", "", 'N', -kFree, kFree, true},
      {"square of softplus log(1 + exp x), free", 1, "x0 x1 - exp 1 + ln sqr", "", 'N', -kFree, kFree, true},
      {"softplus to the power 2 beside a square", 1, "x0 exp 0.5 * 0.5 + 2 * ln 2 ^ x1 sqr +", "", 'N', -kFree,
       kFree, true},
      {"square of log(0.5 + exp x), of either sign", 1, "x0 exp 0.5 + ln sqr", "", 'N', -kFree, kFree, false},
      {"exp of a norm", 1, "x0 sqr x1 sqr + sqrt exp", "", 'N', -kFree, kFree, true},
      {"abs of an affine form squared", 1, "x0 2 * x1 - abs 3 ^", "", 'N', -kFree, kFree, true},
  };
  for (const Case& c : cases) {
    // Names the failing entry in the output, since all of them share the assertions below.
    SCOPED_TRACE(c.name);
    Nlp p;
    p.sense = c.sense;
    p.objective = c.objective;
    // An empty string leaves the model without constraints, and the entry's type is then not read.
    if (*c.row) p.row(c.row, c.type);
    p.nVars = 2;
    p.lower = {c.lo, c.lo};
    p.upper = {c.hi, c.hi};
    // A failed load ends the whole test here, so no verdict is ever taken from a model left over
    // from an earlier entry.
    ASSERT_EQ(p.load(model), 0);
    // A false entry must be refused with this particular code; another error does not pass for
    // "not convex".
    EXPECT_EQ(KXcheckConvexity(model), c.convex ? 0 : QORDA_ERR_NOT_CONVEX);
  }
}

// The largest entropy of four outcomes with mean 3.2: P proportional to exp(b v),
// b = 0.61594 by bisection, entropy 1.1806105 (cvxopt agrees). Proven and claimed as
// the optimum; the same objective maximised as x log x (a convex function) is not.
TEST_F(ConvexRulesTest, EntropyIsClaimedAndItsOppositeIsNot) {
  // The loop value only selects the objective. The model maximises in both rounds, so the two
  // differ in nothing but the sign of the expression.
  for (const int sense : {-1, 1}) {
    SCOPED_TRACE(sense);
    Nlp p;
    p.sense = -1;
    // The trailing neg turns the sum of x ln x into the entropy, which is concave and so fit for
    // maximising. Without it a convex function is maximised, where a point can be locally best and
    // still not the best overall.
    p.objective = sense < 0 ? "x0 x0 ln * x1 x1 ln * + x2 x2 ln * + x3 x3 ln * + neg"
                            : "x0 x0 ln * x1 x1 ln * + x2 x2 ln * + x3 x3 ln * +";
    p.row("x0 x1 + x2 + x3 + 1 -", 'E');
    // Reads x0 + 2 x1 + 3 x2 + 4 x3 = 3.2, the mean of the outcomes 1 to 4. The row matters: with
    // the sum alone the answer would be 1/4 each, of mean 2.5 and entropy ln 4 = 1.386, well above
    // the value expected below.
    p.row("x0 2 x1 * + 3 x2 * + 4 x3 * + 3.2 -", 'E');
    p.nVars = 4;
    p.lower.assign(4, 0.0);
    p.upper.assign(4, kFree);
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    if (sense < 0) {
      EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
      double v = 0.0;
      ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &v), 0);
      EXPECT_NEAR(v, 1.1806105, 1e-6);
    } else {
      // Any other status is accepted here; the test only rules out a claim of optimality for a
      // model that is not convex.
      EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
    }
  }
}

}  // namespace convex_rules_test
