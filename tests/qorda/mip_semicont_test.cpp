// Integer semicontinuous columns with huge upper ends: the answer must not depend on how
// far the range reaches (a cut made against an upper end of 1e12 gave 5 for 4), checked
// by hand and by glpsol over the column off and on; ends beyond what the linear solvers
// take are refused, not guessed. Then models whose searches ran for minutes, each with
// its answer worked out by hand.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glpk_check.h"
#include "qorda_fixture.h"

namespace mip_semicont_test {

using qtest::Keep;
using qtest::Lp;

constexpr double kInf = 1e30;
constexpr int kNoPoint = -1;  // expected: infeasible

// X0 integer and semicontinuous in {0} u [lower, upper], X1 in [0, 0.5].
//   low:  min X0 + X1 with X0 + X1 >= 3.7. Off, X1 >= 3.7 breaks its bound; on, X0 >=
//         3.2 makes X0 >= 4 and X0 >= lower: the optimum is max(4, ceil(lower)) with
//         X1 = 0, when the range reaches it (upper 3: no point).
//   high: max X0 + X1 with X0 + X1 <= upper - 0.3. On, X0 <= upper - 1 (whole upper),
//         X1 = 0.5: upper - 0.5 when ceil(lower) <= upper - 1; else X0 = 0 and 0.5.
//   top:  max X0 + 2 X1 with X0 - X1 >= 3.2. Off, -X1 >= 3.2 has no point; on, X0 =
//         upper and X1 = 0.5 give upper + 1 when upper >= 4 (upper 3 leaves X1 <= -0.2).
//         A range rounded outwards once reached upper + 10 at an end of 1e10.
enum Mode { kLow, kHigh, kTop };
struct Case {
  double lower, upper;
  Mode mode;
  bool high() const { return mode != kLow; }
};

Lp caseModel(const Case& c) {
  Lp lp;
  lp.sense = c.high() ? -1 : 1;
  lp.nVars = 2;
  lp.objective = {{0, 1}, {1, c.mode == kTop ? 2.0 : 1.0}};
  lp.lower = {0, 0};
  lp.upper = {kInf, 0.5};
  lp.varTypes = {'I', 'C'};
  if (c.mode == kHigh) lp.row({{0, 1}, {1, 1}}, 'L', c.upper - 0.3);
  if (c.mode == kLow) lp.row({{0, 1}, {1, 1}}, 'G', 3.7);
  if (c.mode == kTop) lp.row({{0, 1}, {1, -1}}, 'G', 3.2);
  return lp;
}

// The optimum by the arithmetic above, or kNoPoint.
double byHand(const Case& c) {
  const double first = std::ceil(c.lower);
  if (c.mode == kTop) return c.upper >= std::max(4.0, first) ? c.upper + 1 : kNoPoint;
  if (c.mode == kHigh) return first <= c.upper - 1 ? c.upper - 0.5 : 0.5;
  const double best = std::max(4.0, first);
  return best <= c.upper ? best : kNoPoint;
}

// glpsol's optimum over the column off (held at 0) and on (within its range).
double byGlpsol(const Case& c) {
  bool found = false;
  double best = 0.0;
  for (const bool on : {false, true}) {
    Lp lp = caseModel(c);
    lp.lower[0] = on ? c.lower : 0.0;
    lp.upper[0] = on ? c.upper : 0.0;
    const qtest::GlpAnswer a = qtest::glpsolve(lp, Keep::all(lp), true, 1e15);
    if (!a.feasible()) continue;
    if (!found || (c.high() ? a.objective > best : a.objective < best)) best = a.objective;
    found = true;
  }
  return found ? best : kNoPoint;
}

std::vector<Case> cases() {
  const std::vector<double> uppers = {3, 4, 1e6, 1e9, 1.5e9, 2147483648.0, 1e10, 1e12, 1e15, 1e18, 1e20, 1e30};
  std::vector<Case> out;
  for (const double lower : {2.5, 3.0, 1000.0})
    for (const double upper : uppers)
      for (const Mode mode : {kLow, kHigh, kTop})
        if (!(mode == kHigh && upper >= 1e15)) out.push_back({lower, upper, mode});
  return out;
}

std::string nameOf(const Case& c) {
  char text[96];
  const char* mode = c.mode == kLow ? "low" : c.mode == kHigh ? "high" : "top";
  std::snprintf(text, sizeof text, "%s, range [%g, %.17g]", mode, c.lower, c.upper);
  return text;
}

class HugeUpperEnds : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

// Below 1e15 the answer is the one worked out by hand, and glpsol's; from 1e15 the
// linear solvers cannot take the end (2056), and an end of 1e30 is no finite end (2047);
// a range whose lower end passes its upper one is refused at the load (2047).
TEST_P(HugeUpperEnds, AnswerIsTheSameWhateverTheEnd) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(nameOf(c));
  const Lp lp = caseModel(c);
  ASSERT_EQ(lp.load(model), 0);
  const int column = 0;
  const int rc = KXloadSemiContData(model, 1, &column, &c.lower, &c.upper);
  if (c.upper >= kInf || c.lower > c.upper) {
    EXPECT_EQ(rc, QORDA_ERR_SEMICONT_BOUNDS);
    return;
  }
  ASSERT_EQ(rc, 0);
  int status = -1;
  const int solved = KXsolveMIP(model, &status);
  if (c.upper >= 1e15) {
    EXPECT_EQ(solved, QORDA_ERR_NUMBER_RANGE);
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
    return;
  }
  ASSERT_EQ(solved, 0);
  const double want = byHand(c);
  if (qtest::haveGlpsol()) {
    // glpsol prints ten significant digits.
    EXPECT_NEAR(byGlpsol(c), want, 1e-9 * std::max(1.0, std::fabs(want))) << "glpsol differs from the arithmetic";
  }
  if (want == kNoPoint) {
    EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
    return;
  }
  ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
  double objective = 0;
  std::vector<double> x(2);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  EXPECT_EQ(objective, want);
  EXPECT_TRUE(x[0] == 0.0 || (x[0] >= c.lower && x[0] <= c.upper)) << x[0];
  EXPECT_EQ(x[0], std::round(x[0]));
}

