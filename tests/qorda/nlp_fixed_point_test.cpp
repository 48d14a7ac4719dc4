// A local solve over a box that fixes every column has one point to give: Ipopt has no
// column to move, so the box's point is evaluated directly and its rows checked there,
// whatever start the caller passed (one outside the box, one that is no number). By hand:
// f = x0^2 + exp(x1) at (2, 0) is 5; x0 + x1 <= 3 holds there (2 <= 3), x0 * x1 >= 1
// does not (0 < 1); ln(x1) has no value at x1 = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"
#include "../../qorda/src/nlp.h"
#include "../../qorda/src/store.h"

namespace nlp_fixed_point_test {

enum class Ends { kOptimal, kInfeasible, kNoValue };

struct Case {
  const char* name;
  const char* objective;
  std::vector<std::pair<std::string, char>> rows;
  std::vector<double> start;
  Ends ends;
};

class FixedPoint : public qtest::ModelFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(FixedPoint, TheBoxPointIsEvaluated) {
  const Case& c = GetParam();
  const qtest::Nlp nlp = qtest::makeNlp(1, c.objective, c.rows, {-5, -5}, {5, 5}, {'C', 'C'});
  ASSERT_EQ(nlp.load(model), 0);
  const std::vector<double> at{2, 0};
  for (const bool proven : {false, true}) {
    qorda::NlpOutcome o;
    qorda::solveLocal(model->m, at, at, c.start, proven, o);
    EXPECT_EQ(o.rc, QORDA_OK) << c.name;
    if (c.ends == Ends::kNoValue) {
      EXPECT_FALSE(o.feasible) << c.name;
      EXPECT_NE(o.status, QORDA_STATUS_OPTIMAL) << c.name;
      EXPECT_NE(o.status, QORDA_STATUS_LOCAL_OPT) << c.name;
      continue;
    }
    ASSERT_EQ(o.x.size(), 2u) << c.name;
    EXPECT_EQ(o.x[0], 2.0) << c.name;
    EXPECT_EQ(o.x[1], 0.0) << c.name;
    EXPECT_NEAR(o.objective, 5.0, 1e-12) << c.name;
    if (c.ends == Ends::kOptimal) {
      EXPECT_TRUE(o.feasible) << c.name;
      EXPECT_EQ(o.status, proven ? QORDA_STATUS_OPTIMAL : QORDA_STATUS_LOCAL_OPT) << c.name;
    } else {
      EXPECT_FALSE(o.feasible) << c.name;
      EXPECT_EQ(o.status, QORDA_STATUS_INFEASIBLE) << c.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedPoint,
    ::testing::Values(Case{"HoldsAtItsOwnStart", "x0 sqr x1 exp +", {{"x0 x1 + 3 -", 'L'}}, {2, 0}, Ends::kOptimal},
                      Case{"HoldsFromAStartOfNoNumber", "x0 sqr x1 exp +", {{"x0 x1 + 3 -", 'L'}}, {std::nan(""), 1},
                           Ends::kOptimal},
                      Case{"HoldsFromAStartOutside", "x0 sqr x1 exp +", {{"x0 x1 + 3 -", 'L'}}, {9, -7},
                           Ends::kOptimal},
                      Case{"BreaksARow", "x0 sqr x1 exp +", {{"x0 x1 * 1 -", 'G'}}, {1, 1}, Ends::kInfeasible},
                      Case{"BreaksAnEquation", "x0 sqr x1 exp +", {{"x0 1 -", 'E'}}, {1, 0}, Ends::kInfeasible},
                      Case{"NoValueThere", "x0 sqr x1 ln +", {{"x0 x1 + 3 -", 'L'}}, {2, 1}, Ends::kNoValue}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace nlp_fixed_point_test
