// Rounding functions and closed-form inverse distributions.
#include "numeric/fn_round.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zolma {
namespace fn_round_test {

// Compares decimal rounding and inverse distribution functions with tables of expected results,
// mostly to the last few bits. Some functions return a status and write the result to a reference;
// others return the result and, in part, set an error code. On a rejected argument the result
// carries the amount by which a condition failed, so the tests check both code and value. Several
// expected numbers are deliberately those of the implementation's own constants and cut-offs, not
// the exact mathematical ones.
double floorOf(double v) {
  double r = -99.0;
  EXPECT_EQ(_CALCFLOOR(v, r), 0);
  return r;
}

TEST(FloorTest, SnapsOnlyWithinTheTolerance) {
  struct Case {
    double v, want;
  };
  // The result is the integer part, toward zero, so -2.5 gives -2; a value just short of the next
  // integer away from zero snaps to it.
  const Case cases[] = {
      {2.9999999999999, 2},        // 1e-13 short: beyond the tolerance 1.1e-14
      {0.99999999999999, 1},       // 1e-14 short: within 1.1e-15 * 10 at exponent 0
      {123456.0 - 1e-11, 123456},  // tolerance 1.1e-9 at six digits
      {-2.99999999999999, -3},
      {-2.5, -2},
      {2.5, 2},
      {7.0, 7},
      {-3.0, -3},
      {0.0, 0},
      {1e-300, 0},
      // An integer is its own integer part, also where the tolerance exceeds 1.
      {1e15, 1e15},
      {-1e15, -1e15},
      {123456789012345.0, 123456789012345.0},
  };
  for (const Case& c : cases) EXPECT_EQ(floorOf(c.v), c.want) << c.v;
}

TEST(RoundTest, Table) {
  enum Kind { kRound, kUp, kDown };
  struct Case {
    Kind kind;
    double x, n, want;
  };
  // kRound takes halves away from zero, kUp moves away from zero and kDown toward it. 1.005 and
  // 2.675 are stored slightly below their decimal form yet must round up. A digit count of
  // 2.9999999995 acts as 3, while 2.5 is cut to 2. Scaling 1e300 by 1e14 would overflow, so it has
  // to come back unchanged.
  const Case cases[] = {
      {kRound, 2.5, 0, 3},
      {kRound, -2.5, 0, -3},
      {kRound, 1.005, 2, 1.01},
      {kRound, 2.675, 2, 2.68},
      {kRound, 2.674, 2, 2.67},
      {kRound, 1249.9, -2, 1200},
      {kRound, 1250.7, -2, 1300},
      {kRound, 0.0, 3, 0},
      {kRound, 3.14159, 2.9999999995, 3.142},
      {kRound, 3.14159, 2.5, 3.14},
      {kRound, 3.14159, -0.5, 3},
      {kRound, 0.123456789, 20, 0.123456789},
      {kRound, 123456, -20, 0},
      {kRound, -0.0049, 2, 0},
      {kRound, std::nan(""), 2, 0},
      {kUp, -7.3, 0, -8},
      {kUp, 3, 0, 3},
      {kUp, 1234.5678, -2, 1300},
      {kUp, 1200.5, -2, 1200},
      {kUp, 0.0, 1, 0},
      {kUp, 2.001, 2, 2.01},
      {kDown, -7.3, 0, -7},
      {kDown, 2.999, 2, 2.99},
      {kDown, 1299, -2, 1200},
      {kDown, 0.0, 1, 0},
      {kDown, 1e300, 14, 1e300},
      {kDown, -1e300, 14, -1e300},
  };
  for (const Case& c : cases) {
    const double got = c.kind == kRound ? _CALCROUND(c.x, c.n)
                       : c.kind == kUp  ? _CALCROUNDUP(c.x, c.n)
                                        : _CALCROUNDDOWN(c.x, c.n);
    // A failure prints the kind as a number: 0 for kRound, 1 for kUp, 2 for kDown.
    EXPECT_DOUBLE_EQ(got, c.want) << c.kind << " " << c.x << " " << c.n;
  }
}

TEST(NormalInverseTest, DensityAndQuantiles) {
  EXPECT_EQ(_CALCNORMSDENS(100), _CALCNORMSDENS(8));
  EXPECT_DOUBLE_EQ(_CALCNORMSDENS(8), 5.052271082252332e-15);
  // The constant has ten digits; the full 1/sqrt(2 pi) would fail this comparison.
  EXPECT_DOUBLE_EQ(_CALCNORMSDENS(0), 0.3989422803);
  EXPECT_NEAR(_CALCNORMSINV(0.5), 1.49e-8, 1e-10);
  EXPECT_NEAR(_CALCNORMSINV(0.975), 1.95996, 1e-5);
  // The approximation is good to about 1.5e-8 against the exact quantile.
  for (double p : {1e-10, 0.001, 0.1, 0.3, 0.7, 0.99}) {
    const double z = _CALCNORMSINV(p);
    // Feeds the quantile back through the exact distribution. The tolerance follows p but stops
    // shrinking at p = 0.01, where it is 1.5e-10.
    EXPECT_NEAR(0.5 * std::erfc(-z / std::sqrt(2.0)), p, 1.5e-8 * std::max(p, 1e-2)) << p;
  }
  std::int32_t ierr = -1;
  struct Case {
    double p, want;
  };
  // Quantiles are held within 8 deviations, 10 - 16 = -6 and 10 + 16 = 26. Probabilities outside 0
  // to 1, and NaN, land on these limits without an error code.
  const Case cases[] = {{1e-18, 10 - 16}, {-0.5, -6}, {0.0, -6},
                        {1.0, 26},        {7.0, 26},  {std::nan(""), 26}};
  for (const Case& c : cases) {
    EXPECT_EQ(_CALCNORMINV(c.p, 10, 2, ierr), c.want) << c.p;
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_NEAR(_CALCNORMINV(0.975, 10, 2, ierr), 10 + 2 * 1.95996, 2e-5);
}

TEST(InverseDistributionTest, TriangularExponentialUniform) {
  // The mode's share is (4 - 2) / (10 - 2) = 0.25, where the two branches of the inverse meet.
  EXPECT_DOUBLE_EQ(_CALCTRIAINV(0.25, 2, 4, 10), 4.0);  // p at the mode's share
  EXPECT_DOUBLE_EQ(_CALCTRIAINV(0.0, 2, 4, 10), 2.0);
  EXPECT_DOUBLE_EQ(_CALCTRIAINV(1.0, 2, 4, 10), 10.0);
  EXPECT_DOUBLE_EQ(_CALCTRIAINV(0.5, 0, 5, 10), 5.0);
  EXPECT_DOUBLE_EQ(_CALCTRIAINV(0.7, 3, 3, 3), 3.0);
  double r = 0.0;
  EXPECT_EQ(CalcTriaInv(0.5, 5, 4, 10, r), kCalcInvalidArgument);
  // The lower bound exceeds the mode by 5 - 4 = 1. This value is positive, so only the status
  // reveals the error.
  EXPECT_EQ(r, 1.0);
  EXPECT_EQ(CalcTriaInv(1.5, 2, 4, 10, r), kCalcInvalidArgument);
  EXPECT_EQ(r, -0.5);

  std::int32_t ierr = -1;
  // The true quantile at p = 1 is infinite; the result is capped at ln(1e11) times the mean.
  EXPECT_DOUBLE_EQ(_CALCEXPOINV(1, 3, ierr), 3 * 25.328436022934504);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(_CALCEXPOINV(0.5, 0, ierr), 0.0);
  EXPECT_DOUBLE_EQ(_CALCEXPOINV(0.5, 2, ierr), 2 * std::log(2.0));
  EXPECT_EQ(_CALCEXPOINV(0.5, -2, ierr), -2.0);
  EXPECT_EQ(ierr, kCalcInvalidArgument);
  EXPECT_EQ(_CALCEXPOINV(-0.25, 2, ierr), -0.25);
  EXPECT_EQ(ierr, kCalcInvalidArgument);

  EXPECT_DOUBLE_EQ(_CALCUNIFINV(0.25, 4, 8, ierr), 5.0);
  EXPECT_EQ(ierr, 0);
  // The failed margin is 3 - 5 = -2 for reversed bounds, and 1 - 1.25 = -0.25 for the probability
  // below.
  EXPECT_EQ(_CALCUNIFINV(0.5, 5, 3, ierr), -2.0);
  EXPECT_EQ(ierr, kCalcInvalidArgument);
  EXPECT_EQ(_CALCUNIFINV(1.25, 3, 5, ierr), -0.25);
  EXPECT_EQ(ierr, kCalcInvalidArgument);
}

}  // namespace fn_round_test
}  // namespace zolma
