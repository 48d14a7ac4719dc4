// The global solver's claims on models that once drew a wrong "Global optimal": fixed
// and zero-width columns in products, integer columns at 0, factors 0, huge boxes, gaps
// at an optimum of 0, poles and unbounded exponentials. Each answer is worked by hand or
// by enumeration in the table, and every claim is checked against points sampled in the
// box (gop_claims.h).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gop_claims.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace gop_claims_test {

using qtest::Nlp;

constexpr double kFree = 1e30;
constexpr int kParRelGap = 6400;
constexpr int kAny = -1;  // a status not fixed by the case (it must only not be "optimal")
constexpr int kEnds = -2;  // any status: the search must end by itself, its claim hold

struct Case {
  const char* name;
  Nlp model;
  int status;          // the status wanted, kAny for "anything but optimal"
  double optimum;      // for status optimal, in the model's sense
  double relGap = -1;  // parameter 6400 when >= 0
  int maxBoxes = 0;    // when > 0, the search ends within this many boxes
};

Case within(Case c, int boxes) {
  c.maxBoxes = boxes;
  return c;
}


std::vector<Case> cases() {
  return {
      // y in [0, 0]: x sin x on [0, 12], least where tan x = -x: x = 11.085538,
      // 11.085538 sin(11.085538) = -11.040708.
      {"column fixed at 0 in a product",
       qtest::makeNlp(1, "x0 x0 sin * 0.1 x0 * x1 * +", {}, {0, 0}, {12, 0}), QORDA_STATUS_OPTIMAL,
       -11.040708},
      // 0.1 x y >= 0: y = 0; of x in 0..12, 11 sin 11 = -10.999892 is least.
      {"integer column at 0 in a product",
       qtest::makeNlp(1, "x0 x0 sin * 0.1 x0 * x1 * +", {}, {0, 0}, {12, 3}, {'I', 'I'}),
       QORDA_STATUS_OPTIMAL, 11 * std::sin(11.0)},
      // x^3 increases: -1e24 at x = -1e8, where x + y <= 5 holds.
      {"cube over a huge box",
       qtest::makeNlp(1, "x0 3 ^", {{"x0 x1 + 5 -", 'L'}}, {-1e8, 0}, {1e8, kFree}),
       QORDA_STATUS_OPTIMAL, -1e24},
      // x = 3.54: 12.5316 + (1 + sin 3.54) y, the coefficient 0.61205 > 0: y = 0.
      {"column fixed by its bounds",
       qtest::makeNlp(1, "x0 sqr x0 sin x1 * + x1 +", {}, {3.54, 0}, {3.54, 10}), QORDA_STATUS_OPTIMAL,
       3.54 * 3.54},
      {"column fixed by an equality",
       qtest::makeNlp(1, "x0 sqr x0 sin x1 * + x1 +", {{"x0 3.54 -", 'E'}}, {0, 0}, {10, 10}),
       QORDA_STATUS_OPTIMAL, 3.54 * 3.54},
      // x = 0 leaves the number 5; with a relative gap of 0 the absolute gaps close it.
      {"constant objective with no relative gap",
       qtest::makeNlp(1, "x0 x1 * 5 +", {{"x0", 'E'}}, {-1, -1}, {1, 1}), QORDA_STATUS_OPTIMAL, 5.0, 0.0},
      // x3 in 0..2 by x3^2 <= 8; at x4 = 1: 4.41 - 3.65 x3, least -2.89 at x3 = 2; x4 = 0: 9.61.
      {"two small general integers",
       qtest::makeNlp(1, "x1 3.1 - sqr 3.65 x1 * x0 * -", {{"x0 sqr 8 -", 'L'}}, {0, 0}, {3, 1},
            {'I', 'I'}),
       QORDA_STATUS_OPTIMAL, -2.89},
      // 2xy - x - y is least at the corners (1, 0) and (0, 1): -1.
      {"factor 0 in the objective",
       qtest::makeNlp(1, "2 x0 * x1 * x0 - x1 - 0 x2 * x2 * +", {}, {0, 0, 0}, {1, 1, 1}),
       QORDA_STATUS_OPTIMAL, -1.0},
      {"factor 0 in a row",
       qtest::makeNlp(1, "2 x0 * x1 * x0 - x1 -", {{"x0 x1 + 0 x2 * x2 * + 3 -", 'L'}}, {0, 0, 0},
            {1, 1, 1}),
       QORDA_STATUS_OPTIMAL, -1.0},
      // n = 0: cos x, least -1 at pi; n = 1: least -0.80834 on a grid of 4001 points.
      {"binary column at 0",
       qtest::makeNlp(1, "-2 x0 * x1 sin * 0.5 x0 sqr * + x0 x1 * + x0 x1 + cos +", {}, {0, 0}, {1, 4},
            {'I', 'C'}),
       QORDA_STATUS_OPTIMAL, -1.0},
      // Every term is at least 0, all 0 at (1, 2).
      {"shifted Griewank",
       qtest::makeNlp(1, "1 x0 1 - sqr x1 2 - sqr + 4000 / + x0 1 - cos x1 2 - 2 sqrt / cos * -", {},
            {-10, -10}, {10, 10}),
       QORDA_STATUS_OPTIMAL, 0.0},
      {"shifted Rastrigin",
       qtest::makeNlp(1,
            "20 x0 0.5 - sqr + 10 6.283185307179586 x0 0.5 - * cos * - x1 0.3 + sqr + 10 "
            "6.283185307179586 x1 0.3 + * cos * -",
            {}, {-5.12, -5.12}, {5.12, 5.12}),
       QORDA_STATUS_OPTIMAL, 0.0},
      // x / y falls without end as y rises to 0 from below (1.5 / -1e-31 = -1.5e31): the
      // pole's fall proves it unbounded.
      {"pole inside the box", qtest::makeNlp(1, "x0 x1 /", {}, {1, -1}, {2, 1}), QORDA_STATUS_UNBOUNDED,
       0.0},
      // 1 / x with x free and x <= 5: x = -1e-31 holds the row and gives -1e31.
      {"pole of a free column", qtest::makeNlp(1, "1 x0 /", {{"x0 5 -", 'L'}}, {-kFree}, {kFree}),
       QORDA_STATUS_UNBOUNDED, 0.0},
      // sin y >= 0 holds for y in [0, 3] only (y >= -2 > -pi): (x + 2) / y rises at its
      // pole, least 2 / 3 at (0, 3). Within the rows' tolerance y = -1e-13 would hold
      // sin y >= 0 and give -2e13: no proof of unboundedness.
      {"pole a row keeps to one side", qtest::makeNlp(1, "x0 2 + x1 /", {{"x1 sin", 'G'}}, {0, -2}, {1, 3}),
       kEnds, 0.0},
      // 1 / x^2 rises at its pole: least at the far end, 1 / 2^2 = 0.25.
      {"pole the objective rises to", qtest::makeNlp(1, "1 x0 x0 * /", {}, {-1}, {2}),
       QORDA_STATUS_OPTIMAL, 0.25},
      // exp(x) >= 1 for every x >= 0: max x is unbounded.
      {"unbounded exponential", qtest::makeNlp(-1, "x0", {{"x0 exp 1 -", 'G'}}, {-kFree}, {kFree}), kAny,
       0.0},
      // G06: (x - 10)^3 + (y - 20)^3 on the sliver between two circles, least -6961.81388
      // at (14.095, 0.84296) (Floudas' collection); 0 e^z with z free reads z nowhere.
      {"factor 0 of a function of a free column",
       qtest::makeNlp(1, "x0 10 - 3 ^ x1 20 - 3 ^ + 0 x2 exp * +",
            {{"x0 5 - sqr x1 5 - sqr + 100 -", 'G'}, {"x0 6 - sqr x1 5 - sqr + 82.81 -", 'L'}},
            {13, 0, -kFree}, {100, 100, kFree}),
       QORDA_STATUS_OPTIMAL, -6961.81388},
      // x0 = -4806549: cos(x1 + 4806549) e^(cos(x1) / 4) over x1 in [0, 1e6], some 160000
      // periods of each factor; at most e^(1/4) = 1.2840, nearly reached where both
      // cosines are near 1. No relaxation of so many periods closes its gap.
      {"oscillation over a million",
       qtest::makeNlp(-1, "x1 x0 - cos x1 cos 4 / exp *", {{"x0 4806549 +", 'E'}}, {-1e7, 0}, {1e7, 1e6}),
       kEnds, 0.0},
      // The pole of x0 (x2 near -1): max x2 e^(1/8) / x0^2 + (x2 + 2) / x0 with x0 > 0
      // (row 1) is -1.1331 t^2 + t, t = 1 / x0: 1 / (4 * 1.1331) = 0.22062 at x0 = 2.266;
      // sin(x1^2) <= 0 holds at x1 = 0. The pole leaves the search without a proof.
      {"pole beside sin(x^2) on [0, 1e7]",
       qtest::makeNlp(-1, "x2 sqr 0.125 exp * x2 x0 x0 * * / x2 2 + x0 / +",
            {{"x1 x0 / x2 10 + * neg", 'L'}, {"x1 sqr sin", 'L'}}, {-2, 0, -1}, {3, 1e7, -0.9999999}),
       kEnds, 0.0},
      // T - T is 0 wherever T has a value: folded before the search, which proves
      // cos x least at pi, -1 (unfolded, the intervals of the two T never meet and the
      // search ran its 100000 boxes).
      within({"T - T of a nonconvex term",
              qtest::makeNlp(1, "x0 x1 * x0 sin + x0 x1 * x0 sin + - x0 cos +", {}, {-3, -2}, {4, 5}),
              QORDA_STATUS_OPTIMAL, -1.0}, 50),
      // T + (-T) in a row: the row reads 1 - x1 <= 0, x1 in [1, 5]; x0 x1 is least at
      // (-3, 5): -15.
      within({"T + (-T) in a row",
              qtest::makeNlp(1, "x0 x1 *", {{"x0 x1 * exp x0 x1 * exp neg + x1 - 1 +", 'L'}}, {-3, -2}, {4, 5}),
              QORDA_STATUS_OPTIMAL, -15.0}, 200),
      // e^(xy) / e^(xy) is 1 (e^(xy) is never 0): 1 + cos x, least 0 at pi.
      within({"T / T with T never 0",
              qtest::makeNlp(1, "x0 x1 * exp x0 x1 * exp / x0 cos +", {}, {-3, -2}, {4, 5}),
              QORDA_STATUS_OPTIMAL, 0.0}, 50),
      // e^x e^y - e^(x+y) and (x+y)^3 less its expansion are 0 everywhere, but not
      // as written: each box's bound lies below 0 by an amount that only halves as the
      // boxes do, and the search must end by itself (with 0, not proven).
      // tanh(xy) rounds to -1 from xy = -19.0615 down, where tanh(xy) <= -1 holds: least
      // x = 19.0615 / 4 = 4.7654 at y = -4. The model has points; its claim may be local.
      {"tanh that reaches -1 by rounding",
       qtest::makeNlp(1, "x0", {{"x0 x1 * tanh 1 +", 'L'}}, {3, -4}, {15, 8}), kEnds, 0.0},
      within({"e^x e^y - e^(x+y)", qtest::makeNlp(1, "x0 exp x1 exp * x0 x1 + exp -", {}, {-3, -2}, {4, 5}),
              kEnds, 0.0}, 20000),
      within({"(x+y)^3 less its expansion",
              qtest::makeNlp(1, "x0 x1 + 3 ^ x0 3 ^ - 3 x0 sqr * x1 * - 3 x0 * x1 sqr * - x1 3 ^ -", {},
                   {-3, -2}, {4, 5}),
              kEnds, 0.0}, 20000),
  };
}

