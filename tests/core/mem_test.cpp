// The Workspace block manager: creation, resize, release, compaction, cloning,
// statuses, heap buffers, word moves and the MEM report.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "base/invariant.h"
#include "core/mem.h"

namespace zolma {
namespace {

// A small Workspace of its own with a small handle capacity. Every word starts
// at -1 so that a block's words show where they came from.
class MemTest : public ::testing::Test {
 protected:
  // The capacity has to be in place before intmem_, which derives the free handles from it: a
  // capacity of 10 leaves 8, because handles 1 and 2 are the sentinels. Each call starts over with
  // a fresh buffer and a fresh EnvState, so a loop over cases can rebuild, but handles from an
  // earlier build mean nothing afterwards.
  void build(std::int64_t words, std::int32_t handles) {
    buf_.assign(static_cast<std::size_t>(words), -1);
    ws_.base = buf_.data();
    ws_.words = words;
    st_ = std::make_unique<EnvState>();
    init_(*st_);
    st_->mem.handleCapacity = handles;
    intmem_(ws_, *st_);
    st_->mem.workspaceBase = ws_.base;
  }

  // A new integer block of the given number of words, filled with its tag.
  BlockHandle make(std::int64_t words, std::int32_t tag) {
    // A handle of 0 asks setblk_ to create a block. Type 2 counts integers of one word each, so an
    // even count is taken as it is, while an odd one would be rounded up and the block would be
    // larger than the caller asked for.
    BlockHandle h = 0;
    int status = -1;
    setblk_(ws_, *st_, 2, words, h, status);
    EXPECT_EQ(status, 0);
    fill(h, tag);
    return h;
  }

  // Word j of the block := tag * 1000 + j.
  void fill(BlockHandle h, std::int32_t tag) {
    // The base is looked up again for each word from the handle, so the helper holds no position
    // that a later move could make stale. Word 3 of a block with tag 2 gets 2003. Blocks of up to
    // 999 words therefore have values that no other tag shares.
    for (std::int64_t j = 1; j <= t().blockSize[h]; ++j) _IPUT(blockBase(ws_, *st_, h), j, tag * 1000 + static_cast<std::int32_t>(j));
  }

  // The first count words of the block still hold its tag pattern.
  void expectTag(BlockHandle h, std::int32_t tag, std::int64_t count) {
    // The count is separate from the block size because words gained by growing carry no pattern;
    // after a resize, pass the smaller of the old and new sizes. ASSERT_EQ leaves only this
    // helper, and the calling test goes on.
    for (std::int64_t j = 1; j <= count; ++j) {
      std::int32_t v = 0;
      _IGET(blockBase(ws_, *st_, h), j, v);
      ASSERT_EQ(v, tag * 1000 + j) << "handle " << h << " word " << j;
    }
  }

  // Blocks in address order between the sentinels.
  std::vector<BlockHandle> order() {
    std::vector<BlockHandle> v;
    // The walk starts behind the first sentinel and stops at handle 2, the sentinel that closes
    // the list, so an empty Workspace gives an empty vector.
    for (BlockHandle b = t().blockNext[t().firstBlock]; b != 2; b = t().blockNext[b]) v.push_back(b);
    return v;
  }

  // The table's invariants: ascending, non-overlapping blocks of even size at odd
  // positions; freeWords and freeHandles agree with the lists (and the handles never
// chained); a compact flag
  // means no gap below the last block.
  void checkInvariants() {
    const BlockTable& m = t();
    // end is the last word occupied so far. The first sentinel starts at word 1 with size 0, which
    // leaves end at 0, so a block may share its start position and still pass the ascending check.
    std::int64_t used = 0, end = 0;
    bool gap = false;
    int blocks = 0;
    BlockHandle prev = 0;
    for (BlockHandle b = m.firstBlock; b != 0; prev = b, b = m.blockNext[b]) {
      ASSERT_EQ(m.blockPrev[b], prev);
      ASSERT_GT(m.blockStart[b], end);
      ASSERT_EQ(m.blockStart[b] % 2, 1);
      ASSERT_EQ(m.blockSize[b] % 2, 0);
      // Sentinel 2 is left out because free words above the last block are not a gap: a compacted
      // table normally has them.
      if (b != 2 && m.blockStart[b] > end + 1) gap = true;
      used += m.blockSize[b];
      end = m.blockStart[b] + m.blockSize[b] - 1;
      ++blocks;
    }
    // Ending on handle 2 shows that the list was not cut short. The sentinel sits one word past
    // the Workspace, which bounds the last block through the ascending check above.
    ASSERT_EQ(prev, 2);
    ASSERT_EQ(m.blockStart[2], m.workspaceWords + 1);
    ASSERT_EQ(m.freeWords, m.workspaceWords - used);
    int freeCount = 0;
    // Free handles reuse blockNext as their chain, and a start of 0 marks a handle as free. A
    // handle that was both chained and in use would fail here.
    for (BlockHandle h = m.freeHandleHead; h != 0; h = m.blockNext[h]) {
      ASSERT_EQ(m.blockStart[h], 0);
      ++freeCount;
    }
    // Handles above chainedHandles were never chained: free, and unused.
    const int unchained = m.handleCapacity - m.chainedHandles;
    ASSERT_GE(unchained, 0);
    for (BlockHandle h = m.chainedHandles + 1; h <= m.handleCapacity; ++h) {
      ASSERT_EQ(m.blockStart[h], 0);
    }
    ASSERT_EQ(freeCount + unchained, m.freeHandles);
    // The two sentinels are counted in blocks, so every handle of the capacity is accounted for as
    // in use, chained or never chained.
    ASSERT_EQ(blocks + freeCount + unchained, m.handleCapacity);
    ASSERT_FALSE(m.compactFlag == 1 && gap);
  }

