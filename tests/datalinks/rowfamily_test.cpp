// Gathering a row family: the rows of one name in order with slacks, duals and
// right-hand-side ranges, the objective's unbounded ranges, a substituted row, a
// name outside the row names and a family with too many subscripts.
#include <gtest/gtest.h>

#include <initializer_list>

#include "../reports/solution_fixture.h"
#include "core/mem.h"
#include "datalinks/rowfamily.h"

namespace zolma {
namespace {

class RowFamily : public testing_reports::SolvedModel {
 protected:
  // Solver order DEM (solved out), OBJ, CAP; CAP is the first constraint.
  void SetUp() override {
    SolvedModel::SetUp();
    st->gen.solvedOutCount = 1;
    st->gen.objectiveRow = 1;
    ints(st->model.rows.rowMap, {3, 1, 2});
    ints(st->model.rows.rowInt4, {2, 3, 1});
    RangeBlocks& r = st->solver.ranges;
    doubles(r.objectiveA, {0.0});
    doubles(r.objectiveB, {0.0});
    doubles(r.rowA, {0.0, 6.0});
    doubles(r.rowB, {0.0, 3.0});
    st->params.dualco = 2;
    setRow(2, 4.0, 1.5);
    setRow(3, 0.0, 2.0);
  }
  int gather(std::int32_t family) {
    int status = -1;
    getrownameinfo_(ws, *st, family, blocks, count, capacity, status);
    return status;
  }
  double at(BlockHandle h, std::int64_t i) { return BlockRef(ws, *st, h, 6).getDouble(i); }

  RowFamilyValues blocks;
  std::int32_t count = -1, capacity = 0;
};

TEST_F(RowFamily, ValuesAndRangesOfARowInTheSolverModel) {
  EXPECT_EQ(gather(2), kFamilyDone);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(capacity, 1);
  EXPECT_EQ(BlockRef(ws, *st, blocks.rows, 2).getInt(1), 2);
  EXPECT_EQ(at(blocks.duals, 1), 1.5);
  EXPECT_EQ(at(blocks.increases, 1), 6.0);
  EXPECT_EQ(at(blocks.decreases, 1), 3.0);
  // The objective row: nothing bounds its right-hand side.
  EXPECT_EQ(gather(1), kFamilyDone);
  EXPECT_EQ(at(blocks.increases, 1), 1e30);
  // Without range analysis the ranges are 0.
  st->params.dualco = 1;
  RangeBlocks none;
  std::swap(st->solver.ranges, none);
  EXPECT_EQ(gather(2), kFamilyDone);
  EXPECT_EQ(at(blocks.increases, 1), 0.0);
  std::swap(st->solver.ranges, none);
}

TEST_F(RowFamily, SubstitutedRowsAreGatheredAndMarked) {
  EXPECT_EQ(gather(3), kFamilySubstituted);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(at(blocks.duals, 1), 2.0);
  EXPECT_EQ(at(blocks.increases, 1), 0.0);
  EXPECT_EQ(at(blocks.decreases, 1), 0.0);
}

TEST_F(RowFamily, RefusedFamilies) {
  EXPECT_EQ(gather(0), kFamilyBadName);
  EXPECT_EQ(gather(4), kFamilyBadName);
  EXPECT_EQ(count, 0);
  // CAP with 40 subscripts: 80 words in the row index list.
  put(st->model.rows.rowStart, 3, 81);
  put(st->model.rows.rowStart, 4, 81);
  EXPECT_EQ(gather(2), kFamilyTooManySubscripts);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace zolma
