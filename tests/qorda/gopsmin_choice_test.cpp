// The global solver's reading of MIN and MAX terms: the argument a box decides they take,
// the nodes the relaxation reads beneath them, where along a column the argument they
// take changes, and which columns beneath them may be searched without bounds. Answers
// worked by hand.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "../../qorda/src/gop_conditions.h"
#include "../../qorda/src/gop_expr.h"
#include "../../qorda/src/opcodes.h"

namespace gopsmin_choice_test {

using namespace qorda;
using namespace qorda::gop;

constexpr double inf = kInfinity;

// MIN( ( x0 - 3)^2, 1): a capped square about 3, flips at 2 and 4.
const char* const kCappedMin = "x0 3 - sqr 1 #1057:2";
// MAX( -( x0 - 3)^2, -1): the same, negated.
const char* const kCappedMax = "-1 x0 3 - sqr * -1 #1058:2";

Expr tree(const std::string& text) {
  std::vector<int> code;
  std::vector<double> numbers;
  qtest::appendRpn(text, code, numbers);
  Expr e;
  EXPECT_EQ(buildExpr(code.data(), static_cast<int>(code.size()), numbers, e), 0);
  return e;
}

TEST(GopsminChoice, TheBoxDecidesTheArgumentTaken) {
  struct Case {
    const char* name;
    const char* text;
    Interval box;
    int want;  // place among the arguments, -1 undecided
  };
  const Case cases[] = {
      {"MIN far from 3: the cap", kCappedMin, {10, 20}, 1},
      {"MIN near 3: the square", kCappedMin, {2.5, 3.5}, 0},
      {"MIN across a flip", kCappedMin, {0, 3}, -1},
      {"MIN just past the flip", kCappedMin, {4.001, 9}, 1},
      {"MAX far from 3: the cap", kCappedMax, {-20, -10}, 1},
      {"MAX near 3: the square", kCappedMax, {2.9, 3.1}, 0},
      {"MAX over a column without ends", kCappedMax, {-inf, inf}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Expr e = tree(c.text);
    std::vector<Interval> iv;
    ASSERT_TRUE(forwardIntervals(e, {c.box}, iv));
    EXPECT_EQ(decidedArgument(e, e.root(), iv), c.want);
    // The relaxation reads the argument taken and nothing of the other.
    const std::vector<char> read = relaxedNodes(e, iv);
    const int* args = e.children(e.root());
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(read[args[i]] != 0, c.want < 0 || c.want == i) << "argument " << i;
  }
}

TEST(GopsminChoice, FlipIsWhereTheArgumentTakenChanges) {
  const Expr e = tree(kCappedMin);
  const double at3[] = {3.0}, at0[] = {0.0}, subnormal[] = {4.9e-324};
  // From 3 the square is taken; it gives way to the cap at 4 (upwards first) or 2.
  const double up = flipAlong(e, e.root(), at3, 0, {{-inf, inf}});
  EXPECT_NEAR(up, 4.0, 1e-12);
  EXPECT_NEAR(flipAlong(e, e.root(), at3, 0, {{0, 3}}), 2.0, 1e-12);
  // From 0 (the cap) towards a finite end where the square is taken: the flip at 2.
  EXPECT_NEAR(flipAlong(e, e.root(), at0, 0, {{0, 3}}), 2.0, 1e-12);
  // From a subnormal lower end towards no upper end: the probes still move.
  EXPECT_NEAR(flipAlong(e, e.root(), subnormal, 0, {{4.9e-324, inf}}), 2.0, 1e-12);
  const Expr m = tree(kCappedMax);
  EXPECT_NEAR(flipAlong(m, m.root(), at0, 0, {{0, 3}}), 2.0, 1e-12);
}

// Columns read nonlinearly only beneath a MIN or MAX (as beneath an @IF) are not held to
// finite bounds: the splits at the flips give them ends.
TEST(GopsminChoice, ColumnsBeneathAChoiceMayGoWithoutBounds) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<int> outside;
  };
  const Case cases[] = {
      {"a capped square", kCappedMin, {}},
      {"a capped square beside a plain one", "x0 3 - sqr 1 #1057:2 x1 sqr +", {1}},
      {"a square of a MIN", "x0 x1 #1058:2 sqr", {}},
      {"two locations' nearest", "x0 x1 - sqr x0 x2 - sqr #1057:2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Expr e = tree(c.text);
    EXPECT_EQ(e.unsearchable, 0);
    EXPECT_EQ(e.nonlinearOutsideIf, c.outside);
  }
}

}  // namespace gopsmin_choice_test
