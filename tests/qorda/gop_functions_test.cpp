// The global solver over the functions it bounds and those it does not: intervals that
// keep every value the evaluator gives (huge whole exponents of negative numbers,
// negative fractional powers at subnormal numbers, @IF, @SIGN, @FLOOR, @MOD, X^Y), values
// bounded as real numbers though past the double range, and models the gopfn fuzz
// family drew a wrong answer on (unbounded columns, overflowing functions). Each answer is worked by hand in
// the table; the claims are checked against sampled points (gop_claims.h).
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gop_claims.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"
#include "../../qorda/src/gop_expr.h"
#include "../../qorda/src/gop_interval.h"
#include "../../qorda/src/opcodes.h"

namespace gop_functions_test {

using namespace qorda;
using namespace qorda::gop;
using qtest::Nlp;

constexpr double inf = kInfinity;

// Interval of a postfix text over a box (nlp_fixture's tokens, "#code" for the others).
Interval over(const std::string& text, std::vector<Interval> box) {
  std::vector<int> code;
  std::vector<double> numbers;
  qtest::appendRpn(text, code, numbers);
  Expr e;
  if (buildExpr(code.data(), static_cast<int>(code.size()), numbers, e) != 0) return kEmpty;
  std::vector<Interval> iv;
  if (!forwardIntervals(e, box, iv)) return kEmpty;
  return iv[e.root()];
}

TEST(GopFunctions, IntervalsKeepTheEvaluatorsValues) {
  struct Case {
    const char* name;
    Interval got, want;
  };
  const double tiny = std::numeric_limits<double>::denorm_min();
  const Case cases[] = {
      // (-1)^1e10 = 1 and 0.5^1e10 underflows to 0: the evaluator takes a negative base
      // to any whole exponent, 1e10 among them.
      {"huge even exponent of a negative base", image({kUniPow, 1e10}, {-1, 0.5}), {0, 1}},
      {"its preimage keeps the negative side", preimage({kUniPow, 1e10}, {-inf, 1}, {-1, 1}),
       {-1, 1}},
      // x^-0.5 at the least subnormal, 4.94e-324: 1 / sqrt(4.94e-324) = 4.50e161.
      {"negative fractional power at a subnormal", image({kUniPow, -0.5}, {0, 1}),
       {1, 1 / std::sqrt(tiny)}},
      // @IF(x0 > 0, x0, x1) over x0 in [-1, 707], x1 = 0: the condition may be either,
      // the value any of [-1, 707] (the hull of both branches).
      {"@IF holds both branches", over("x0 0 > x0 x1 if", {{-1, 707}, {0, 0}}), {-1, 707}},
      // x0 in [1, 2] is above 0 throughout: only the first branch.
      {"@IF of a decided condition", over("x0 0 > x0 x1 if", {{1, 2}, {-5, 9}}), {1, 2}},
      {"@SIGN across 0", over("x0 #1038", {{-2, 3}}), {-1, 1}},
      {"@SIGN of positives", over("x0 #1038", {{0.5, 3}}), {1, 1}},
      // @FLOOR takes the whole part toward 0, moved one further from 0 within 1.1e-14.
      {"@FLOOR", over("x0 #1039", {{-2.5, 3.7}}), {-3, 4}},
      // fmod keeps the dividend's sign and stays below the divisor.
      {"@MOD", over("x0 x1 #1031", {{0, 10}, {3, 4}}), {0, 4}},
      // x^y = e^(y ln x): 2^1 = 2 to 4^2 = 16.
      {"X^Y with a positive base", over("x0 x1 ^", {{2, 4}, {1, 2}}), {2, 16}},
      {"X^Y with a base that may be 0", over("x0 x1 ^", {{0, 4}, {1, 2}}), {-inf, inf}},
      // 10^x and e^x are 0 where they underflow (10^-400, e^-800): the values <= 0 come
      // from every x up to there, log10(4.9e-324) = -323.3, ln(4.9e-324) = -744.4.
      {"10^x <= 0 where it underflows", preimage({kUniBasePow, 10}, {-inf, 0}, kEntire),
       {-inf, std::log10(tiny)}},
      {"e^x <= 0 where it underflows", preimage({OP_EXP, 0}, {-inf, 0}, kEntire),
       {-inf, std::log(tiny)}},
      // tanh and atan round to their limits: tanh(x) is -1 from x = -19.0615474654 down,
      // atan(x) the double nearest pi/2 (atan of infinity) from 5.80535877554e15 up (bisection over the
      // doubles), so tanh(x) <= -1 and atan(x) >= pi/2 hold there.
      {"tanh(x) <= -1 where it rounds to -1", preimage({OP_TANH, 0}, {-inf, -1}, kEntire),
       {-inf, -19.061547465398498}},
      {"tanh(x) >= 1 likewise", preimage({OP_TANH, 0}, {1, inf}, kEntire), {19.061547465398498, inf}},
      {"atan(x) >= pi/2 where it rounds to pi/2", preimage({OP_ATAN, 0}, {std::atan(inf), inf}, kEntire),
       {5805358775541310.0, inf}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LE(c.got.lo, c.want.lo);  // never narrower than the values
    EXPECT_GE(c.got.hi, c.want.hi);
    // and not much wider
    if (std::isfinite(c.want.lo)) EXPECT_NEAR(c.got.lo, c.want.lo, 1e-9 * (1 + std::fabs(c.want.lo)));
    if (std::isfinite(c.want.hi)) EXPECT_NEAR(c.got.hi, c.want.hi, 1e-9 * (1 + std::fabs(c.want.hi)));
  }
}

// Whether a postfix text is bounded as real numbers over a box (its intervals may have
// overflowed): below (side -1), above (1) or both (0).
bool boundedText(const std::string& text, std::vector<Interval> box, int side) {
  std::vector<int> code;
  std::vector<double> numbers;
  qtest::appendRpn(text, code, numbers);
  Expr e;
  std::vector<Interval> iv;
  return buildExpr(code.data(), static_cast<int>(code.size()), numbers, e) == 0 &&
         forwardIntervals(e, box, iv) && boundedOverBox(e, iv, side);
}

TEST(GopFunctions, OverflowIsNoGrowthWithoutEnd) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<Interval> box;
    bool bounded;
    int side = 0;
  };
  // cosh 712 = 4.9e308, e^720 = 3.1e312, sinh(-720) = -1.6e312, 10^310, (1e29)^11 and a
  // product of eleven columns near 1e29 all pass the largest double, 1.8e308, yet each is
  // a finite number: continuous functions of columns with finite bounds. 1 / x over
  // [0, 1], x^-3 and x^-1.5 near 0 and e^x / y with y across 0 grow without end.
  const Case cases[] = {
      {"cosh past the double range", "x0 #1079", {{700, 712}}, true},
      {"x^-1.5 + cosh x", "x0 -1.5 ^ x0 #1079 +", {{700, 712}}, true},
      {"exponential", "x0 exp", {{700, 720}}, true},
      {"sinh below", "x0 #1078", {{-720, -700}}, true},
      {"10^x", "10 x0 ^", {{300, 310}}, true},
      {"eleventh power", "x0 11 ^", {{1e28, 1e29}}, true},
      {"product of products", "x0 x1 * x0 * x1 * x0 * x1 * x0 * x1 * x0 * x1 * x0 *",
       {{1e28, 1e29}, {1e28, 1e29}}, true},
      {"e^x / y, y away from 0", "x0 exp x1 /", {{700, 720}, {1, 2}}, true},
      {"X^Y, a positive base", "x0 x1 ^", {{2, 1e10}, {1, 40}}, true},
      // The @IF's condition is true throughout: x1, free, is never its value.
      {"@IF of a decided condition", "x0 0 > x0 #1079 x1 if", {{700, 712}, {-inf, inf}}, true},
      {"1 / x over [0, 1]", "1 x0 /", {{0, 1}}, false},
      {"x^-3 over [0, 1]", "x0 -3 ^", {{0, 1}}, false},
      {"x^-1.5 over [0, 1]", "x0 -1.5 ^", {{0, 1}}, false},
      // Tightening leaves x at the least subnormal, where x^-1.5's domain starts.
      {"x^-1.5 from the least subnormal", "x0 -1.5 ^",
       {{std::numeric_limits<double>::denorm_min(), 1}}, false},
      {"x^-1.5 from 1e-200", "x0 -1.5 ^", {{1e-200, 1}}, true},
      {"e^x / y, y across 0", "x0 exp x1 /", {{700, 720}, {-1, 2}}, false},
      {"X^Y, a base that may be 0", "x0 x1 ^", {{0, 1e10}, {1, 40}}, false},
      {"exponential of a free column", "x0 exp", {{0, inf}}, false},
      {"cosh beside a free column", "x0 #1079 x1 +", {{700, 712}, {0, inf}}, false},
      {"@IF that may read a free column", "x0 0 > x0 #1079 x1 if", {{-1, 712}, {-inf, inf}},
       false},
      // One side: cosh x0 + x1 with x1 at most 1 is bounded above (a maximum), not below;
      // e^x0 - x1 and -e^x0 likewise; e^x1 lies in (0, e^800] for x1 <= 800, and grows
      // without end when x1 does.
      {"cosh plus a column bounded above", "x0 #1079 x1 +", {{700, 712}, {-inf, 1}}, true, 1},
      {"the same below", "x0 #1079 x1 +", {{700, 712}, {-inf, 1}}, false, -1},
      {"e^x minus a column bounded below", "x0 exp x1 -", {{700, 720}, {0, inf}}, true, 1},
      {"negated exponential", "x0 exp neg", {{700, 720}}, true, -1},
      {"exponential of a column bounded above", "x1 exp x0 #1079 *", {{700, 712}, {-inf, 800}},
       true, 1},
      {"exponential of a column bounded below", "x1 exp x0 #1079 *", {{700, 712}, {-800, inf}},
       false, 1},
      {"exponential plus cosh, a column bounded above", "x1 exp x0 #1079 +",
       {{700, 712}, {-inf, 800}}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(boundedText(c.text, c.box, c.side), c.bounded);
  }
}

constexpr double kFree = 1e30;
constexpr int kNotOptimal = -1;   // any status but "optimal"
constexpr int kNotUnbounded = -2;  // any status but "unbounded"
constexpr int kNotInfeasible = -3;  // any status but "infeasible"; an optimum right
constexpr int kNoClaim = -4;  // neither "optimal" nor "unbounded": a point, no proof

struct Case {
  const char* name;
  Nlp model;
  int status;      // wanted, or kNotOptimal / kNotUnbounded / kNotInfeasible / kNoClaim
  double optimum;  // for status optimal, in the model's sense
  // For status unbounded: a point and a direction along which the claim is checked.
  std::vector<double> base = {}, dir = {};
};


std::vector<Case> cases() {
  return {
      // 1/x falls on [1, 1e6]: least 1e-6 at x = 1e6 (a free column beside it, read by
      // nothing). The tangents of 1/x there have slopes near -1e-12, which Clp took as
      // 0 and then called boxes near 1e6 infeasible ("Global optimal 1.39e-5").
      {"1/x over [1, 1e6] beside a free column",
       qtest::makeNlp(1, "x0 -1 ^", {}, {1, -kFree}, {1e6, kFree}), QORDA_STATUS_OPTIMAL, 1e-6},
      // x0 is integer from 3 up, in no row: max x0 has no end (x1 = 1 holds
      // x1^2 - 1 >= 0, and x0 = 3, 4, ... every point). Clp called its relaxation
      // infeasible (both simplex methods), which gave "Global optimal 3", then
      // "Local optimal 3".
      {"unbounded integer column beside a nonconvex row",
       qtest::makeNlp(-1, "x0", {{"x1 sqr 1 -", 'G'}}, {3, -3}, {kFree, 5}, {'I', 'C'}),
       QORDA_STATUS_UNBOUNDED, 0, {3, 1}, {1, 0}},
      // The same with x0 continuous ("Local optimal 6.9e29" before).
      {"unbounded continuous column beside a nonconvex row",
       qtest::makeNlp(-1, "x0", {{"x1 sqr 1 -", 'G'}}, {3, -3}, {kFree, 5}), QORDA_STATUS_UNBOUNDED, 0,
       {3, 1}, {1, 0}},
      // A row reads x0 but only keeps it above x1: max x0 + x1 still has no end.
      {"unbounded column a row reads the other way",
       qtest::makeNlp(-1, "x0 x1 +", {{"x1 sqr 1 -", 'G'}, {"x0 x1 -", 'G'}}, {3, -3}, {kFree, 5},
            {'I', 'C'}),
       QORDA_STATUS_UNBOUNDED, 0, {5, 5}, {1, 0}},
      // x0 <= x2 + x3 <= 10 bounds x0 though no row bounds x2 or x3 alone: the maximum
      // is 10 (x0 = 10, x2 + x3 = 10, x1 = 1), no ray.
      {"column bounded by two rows together",
       qtest::makeNlp(-1, "x0", {{"x1 sqr 1 -", 'G'}, {"x0 x2 - x3 -", 'L'}, {"x2 x3 + 10 -", 'L'}},
            {3, -3, -kFree, -kFree}, {kFree, 5, kFree, kFree}),
       kNotUnbounded, 10},
      // x3 - x1 = 0 with x1 in [0, 1e-9]: the linear rows' bounds put x3 at 0 and x1 at
      // 1e-9 (each within 1e-9 of its other end), and the model was called infeasible.
      // x0 = 1e-9, x2 = 0, x1 = x3 = 0 holds every row exactly (0 / 1e-9 = 0 <= 1).
      // The pole of x2 / x0 in a box too narrow to split may leave the search unproven.
      {"bounds within 1e-9 of each other",
       qtest::makeNlp(-1, "x0", {{"x2 x0 / 1 -", 'L'}, {"x3 x1 -", 'E'}}, {-1e-9, 0, 0, 0},
            {1e-9, 1e-9, 2000, kFree}),
       kNotInfeasible, 1e-9},
      // sinh(atan x0 - @IF(x0 > 0, x0, x1)) with x0 whole in [705, 707], x1 = 0: the @IF
      // is x0, and the least value sinh(atan 707 - 707) = -1.1577e306 is finite (the
      // local solve passes -1e30 there and once called the model unbounded).
      {"@IF objective over three points",
       qtest::makeNlp(1, "x0 #1027 x0 0 > x0 x1 if - #1078", {}, {705, 0}, {707, 0}, {'I', 'I'}),
       kNotUnbounded, 0},
      // cosh 712 = 4.9e308 is past the largest double (the evaluator refuses cosh past
      // 710.48): the objective is finite over the box, and its maximum is beyond what
      // the evaluator gives. Neither "unbounded" (as before) nor "optimal" at 710.48.
      {"x^-1.5 + cosh x over [700, 712]", qtest::makeNlp(-1, "x0 -1.5 ^ x0 #1079 +", {}, {700}, {712}),
       kNoClaim, 0},
      // 10^(x0 / x2) <= 0 holds where the power underflows to 0 (x0 = 8.8e-24 and
      // x2 = -9.9e-30: 10^-893000 is 0), so x0^6 comes as near 0 as it likes: least value
      // 0 within the gaps, not "infeasible" (as before: tightening took 10^x <= 0 as no x).
      {"10^(x0 / x2) <= 0 met by underflow",
       qtest::makeNlp(1, "x0 sqr 3 ^", {{"10 x0 x2 / ^", 'L'}}, {-3, 1, -kFree}, {5, 1.000000000001, 0}),
       kNotInfeasible, 0},
      // The same beside a free column that a row holds at most 1: bounded above.
      {"cosh x0 + x1, x1 <= 1", qtest::makeNlp(-1, "x0 #1079 x1 +", {{"x1 1 -", 'L'}}, {700, -kFree},
                                     {712, kFree}),
       kNoClaim, 0},
      // e^720 = 3.1e312 and 10^310 likewise (the evaluator stops near e^706.9, 10^307).
      {"e^x over [700, 720]", qtest::makeNlp(-1, "x0 exp", {}, {700}, {720}), kNoClaim, 0},
      {"10^x over [300, 310]", qtest::makeNlp(-1, "10 x0 ^", {}, {300}, {310}), kNoClaim, 0},
      {"sinh x over [-720, -700]", qtest::makeNlp(1, "x0 #1078", {}, {-720}, {-700}), kNoClaim, 0},
      // Poles of negative powers: x^-3 and x^-1.5 grow without end as x falls to 0 (the
      // local solves stopped at 9.3e23 and 9.7e11 and called them "Local optimal"), and
      // x^-3 falls without end as x rises to 0 from below.
      {"x^-3 over [0, 1]", qtest::makeNlp(-1, "x0 -3 ^", {}, {0}, {1}), QORDA_STATUS_UNBOUNDED, 0},
      {"x^-1.5 over [0, 1]", qtest::makeNlp(-1, "x0 -1.5 ^", {}, {0}, {1}), QORDA_STATUS_UNBOUNDED, 0},
      {"min x^-3 over [-1, 1]", qtest::makeNlp(1, "x0 -3 ^", {}, {-1}, {1}), QORDA_STATUS_UNBOUNDED, 0},
      // Away from the pole the maximum is finite: (1e-200)^-1.5 = 1e300.
      {"x^-1.5 over [1e-200, 1]", qtest::makeNlp(-1, "x0 -1.5 ^", {}, {1e-200}, {1}), QORDA_STATUS_OPTIMAL,
       1e300},
      // A true pole stays unbounded: e^x / y as y falls to 0 from above.
      {"e^x / y with y across 0", qtest::makeNlp(-1, "x0 exp x1 /", {}, {700, -1}, {720, 2}),
       QORDA_STATUS_UNBOUNDED, 0},
  };
}

class GopFunctions : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(GopFunctions, ClaimHolds) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.model.load(model), 0);
  int status = 0;
  ASSERT_EQ(qtest::solveGlobalAsZolma(model, status), 0);
  double objective = 0.0;
  if (status == QORDA_STATUS_OPTIMAL) {
    if (c.model.varTypes.empty()) {
      ASSERT_EQ(KXgetInfo(model, QORDA_INFO_GOP_OBJECTIVE, &objective), 0);
    } else {
      std::vector<double> x(c.model.nVars);
      ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
    }
  }
  if (c.status == kNotOptimal) {
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  } else if (c.status == kNotInfeasible) {
    EXPECT_NE(status, QORDA_STATUS_INFEASIBLE);
    if (status == QORDA_STATUS_OPTIMAL)
      EXPECT_NEAR(objective, c.optimum, 1e-5 * std::max(1.0, std::fabs(c.optimum)));
  } else if (c.status == kNotUnbounded) {
    EXPECT_NE(status, QORDA_STATUS_UNBOUNDED);
    if (status == QORDA_STATUS_OPTIMAL && c.optimum != 0.0) {
      EXPECT_NEAR(objective, c.optimum, 1e-5 * std::max(1.0, std::fabs(c.optimum)));
    }
    return;  // its functions (or free columns) are beyond the sampler
  } else if (c.status == kNoClaim) {
    EXPECT_NE(status, QORDA_STATUS_UNBOUNDED);
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
    return;
  } else if (c.status == QORDA_STATUS_UNBOUNDED) {
    ASSERT_EQ(status, c.status);
    if (!c.base.empty()) qtest::expectRayHolds(c.model, c.base, c.dir);
    return;
  } else {
    ASSERT_EQ(status, c.status);
    EXPECT_NEAR(objective, c.optimum, 1e-5 * std::max(1.0, std::fabs(c.optimum)));
  }
  qtest::expectClaimHolds(c.model, status, objective);
}

INSTANTIATE_TEST_SUITE_P(Table, GopFunctions, ::testing::Range<size_t>(0, cases().size()));

}  // namespace gop_functions_test
