// Variable array compaction: the attribute variables slide down behind the
// scalar ones with every per-variable field, and stored numbers follow them.
#include "base/element.h"
#include "base/envstate.h"
#include "core/vararrays.h"
#include "generator/compact.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

// Builds variable arrays by hand with a gap between scalar and attribute variables, compacts them
// and checks that fields and stored variable numbers moved together. layOut() writes the blocks
// and counts into st_, compressvars_ rewrites them in place, and the tests read them back through
// the same handles. No model is compiled, so the layout is fully known.
class CompactTest : public GeneratorFixture {
 protected:
  BlockHandle ints(const std::vector<std::int32_t>& v) {
    BlockHandle h = 0;
    std::int64_t n = static_cast<std::int64_t>(v.size());
    int status = 0;
    setblk_(ws_, *st_, 2, n, h, status);
    // Block elements count from 1, vector elements from 0.
    for (std::size_t k = 0; k < v.size(); ++k) BlockRef(ws_, *st_, h, 2).putInt(k + 1, v[k]);
    return h;
  }

  // 3 scalar variables and 10 attribute variables of one set at 55..64 of 64.
  void layOut() {
    int status = 0;
    setvarblocks_(ws_, *st_, 64, status);
    ASSERT_EQ(status, 0);
    VariableArrays& v = st_->model.vars;
    v.capacity = 64;
    v.attributeVariables = 10;
    st_->model.scalarVariableCount = 3;
    // 3 scalars and 10 attribute variables are in use; slots 4..54 are the gap to be closed.
    st_->model.variableCount = 13;
    // The gap is filled too, and each field has its own formula, so a value left from the gap or
    // taken from another field shows up.
    for (std::int32_t k = 1; k <= 64; ++k) {
      BlockRef(ws_, *st_, v.value, 6).putDouble(k, k);
      BlockRef(ws_, *st_, v.reducedCost, 6).putDouble(k, -k);
      BlockRef(ws_, *st_, v.lower, 6).putDouble(k, 100 + k);
      BlockRef(ws_, *st_, v.upper, 6).putDouble(k, 200 + k);
      BlockRef(ws_, *st_, v.integerFlag, 2).putInt(k, k % 2);
      BlockRef(ws_, *st_, v.firstReference, 2).putInt(k, 1000 + k);
      BlockRef(ws_, *st_, v.status, 2).putInt(k, k % 7);
    }
    st_->model.setCount = 1;
    st_->model.sets.inantr = ints({55});
    // One entry lies in the attribute range and one is a scalar, which must keep its number.
    v.dataInputList = ints({57, 2});
    v.dataInputCount = 2;
    v.startInputList = ints({64});
    v.startInputCount = 1;
  }
};

TEST_F(CompactTest, AttributeVariablesSlideDownWithAllTheirFields) {
  layOut();
  compressvars_(ws_, *st_);
  const VariableArrays& v = st_->model.vars;
  EXPECT_EQ(v.capacity, 13);
  for (std::int32_t k = 1; k <= 13; ++k) {
    // The shift is 55 - 4 = 51, so slot 13 takes over from slot 64.
    const std::int32_t from = k <= 3 ? k : k + 51;  // 4..13 came from 55..64
    EXPECT_EQ(BlockRef(ws_, *st_, v.value, 6).getDouble(k), from) << k;
    EXPECT_EQ(BlockRef(ws_, *st_, v.reducedCost, 6).getDouble(k), -from) << k;
    EXPECT_EQ(BlockRef(ws_, *st_, v.lower, 6).getDouble(k), 100 + from) << k;
    EXPECT_EQ(BlockRef(ws_, *st_, v.upper, 6).getDouble(k), 200 + from) << k;
    EXPECT_EQ(BlockRef(ws_, *st_, v.integerFlag, 2).getInt(k), from % 2) << k;
    EXPECT_EQ(BlockRef(ws_, *st_, v.firstReference, 2).getInt(k), 1000 + from) << k;
    EXPECT_EQ(BlockRef(ws_, *st_, v.status, 2).getInt(k), from % 7) << k;
  }
  EXPECT_EQ(BlockRef(ws_, *st_, st_->model.sets.inantr, 2).getInt(1), 4);
  // Stored numbers follow the same shift: 57 - 51 = 6 and 64 - 51 = 13, while scalar 2 stays 2.
  EXPECT_EQ(BlockRef(ws_, *st_, v.dataInputList, 2).getInt(1), 6);
  EXPECT_EQ(BlockRef(ws_, *st_, v.dataInputList, 2).getInt(2), 2);
  EXPECT_EQ(BlockRef(ws_, *st_, v.startInputList, 2).getInt(1), 13);
}

TEST_F(CompactTest, SecondCallChangesNothing) {
  layOut();
  compressvars_(ws_, *st_);
  compressvars_(ws_, *st_);
  const VariableArrays& v = st_->model.vars;
  EXPECT_EQ(v.capacity, 13);
  EXPECT_EQ(BlockRef(ws_, *st_, v.value, 6).getDouble(4), 55.0);
  // A repeated shift would turn this 4 into 4 - 51 = -47.
  EXPECT_EQ(BlockRef(ws_, *st_, st_->model.sets.inantr, 2).getInt(1), 4);
  EXPECT_EQ(BlockRef(ws_, *st_, v.dataInputList, 2).getInt(1), 6);
}

}  // namespace
}  // namespace zolma
