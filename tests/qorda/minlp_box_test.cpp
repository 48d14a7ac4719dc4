// The box the infeasible-set search leaves a part's columns (bounds narrowed by the
// rows), on a table of rows worked out by hand; the split of a part whose rows leave an
// integer column open; and the random search for a point of a set about to be listed,
// on sets whose points lie far from any bound (checked by hand arithmetic in the test,
// not by the routine's own row test).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "qorda_fixture.h"
#include "../../qorda/src/minlp_box.h"
#include "../../qorda/src/minlp_enumerate.h"
#include "../../qorda/src/minlp_random.h"
#include "../../qorda/src/store.h"

namespace minlp_box_test {

constexpr double kFree = 1e30;

struct BoxCase {
  const char* name;
  std::vector<std::pair<std::string, char>> rows;
  std::vector<char> types;              // per column, 'I' or 'C'
  std::vector<double> lower, upper;     // as loaded
  bool feasible;                        // partBox's answer
  std::vector<double> lo, up;           // the box expected (when feasible)
};

std::vector<BoxCase> boxCases() {
  return {
      // -2 x0 + 3 x1 - 2 x1 x2 - 2 = 0 with x1 in [-1, 2], x2 in [0, 2]: 3 x1 in [-3, 6],
      // x1 x2 in [-2, 4] so -2 x1 x2 in [-8, 4]; 2 x0 = 3 x1 - 2 x1 x2 - 2 in [-13, 8],
      // x0 in [-6.5, 4], whole: [-6, 4]. The other columns keep their bounds.
      {"free integer held by an equality",
       {{"x0 -2 * x1 3 * + x1 x2 * 2 * - 2 -", 'E'}},
       {'I', 'I', 'I'},
       {-kFree, -1, 0},
       {kFree, 2, 2},
       true,
       {-6, -1, 0},
       {4, 2, 2}},
      // x0 x1 >= 5 holds for x0 = 5 / x1 as x1 grows: nothing bounds either column.
      {"product without a bound", {{"x0 x1 * 5 -", 'G'}}, {'I', 'I'}, {-kFree, -kFree},
       {kFree, kFree}, true, {-kFree, -kFree}, {kFree, kFree}},
      // x0^2 + x1^2 <= 4: each within [-2, 2] (widened by the row tolerance only).
      {"disc bounds both", {{"x0 2 ^ x1 2 ^ + 4 -", 'L'}}, {'C', 'C'}, {-kFree, -kFree},
       {kFree, kFree}, true, {-2, -2}, {2, 2}},
      // x0^2 + 1 <= 0 has no point at all.
      {"row without a point", {{"x0 2 ^ 1 +", 'L'}}, {'C'}, {-kFree}, {kFree}, false, {}, {}},
      // 3 x0 = 3 + 1e-7 is met by x0 = 1 within the row tolerance: 1 is kept.
      {"whole value within the row tolerance", {{"x0 3 * x1 x1 * 0 * + 3.0000001 -", 'E'}},
       {'I', 'C'}, {-kFree, -1}, {kFree, 1}, true, {1, -1}, {1, 1}},
      // x0 + x1 <= -1 with x0 >= 0 gives x1 <= -1 (a linear row). Then x0 x1 >= -4: the
      // product lies in [-4, 0] (x0 >= 0, x1 < 0), and x0 = (x0 x1) / x1 with |x1| >= 1
      // lies in [0, 4]. x1 has no lower end (x0 = 0 allows any x1).
      {"linear bound then a product", {{"x0 x1 + 1 +", 'L'}, {"x0 x1 * 4 +", 'G'}}, {'C', 'C'},
       {0, -kFree}, {kFree, kFree}, true, {0, -kFree}, {4, -1}},
      // x0 x1 >= 5 with x1 >= 0 needs x0 > 0, whatever x0's own bounds; then x0 x1 <=
      // ((x0 + x1) / 2)^2 <= 4 < 5 once x0 + x1 <= 4: no point. The tightening gets there
      // as x0 >= 5 / x1 and x1 <= 4 - x0 push each other (a = 5 / (4 - a) has no root).
      {"product and sum without a point", {{"x0 x1 * 5 -", 'G'}, {"x0 x1 + 4 -", 'L'}}, {'C', 'C'},
       {-kFree, 0}, {kFree, kFree}, false, {}, {}},
  };
}

class PartBox : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(PartBox, NarrowsByTheRowsAsWorkedOut) {
  const BoxCase c = boxCases()[GetParam()];
  qtest::Nlp nlp;
  nlp.objective = "0";
  nlp.nVars = static_cast<int>(c.types.size());
  nlp.varTypes = c.types;
  nlp.lower = c.lower;
  nlp.upper = c.upper;
  for (const auto& [text, type] : c.rows) nlp.row(text, type);
  ASSERT_EQ(nlp.load(model), 0);
  std::vector<double> lo, up;
  ASSERT_EQ(qorda::partBox(model->m, lo, up), c.feasible) << c.name;
  if (!c.feasible) return;
  for (size_t j = 0; j < c.lo.size(); ++j) {
    const auto near = [](double got, double want) {
      return std::fabs(want) >= kFree ? std::fabs(got) >= kFree && got * want > 0
                                      : std::fabs(got - want) <= 1e-5;
    };
    EXPECT_TRUE(near(lo[j], c.lo[j])) << c.name << ": column " << j << " lower " << lo[j];
    EXPECT_TRUE(near(up[j], c.up[j])) << c.name << ": column " << j << " upper " << up[j];
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PartBox, ::testing::Range<size_t>(0, boxCases().size()));

// x0 (2 x1 - 2 x2) = rhs, x0 a free integer, x1 and x2 whole in [0, 2]: the factor's
// interval [-4, 4] holds 0, so no interval bounds x0 and the box cannot be enumerated.
// Fixed at each of the 9 points of x1, x2 the row reads d x0 = rhs: with rhs = 7 an even
// d never gives 7 (d = 0 gives 0), no point; with rhs = 8, d = 2 gives x0 = 4.
struct SplitCase {
  double rhs;
  qorda::Enumerated expected;
};

class SplitEnumeration : public qtest::ModelFixture, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitEnumeration, DecidesAnOpenColumnOverTheBoundedOnes) {
  const SplitCase c = GetParam();
  qtest::Nlp nlp;
  nlp.objective = "0";
  nlp.nVars = 3;
  nlp.varTypes.assign(3, 'I');
  nlp.lower = {-kFree, 0, 0};
  nlp.upper = {kFree, 2, 2};
  nlp.row("x0 x1 * 2 * x0 x2 * 2 * - " + std::to_string(c.rhs) + " -", 'E');
  ASSERT_EQ(nlp.load(model), 0);
  EXPECT_EQ(qorda::enumeratePoints(model->m, 3e5), qorda::Enumerated::TooMany);
  EXPECT_EQ(qorda::enumerateBySplitting(model->m, 3e5), c.expected) << c.rhs;
}

INSTANTIATE_TEST_SUITE_P(Table, SplitEnumeration,
                         ::testing::Values(SplitCase{7, qorda::Enumerated::None},
                                           SplitCase{8, qorda::Enumerated::Point}));

// A set as the search lists it (its dropped bounds open), its sets given by member lists,
// and a check of a point by hand-written arithmetic; `point` says whether it has one.
struct SetCase {
  const char* name;
  std::vector<std::pair<std::string, char>> rows;
  std::vector<double> lower, upper;
  std::vector<std::vector<int>> sos1;
  std::function<bool(const std::vector<double>&)> holds;
  bool point;
};

std::vector<SetCase> setCases() {
  return {
      // The rows of a listed set, X3 >= 0 its only bound, SOS1 over X1, X3, X2 (columns
      // 0..3 are X1..X4). X1 = -10, X4 = -6, X2 = X3 = 0 keeps it: R1 -30 - 12 + 60 = 18
      // >= 0; R2 -30 - 18 = -48 <= -1; R3 20 - 18 = 2. Near the old bounds (|X| <= 4)
      // there is none: with X2 = X3 = 0, R3 gives X4 = 2k, X1 = 3k - 1, and R1 6k^2 + 11k
      // - 3 >= 0 with R2 k <= 0 needs k <= -3.
      {"far point of a nonlinear integer set",
       {{"x0 3 * x1 + x2 3 * - x3 2 * + x0 x3 * +", 'G'},
        {"x0 3 * x1 2 * - x2 2 * - x3 3 * + x0 x2 * - 1 +", 'L'},
        {"x0 -2 * x1 - x2 3 * - x3 3 * + x3 x2 * 2 * - x1 2 ^ - 2 -", 'E'}},
       {-kFree, -kFree, 0, -kFree},
       {kFree, kFree, kFree, kFree},
       {{0, 2, 1}},
       [](const std::vector<double>& x) {
         const double x1 = x[0], x2 = x[1], x3 = x[2], x4 = x[3];
         const int nonzero = (x1 != 0) + (x2 != 0) + (x3 != 0);
         return nonzero <= 1 && 3 * x1 + x2 - 3 * x3 + 2 * x4 + x1 * x4 >= 0 &&
                3 * x1 - 2 * x2 - 2 * x3 + 3 * x4 - x1 * x3 <= -1 &&
                -2 * x1 - x2 - 3 * x3 + 3 * x4 - 2 * x4 * x3 - x2 * x2 == 2;
       },
       true},
      // x0^2 + x1^2 = 3: the row holds both columns within sqrt 3, so within [-1, 1], and
      // 0 + 0, 0 + 1, 1 + 1 are not 3: no whole point anywhere.
      {"no whole point at all", {{"x0 2 ^ x1 2 ^ + 3 -", 'E'}}, {-kFree, -kFree}, {kFree, kFree},
       {}, [](const std::vector<double>&) { return false; }, false},
  };
}

class RandomPoint : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(RandomPoint, FindsAFarPointOnlyWhereThereIsOne) {
  const SetCase c = setCases()[GetParam()];
  qtest::Nlp nlp;
  nlp.objective = "0";
  nlp.nVars = static_cast<int>(c.lower.size());
  nlp.varTypes.assign(c.lower.size(), 'I');
  nlp.lower = c.lower;
  nlp.upper = c.upper;
  for (const auto& [text, type] : c.rows) nlp.row(text, type);
  ASSERT_EQ(nlp.load(model), 0);
  for (const std::vector<int>& members : c.sos1) model->m.sets.push_back({1, 0, members});
  std::vector<double> x;
  ASSERT_EQ(qorda::randomPoint(model->m, 1e6, x), c.point) << c.name;
  if (c.point) {
    EXPECT_TRUE(c.holds(x)) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RandomPoint, ::testing::Range<size_t>(0, setCases().size()));

}  // namespace minlp_box_test
