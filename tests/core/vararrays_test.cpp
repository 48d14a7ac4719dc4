// Variable, row and set arrays: growth with initial values, attribute
// variables kept at the top, the merge after run-time set growth.
#include <gtest/gtest.h>

#include "core/vararrays.h"
#include "set_fixture.h"

namespace zolma {
namespace {

// Grows the variable, row and set arrays and checks which values stay, which move and which are
// initialised. Scalar variables count up from 1, while set attribute variables sit at the top of
// the capacity, so growth has to move the latter and correct the indexes that point to them. The
// helpers look up the block handles in the state on each call, because growth may replace the
// blocks.
class VarArraysTest : public testing_sets::SetModel {
 protected:
  VariableArrays& v() { return st->model.vars; }
  double value(std::int32_t i) { return BlockRef(ws, *st, v().value, 6).getDouble(i); }
  double upper(std::int32_t i) { return BlockRef(ws, *st, v().upper, 6).getDouble(i); }
  std::int32_t intFlag(std::int32_t i) { return at(v().integerFlag, i); }
  void grow(std::int32_t n) {
    int status = -1;
    grwvr3_(ws, *st, n, status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(VarArraysTest, FirstGrowthInitialisesEveryElement) {
  for (int nonneg : {1, 0}) {
    // Starts each round from a fresh state, so that the growth below is again the first one.
    SetUp();
    // Must be set before growing, because the initial upper bound depends on it: 1e307 for 1,
    // -1e307 for 0.
    st->params.nonneg = nonneg;
    grow(10);
    // A request for 10 still gives 256 elements; the first, a middle and the last are sampled.
    EXPECT_EQ(v().capacity, 256);
    for (std::int32_t i : {1, 128, 256}) {
      EXPECT_EQ(value(i), kNotSetMarker);
      EXPECT_EQ(at(v().firstReference, i), kUnsetMark);
      EXPECT_EQ(at(v().status, i), 0);
      EXPECT_EQ(intFlag(i), 0);
      EXPECT_EQ(upper(i), nonneg == 1 ? 1e307 : -1e307);
    }
  }
}

TEST_F(VarArraysTest, AttributeVariablesMoveToTheNewTopWithTheirFlagsAndBounds) {
  const std::int32_t s = declare("S", {}, {"P"}, {"A", "B", "C", "D", "E"});
  grow(10);
  st->model.scalarVariableCount = 3;
  v().attributeVariables = 5;
  st->model.variableCount = 8;
  // Five members with one attribute fill 252 to 256, the top of the present capacity.
  put(t().inantr, s, 252);
  for (std::int32_t i = 252; i <= 256; ++i) {
    BlockRef(ws, *st, v().value, 6).putDouble(i, i);
    BlockRef(ws, *st, v().upper, 6).putDouble(i, 10.0 + i);
    put(v().integerFlag, i, 1);
  }
  int status = 0;
  std::int64_t n = 2;
  setblk_(ws, *st, 2, n, v().dataInputList, status);
  put(v().dataInputList, 1, 2);
  // One entry names a scalar variable and one an attribute variable, since growth must shift only
  // the second.
  put(v().dataInputList, 2, 253);
  v().dataInputCount = 2;
  grow(256);
  EXPECT_EQ(v().capacity, 512);
  // The top rises by 512 - 256 = 256, so the set's first variable goes from 252 to 508.
  EXPECT_EQ(at(t().inantr, s), 508);
  for (std::int32_t i = 508; i <= 512; ++i) {
    EXPECT_EQ(value(i), i - 256);
    EXPECT_EQ(upper(i), 10.0 + i - 256);
    EXPECT_EQ(intFlag(i), 1);
  }
  // These are the first place after the three scalars, two places the attributes have left, and
  // the last place below their new start.
  for (std::int32_t i : {4, 252, 256, 507}) {
    EXPECT_EQ(value(i), kNotSetMarker) << i;
    EXPECT_EQ(intFlag(i), 0) << i;
  }
  EXPECT_EQ(at(v().dataInputList, 1), 2);
  // 253 + 256 = 509, while the scalar's index 2 above stays.
  EXPECT_EQ(at(v().dataInputList, 2), 509);
}

TEST_F(VarArraysTest, MergeLaysAddedMembersAfterTheirSet) {
  // Set S: 2 members with 1 attribute each at 255..256, then a member added at
  // run time whose variable is 10. After the merge S's three variables are
  // contiguous at the top and the scalar variables stay in place.
  const std::int32_t s = declare("S", {}, {"P"}, {"A", "B", "C"});
  grow(0);
  st->model.scalarVariableCount = 1;
  // Counts the two original variables; the added one joins the count in the merge.
  v().attributeVariables = 2;
  put(t().inantr, s, 255);
  auto setValue = [&](std::int32_t i, double x) { BlockRef(ws, *st, v().value, 6).putDouble(i, x); };
  setValue(1, 100.0);
  setValue(255, 1.0);
  setValue(256, 2.0);
  setValue(10, 3.0);
  int status = 0;
  BlockHandle added = 0;
  std::int64_t n = 1;
  setblk_(ws, *st, 2, n, added, status);
  put(added, 1, 10);
  put(t().addedMemberVariables, s, added);
  put(t().addedMemberCount, s, 1);
  put(t().addedMemberCapacity, s, 1);
  // Requests the merge, which the next growth call carries out and then clears.
  t().setsGrew = 1;
  // Asks for no extra room, so the merge takes place within the present 256 elements.
  grow(0);
  EXPECT_EQ(t().setsGrew, 0);
  EXPECT_EQ(v().capacity, 256);
  // Three variables ending at 256 must start at 254, so the two old values each move down by one.
  EXPECT_EQ(at(t().inantr, s), 254);
  EXPECT_EQ(value(254), 1.0);
  EXPECT_EQ(value(255), 2.0);
  EXPECT_EQ(value(256), 3.0);
  EXPECT_EQ(value(1), 100.0);
  // The added member's former place is reset, ready for use as a free variable.
  EXPECT_EQ(value(10), kNotSetMarker);
  EXPECT_EQ(at(t().addedMemberVariables, s), 0);
  EXPECT_EQ(v().attributeVariables, 3);
}

TEST_F(VarArraysTest, RowGrowthInitialisesOnlyNewRowsAndNeverShrinks) {
  int status = -1;
  grwrow_(ws, *st, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(st->model.rows.capacity, 256);
  // Marks the last row of the first block, right at the border where initialising new rows could
  // overwrite it.
  BlockRef(ws, *st, st->model.rows.slack, 6).putDouble(256, 7.0);
  grwrow_(ws, *st, 300, status);
  // Above the first size the capacity is the number requested, not a multiple of 256.
  EXPECT_EQ(st->model.rows.capacity, 300);
  EXPECT_EQ(BlockRef(ws, *st, st->model.rows.slack, 6).getDouble(256), 7.0);
  EXPECT_EQ(BlockRef(ws, *st, st->model.rows.slack, 6).getDouble(300), 0.0);
  grwrow_(ws, *st, 10, status);
  EXPECT_EQ(st->model.rows.capacity, 300);
  EXPECT_EQ(BlockRef(ws, *st, st->model.rows.slack, 6).getDouble(256), 7.0);
}

TEST_F(VarArraysTest, SetArraysGrowBy32AndReleaseStageBlocks) {
  int status = -1;
  grwset_(ws, *st, status);
  EXPECT_EQ(t().setCapacity, 32);
  put(t().lxstub, 33, 5);  // the entry after the last set exists
  grwset_(ws, *st, status);
  // The second growth adds 32 again and must carry over entry 33, which lies past the old capacity
  // of 32.
  EXPECT_EQ(t().setCapacity, 64);
  EXPECT_EQ(at(t().lxstub, 33), 5);
  EXPECT_EQ(at(t().lxstub, 34), 0);
  // The stage number is set before the blocks are made, and the third stage block is expected with
  // stage 1.
  st->solver.highestStage = 1;
  setvarblocks_(ws, *st, 16, status);
  EXPECT_GT(v().stage3, 0);
  st->solver.highestStage = -1;
  // Size 0 with no stage releases the blocks, and their handles go back to 0.
  setvarblocks_(ws, *st, 0, status);
  EXPECT_EQ(v().stage, 0);
  EXPECT_EQ(v().stage3, 0);
  EXPECT_EQ(v().value, 0);
}

}  // namespace
}  // namespace zolma
