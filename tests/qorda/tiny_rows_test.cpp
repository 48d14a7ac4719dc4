// Rows of tiny sides: the step a row of whole columns takes (a table worked out by hand
// from the decimals written), and the integer search's form of such rows: sides moved to
// those steps, other tiny rows scaled, and when the search's claims stand.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/tiny_rows.h"

namespace tiny_rows_test {

struct StepCase {
  const char* name;
  std::vector<double> coefs;
  double step;  // 0: none
};

std::vector<StepCase> stepCases() {
  return {
      // 196 and 983 thousandths have no common divisor: multiples of 0.001.
      {"thousandths", {0.196, 0.983}, 0.001},
      // 294, 468, 354 and 582 thousandths are all multiples of 6.
      {"common divisor", {-0.294, -0.468, -0.354, -0.582}, 0.006},
      {"whole", {2.0, 4.0, -6.0}, 2.0},
      // 150 and 225 hundredths: their divisor 75.
      {"hundredths", {1.5, 2.25}, 0.75},
      // 100 and 25 hundred-thousandths.
      {"small decimals", {1e-3, 2.5e-4}, 2.5e-4},
      {"one coefficient", {0.37}, 0.37},
      // Whole multiples of 1e-300 do not fit in 64 bits beside 1.
      {"no common step", {1.0, 1e-300}, 0.0},
  };
}

TEST(TinyRowsTest, WholeStepOfDecimalCoefficients) {
  for (const StepCase& c : stepCases()) {
    const double step = qorda::wholeStep(c.coefs);
    if (c.step == 0.0)
      EXPECT_EQ(step, 0.0) << c.name;
    else
      EXPECT_NEAR(step, c.step, 1e-12 * c.step) << c.name;
  }
}

constexpr double kOpen = 1e30;

// The arrays of rows over columns 0..n-1 (dense rows), all columns in [0, 1e6].
qorda::LpArrays arrays(const std::vector<std::vector<double>>& rows, const std::vector<double>& lower,
                       const std::vector<double>& upper) {
  qorda::LpArrays a;
  const int n = static_cast<int>(rows.front().size());
  a.matrix = CoinPackedMatrix(true, 0, 0);
  a.matrix.setDimensions(0, n);
  for (const std::vector<double>& r : rows) {
    std::vector<int> index;
    std::vector<double> value;
    for (int j = 0; j < n; ++j)
      if (r[static_cast<size_t>(j)] != 0.0) index.push_back(j), value.push_back(r[static_cast<size_t>(j)]);
    a.matrix.appendRow(static_cast<int>(index.size()), index.data(), value.data());
  }
  a.collb.assign(static_cast<size_t>(n), 0.0);
  a.colub.assign(static_cast<size_t>(n), 1e6);
  a.obj.assign(static_cast<size_t>(n), 1.0);
  a.rowlb = lower;
  a.rowub = upper;
  return a;
}

TEST(TinyRowsTest, RowsOfWholeColumnsTakeTheirSteps) {
  // 0.196 X0 + 0.983 X1 >= 4.11E-9 is >= 0.001 over whole columns; -0.294 X0 - 0.468 X1
  // >= -8.77E-7 (multiples of 0.006) is >= 0; X0 - X1 = 1E-9 has no whole point.
  qorda::LpArrays a = arrays({{0.196, 0.983}, {-0.294, -0.468}, {1.0, -1.0}}, {4.11e-9, -8.77e-7, 1e-9},
                             {kOpen, kOpen, 1e-9});
  bool provable = false;
  ASSERT_TRUE(qorda::holdTinyRowsForSearch(a, {1, 1}, provable));
  EXPECT_TRUE(provable);
  EXPECT_NEAR(a.rowlb[0], 0.001, 1e-15);
  EXPECT_EQ(a.rowlb[1], 0.0);
  EXPECT_EQ(a.rowlb[2], 1.0);
  EXPECT_EQ(a.rowub[2], 0.0);
  // The coefficients stay as written.
  EXPECT_EQ(a.matrix.getCoefficient(0, 0), 0.196);
}

TEST(TinyRowsTest, OtherTinyRowsAreScaledAndAWholeColumnInOneLeavesNoProof) {
  // 0.5 X0 + X1 >= 1E-8 with X1 continuous: scaled to sides of 1; a continuous row alone
  // keeps the claims, one with the whole X0 does not.
  qorda::LpArrays a = arrays({{0.5, 1.0}}, {1e-8}, {kOpen});
  bool provable = true;
  ASSERT_TRUE(qorda::holdTinyRowsForSearch(a, {1, 0}, provable));
  EXPECT_FALSE(provable);
  EXPECT_NEAR(a.rowlb[0], 1.0, 1e-12);
  EXPECT_NEAR(a.matrix.getCoefficient(0, 1), 1e8, 1e-4);
  qorda::LpArrays c = arrays({{0.5, 1.0}}, {1e-8}, {kOpen});
  ASSERT_TRUE(qorda::holdTinyRowsForSearch(c, {0, 0}, provable));
  EXPECT_TRUE(provable);
  // A model without a tiny side is left as it is.
  qorda::LpArrays d = arrays({{0.5, 1.0}}, {2.0}, {kOpen});
  EXPECT_FALSE(qorda::holdTinyRowsForSearch(d, {1, 1}, provable));
  EXPECT_EQ(d.rowlb[0], 2.0);
}

TEST(TinyRowsTest, PointsAreCheckedInTheirOwnUnits) {
  // X0 = X1 = 0 misses 0.196 X0 + 0.983 X1 >= 4.11E-9 by all of its side; X1 = 1 holds it.
  const qorda::LpArrays a = arrays({{0.196, 0.983}}, {4.11e-9}, {kOpen});
  const auto holds = [&a](std::vector<double> x) {
    return qorda::holdsInOwnUnits(a.matrix, a.collb.data(), a.colub.data(), a.rowlb.data(), a.rowub.data(),
                                  x.data());
  };
  EXPECT_FALSE(holds({0.0, 0.0}));
  EXPECT_TRUE(holds({0.0, 1.0}));
  // A bound of small size is held to its share, without the floor ordinary bounds have.
  qorda::LpArrays b = arrays({{1.0, 0.0}}, {-kOpen}, {kOpen});
  b.collb[0] = 7.45e-8;
  std::vector<double> x = {7.44e-8, 0.0};
  EXPECT_FALSE(qorda::holdsInOwnUnits(b.matrix, b.collb.data(), b.colub.data(), b.rowlb.data(), b.rowub.data(),
                                      x.data()));
  x[0] = 7.45e-8;
  EXPECT_TRUE(qorda::holdsInOwnUnits(b.matrix, b.collb.data(), b.colub.data(), b.rowlb.data(), b.rowub.data(),
                                     x.data()));
}

}  // namespace tiny_rows_test
