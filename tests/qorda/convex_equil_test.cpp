// Convexity of the relative entropy x log(x / u) (chemical equilibria written with the
// total as a column or as a sum, the logarithm of a quotient or a difference of two) and of constant elasticity of substitution functions
// (sum a_i x_i^r)^(1/r), each row of the table proven or not by hand, with look-alikes
// that are neither convex nor concave.
#include <gtest/gtest.h>

#include <string>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace convex_equil_test {

using qtest::Nlp;

// Checks the solver's convexity verdict on small three-column models. Each entry of one table
// gives an objective, at most one constraint, the column bounds and the verdict worked out by
// hand. A loop builds an Nlp from the entry, loads it into the fixture's model and compares what
// KXcheckConvexity returns. Near copies with a changed sign, power or bound carry the opposite
// verdict, so a false proof fails the test just as a lost one does.
class ConvexEquilTest : public qtest::ModelFixture {};

constexpr double kFree = 1e30;

// Expressions are postfix: "x0 x0 x2 / ln *" gives x0 ln(x0 / x2). The sense is 1 to minimise and
// -1 to maximise. A row is compared with zero, so "x0 x1 + 1 -" of type L means x0 + x1 <= 1.
struct Case {
  const char* name;
  int sense;
  const char* objective;
  const char* row;  // "" for none
  char type;
  double lo, hi;  // bounds of the three columns
  bool convex;
};

TEST_F(ConvexEquilTest, RulesProveEntropiesAndElasticities) {
  // Two neighbours show how a verdict is reached. x (2 log x - log t - log(x + y)) splits into x
  // log(x / t) + x log(x / (x + y)), a sum of two convex entropies. x (log x - 2 log t) has second
  // derivatives 1/x, -2/t and 2x/t^2, so its determinant is 2/t^2 - 4/t^2 < 0 and it bends both
  // ways.
  const Case cases[] = {
      {"x (c + log(x / t)) with t a column", 1, "x0 -6 x0 x2 / ln + * x1 -17 x1 x2 / ln + * +", "x2 x0 - x1 -", 'E',
       0, kFree, true},
      {"x (c + log(x / (x + y)))", 1, "x0 2 x0 x0 x1 + / ln + * x1 x1 x0 x1 + / ln * +", "", 'N', 0, kFree, true},
      {"x log(x / t) beside c x", 1, "x0 x0 x2 / ln * 3 x0 * +", "", 'N', 0, kFree, true},
      {"x log(2 x / t) in log10", 1, "x0 2 x0 * x2 / log10 *", "", 'N', 0, kFree, true},
      {"x log(t / x) maximised", -1, "x0 x2 x0 / ln * x1 x2 x1 / ln * +", "", 'N', 0, kFree, true},
      {"x log(t / x) minimised", 1, "x0 x2 x0 / ln *", "", 'N', 0, kFree, false},
      {"x log(x / t) maximised", -1, "x0 x0 x2 / ln *", "", 'N', 0, kFree, false},
      {"x log(x / t) over a free x", 1, "x0 x0 x2 / ln *", "", 'N', -kFree, kFree, false},
      {"x (log(x / t) - log(t / x))", 1, "x0 x0 x2 / ln x2 x0 / ln - *", "", 'N', 0, kFree, true},
      {"x (log(x / t) + log(t / x)): bends both ways", 1, "x0 x0 x2 / ln x2 x0 / ln + *", "", 'N', 0, kFree,
       false},
      {"x log(y / t): no entropy", 1, "x0 x1 x2 / ln *", "", 'N', 0, kFree, false},
      {"x (c + log x - log t)", 1, "x0 -6 x0 ln + x2 ln - * x1 2 x1 ln + x2 ln - * +", "", 'N', 0, kFree, true},
      {"x (2 log x - log t - log(x + y))", 1, "x0 x0 ln 2 * x2 ln - x0 x1 + ln - *", "", 'N', 0, kFree, true},
      {"x (log x - 2 log t): log t outweighs", 1, "x0 x0 ln x2 ln 2 * - *", "", 'N', 0, kFree, false},
      {"x (log t - log x) maximised", -1, "x0 x2 ln x0 ln - *", "", 'N', 0, kFree, true},
      {"x log t alone", 1, "x0 x2 ln *", "", 'N', 0, kFree, false},
      {"x (log x + log t)", 1, "x0 x0 ln x2 ln + *", "", 'N', 0, kFree, false},
      {"x log(x / t^2)", 1, "x0 x0 x2 sqr / ln *", "", 'N', 0, kFree, false},
      {"x log(x / t) with t of either sign: convex where it has a value", 1, "x0 x0 x2 / ln *", "", 'N', 0, kFree,
       true},
      {"CES r = -4 maximised, the sum from 0", -1, "0 x0 -4 ^ 0.4 * + x1 -4 ^ 0.8 * + -0.25 ^", "x0 x1 + 1 -", 'L', 0, kFree, true},
      {"CES r = 0.5 maximised", -1, "x0 0.5 ^ 0.4 * x1 0.5 ^ + 2 ^", "x0 x1 + 1 -", 'L', 0, kFree, true},
      {"CES r = 0.7663 >= row", 1, "x0 x1 + x2 +",
       "x0 0.7663 ^ x1 0.7663 ^ 3 * + x2 0.7663 ^ + 1.3049719431032233 ^ 5 -", 'G', 0, kFree, true},
      {"CES r = -1 of concave arguments", -1, "x0 2 + ln -1 ^ x1 3 + ln -1 ^ + -1 ^", "", 'N', 0, kFree, true},
      {"CES to a power 0.5", -1, "x0 -2 ^ x1 -2 ^ + -0.25 ^", "", 'N', 0, kFree, true},
      {"CES r = -4 minimised", 1, "x0 -4 ^ x1 -4 ^ + -0.25 ^", "", 'N', 0, kFree, false},
      {"CES r = 2 (a norm) maximised", -1, "x0 2 ^ x1 2 ^ + 0.5 ^", "", 'N', 0, kFree, false},
      {"power 1 / r of a sum with a negative weight", -1, "x0 -4 ^ x1 -4 ^ -1 * + -0.25 ^", "", 'N', 0, kFree,
       false},
      {"powers r that differ", -1, "x0 -4 ^ x1 -2 ^ + -0.25 ^", "", 'N', 0, kFree, false},
      {"power 1.5 / r", -1, "x0 0.5 ^ x1 0.5 ^ + 3 ^", "", 'N', 0, kFree, false},
      {"CES over free columns", -1, "x0 0.5 ^ x1 0.5 ^ + 2 ^", "", 'N', -kFree, kFree, false},
      {"CES of convex arguments", -1, "x0 sqr -1 ^ x1 -1 ^ + -1 ^", "", 'N', 0, kFree, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.sense = c.sense;
    p.objective = c.objective;
    if (*c.row) p.row(c.row, c.type);
    p.nVars = 3;
    // The case's name is part of its input: "either sign" in it frees the third column below while
    // the other two keep their lower bound of 0. Reword that name and the case silently turns into
    // one with t >= 0.
    const double lo2 = c.lo < 0.0 || std::string(c.name).find("either sign") == std::string::npos ? c.lo : -kFree;
    p.lower = {c.lo, c.lo, lo2};
    p.upper = {c.hi, c.hi, c.hi};
    ASSERT_EQ(p.load(model), 0);
    EXPECT_EQ(KXcheckConvexity(model), c.convex ? 0 : QORDA_ERR_NOT_CONVEX);
  }
}

}  // namespace convex_equil_test
