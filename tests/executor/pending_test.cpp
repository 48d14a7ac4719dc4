// The pending-error store: records read back intact, block growth, release.
#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

// Writes error records into the frame's store and reads them back through the stack's pending
// entries. An entry holds only the number of its record; the record's fields lie in an integer
// block and a double block that grow together, so reading needs both the entry and the store.
class PendingTest : public ExecutorTest {
 protected:
  bool record(std::int32_t entry, std::int32_t code, std::int32_t line, std::int32_t stop) {
    eerr.i = {code * 10, 2, 3, 4};
    // The code goes into the first integer and the last double, so that mixed-up records of
    // different codes are noticed.
    eerr.d = {0.5, 1.5, 2.5, 3.5, double(code)};
    return recordpenderr3_(ws, st, eerr, line, code, f.pend, f.stack.pending.data(), entry, stop);
  }
  std::int64_t blockElements(BlockHandle h, int type) { return BlockRef(ws, st, h, type).size(); }
};

TEST_F(PendingTest, RecordsReadBackWithTheirOwnFields) {
  ASSERT_TRUE(record(3, 5, 11, 1));
  ASSERT_TRUE(record(4, 28, 12, 0));
  EXPECT_EQ(f.stack.pending[3], 1);
  EXPECT_EQ(f.stack.pending[4], 2);
  struct {
    std::int32_t entry, code, line, stop;
  } expected[] = {{3, 5, 11, 1}, {4, 28, 12, 0}};
  for (const auto& e : expected) {
    ErrorRecord r;
    clearerr_(r);
    // Neither 0 nor 1, so a stop flag that is not written back fails the test.
    std::int32_t line = 0, code = 0, stop = -1;
    unpackpenderr3_(ws, st, r, line, code, f.pend, f.stack.pending.data(), e.entry, stop);
    EXPECT_EQ(code, e.code);
    EXPECT_EQ(line, e.line);
    EXPECT_EQ(stop, e.stop);
    EXPECT_EQ(r.i[0], e.code * 10);
    EXPECT_EQ(r.i[3], 4);
    EXPECT_EQ(r.d[0], 0.5);
    EXPECT_EQ(r.d[4], e.code);
  }
}

TEST_F(PendingTest, BlocksGrowKeepingSpareRoom) {
  struct {
    std::int32_t records;
    // The second record doubles the capacity to 48, which lasts through the fifth; the sixth
    // triples it to 144.
    std::int32_t capacity;
  } steps[] = {{1, 24}, {2, 48}, {5, 48}, {6, 144}};
  std::int32_t stored = 0;
  for (const auto& s : steps) {
    while (stored < s.records) ASSERT_TRUE(record(1, 5, ++stored, 1));
    EXPECT_EQ(f.pend.capacity, s.capacity) << s.records;
    EXPECT_GE(blockElements(f.pend.integerBlock, 2), s.capacity);
    EXPECT_GE(blockElements(f.pend.doubleBlock, 6), s.capacity);
  }
  // The first record survives the moves of its blocks.
  f.stack.pending[2] = 1;
  ErrorRecord r;
  std::int32_t line = 0, code = 0, stop = 0;
  // Entry 1 points to the newest record by now, so entry 2 was aimed at record 1 by hand. Each
  // record's line is its own number, hence 1.
  unpackpenderr3_(ws, st, r, line, code, f.pend, f.stack.pending.data(), 2, stop);
  EXPECT_EQ(line, 1);
}

TEST_F(PendingTest, EvaluatorFormsUseTheSessionRecordAndLine) {
  st.err.i = {7, 8, 9, 10};
  st.msg.errorSourceLine = 42;
  ASSERT_TRUE(recordpenderr2_(ws, st, 13, f.pend, f.stack.pending.data(), 1, 0));
  // Wiped so that the values checked below can come only from the store.
  st.err.i = {};
  st.msg.errorSourceLine = 0;
  std::int32_t code = 0, flag = -1;
  unpackpenderr_(ws, st, code, f.pend, f.stack.pending.data(), 1, flag);
  EXPECT_EQ(code, 13);
  EXPECT_EQ(st.err.i[3], 10);
  EXPECT_EQ(st.msg.errorSourceLine, 42);
}

TEST_F(PendingTest, ReleaseLeavesNoBlocks) {
  ASSERT_TRUE(record(1, 5, 1, 1));
  // Copied first, because the release sets the handles in f.pend to 0.
  const BlockHandle ib = f.pend.integerBlock;
  const BlockHandle db = f.pend.doubleBlock;
  releasePending(st, f.pend);
  EXPECT_EQ(st.mem.blockStart[static_cast<std::size_t>(ib)], 0);
  EXPECT_EQ(st.mem.blockStart[static_cast<std::size_t>(db)], 0);
  EXPECT_EQ(f.pend.count, 0);
  EXPECT_EQ(f.pend.integerBlock, 0);
}

}  // namespace
}  // namespace zolma::testing_exec
