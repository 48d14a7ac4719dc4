// Rows of one column and a tiny side taken as bounds on the copy that settles small sides:
// which rows move (a table of cases by hand), and the answer read back as the rows' own
// on the model as written: MIN = X over X >= 1E-30 is X = 1E-30 with the row's dual 1;
// MIN = X + Y over 1E-13 X + 2E-13 Y = 2E-7, X >= 1E-24 is X = 1E-24, Y = 1E6 (glpsol
// --exact: 1000000), the duals 5E12 and 0.5 (by hand: a unit of Y costs 1 and gives 2E-13).
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/tiny_rows.h"
#include "../../qorda/src/tiny_rows_bounds.h"

namespace lptiny_rows_bounds_test {

constexpr double kOpen = 1.7976931348623157e308;

// The arrays of dense rows over columns 0..n-1, columns in [0, open).
qorda::LpArrays arrays(const std::vector<std::vector<double>>& rows, const std::vector<double>& lower,
                       const std::vector<double>& upper, const std::vector<double>& cost) {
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
  a.colub.assign(static_cast<size_t>(n), kOpen);
  a.obj = cost;
  a.rowlb = lower;
  a.rowub = upper;
  return a;
}

struct MoveCase {
  const char* name;
  std::vector<double> row;
  double lower, upper;
  double columnLower, columnUpper;  // column 0's bounds after the move
  bool moved;
};

TEST(LptinyRowsBoundsTest, RowsOfOneColumnAndATinySideMove) {
  const std::vector<MoveCase> cases = {
      {"X >= 1E-30", {1.0, 0.0}, 1e-30, kOpen, 1e-30, kOpen, true},
      {"-2 X >= -4E-24 bounds X above", {-2.0, 0.0}, -4e-24, kOpen, 0.0, 2e-24, true},
      {"X = 3E-25 fixes X", {1.0, 0.0}, 3e-25, 3e-25, 3e-25, 3e-25, true},
      {"two columns stay a row", {1.0, 1.0}, 1e-30, kOpen, 0.0, kOpen, false},
      {"a side of ordinary size stays a row", {1.0, 0.0}, 2.0, kOpen, 0.0, kOpen, false},
      {"X <= -1E-30 crosses X >= 0: stays a row", {1.0, 0.0}, -kOpen, -1e-30, 0.0, kOpen, false},
  };
  for (const MoveCase& c : cases) {
    qorda::LpArrays a = arrays({c.row}, {c.lower}, {c.upper}, {1.0, 1.0});
    std::vector<double> scales = {7.0};
    const qorda::RowsAsBounds moved = qorda::rowsAsBounds(a, scales);
    EXPECT_EQ(moved.any, c.moved) << c.name;
    EXPECT_EQ(a.collb[0], c.columnLower) << c.name;
    EXPECT_EQ(a.colub[0], c.columnUpper) << c.name;
    EXPECT_EQ(scales[0], c.moved ? 1.0 : 7.0) << c.name;
    if (c.moved) EXPECT_LE(a.rowlb[0], -1e300) << c.name;
  }
}

// The model of `a` in Clp, its first answer at X = 0 as Clp's tolerance leaves it.
void solved(const qorda::LpArrays& a, ClpSimplex& lp) {
  lp.setLogLevel(0);
  lp.loadProblem(a.matrix, a.collb.data(), a.colub.data(), a.obj.data(), a.rowlb.data(), a.rowub.data());
  lp.dual();
}

TEST(LptinyRowsBoundsTest, TinyRowOfOneColumnIsHeldExactly) {
  ClpSimplex lp;
  solved(arrays({{1.0}}, {1e-30}, {kOpen}, {1.0}), lp);
  bool proved = true;
  qorda::settleSmallSides(lp, proved);
  ASSERT_EQ(lp.problemStatus(), 0);
  EXPECT_TRUE(proved);
  EXPECT_EQ(lp.primalColumnSolution()[0], 1e-30);
  EXPECT_EQ(lp.primalRowSolution()[0], 1e-30);
  EXPECT_NEAR(lp.dualRowSolution()[0], 1.0, 1e-12);
  EXPECT_EQ(lp.getRowStatus(0), ClpSimplex::atLowerBound);
}

TEST(LptinyRowsBoundsTest, RowInSmallUnitsBesideATinyBoundRow) {
  ClpSimplex lp;
  solved(arrays({{1e-13, 2e-13}, {1.0, 0.0}}, {2e-7, 1e-24}, {2e-7, kOpen}, {1.0, 1.0}), lp);
  bool proved = true;
  qorda::settleSmallSides(lp, proved);
  ASSERT_EQ(lp.problemStatus(), 0);
  EXPECT_TRUE(proved);
  EXPECT_EQ(lp.primalColumnSolution()[0], 1e-24);
  EXPECT_NEAR(lp.primalColumnSolution()[1], 1e6, 1e-9);
  EXPECT_NEAR(lp.objectiveValue(), 1e6, 1e-9);
  EXPECT_NEAR(lp.dualRowSolution()[0], 5e12, 1e-3);
  EXPECT_NEAR(lp.dualRowSolution()[1], 0.5, 1e-12);
}

}  // namespace lptiny_rows_bounds_test
