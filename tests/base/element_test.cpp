// Element access: integer, double and character elements of Workspace blocks and
// heap buffers, and the checked block view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "base/invariant.h"
#include "core/mem.h"

namespace zolma {
namespace {

std::uint64_t bitsOf(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

double fromBits(std::uint64_t b) {
  double d;
  std::memcpy(&d, &b, sizeof d);
  return d;
}

// Element 3 of a block of 5 doubles: the value's 8 bytes come back unchanged and
// the neighbours keep theirs, for ordinary values and for special bit patterns.
TEST(ElementTest, DoublesKeepEveryBitPattern) {
  const double cases[] = {1.2345678806304932,
                          1e307,
                          -0.0,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::denorm_min(),
                          fromBits(0x7ff4000000000abcULL)};  // signalling NaN with a payload
  for (double v : cases) {
    std::vector<std::int32_t> block(10, 0x5a5a5a5a);
    _DPUT(block.data(), 3, v);
    double back = 0;
    _DGET(block.data(), 3, back);
    EXPECT_EQ(bitsOf(back), bitsOf(v));
    for (std::size_t w : {0, 1, 2, 3, 6, 7, 8, 9}) EXPECT_EQ(block[w], 0x5a5a5a5a) << w;
  }
}

TEST(ElementTest, CharacterFiveIsTheSecondWordsFirstByte) {
  std::vector<std::int32_t> block(3, 0);
  _C1PUT(block.data(), 5, 'Q');
  const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
  for (int b = 0; b < 12; ++b) EXPECT_EQ(bytes[b], b == 4 ? 'Q' : 0) << b;
  char c = 0;
  _C1GET(block.data(), 5, c);
  EXPECT_EQ(c, 'Q');
}

TEST(ElementTest, IntegersAreTheBlocksWords) {
  std::vector<std::int32_t> block(4, 0);
  const std::int32_t values[] = {INT32_MIN, -1, 0, INT32_MAX};
  for (int i = 1; i <= 4; ++i) _IPUT(block.data(), i, values[i - 1]);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(block[static_cast<std::size_t>(i - 1)], values[i - 1]);
    std::int32_t v = 0;
    _IGET(block.data(), i, v);
    EXPECT_EQ(v, values[i - 1]);
  }
}

// The CM helpers follow the address the variable holds at each call, also after
// setblkcm_ has moved the buffer.
TEST(ElementTest, HeapHelpersFollowTheMovedBuffer) {
  void* p = nullptr;
  std::int64_t n = 32;
  int status = -1;
  setblkcm_(2, n, p, status);
  ASSERT_EQ(status, 0);
  _IPUTCM(p, 1, 41);
  _C1PUTCM(p, 9, 'z');
  _DPUTCM(p, 4, -2.25);
  // A second buffer in the way makes a move on growth likely; either way the
  // contents must come along and later writes go to the current address.
  void* blocker = nullptr;
  std::int64_t m = 32;
  setblkcm_(2, m, blocker, status);
  n = 1 << 20;
  setblkcm_(2, n, p, status);
  ASSERT_EQ(status, 0);
  _IPUTCM(p, 2, 42);
  std::int32_t i1 = 0, i2 = 0;
  _IGETCM(p, 1, i1);
  _IGETCM(p, 2, i2);
  char c = 0;
  _C1GETCM(p, 9, c);
  double d = 0;
  _DGETCM(p, 4, d);
  EXPECT_EQ(i1, 41);
  EXPECT_EQ(i2, 42);
  EXPECT_EQ(c, 'z');
  EXPECT_EQ(d, -2.25);
  EXPECT_EQ(static_cast<std::int32_t*>(p)[1], 42);
  rlsblkcm_(p);
  rlsblkcm_(blocker);
}

class BlockRefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    words_.assign(64, 0);
    ws_ = Workspace{words_.data(), 64};
    st_ = std::make_unique<EnvState>();
    st_->mem.handleCapacity = 10;
    intmem_(ws_, *st_);
    std::int64_t n = 2;
    int status = -1;
    setblk_(ws_, *st_, 6, n, spacer_, status);
    n = 3;
    setblk_(ws_, *st_, 2, n, h_, status);  // 4 integers, 2 doubles, 16 characters
  }

  std::vector<std::int32_t> words_;
  Workspace ws_;
  std::unique_ptr<EnvState> st_;
  BlockHandle spacer_ = 0;
  BlockHandle h_ = 0;
};

TEST_F(BlockRefTest, ReachesTheBlocksElements) {
  const BlockRef r(ws_, *st_, h_, 2);
  EXPECT_EQ(r.size(), 4);
  EXPECT_EQ(r.base(), blockBase(ws_, *st_, h_));
  EXPECT_EQ(r.base(), ws_.base + 4);
  r.putInt(4, 77);
  EXPECT_EQ(words_[7], 77);
  r.putDouble(1, 0.5);
  EXPECT_EQ(r.getDouble(1), 0.5);
  r.putChar(16, 'k');
  EXPECT_EQ(r.getChar(16), 'k');
  EXPECT_EQ(BlockRef(ws_, *st_, h_, 1).size(), 16);
  EXPECT_EQ(BlockRef(ws_, *st_, h_, 6).size(), 2);
}

TEST_F(BlockRefTest, HandlesWithoutABlockAreRefused) {
  for (BlockHandle h : {0, -3, 1, 2, 7, 11}) {
    EXPECT_THROW(BlockRef(ws_, *st_, h, 2), InvariantError) << h;
  }
}

TEST_F(BlockRefTest, IndexesOutsideTheBlockAreCaughtInCheckedBuilds) {
#ifndef ZOLMA_CHECKED
  GTEST_SKIP() << "bounds checks are off in this build";
#endif
  const BlockRef r(ws_, *st_, h_, 2);
  EXPECT_THROW(r.getInt(0), InvariantError);
  EXPECT_THROW(r.putInt(5, 1), InvariantError);
  EXPECT_THROW(r.getDouble(3), InvariantError);
  EXPECT_THROW(r.putDouble(0, 1.0), InvariantError);
  EXPECT_THROW(r.getChar(17), InvariantError);
  EXPECT_THROW(r.putChar(-1, 'x'), InvariantError);
  EXPECT_EQ(words_[3], 0);  // the spacer block's last word was not written
  EXPECT_EQ(words_[8], 0);  // nor the first word after the block
}

}  // namespace
}  // namespace zolma
