// Giving back the Workspace pages inside blocks that hold only zeros: every block
// reads as before, long zero runs leave the process, short ones stay.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/mem_zero_pages.h"
#include "frontend/session.h"

namespace zolma {
namespace {

constexpr std::int64_t kWords = 1 << 20;

class ZeroPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    void* p = mmap(nullptr, kWords * 4, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    ws_.base = static_cast<std::int32_t*>(p);
    ws_.words = kWords;
    st_ = std::make_unique<EnvState>();
    init_(*st_);
    st_->mem.handleCapacity = 64;
    intmem_(ws_, *st_);
    st_->mem.workspaceBase = ws_.base;
  }
  void TearDown() override { munmap(ws_.base, kWords * 4); }

  // A block whose word j is pattern(j).
  template <class F>
  BlockHandle make(std::int64_t words, F pattern) {
    BlockHandle h = 0;
    int status = -1;
    setblk_(ws_, *st_, 2, words, h, status);
    EXPECT_EQ(status, 0);
    for (std::int64_t j = 1; j <= words; ++j) _IPUT(blockBase(ws_, *st_, h), j, pattern(j));
    return h;
  }

  template <class F>
  void expectWords(BlockHandle h, std::int64_t words, F pattern) {
    for (std::int64_t j = 1; j <= words; ++j) {
      std::int32_t v = -1;
      _IGET(blockBase(ws_, *st_, h), j, v);
      ASSERT_EQ(v, pattern(j)) << "handle " << h << " word " << j;
    }
  }

  // Whether the page holding word j of block h is resident.
  bool resident(BlockHandle h, std::int64_t j) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto at = reinterpret_cast<std::uintptr_t>(blockBase(ws_, *st_, h) + (j - 1));
    unsigned char in = 0;
    EXPECT_EQ(mincore(reinterpret_cast<void*>(at / page * page), page, &in), 0);
    return (in & 1) != 0;
  }

  Workspace ws_;
  std::unique_ptr<EnvState> st_;
};

TEST_F(ZeroPagesTest, LongZeroRunsLeaveAndEveryWordReadsAsBefore) {
  // a: data; b: data, then 150,000 zero words (146 pages), then data; c: 10 pages of
  // zeros between data (too short a run to be worth a split page).
  const auto tagA = [](std::int64_t j) { return static_cast<std::int32_t>(7000 + j); };
  const auto tagB = [](std::int64_t j) {
    return j > 100000 && j <= 250000 ? 0 : static_cast<std::int32_t>(-j);
  };
  const auto tagC = [](std::int64_t j) {
    return j > 4096 && j <= 4096 + 10240 ? 0 : static_cast<std::int32_t>(j % 97 + 1);
  };
  const BlockHandle a = make(1000, tagA);
  const BlockHandle b = make(300000, tagB);
  const BlockHandle c = make(20000, tagC);
  const std::int64_t freeBefore = st_->mem.freeWords;
  releasezeropages_(ws_, *st_);
  EXPECT_FALSE(resident(b, 175000));
  EXPECT_FALSE(resident(b, 110000));
  EXPECT_TRUE(resident(b, 50000));
  EXPECT_TRUE(resident(b, 280000));
  EXPECT_TRUE(resident(c, 4096 + 5000));
  expectWords(a, 1000, tagA);
  expectWords(b, 300000, tagB);
  expectWords(c, 20000, tagC);
  EXPECT_EQ(st_->mem.freeWords, freeBefore);
  // A released page takes writes again like any other.
  _IPUT(blockBase(ws_, *st_, b), 175000, 42);
  std::int32_t v = 0;
  _IGET(blockBase(ws_, *st_, b), 175000, v);
  EXPECT_EQ(v, 42);
  _IGET(blockBase(ws_, *st_, b), 175001, v);
  EXPECT_EQ(v, 0);
}

// One nonzero word at the very end of a page in a long zero stretch: that page stays
// with its word, the runs on either side leave.
TEST_F(ZeroPagesTest, OneNonzeroWordKeepsItsPage) {
  const std::int64_t pageWords = sysconf(_SC_PAGESIZE) / 4;
  const BlockHandle pad = make(pageWords, [](std::int64_t) { return 1; });
  const std::int64_t lone = 60 * pageWords;
  const auto tag = [lone](std::int64_t j) { return j == lone ? 77 : 0; };
  const BlockHandle d = make(120 * pageWords, tag);
  // The block starts one page into the Workspace (after the pad), page-aligned
  // when the Workspace is: word lone is then the last word of a page.
  releasezeropages_(ws_, *st_);
  EXPECT_TRUE(resident(d, lone));
  EXPECT_FALSE(resident(d, lone - 30 * pageWords));
  EXPECT_FALSE(resident(d, lone + 30 * pageWords));
  expectWords(d, 120 * pageWords, tag);
  expectWords(pad, pageWords, [](std::int64_t) { return 1; });
}

TEST_F(ZeroPagesTest, NoWorkspaceOrNoBlocksIsHarmless) {
  releasezeropages_(ws_, *st_);
  Workspace none;
  EnvState fresh;
  releasezeropages_(none, fresh);
  SUCCEED();
}

}  // namespace
}  // namespace zolma
