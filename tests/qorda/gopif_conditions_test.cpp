// The global solver's reading of @IF terms: their intervals (a condition decided over a
// box picks its branch), the narrowing a range and a known truth give, where a condition
// flips along a column, and which models the search takes. Answers worked by hand.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "../../qorda/src/gop_conditions.h"
#include "../../qorda/src/gop_expr.h"
#include "../../qorda/src/opcodes.h"

namespace gopif_conditions_test {

using namespace qorda;
using namespace qorda::gop;

constexpr double inf = kInfinity;

// @IF( @ABS( x0 - 3) <= 1, ( x0 - 3)^2, 1): a capped square about 3.
const char* const kCapped = "x0 3 - abs 1 #1008 x0 3 - sqr 1 if";

Expr tree(const std::string& text) {
  std::vector<int> code;
  std::vector<double> numbers;
  qtest::appendRpn(text, code, numbers);
  Expr e;
  EXPECT_EQ(buildExpr(code.data(), static_cast<int>(code.size()), numbers, e), 0);
  return e;
}

Interval over(const std::string& text, const std::vector<Interval>& box) {
  const Expr e = tree(text);
  std::vector<Interval> iv;
  return forwardIntervals(e, box, iv) ? iv[e.root()] : kEmpty;
}

TEST(GopifConditions, IntervalsFollowTheConditionsTruth) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<Interval> box;
    Interval want;
  };
  const Case cases[] = {
      {"outside the cap: the constant", kCapped, {{5, 6}}, {1, 1}},
      {"inside the cap: the square", kCapped, {{2.5, 3.5}}, {0, 0.25}},
      {"across a flip: both branches", kCapped, {{0, 10}}, {0, 49}},
      {"AND with an undecided side", "x0 0 > x1 0 > #1012", {{1, 2}, {-1, 1}}, {0, 1}},
      {"AND with a false side", "x0 0 > x1 0 > #1012", {{1, 2}, {-2, -1}}, {0, 0}},
      {"AND of two true sides", "x0 0 > x1 0 > #1012", {{1, 2}, {3, 4}}, {1, 1}},
      {"OR with a true side", "x0 0 > x1 0 > #1013", {{1, 2}, {-1, 1}}, {1, 1}},
      {"NOT of a true side", "x0 0 > #1014", {{1, 2}}, {0, 0}},
      {"= of apart intervals", "x0 x1 #1006", {{1, 2}, {3, 4}}, {0, 0}},
      {"<> of apart intervals", "x0 x1 #1007", {{1, 2}, {3, 4}}, {1, 1}},
      {"= of one equal point", "x0 x1 #1006", {{2, 2}, {2, 2}}, {1, 1}},
      // The evaluator computes both branches: where one has no value, neither has the @IF.
      {"a branch without a value anywhere", "x0 0 > x0 ln 1 if", {{-2, -1}}, kEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Interval got = over(c.text, c.box);
    if (c.want.empty()) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    EXPECT_NEAR(got.lo, c.want.lo, 1e-12);
    EXPECT_NEAR(got.hi, c.want.hi, 1e-12);
  }
}

// A range that one branch cannot give fixes the condition, and the condition narrows
// the column: the capped square at most 0.5 puts x0 within sqrt(0.5) of 3; @IF( x0 <=
// 1, x0, 10) at least 5 over x0 in [0, 3] takes the second branch, so x0 >= 1.
TEST(GopifConditions, RangeOfTheIfNarrowsTheColumns) {
  struct Case {
    const char* name;
    const char* text;
    Interval x, range, want;
  };
  const double r = std::sqrt(0.5);
  const Case cases[] = {
      {"first branch forced", kCapped, {0, 10}, {-inf, 0.5}, {3 - r, 3 + r}},
      {"second branch forced", "x0 1 #1008 x0 10 if", {0, 3}, {5, 20}, {1, 3}},
      {"either branch possible", kCapped, {0, 10}, {-inf, 2}, {0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Expr e = tree(c.text);
    std::vector<Interval> box{c.x}, iv;
    ASSERT_TRUE(forwardIntervals(e, box, iv));
    iv[e.root()] = meetNear(iv[e.root()], c.range);
    ASSERT_TRUE(backwardIntervals(e, iv, box));
    EXPECT_NEAR(box[0].lo, c.want.lo, 1e-9);
    EXPECT_NEAR(box[0].hi, c.want.hi, 1e-9);
  }
  // Both branches out of the range: no point of the box.
  const Expr e = tree("x0 1 #1008 x0 10 if");
  std::vector<Interval> box{{0, 3}}, iv;
  ASSERT_TRUE(forwardIntervals(e, box, iv));
  iv[e.root()] = {20, 30};
  EXPECT_FALSE(backwardIntervals(e, iv, box));
}

TEST(GopifConditions, FlipIsFoundAlongTheColumn) {
  const Expr e = tree("x0 3 - abs 1 #1008");  // true on [2, 4]
  const double x[] = {0.0};
  // Towards a finite end whose truth differs: the flip at 2.
  EXPECT_NEAR(flipAlong(e, e.root(), x, 0, {{0, 3}}), 2.0, 1e-12);
  // Towards an infinite end: probes doubling from 0 meet the true piece, then bisect.
  EXPECT_NEAR(flipAlong(e, e.root(), x, 0, {{-inf, inf}}), 2.0, 1e-12);
  // From 100 upwards the condition never flips; past a step the ray is decided (false),
  // and that step is the split; downwards it flips at 4.
  const double far[] = {100.0};
  const double t = flipAlong(e, e.root(), far, 0, {{-inf, inf}});
  EXPECT_TRUE(t > 100.0 || std::fabs(t - 4.0) < 1e-12) << t;
  // Ends of the same truth with the true piece between them: no flip found.
  EXPECT_TRUE(std::isnan(flipAlong(e, e.root(), x, 0, {{0, 10}})));
}

TEST(GopifConditions, SearchTakesIfButNotABareComparison) {
  struct Case {
    const char* name;
    const char* text;
    int unsearchable;
    std::vector<int> outsideIf;
  };
  const Case cases[] = {
      {"an @IF and its comparison", "x0 0 > x0 sqr 1 if x1 sqr +", 0, {1}},
      {"a comparison read as a number", "x0 0 > x1 *", OP_GTHAN, {0, 1}},
      {"AND in a condition", "x0 0 > x1 0 > #1012 x0 x1 if", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Expr e = tree(c.text);
    EXPECT_EQ(e.unsearchable, c.unsearchable);
    EXPECT_EQ(e.nonlinearOutsideIf, c.outsideIf);
  }
}

}  // namespace gopif_conditions_test
