// The range queries over hand-made ranging arrays: index rules, the objective
// row, items outside the solver model, and the guard against absent or unfilled
// arrays (a solve that ended otherwise, a nonlinear or integer model).
#include <gtest/gtest.h>

#include <array>

#include "../core/set_fixture.h"
#include "base/element.h"
#include "core/mem.h"
#include "solverapi/ranging.h"

namespace zolma {
namespace {

using Triple = std::array<double, 3>;
Triple triple(double a, double b, double c) { return {a, b, c}; }

class RangeQueries : public testing_sets::SetModel {
 protected:
  // Two variables, both solver columns (1, 2); three rows in the order
  // FIX (solved out), OBJ, CAP: the solved-out pair takes position 1.
  void SetUp() override {
    SetModel::SetUp();
    st->gen.solvedOutCount = 1;
    st->gen.scalar.columnCount = 2;
    st->model.rowCount = 3;
    st->gen.objectiveRow = 2;
    ints(st->gen.variablePosition, {2, 3, 1});  // variable 3 solved out
    ints(st->model.rows.rowMap, {1, 2, 3});
    ints(st->model.rows.rowInt4, {1, 2, 3});
    MatrixBlocks& mb = st->solver.matrix;
    doubles(mb.objectiveCoefs, {4.0, 1e-12});
    ints(mb.nonlinearColumns, {0, 0});
    doubles(mb.rightHandSides, {7.0, 12.0});
    ints(mb.nonlinearRows, {0, 0});
  }
  void fill() {
    RangeBlocks& r = st->solver.ranges;
    doubles(r.objectiveA, {1.5, 1e30});
    doubles(r.objectiveB, {2.5, 1e-12});
    doubles(r.rowA, {0.0, 6.0});
    doubles(r.rowB, {0.0, 3.0});
  }
};

TEST_F(RangeQueries, VariablesAndRowsReadTheirSlots) {
  fill();
  double c = -1, up = -1, down = -1;
  EXPECT_EQ(getrangevar_(ws, *st, 1, -1, c, up, down), kRangeDone);
  EXPECT_EQ(triple(c, up, down), (Triple{4.0, 1.5, 2.5}));
  // The zero tolerance only when asked.
  EXPECT_EQ(getrangevar_(ws, *st, 2, -1, c, up, down), kRangeDone);
  EXPECT_EQ(triple(c, up, down), (Triple{0.0, 1e30, 0.0}));
  EXPECT_EQ(getrangevar_(ws, *st, 2, 0, c, up, down), kRangeDone);
  EXPECT_EQ(down, 1e-12);
  // CAP is the first constraint: ranging index 2.
  EXPECT_EQ(getrangerow_(ws, *st, 3, -1, c, up, down), kRangeDone);
  EXPECT_EQ(triple(c, up, down), (Triple{12.0, 6.0, 3.0}));
  // The objective row: its constant, nothing to bound it.
  EXPECT_EQ(getrangerow_(ws, *st, 2, -1, c, up, down), kRangeDone);
  EXPECT_EQ(triple(c, up, down), (Triple{7.0, 1e30, 1e30}));
}

TEST_F(RangeQueries, ItemsOutsideTheSolverModelKeepCurrent) {
  fill();
  double c = -1, up = 0, down = 0;
  EXPECT_EQ(getrangevar_(ws, *st, 3, -1, c, up, down), kRangeNotInModel);
  EXPECT_EQ(triple(c, up, down), (Triple{-1, 1e30, 1e30}));
  EXPECT_EQ(getrangerow_(ws, *st, 1, -1, c, up, down), kRangeNotInModel);
  EXPECT_EQ(getrangerow_(ws, *st, 9, -1, c, up, down), kRangeNotInModel);
  EXPECT_EQ(getrangevar_(ws, *st, 0, -1, c, up, down), kRangeNotInModel);
  EXPECT_EQ(c, -1);
}

TEST_F(RangeQueries, AbsentOrUnfilledArraysAreNeverRead) {
  double c = -1, up = -1, down = -1;
  EXPECT_EQ(getrangevar_(ws, *st, 1, -1, c, up, down), kRangeUnavailable);
  EXPECT_EQ(triple(c, up, down), (Triple{4.0, 0.0, 0.0}));
  EXPECT_EQ(getrangerow_(ws, *st, 3, -1, c, up, down), kRangeUnavailable);
  // Present but left unfilled for a quadratic model.
  fill();
  st->gen.scalar.figures.quadraticCount = 1;
  EXPECT_EQ(getrangerow_(ws, *st, 3, -1, c, up, down), kRangeUnavailable);
  EXPECT_EQ(up, 0.0);
}

TEST_F(RangeQueries, RangingIndexCountsConstraintsWhereverTheObjectiveStands) {
  // Order FIX, CAP, OBJ: CAP is still the first constraint.
  ints(st->model.rows.rowMap, {1, 3, 2});
  ints(st->model.rows.rowInt4, {1, 3, 2});
  EXPECT_EQ(rangingIndex(ws, *st, 2), 2);
  EXPECT_EQ(rangingIndex(ws, *st, 3), 1);
  EXPECT_EQ(rangingIndex(ws, *st, 1), 0);
  st->gen.objectiveRow = 0;  // without an objective the first constraint is still 2
  EXPECT_EQ(rangingIndex(ws, *st, 2), 2);
  EXPECT_EQ(rangingIndex(ws, *st, 3), 3);
}

}  // namespace
}  // namespace zolma