class GopClaims : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(GopClaims, ClaimHoldsAndTheSearchEnds) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.model.load(model), 0);
  if (c.relGap >= 0) ASSERT_EQ(KXsetModelDouParameter(model, kParRelGap, c.relGap), 0);
  int status = 0;
  const int rc = qtest::solveGlobalAsZolma(model, status);
  // A search that ends by itself (its gap no longer closing) with nothing proven says so
  // with the step limit's code; every other case ends well.
  if (c.status == kEnds && rc == QORDA_ERR_STEP_LIMIT) EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  else ASSERT_EQ(rc, 0);
  double objective = 0.0;
  if (status == QORDA_STATUS_OPTIMAL) {
    if (c.model.varTypes.empty()) {
      ASSERT_EQ(KXgetInfo(model, QORDA_INFO_GOP_OBJECTIVE, &objective), 0);
    } else {
      std::vector<double> x(c.model.nVars);
      ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
    }
  }
  if (c.status == kEnds) {
    EXPECT_NE(status, QORDA_STATUS_UNBOUNDED);
  } else if (c.status == kAny) {
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  } else if (c.status == QORDA_STATUS_UNBOUNDED) {
    // The point that proves it is worked by hand in the table.
    EXPECT_EQ(status, c.status);
  } else {
    ASSERT_EQ(status, c.status);
    EXPECT_NEAR(objective, c.optimum, 1e-5 * std::max(1.0, std::fabs(c.optimum)));
  }
  if (c.maxBoxes > 0) {
    int boxes = 0;
    ASSERT_EQ(KXgetCallbackInfo(model, QORDA_LOC_MIP, QORDA_CB_NODES, &boxes), 0);
    EXPECT_LE(boxes, c.maxBoxes);
  }
  qtest::expectClaimHolds(c.model, status, objective);
}

INSTANTIATE_TEST_SUITE_P(Table, GopClaims, ::testing::Range<size_t>(0, cases().size()));

}  // namespace gop_claims_test