INSTANTIATE_TEST_SUITE_P(Table, HugeUpperEnds, ::testing::Range<size_t>(0, cases().size()));

struct Set {
  char type;  // 1 SOS1, 2 SOS2, 4 cardinality
  int card;
  std::vector<int> members;
};

// The model with its sets and, unless semi < 0, column semi semicontinuous.
void load(KXmodel m, const Lp& lp, const std::vector<Set>& sets, int semi, double lower, double upper) {
  ASSERT_EQ(lp.load(m), 0);
  std::vector<char> types;
  std::vector<int> card, begin{0}, members;
  for (const Set& s : sets) {
    types.push_back(s.type);
    card.push_back(s.card);
    members.insert(members.end(), s.members.begin(), s.members.end());
    begin.push_back(static_cast<int>(members.size()));
  }
  ASSERT_EQ(KXloadSETSData(m, static_cast<int>(sets.size()), types.data(), card.data(), begin.data(),
                           members.data()), 0);
  if (semi >= 0) {
    ASSERT_EQ(KXloadSemiContData(m, 1, &semi, &lower, &upper), 0);
  }
}

class SearchesThatEnd : public qtest::ModelFixture {};

// Sets run, seed 21, case 1021. max 2 X1 with X0 in {0} u [1000, 1.1e10], X1 >= 0, X2
// integer in [-1, 3], X1 and X2 in an SOS1 and a cardinality set of 1:
//   -X0 + 2 X1 - 2 X2 <= 3, 2 X0 + 2 X1 + 2 X2 >= 1.5, 3 X0 + 4 X1 >= 6.5.
// X1 > 0 needs X2 = 0, then X1 <= (3 + X0) / 2, largest at X0 = 1.1e10: 2 X1 = 3 + 1.1e10.
// The LP left X2 at 4.6e-9 with its bounds held at 0 and the SOS1 held it again and
// again without end.
TEST_F(SearchesThatEnd, MemberLeftOffItsBoundsAtZero) {
  Lp lp;
  lp.sense = -1;
  lp.nVars = 3;
  lp.objective = {{1, 2}};
  lp.lower = {0, 0, -1};
  lp.upper = {kInf, kInf, 3};
  lp.varTypes = {'C', 'C', 'I'};
  lp.row({{0, -1}, {1, 2}, {2, -2}}, 'L', 3);
  lp.row({{0, 2}, {1, 2}, {2, 2}}, 'G', 1.5);
  lp.row({{0, 3}, {1, 4}}, 'G', 6.5);
  load(model, lp, {{1, 0, {2, 1}}, {4, 1, {1, 2}}}, 0, 1000, 1.1e10);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
  double objective = 0;
  std::vector<double> x(3);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  EXPECT_NEAR(objective, 3 + 1.1e10, 1e-3);
}

