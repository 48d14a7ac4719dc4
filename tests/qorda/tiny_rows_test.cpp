// Rows with tiny sides: which rows are scaled and by what, and points checked against a
// row and a column in their own units. The model is X0, X1 in [0, 1e6] and the row
// -0.066 X0 - 1.415 X1 >= 5.73E-10 (no point: hand arithmetic), or the same row with
// positive coefficients; the misses are worked by hand.
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/tiny_rows.h"

namespace tiny_rows_test {

qorda::LpArrays oneRow(double a0, double a1, double lo, double up) {
  qorda::LpArrays a;
  const int rows[] = {0, 0};
  const int cols[] = {0, 1};
  const double values[] = {a0, a1};
  a.matrix = CoinPackedMatrix(true, rows, cols, values, 2);
  a.collb = {0.0, 0.0};
  a.colub = {1e6, 1e6};
  a.obj = {1.0, 1.0};
  a.rowlb = {lo};
  a.rowub = {up};
  return a;
}

TEST(TinyRows, ScalesOnlyRowsWhoseSidesAreAllTiny) {
  struct Case {
    double lo, up, scale;  // 0 for no scaling at all
  };
  const Case cases[] = {
      {5.73e-10, COIN_DBL_MAX, 1.0 / 5.73e-10},
      {-COIN_DBL_MAX, -4e-9, 1.0 / 4e-9},
      {-2e-9, 4e-9, 1.0 / 4e-9},       // the larger side counts
      {0.0, COIN_DBL_MAX, 0.0},        // a side of 0 is no size
      {1e-9, 1.0, 0.0},                // one ordinary side: the row is not tiny
      {3e-5, COIN_DBL_MAX, 0.0},       // above the tiny sides
      {1e-14, COIN_DBL_MAX, 1e10 / 2}, // capped: no coefficient past 1e10
  };
  for (const Case& c : cases) {
    const std::vector<double> s = qorda::tinyRowScales(oneRow(1.0, 2.0, c.lo, c.up), qorda::kLargestScaledLp);
    if (c.scale == 0.0) {
      EXPECT_TRUE(s.empty()) << c.lo << " " << c.up;
    } else {
      ASSERT_EQ(s.size(), 1u);
      EXPECT_NEAR(s[0], c.scale, 1e-12 * c.scale) << c.lo << " " << c.up;
    }
  }
}

TEST(TinyRows, PointsCheckedInTheirOwnUnits) {
  struct Case {
    double a0, a1, x0, x1;
    bool holds;
  };
  const Case cases[] = {
      {-0.066, -1.415, 0.0, 0.0, false},          // misses 5.73E-10 by all of it
      {-0.066, -1.415, 0.0, -4.05e-10, false},    // the row met only by a column below its bound
      {0.066, 1.415, 0.0, 4.05e-10, true},        // 5.7308E-10: held
      {0.066, 1.415, 0.0, 4.04e-10, false},       // 5.7166E-10: misses by 0.25%
      {0.066, 1.415, -2e-7, 1.0, false},          // a column 2E-7 below its bound
      {0.066, 1.415, 1e6 + 1e-3, 1.0, true},      // 1E-9 of the bound's size past it
  };
  for (const Case& c : cases) {
    const qorda::LpArrays a = oneRow(c.a0, c.a1, 5.73e-10, COIN_DBL_MAX);
    const double x[] = {c.x0, c.x1};
    EXPECT_EQ(qorda::holdsInOwnUnits(a.matrix, a.collb.data(), a.colub.data(), a.rowlb.data(),
                                     a.rowub.data(), x),
              c.holds)
        << c.a0 << " " << c.x0 << " " << c.x1;
    EXPECT_EQ(qorda::tinyRowsBroken(a, x), !c.holds);
  }
}

}  // namespace tiny_rows_test