  const BlockTable& t() const { return st_->mem; }

  std::vector<std::int32_t> buf_;
  Workspace ws_;
  std::unique_ptr<EnvState> st_;
};

// Counters are dirtied first so that the zeros afterwards can only come from intmem_. The odd
// 101st word is dropped, since blocks come in pairs of words. With the default capacity of 100000
// the sentinels leave 99998 free handles, and the report counts those two as used.
TEST_F(MemTest, IntmemBuildsTheTablesAndClearsTheModel) {
  buf_.assign(101, 0);
  ws_ = Workspace{buf_.data(), 101};
  st_ = std::make_unique<EnvState>();
  init_(*st_);
  st_->model.setCount = 7;
  st_->model.variableCount = 3;
  st_->text.lineCount = 12;
  intmem_(ws_, *st_);
  EXPECT_EQ(t().workspaceWords, 100);
  EXPECT_EQ(t().freeWords, 100);
  EXPECT_EQ(t().freeHandles, 99998);
  EXPECT_EQ(t().freeHandleHead, 3);
  EXPECT_EQ(t().compactFlag, 1);
  EXPECT_EQ(st_->model.setCount, 0);
  EXPECT_EQ(st_->model.variableCount, 0);
  EXPECT_EQ(st_->model.nameEncodingMode, 11);
  EXPECT_EQ(st_->text.lineCount, 0);
  EXPECT_EQ(st_->text.modelStatus, 12);
  EXPECT_EQ(memReportLines(t())[5], "  Current handle usage                       2");
  EXPECT_EQ(memReportLines(t())[1], "  Peak generator memory usage                0");
  checkInvariants();
}

// A second intmem_ on the same state drops both blocks without releasing them, so their old
// handles must not be used again. All 40 words and all handles but the two sentinels are free once
// more.
TEST_F(MemTest, IntmemAgainForgetsEveryBlock) {
  build(40, 10);
  make(10, 1);
  make(10, 2);
  intmem_(ws_, *st_);
  EXPECT_TRUE(order().empty());
  EXPECT_EQ(t().freeWords, 40);
  EXPECT_EQ(t().freeHandles, 8);
  checkInvariants();
}

// n is the count asked for in elements of the type, rounded the count getblk_ hands back, and
// words the block size in four-byte words.
struct RoundCase {
  int type;
  std::int64_t n;
  std::int64_t rounded;
  std::int64_t words;
};

// The size is rounded up to eight bytes and the count is then raised to fill it. Five elements of
// type 3 take 10 bytes, which become 16, so n comes back as 8 and the block has 4 words. A zero or
// negative count still gets the smallest block, 2 words.
TEST_F(MemTest, CountsAreRoundedToWholeEightByteUnits) {
  const RoundCase cases[] = {
      {2, 3, 4, 4},  {1, 1, 8, 2},  {6, 3, 3, 6},  {7, 1, 1, 2}, {8, 3, 3, 6},
      {3, 5, 8, 4},  {1, 16, 16, 4}, {2, 0, 2, 2}, {2, -7, 2, 2},
  };
  for (const RoundCase& c : cases) {
    build(64, 8);
    std::int64_t n = c.n;
    BlockHandle h = 0;
    int status = -1;
    getblk_(ws_, *st_, c.type, n, h, status);
    EXPECT_EQ(status, 0) << c.type << "/" << c.n;
    EXPECT_EQ(n, c.rounded) << c.type << "/" << c.n;
    EXPECT_EQ(t().blockSize[h], c.words) << c.type << "/" << c.n;
    checkInvariants();
  }
}

// An unsupported type is a programming fault and throws, unlike a shortage, which comes back as a
// status the caller can handle.
TEST_F(MemTest, TypesWiderThanEightBytesAreRefused) {
  build(64, 8);
  for (int type : {0, 9, 10}) {
    std::int64_t n = 1;
    BlockHandle h = 0;
    int status = 0;
    EXPECT_THROW(getblk_(ws_, *st_, type, n, h, status), InvariantError) << type;
  }
}

struct ShortageCase {
  const char* name;
  std::int32_t handles;
  std::vector<std::int64_t> before;  // words of the blocks made first
  std::int64_t ask;                  // integers asked for
  int status;
  std::int64_t n;                    // n given back by getblk_
  bool handleTaken;
};

// Status 1 still hands out a block, only a smaller one: with 26 of 32 words used, a request for 10
// gets the remaining 6. Statuses 2 and 3 give no block, set n to 0 and take no handle. A caller
// must therefore look at n and not only at whether the handle is set.
TEST_F(MemTest, GetblkReportsShortagesByStatus) {
  const ShortageCase cases[] = {
      {"fits", 8, {}, 10, 0, 10, true},
      {"partial", 8, {26}, 10, 1, 6, true},
      {"no memory", 8, {32}, 2, 2, 0, false},
      {"no handle", 4, {4, 4}, 2, 3, 0, false},
  };
  for (const ShortageCase& c : cases) {
    build(32, c.handles);
    for (std::size_t i = 0; i < c.before.size(); ++i) make(c.before[i], static_cast<std::int32_t>(i + 1));
    const std::int32_t freeBefore = t().freeHandles;
    std::int64_t n = c.ask;
    // The odd starting value shows that getblk_ itself writes 0 into the handle when it fails.
    BlockHandle h = -5;
    int status = -1;
    getblk_(ws_, *st_, 2, n, h, status);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(n, c.n) << c.name;
    EXPECT_EQ(h >= 3, c.handleTaken) << c.name;
    EXPECT_EQ(t().freeHandles, freeBefore - (c.handleTaken ? 1 : 0)) << c.name;
    if (c.handleTaken) {
      EXPECT_EQ(t().blockSize[h], c.n) << c.name;
    } else {
      EXPECT_EQ(h, 0) << c.name;
    }
    // Handles are given out in ascending order from 3, so the i-th block made has handle i + 3. A
    // failed or partial request must leave these blocks untouched.
    for (std::size_t i = 0; i < c.before.size(); ++i) expectTag(static_cast<BlockHandle>(i + 3), static_cast<std::int32_t>(i + 1), c.before[i]);
    checkInvariants();
  }
}

// Unlike getblk_, which sets n to 0 here, setblk_ leaves the caller's count as it was, not even
// rounded: 5 stays 5 and does not become 6. The 32-bit form keeps the same rule.
TEST_F(MemTest, SetblkCreateGivesBackTheCountOnFailure) {
  build(8, 8);
  make(8, 1);
  std::int64_t n = 5;
  BlockHandle h = 0;
  int status = -1;
  setblk_(ws_, *st_, 2, n, h, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(h, 0);
  std::int32_t n32 = 7;
  setblk_(ws_, *st_, 2, n32, h, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(n32, 7);
}

// The 2-word block goes into the 4-word gap at the bottom although far more room lies above the
// last block. Its handle is linked in by address, so it comes first in the order.
TEST_F(MemTest, FirstFitFillsTheLowestGap) {
  build(40, 10);
  BlockHandle a = make(4, 1);
  make(4, 2);
  rlsblk_(*st_, a);
  const BlockHandle c = make(2, 3);
  EXPECT_EQ(t().blockStart[c], 1);
  EXPECT_EQ(order().front(), c);
  checkInvariants();
}

// The four blocks fill all 16 words. Releasing the first and third leaves 8 free words in two gaps
// of 4, and neither holds 6. Compaction slides b to 1 and d to 5, moving 2 blocks and 8 words, and
// the new block starts at 9.
TEST_F(MemTest, GetblkCompactsOnceWhenNoSingleGapHolds) {
  build(16, 10);
  BlockHandle a = make(4, 1);
  const BlockHandle b = make(4, 2);
  BlockHandle c = make(4, 3);
  const BlockHandle d = make(4, 4);
  rlsblk_(*st_, a);
  rlsblk_(*st_, c);
  EXPECT_EQ(t().compactFlag, 0);
  const BlockHandle e = make(6, 5);
  EXPECT_EQ(t().compactions, 1);
  EXPECT_EQ(t().blockStart[b], 1);
  EXPECT_EQ(t().blockStart[d], 5);
  EXPECT_EQ(t().blockStart[e], 9);
  EXPECT_EQ(t().compactFlag, 1);
  EXPECT_EQ(t().blocksMoved, 2);
  EXPECT_EQ(t().wordsMoved, 8);
  expectTag(b, 2, 4);
  expectTag(d, 4, 4);
  checkInvariants();
}

// Nothing lies above the last block, so it takes the free words behind it and no word is copied.
// The 16 free words left are 40 less 4 and 20.
TEST_F(MemTest, GrowingTheLastBlockStaysInPlace) {
  build(40, 10);
  make(4, 1);
  const BlockHandle b = make(4, 2);
  std::int64_t n = 20;
  BlockHandle h = b;
  int status = -1;
  setblk_(ws_, *st_, 2, n, h, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(h, b);
  EXPECT_EQ(t().blockStart[b], 5);
  EXPECT_EQ(t().blockSize[b], 20);
  EXPECT_EQ(t().wordsMoved, 0);
  EXPECT_EQ(t().freeWords, 16);
  expectTag(b, 2, 4);
  checkInvariants();
}

// Block b sits right above a, so a cannot grow where it is. It moves to word 13, behind c, and
// only its 4 old words are copied. The hole it leaves at the bottom clears the compact flag.
TEST_F(MemTest, GrowingMovesTheBlockIntoTheHighestGap) {
  build(32, 10);
  const BlockHandle a = make(4, 1);
  const BlockHandle b = make(4, 2);
  const BlockHandle c = make(4, 3);
  std::int64_t n = 8;
  BlockHandle h = a;
  int status = -1;
  setblk_(ws_, *st_, 2, n, h, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(t().blockStart[a], 13);
  EXPECT_EQ(order(), (std::vector<BlockHandle>{b, c, a}));
  EXPECT_EQ(t().compactFlag, 0);
  EXPECT_EQ(t().blocksMoved, 1);
  EXPECT_EQ(t().wordsMoved, 4);
  EXPECT_EQ(t().freeWords, 16);
  expectTag(a, 1, 4);
  expectTag(b, 2, 4);
  checkInvariants();
}

// After the release the free words are 1 to 8, below b, and c reaches the end of the Workspace.
// The gap holds the 6 words asked for, so b moves down to word 1 and c stays where it is.
TEST_F(MemTest, GrowingMovesTheBlockDownIntoTheGapBelowIt) {
  build(20, 10);
  BlockHandle a = make(8, 1);
  const BlockHandle b = make(2, 2);
  const BlockHandle c = make(10, 3);
  rlsblk_(*st_, a);
  std::int64_t n = 6;
  BlockHandle h = b;
  int status = -1;
  setblk_(ws_, *st_, 2, n, h, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(t().blockStart[b], 1);
  EXPECT_EQ(t().blockSize[b], 6);
  EXPECT_EQ(order(), (std::vector<BlockHandle>{b, c}));
  expectTag(b, 2, 2);
  expectTag(c, 3, 10);
  checkInvariants();
}

// Expected outcome of growing C, which has 4 words, once compaction has put it at word 5. D always
// begins right behind it, at 5 plus C's new size.
struct ShiftCase {
  std::int64_t ask;  // new size of C in words
  int status;
  std::int64_t size;     // C's size afterwards
  std::int64_t dStart;   // D's start afterwards
};

// A(4) B(4) C(4) D(4) in 20 words; B released: 8 free words in two gaps of 4.
TEST_F(MemTest, GrowingCompactsAndShiftsTheBlocksAbove) {
  // The largest size C can reach is its own 4 words plus the 8 free ones, so asking for 14 ends at
  // 12 with status 1.
  const ShiftCase cases[] = {{10, 0, 10, 15}, {8, 0, 8, 13}, {14, 1, 12, 17}};
  for (const ShiftCase& k : cases) {
    build(20, 10);
    const BlockHandle a = make(4, 1);
    BlockHandle b = make(4, 2);
    const BlockHandle c = make(4, 3);
    const BlockHandle d = make(4, 4);
    rlsblk_(*st_, b);
    std::int64_t n = k.ask;
    BlockHandle h = c;
    int status = -1;
    setblk_(ws_, *st_, 2, n, h, status);
    EXPECT_EQ(status, k.status) << k.ask;
    EXPECT_EQ(n, k.size) << k.ask;
    EXPECT_EQ(t().compactions, 1);
    EXPECT_EQ(t().blockStart[c], 5);
    EXPECT_EQ(t().blockSize[c], k.size);
    EXPECT_EQ(t().blockStart[d], k.dStart);
    EXPECT_EQ(t().compactFlag, 1);
    // Compaction moves C and D down, 8 words in all, and making room for C then moves D up again,
    // 4 more. D is therefore counted twice: 3 moves and 12 words.
    EXPECT_EQ(t().blocksMoved, 3);
    EXPECT_EQ(t().wordsMoved, 12);
    EXPECT_EQ(t().freeWords, 8 - (k.size - 4));
    expectTag(a, 1, 4);
    expectTag(c, 3, 4);
    expectTag(d, 4, 4);
    checkInvariants();
  }
}

// With no free word at all the result is status 2, not a partial growth, and the block keeps its
// handle, size and contents.
TEST_F(MemTest, GrowingAFullWorkspaceFailsAndKeepsTheBlock) {
  build(12, 10);
  const BlockHandle a = make(4, 1);
  make(8, 2);
  std::int64_t n = 6;
  BlockHandle h = a;
  int status = -1;
  setblk_(ws_, *st_, 2, n, h, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(t().blockSize[a], 4);
  expectTag(a, 1, 4);
  checkInvariants();
}

TEST_F(MemTest, ShrinkingKeepsTheFirstWords) {
  build(40, 10);
  const BlockHandle a = make(10, 1);
  const BlockHandle b = make(10, 2);
  // b goes first because it must still be the last block when it shrinks. The 3 words asked for
  // round up to 4, so two shrunken blocks leave 32 of the 40 words free.
  for (BlockHandle which : {b, a}) {
    std::int64_t n = 3;
    BlockHandle h = which;
    int status = -1;
    setblk_(ws_, *st_, 2, n, h, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(t().blockSize[which], 4);
    // Shrinking the last block leaves no gap; shrinking another one does.
    EXPECT_EQ(t().compactFlag, which == b ? 1 : 0);
    expectTag(which, which == a ? 1 : 2, 4);
    checkInvariants();
  }
  EXPECT_EQ(t().freeWords, 32);
}

TEST_F(MemTest, ReleaseReturnsWordsAndHandle) {
  build(40, 10);
  BlockHandle a = make(4, 1);
  BlockHandle b = make(6, 2);
  // rlsblk_ sets the caller's handle to 0, so its value is saved to check that it heads the free
  // chain and will be the next one reused.
  const BlockHandle bValue = b;
  rlsblk_(*st_, b);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(t().compactFlag, 1);
  EXPECT_EQ(t().freeHandleHead, bValue);
  EXPECT_EQ(t().freeWords, 36);
  checkInvariants();
  make(6, 3);
  // The block made just before lies above a, so this release opens a gap below the last block and
  // clears the flag; releasing the last block did not.
  rlsblk_(*st_, a);
  EXPECT_EQ(t().compactFlag, 0);
  checkInvariants();
  std::int64_t n = 0;
  BlockHandle none = 0;
  int status = -1;
  // A count of 0 with a handle of 0 has nothing to release and succeeds, as does rlsblk_ on 0, so
  // callers may release without testing the handle first.
  setblk_(ws_, *st_, 2, n, none, status);
  EXPECT_EQ(status, 0);
  rlsblk_(*st_, none);
  EXPECT_EQ(none, 0);
}

// A count of 0 on an existing block releases it through the same interface and sets the handle to
// 0, with status 0.
TEST_F(MemTest, SetblkWithNoCountReleases) {
  build(40, 10);
  BlockHandle a = make(4, 1);
  std::int64_t n = 0;
  int status = -1;
  setblk_(ws_, *st_, 2, n, a, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(t().freeWords, 40);
  checkInvariants();
}

struct FaultCase {
  const char* name;
  BlockHandle handle;
  std::int64_t n;  // -1: rlsblk_, else setblk_ with this count
  const char* text;
};

// Only handle 3 holds a block here. Free handles, the sentinels and handles beyond the capacity
// must raise an InvariantError before the table is changed, which the invariant check afterwards
// confirms. A count of 0 makes setblk_ fail with the text of RLSBLK, because that call is a
// release.
TEST_F(MemTest, HandlesWithoutABlockAreInvariantFaults) {
  const FaultCase cases[] = {
      {"release free handle", 5, -1, "RLSBLK"},
      {"release sentinel", 2, -1, "RLSBLK"},
      {"release beyond capacity", 99, -1, "RLSBLK"},
      {"setblk release free handle", 5, 0, "RLSBLK"},
      {"resize free handle", 5, 4, "SETBLK"},
      {"resize sentinel", 1, 4, "SETBLK"},
  };
  for (const FaultCase& c : cases) {
    build(40, 10);
    make(4, 1);
    BlockHandle h = c.handle;
    std::int64_t n = c.n;
    int status = 0;
    try {
      if (c.n < 0) {
        rlsblk_(*st_, h);
      } else {
        setblk_(ws_, *st_, 2, n, h, status);
      }
      ADD_FAILURE() << c.name << ": no fault raised";
    } catch (const InvariantError& e) {
      EXPECT_STREQ(e.what(), c.text) << c.name;
    }
    checkInvariants();
  }
}

// b slides from 5 to 1 and d from 15 to 7, so 6 + 8 = 14 words are moved and the address order
// stays the same. The second call finds no gap and does not count as a compaction.
TEST_F(MemTest, CmpactMovesBlocksDownInOrder) {
  build(40, 10);
  BlockHandle a = make(4, 1);
  const BlockHandle b = make(6, 2);
  BlockHandle c = make(4, 3);
  const BlockHandle d = make(8, 4);
  rlsblk_(*st_, a);
  rlsblk_(*st_, c);
  cmpact_(ws_, *st_);
  EXPECT_EQ(order(), (std::vector<BlockHandle>{b, d}));
  EXPECT_EQ(t().blockStart[b], 1);
  EXPECT_EQ(t().blockStart[d], 7);
  EXPECT_EQ(t().compactions, 1);
  EXPECT_EQ(t().wordsMoved, 14);
  expectTag(b, 2, 6);
  expectTag(d, 4, 8);
  checkInvariants();
  cmpact_(ws_, *st_);
  EXPECT_EQ(t().compactions, 1);
}

// A destination of 0 is created, and an existing one is resized to the source: big shrinks from 10
// words to 6. In both cases the source keeps its own contents.
TEST_F(MemTest, ClonebCopiesTheSourceWords) {
  build(40, 10);
  BlockHandle gapMaker = make(4, 9);
  const BlockHandle src = make(6, 1);
  BlockHandle big = make(10, 2);
  rlsblk_(*st_, gapMaker);
  BlockHandle fresh = 0;
  int status = -1;
  cloneb_(ws_, *st_, src, fresh, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(t().blockSize[fresh], 6);
  expectTag(fresh, 1, 6);
  cloneb_(ws_, *st_, src, big, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(t().blockSize[big], 6);
  expectTag(big, 1, 6);
  expectTag(src, 1, 6);
  checkInvariants();
}

// D(2) G(4) S(8) X(4) in 20 words, G released: growing D to S's size compacts
// and shifts S up, so the copy must read S where it lies afterwards.
TEST_F(MemTest, ClonebReadsTheSourceAfterItMoves) {
  build(20, 10);
  BlockHandle dest = make(2, 1);
  BlockHandle g = make(4, 9);
  const BlockHandle src = make(8, 2);
  const BlockHandle x = make(4, 3);
  rlsblk_(*st_, g);
  int status = -1;
  cloneb_(ws_, *st_, src, dest, status);
  EXPECT_EQ(status, 0);
  // D needs 6 more words, exactly the 4 of the gap and the 2 at the top. It then fills words 1 to
  // 8, which puts the source at 9 instead of 7. A position taken before the resize would read the
  // wrong words.
  EXPECT_EQ(t().blockStart[src], 9);
  EXPECT_EQ(t().blockSize[dest], 8);
  expectTag(dest, 2, 8);
  expectTag(src, 2, 8);
  expectTag(x, 3, 4);
  checkInvariants();
}

// A source of 0 is not treated as an empty block: the destination is neither released nor resized,
// and the status is 0.
TEST_F(MemTest, ClonebOfNoSourceLeavesTheDestination) {
  build(40, 10);
  BlockHandle dest = make(4, 1);
  const BlockHandle before = dest;
  int status = -1;
  cloneb_(ws_, *st_, 0, dest, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(dest, before);
  expectTag(dest, 1, 4);
}

// The source takes 10 of 16 words, so the destination can reach only 6 of the 10 it needs. A
// partial copy is not kept: the destination is released and its handle set to 0, which brings the
// free words to 6. The old contents of the destination are lost.
TEST_F(MemTest, ClonebFailureReleasesTheDestination) {
  build(16, 10);
  const BlockHandle src = make(10, 1);
  BlockHandle dest = make(2, 2);
  int status = -1;
  cloneb_(ws_, *st_, src, dest, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(dest, 0);
  EXPECT_EQ(t().freeWords, 6);
  expectTag(src, 1, 10);
  checkInvariants();
}

// Results stop at 2147483640, a multiple of 8 just below the 32-bit limit. 1073741820 doubles to
// exactly that, one more would pass it, and an input already above it is lowered to it.
TEST(IdoubTest, DoublesUpToTheLargestCount) {
  const std::int32_t cases[][2] = {{0, 0},
                                   {5, 10},
                                   {1073741820, 2147483640},
                                   {1073741821, 2147483640},
                                   {2147483640, 2147483640},
                                   {2147483647, 2147483640}};
  for (const auto& c : cases) {
    std::int32_t n = c[0];
    idoub_(n);
    EXPECT_EQ(n, c[1]) << c[0];
  }
}

// For movbdn_, to and from name the last word of each range: 12, 10 and 6 copy words 5 to 10 onto
// 7 to 12. For movblk_ they name the first word.
struct MoveCase {
  const char* name;
  bool up;  // movbdn_ (positions are the last words) or movblk_
  std::int64_t to, from, count;
};

// Both routines must copy correctly whichever way the ranges overlap, so each one is also run in
// the direction its usual order of copying would not suit. Every word starts as its own position,
// which lets the expected result be written down without doing a copy.
TEST(MoveTest, OverlappingMovesCopyExactly) {
  const MoveCase cases[] = {
      {"down, overlapping", false, 3, 5, 6},
      {"up, overlapping", true, 12, 10, 6},
      {"movblk_ up, overlapping", false, 7, 5, 6},
      {"movbdn_ down, overlapping", true, 8, 10, 6},
      {"disjoint", false, 11, 1, 4},
  };
  for (const MoveCase& c : cases) {
    std::vector<std::int32_t> words(16);
    for (int i = 0; i < 16; ++i) words[static_cast<std::size_t>(i)] = i + 1;
    std::vector<std::int32_t> want = words;
    const std::int64_t firstTo = c.up ? c.to - c.count + 1 : c.to;
    const std::int64_t firstFrom = c.up ? c.from - c.count + 1 : c.from;
    for (std::int64_t k = 0; k < c.count; ++k) want[static_cast<std::size_t>(firstTo - 1 + k)] = static_cast<std::int32_t>(firstFrom + k);
    Workspace ws{words.data(), 16};
    auto st = std::make_unique<EnvState>();
    if (c.up) {
      movbdn_(ws, c.to, c.from, c.count);
    } else {
      movblk_(ws, *st, c.to, c.from, c.count);
    }
    EXPECT_EQ(words, want) << c.name;
  }
}

// Each call leaves words 1 to 16 at one end: the first would write up to 17, the second starts at
// 0, the third ends at 17, and the last would read from 0, since 3 - 4 + 1 = 0.
TEST(MoveTest, MovesOutsideTheWorkspaceAreFaults) {
  std::vector<std::int32_t> words(16);
  Workspace ws{words.data(), 16};
  auto st = std::make_unique<EnvState>();
  EXPECT_THROW(movblk_(ws, *st, 12, 1, 6), InvariantError);
  EXPECT_THROW(movblk_(ws, *st, 0, 1, 2), InvariantError);
  EXPECT_THROW(movbdn_(ws, 17, 10, 2), InvariantError);
  EXPECT_THROW(movbdn_(ws, 4, 3, 4), InvariantError);
}

// A count of 0 still gives a buffer that is not null. A count of 33 is raised to 64, while 100000,
// already a multiple of 32, stays. Growing may move the buffer but keeps its first 64 values, and
// releasing sets the pointer to null, after which a second release does nothing.
TEST(HeapBufferTest, SizesAreRoundedAndContentsKept) {
  void* p = nullptr;
  std::int64_t n = 0;
  int status = -1;
  setblkcm_(2, n, p, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(n, 0);
  ASSERT_NE(p, nullptr);
  n = 33;
  setblkcm_(2, n, p, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(n, 64);
  for (std::int32_t i = 1; i <= 64; ++i) _IPUTCM(p, i, i * 7);
  std::int32_t n32 = 100000;
  setblkcm_(2, n32, p, status);
  EXPECT_EQ(n32, 100000);
  for (std::int32_t i = 1; i <= 64; ++i) {
    std::int32_t v = 0;
    _IGETCM(p, i, v);
    ASSERT_EQ(v, i * 7);
  }
  rlsblkcm_(p);
  EXPECT_EQ(p, nullptr);
  rlsblkcm_(p);
  EXPECT_EQ(p, nullptr);
}

// The byte size of the first count still fits in 64 bits but cannot be allocated; that of
// INT64_MAX would overflow. On failure n becomes 0 although the old buffer is still there, so the
// caller must remember its size and still has to release it.
TEST(HeapBufferTest, FailedGrowthKeepsTheBuffer) {
  void* p = nullptr;
  std::int64_t n = 32;
  int status = -1;
  setblkcm_(6, n, p, status);
  ASSERT_EQ(status, 0);
  _DPUTCM(p, 32, 2.5);
  void* const before = p;
  for (std::int64_t huge : {std::int64_t{1} << 57, INT64_MAX}) {
    n = huge;
    setblkcm_(6, n, p, status);
    EXPECT_EQ(status, 1) << huge;
    EXPECT_EQ(n, 0) << huge;
    EXPECT_EQ(p, before) << huge;
  }
  double v = 0;
  _DGETCM(p, 32, v);
  EXPECT_EQ(v, 2.5);
  rlsblkcm_(p);
}

// The peak is 100 + 100 + 20 words, or 880 bytes, as 50 elements of type 6 take 100 words.
// Compaction then moves the last two blocks, 120 words or 480 bytes. After the second release 20
// words stay in use, with 100 free words below them and 880 above, which gives a ratio of 100 /
// 980 = 0.102.
TEST_F(MemTest, MemReportOfAKnownState) {
  build(1000, 100);
  BlockHandle a = make(100, 1);
  std::int64_t n = 50;
  BlockHandle b = 0;
  int status = -1;
  setblk_(ws_, *st_, 6, n, b, status);
  make(20, 3);
  rlsblk_(*st_, a);
  cmpact_(ws_, *st_);
  rlsblk_(*st_, b);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  st_->con.currentOutput = f;
  mem_(*st_);
  std::rewind(f);
  std::vector<std::string> lines;
  char line[200];
  while (std::fgets(line, sizeof line, f)) {
    std::string s = line;
    // On a blank line find_last_not_of returns npos, and adding 1 wraps to 0, so the whole string
    // is erased and the line compares equal to an empty one.
    s.erase(s.find_last_not_of(" \n") + 1);
    lines.push_back(s);
  }
  std::fclose(f);
  const std::vector<std::string> want = {
      "",
      "  Total generator memory                  4000",
      "  Peak generator memory usage              880",
      "  Current generator memory usage            80",
      "",
      "  Total handles                            100",
      "  Peak handle usage                          5",
      "  Current handle usage                       3",
      "",
      "  Total bytes moved                        480",
      "  Total blocks moved                         2",
      "  Total heap compacts                        1",
      "",
      "  Fragmentation ratio                    0.102",
      "",
  };
  EXPECT_EQ(lines, want);
}

// A large handle table is chained a stretch at a time: handles still come in
// ascending order across the stretches, a released one is reused first, every
// handle of the capacity can be had, and one more is refused with status 3.
TEST_F(MemTest, HandlesBeyondTheFirstStretchComeInOrderUntilTheCapacity) {
  constexpr std::int32_t kHandles = 10000;
  // Two words for each handle and 64 spare make sure that the handles run out before the memory
  // does; otherwise the last request would give status 2 instead of 3.
  build(2 * kHandles + 64, kHandles);
  std::vector<BlockHandle> got;
  for (int k = 0; k < kHandles - 2; ++k) {
    BlockHandle h = 0;
    int status = -1;
    std::int64_t n = 2;
    setblk_(ws_, *st_, 2, n, h, status);
    ASSERT_EQ(status, 0) << k;
    got.push_back(h);
  }
  for (int k = 0; k < kHandles - 2; ++k) ASSERT_EQ(got[k], k + 3);
  EXPECT_EQ(t().freeHandles, 0);
  BlockHandle h = 0;
  int status = -1;
  std::int64_t n = 2;
  setblk_(ws_, *st_, 2, n, h, status);
  EXPECT_EQ(status, 3);
  // A literal is used because rlsblk_ sets the variable to 0, so the reused handle is compared
  // with 7000 below and not with it.
  BlockHandle released = 7000;
  rlsblk_(*st_, released);
  n = 2;
  setblk_(ws_, *st_, 2, n, h, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(h, 7000);
  checkInvariants();
}

// The arithmetic of a Workspace of 3e9 words (12e9 bytes): every value exceeds
// what 32 bits hold.
TEST(MemReportTest, LargeWorkspaceArithmetic) {
  BlockTable t;
  t.workspaceWords = 3'000'000'000;
  t.lowestFreeWords = 1'000'000'000;
  t.freeWords = 2'000'000'000;
  t.wordsMoved = 5'000'000'000;
  t.blocksMoved = 3'000'000'000;
  t.compactions = 7;
  t.handleCapacity = 100000;
  t.lowestFreeHandles = 99000;
  t.freeHandles = 99990;
  // The table is filled by hand, without intmem_, and describes one block of 1e9 words that starts
  // after 5e8 free ones. Of the 2e9 free words a quarter lies below that block, hence the ratio of
  // 0.250.
  t.blockStart = {0, 1, 3'000'000'001, 500'000'001};
  t.blockSize = {0, 0, 0, 1'000'000'000};
  t.blockPrev = {0, 0, 3, 1};
  const std::array<std::string, 10> lines = memReportLines(t);
  EXPECT_EQ(lines[0], "  Total generator memory           12000000000");
  EXPECT_EQ(lines[1], "  Peak generator memory usage       8000000000");
  EXPECT_EQ(lines[2], "  Current generator memory usage    4000000000");
  EXPECT_EQ(lines[4], "  Peak handle usage                       1000");
  EXPECT_EQ(lines[6], "  Total bytes moved                20000000000");
  EXPECT_EQ(lines[7], "  Total blocks moved                3000000000");
  EXPECT_EQ(lines[9], "  Fragmentation ratio                    0.250");
}

// Threads that create, grow, fill and release their own blocks at once: the
// table must come out consistent and no block may lose its contents.
TEST_F(MemTest, ConcurrentOperationsKeepTheTableConsistent) {
  build(1 << 16, 400);
  constexpr int kThreads = 8;
  std::vector<std::thread> pool;
  // Each thread counts in its own element, so the counters need no lock, and the main thread reads
  // them only after the joins.
  std::vector<int> faults(kThreads, 0);
  for (int id = 0; id < kThreads; ++id) {
    pool.emplace_back([this, id, &faults] {
      for (int round = 0; round < 300; ++round) {
        BlockHandle h = 0;
        int status = -1;
        std::int64_t n = 2 + (round * 7 + id) % 40;
        setblk_(ws_, *st_, 2, n, h, status);
        if (status != 0) continue;
        // setblk_ has already rounded n up, so 41 becomes 42 and grows to 52. Eight threads hold
        // at most 416 of the 65536 words at a time, so a growth that fails counts as a fault and
        // not as a shortage.
        std::int64_t grown = n + 10;
        setblk_(ws_, *st_, 2, grown, h, status);
        if (status != 0) faults[static_cast<std::size_t>(id)]++;
        rlsblk_(*st_, h);
      }
    });
  }
  for (std::thread& th : pool) th.join();
  for (int f : faults) EXPECT_EQ(f, 0);
  EXPECT_TRUE(order().empty());
  EXPECT_EQ(t().freeWords, 1 << 16);
  EXPECT_EQ(t().freeHandles, 398);
  checkInvariants();
}

}  // namespace
}  // namespace zolma

namespace zolma {
namespace {

// Pages wholly inside free words go back to the system (they read as zero when
// touched again); every block keeps its words, and the table is unchanged.
TEST_F(MemTest, FreePagesGoBackAndBlocksKeepTheirWords) {
  build(1 << 20, 64);
  const BlockHandle a = make(1000, 1);
  BlockHandle b = make(400000, 2);
  const BlockHandle c = make(1000, 3);
  const std::int64_t cStart = t().blockStart[c];
  rlsblk_(*st_, b);
  const std::int64_t freeBefore = t().freeWords, movedBefore = t().wordsMoved;
  releasefreepages_(ws_, *st_);
  expectTag(a, 1, 1000);
  expectTag(c, 3, 1000);
  EXPECT_EQ(t().blockStart[c], cStart);
  EXPECT_EQ(t().freeWords, freeBefore);
  EXPECT_EQ(t().wordsMoved, movedBefore);
  checkInvariants();
  // The middle of the released block and the words above the last block.
  EXPECT_EQ(buf_[200000], 0);
  EXPECT_EQ(buf_[900000], 0);
  // A small gap (less than the pages worth a call) is left as it was.
  BlockHandle d = make(100, 4);
  const BlockHandle e = make(1000, 5);
  const std::int64_t dStart = t().blockStart[d];
  rlsblk_(*st_, d);
  releasefreepages_(ws_, *st_);
  // d went into the gap b had left, with e right behind it, so its release frees just 100 words
  // between two blocks. Its first word must still read 4 * 1000 + 1.
  EXPECT_EQ(buf_[static_cast<std::size_t>(dStart - 1)], 4001);
  expectTag(e, 5, 1000);
}

}  // namespace
}  // namespace zolma
