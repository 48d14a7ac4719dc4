// The global solver beside poles its rows reach only within rounding: a row that holds
// exactly only where the objective has no value gives neither a "Global optimal" that
// points breaking the row by 1e-12 beat by far, nor an unboundedness resting on a row
// held by underflow; a pole the rows reach as real numbers stays unbounded, and a cusp
// whose rounding buys little (HS 13) stays proven. Each answer is worked by hand in the
// table, and every claim is checked against points sampled in the box (gop_claims.h).
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "gop_claims.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace gop_tolerance_test {

using qtest::Nlp;

constexpr int kNoClaim = -1;  // neither optimal nor unbounded

struct Case {
  const char* name;
  Nlp model;
  int status;      // wanted, or kNoClaim
  double optimum;  // for status optimal, in the model's sense
};

std::vector<Case> cases() {
  return {
      // x^2 x >= 0 on [-1, 0] holds only at 0, where (x + 2) / x has no value (the
      // first term, (x^3 - x) |x|, is below 1e-8 near 0). x = -1e-4 breaks the row by
      // 1e-12 and gives 1.9999 / -1e-4 = -19999, x = -0.01 by 1e-6 and gives -199 (the
      // sampled points hold the rows within 1e-6): any optimum claimed is beaten (fuzz
      // goppole seed 41 case 572 was "Global optimal" -36043 at x = -5.5e-5).
      {"max beside a pole, row held only at it",
       qtest::makeNlp(-1, "x0 3 ^ x0 - x0 abs * x0 2 + x0 / +", {{"x0 sqr x0 *", 'G'}, {"x0 3 ^ 6 -", 'L'}},
            {-1}, {0}),
       kNoClaim, 0.0},
      // |x^3| <= 0 holds only at 0; at x = 1e-109 only because x^3 underflows to 0, where
      // (x + 2) / x = 2e109: no proof of unboundedness.
      {"max beside a pole, row held by underflow",
       qtest::makeNlp(-1, "x0 2 + x0 /", {{"x0 3 ^ abs", 'L'}}, {-2}, {1}), kNoClaim, 0.0},
      // (x^3)^2 <= 0 on [-1, 0.5]: the same from below, (x + 2) / x = -2e60 at x = -1e-60
      // (the first term has a factor (x - x)^3 = 0; fuzz gop seed 103 case 3893).
      {"min beside a pole, row held by underflow",
       qtest::makeNlp(1, "x0 abs x0 -1 * * x0 x0 - 3 ^ * x0 2 + x0 / +", {{"x0 3 ^ sqr", 'L'}}, {-1}, {0.5}),
       kNoClaim, 0.0},
      // x^3 >= 0 on [-1, 1] holds for x in [0, 1]: at x = 1e-31 it is 1e-93 as a real
      // number, and (x + 2) / x = 2e31 grows without end.
      {"pole the row reaches as real numbers", qtest::makeNlp(-1, "x0 2 + x0 /", {{"x0 3 ^", 'G'}}, {-1}, {1}),
       QORDA_STATUS_UNBOUNDED, 0.0},
      // HS 13: x2 <= (1 - x1)^3 and x2 >= 0 need x1 <= 1, so (x1 - 2)^2 + x2^2 >= 1, at
      // (1, 0). Breaking the row by 1e-12 moves x1 by 1e-4 and the objective by 2e-4 only.
      {"cusp of HS 13", qtest::makeNlp(1, "x0 2 - sqr x1 sqr +", {{"1 x0 - 3 ^ x1 -", 'G'}}, {0, 0}, {10, 10}),
       QORDA_STATUS_OPTIMAL, 1.0},
  };
}

class GopTolerance : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(GopTolerance, NoClaimRestsOnRounding) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.model.load(model), 0);
  int status = 0;
  ASSERT_EQ(qtest::solveGlobalAsZolma(model, status), 0);
  double objective = 0.0;
  if (status == QORDA_STATUS_OPTIMAL) ASSERT_EQ(KXgetInfo(model, QORDA_INFO_GOP_OBJECTIVE, &objective), 0);
  if (c.status == kNoClaim) {
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
    EXPECT_NE(status, QORDA_STATUS_UNBOUNDED);
  } else {
    ASSERT_EQ(status, c.status);
    if (status == QORDA_STATUS_OPTIMAL) EXPECT_NEAR(objective, c.optimum, 1e-5);
  }
  qtest::expectClaimHolds(c.model, status, objective);
}

INSTANTIATE_TEST_SUITE_P(Table, GopTolerance, ::testing::Range<size_t>(0, cases().size()));

}  // namespace gop_tolerance_test