// Sets run, seed 21, case 861. min -4 X0 + 3 X1 - 4 X2, X0 and X2 free integers, X1 in
// {0} u [1000, 10000010000], X1 >= 1, X0 - 2 X1 + X2 = 0.5, -X0 - 2 X1 + 3 X2 <= 3, at
// most one of X0, X2 nonzero, SOS2 over X2, X1, X0. With S = X0 + X2 = 2 X1 + 0.5 the
// objective is -2.5 S - 0.75, least at the largest whole S: X1 at its top gives S =
// 20000020000.5, so S = 20000020000, X1 = 10000009999.75, and X2 = 0 (X0 = S keeps the
// second row): -50000050000.75. Integer branching stepped X0 and X2 down one unit at a
// time for minutes; the cardinality set's branch settles it.
TEST_F(SearchesThatEnd, FreeIntegersInACardinalitySetBesideAHugeRange) {
  Lp lp;
  lp.sense = 1;
  lp.nVars = 3;
  lp.objective = {{0, -4}, {1, 3}, {2, -4}};
  lp.lower = {-kInf, 0, -kInf};
  lp.upper = {kInf, kInf, kInf};
  lp.varTypes = {'I', 'C', 'I'};
  lp.row({{0, 1}, {1, -2}, {2, 1}}, 'E', 0.5);
  lp.row({{0, -1}, {1, -2}, {2, 3}}, 'L', 3);
  lp.row({{1, 1}}, 'G', 1);
  load(model, lp, {{4, 1, {0, 2}}, {2, 0, {2, 1, 0}}}, 1, 1000, 10000010000.0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
  double objective = 0;
  std::vector<double> x(3);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  EXPECT_NEAR(objective, -50000050000.75, 1e-3);
}

// Sets run, seed 21, case 1789. max -5 X0 + X1 + 5 X2 + 5 X3, X1 and X3 free integers,
// X0 and X2 free: -X0 - X1 + 4 X3 = 0, -2 X0 + 4 X1 - X2 + 3 X3 = -0.5, X0 >= 1000; X2 and
// X1 in an SOS1, at most three of the four nonzero. X0 > 0, so X2 = 0 or X1 = 0.
//   X2 = 0: X0 = 4 X3 - X1 and the second row gives 6 X1 - 5 X3 = -0.5, no whole pair.
//   X1 = 0: X0 = 4 X3 >= 1000, X2 = 0.5 - 5 X3, objective 2.5 - 40 X3, best at X3 = 250:
//   -9997.5 with three nonzero.
// The choice X2 = 0 has no point over free integers; its search ran inside Clp's fast node
// search, out of reach of the node limit, for minutes. It now stops at that limit and the
// best point found stands, proven or not.
TEST_F(SearchesThatEnd, ChoiceWithoutAPointOverFreeIntegers) {
  Lp lp;
  lp.sense = -1;
  lp.nVars = 4;
  lp.objective = {{0, -5}, {1, 1}, {2, 5}, {3, 5}};
  lp.lower = {-kInf, -kInf, -kInf, -kInf};
  lp.upper = {kInf, kInf, kInf, kInf};
  lp.varTypes = {'C', 'I', 'C', 'I'};
  lp.row({{0, -1}, {1, -1}, {3, 4}}, 'E', 0);
  lp.row({{0, -2}, {1, 4}, {2, -1}, {3, 3}}, 'E', -0.5);
  lp.row({{0, 1}}, 'G', 1000);
  load(model, lp, {{1, 0, {2, 1}}, {2, 0, {1, 0}}, {4, 3, {3, 1, 2, 0}}}, -1, 0, 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  ASSERT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_FEASIBLE) << status;
  double objective = 0;
  std::vector<double> x(4);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  EXPECT_NEAR(objective, -9997.5, 1e-6);
}

}  // namespace mip_semicont_test
