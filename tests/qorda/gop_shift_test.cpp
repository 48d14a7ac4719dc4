// The global solver on columns whose boxes are narrow beside their magnitude (a width of
// 0.03 at 1e6 or 1e8): a product of such columns, less their values, cancels terms of
// 1e12 or more against each other; an integer column of a few values near 1e8 still
// splits into each of them. Each optimum is worked by hand in the table and each
// claim checked against points sampled in the box (gop_claims.h).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gop_claims.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace gop_shift_test {

using qtest::Nlp;


struct Case {
  const char* name;
  Nlp model;
  double optimum;  // proven "Global optimal", in the model's sense
};


std::vector<Case> cases() {
  return {
      // HS 97's first row in x0 and u = x1 - 1e6 in [0, 0.028], v = x2 - 1e6 in
      // [0, 0.0134]: 17.1 x0 + 623.4 u + 1495.5 v - 24300 u v >= 32.97. A unit of the row
      // costs 4.3 / 17.1 = 0.2515 by x0, 68.5 / (623.4 - 24300 v) <= 0.2300 by u and
      // 4.7 / (1495.5 - 24300 u) <= 0.0058 by v: u and v go to their ends, where the row
      // has 17.4552 + 20.0397 - 9.11736 = 28.37754, and x0 = 4.59246 / 17.1 = 0.268565.
      // 4.3 x0 + 68.5 u + 4.7 v = 1.154829 + 1.918 + 0.06298 = 3.135809.
      {"HS 97's first row, two columns near 1e6",
       qtest::makeNlp(1, "4.3 x0 * 68.5 x1 1000000 - * + 4.7 x2 1000000 - * +",
            {{"17.1 x0 * 623.4 x1 1000000 - * + 1495.5 x2 1000000 - * + "
              "24300 x1 1000000 - * x2 1000000 - * - 32.97 -",
              'G'}},
            {0, 1e6, 1e6}, {0.31, 1000000.028, 1000000.0134}),
       3.135809},
      // u = x0 + 1e8 and v = x1 + 1e8 in [-0.5, 0], u + v >= -0.6: -u v is least where
      // u v is greatest, on u + v = -0.6 at u = v = -0.3: -0.09.
      {"a product of columns near -1e8",
       qtest::makeNlp(1, "x0 100000000 + x1 100000000 + * neg",
            {{"x0 x1 + 200000000 + 0.6 +", 'G'}}, {-100000000.5, -100000000.5}, {-1e8, -1e8}),
       -0.09},
      // An integer column near -1e8: -1e8 = -15915494 * 2 pi - 1.9427, so cos of
      // -1e8 + k for k = 0..3 is cos(-1.9427 + k): -0.3634, 0.5876, 0.9984, 0.4912, and
      // sin sin of those -0.3480, 0.5264, 0.7450, 0.4544. Its box, four wide, is narrower
      // than the search's split floor at 1e8 (1e-7 of it), which once closed the box at
      // 0.5264 with a bound of 0.7456.
      {"an integer column of four values near -1e8",
       [] {
         Nlp p = qtest::makeNlp(-1, "x0 cos sin sin", {}, {-1e8}, {-99999997});
         p.varTypes = {'I'};
         return p;
       }(),
       0.7450321},
  };
}

class GopShift : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(GopShift, ProvenAtTheOptimum) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.model.load(model), 0);
  int status = 0;
  ASSERT_EQ(qtest::solveGlobalAsZolma(model, status), 0);
  double objective = 0.0;
  ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_GOP_OBJECTIVE, &objective), 0);
  EXPECT_NEAR(objective, c.optimum, 1e-5 * std::max(1.0, std::fabs(c.optimum)));
  // The bound proves it: the relaxation works at the scale of the boxes (a bound lost
  // in the rounding of 1e16, -0.25 beside -0.09, was once closed as within precision).
  double bound = 0.0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_GOP_BOUND, &bound), 0);
  EXPECT_NEAR(bound, c.optimum, 1e-5 * std::max(1.0, std::fabs(c.optimum)));
  qtest::expectClaimHolds(c.model, status, objective);
}

INSTANTIATE_TEST_SUITE_P(Table, GopShift, ::testing::Range<size_t>(0, cases().size()));

}  // namespace gop_shift_test
