// Small utilities: index heap sort, upper-casing, next non-blank character,
// appends, texts copied into integer blocks, words of a double, bytes of an integer.
#include "core/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "base/invariant.h"
#include "core/mem.h"

namespace zolma {
namespace {

// Checks the small helpers for sorting, characters, text appending and number bytes, mostly
// against results that can be worked out by hand. Heaps, text positions and block elements count
// from 1, while the C++ containers holding the expectations count from 0, hence the many shifts by
// one. The HeapStrcpyTest cases run on a workspace built by build(), and successive copies go on
// from the position and count that the previous call left.
std::vector<std::int32_t> heapSort(const std::vector<double>& keys) {
  std::vector<std::int32_t> heap(keys.size());
  std::iota(heap.begin(), heap.end(), 1);
  auto n = static_cast<std::int32_t>(heap.size());
  heapit_(n, heap, keys);
  // Each step moves the largest remaining key's index to position k and leaves a heap of k - 1
  // entries; at k = 1 nothing is left to order.
  for (std::int32_t k = n; k >= 2; --k) heapfr_(k, heap, keys);
  return heap;
}

TEST(HeapTest, SortsIndexesByKey) {
  // The result lists positions, not keys: the smallest key, 1, is at position 2, then 4 at 3 and 5
  // at 1.
  EXPECT_EQ(heapSort({5, 1, 4}), (std::vector<std::int32_t>{2, 3, 1}));
  EXPECT_EQ(heapSort({}), std::vector<std::int32_t>{});
  EXPECT_EQ(heapSort({7}), std::vector<std::int32_t>{1});

  // Holds equal keys (3, 4 and 8 twice), whose order is left open, so the check below accepts
  // equal neighbours.
  const std::vector<double> keys = {3, -1, 8, 8, 0.5, 2, -7, 3, 10, 4, 4, 1e9, -1e9};
  std::vector<std::int32_t> heap = heapSort(keys);
  // Sorting a copy shows that no index was lost or doubled, which the key order alone would not
  // reveal.
  std::vector<std::int32_t> sorted = heap;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::int32_t> all(keys.size());
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(sorted, all);  // a permutation
  for (std::size_t i = 1; i < heap.size(); ++i) {
    EXPECT_LE(keys[heap[i - 1] - 1], keys[heap[i] - 1]) << "at " << i;
  }
}

TEST(HeapTest, BuildsAMaxHeapAndTakesTheTop) {
  const std::vector<double> keys = {2, 9, 4, 7, 1, 8};
  std::vector<std::int32_t> heap = {1, 2, 3, 4, 5, 6};
  heapit_(6, heap, keys);
  for (std::size_t i = 2; i <= heap.size(); ++i) {
    // Entry i has its parent at i / 2, so entry 5 is compared with entry 2; the parent's key must
    // not be smaller.
    EXPECT_GE(keys[heap[i / 2 - 1] - 1], keys[heap[i - 1] - 1]) << "entry " << i;
  }
  heapfr_(6, heap, keys);
  EXPECT_EQ(heap[5], 2);  // the largest key moved to position n
  // With key 9 moved out, the rest must be a heap again with the next largest key, 8, on top.
  EXPECT_EQ(keys[heap[0] - 1], 8);

  std::vector<std::int32_t> one = {3, 1};
  // A heap of one entry is already in order, so the list, including the entry beyond n, stays as
  // it is.
  heapfr_(1, one, keys);
  EXPECT_EQ(one, (std::vector<std::int32_t>{3, 1}));
}

TEST(HeapTest, IndexesOutsideTheKeysAreFaults) {
  const std::vector<double> keys = {1, 2};
  // Index 3 has no key among the two, which must raise a fault instead of reading past the end.
  std::vector<std::int32_t> heap = {1, 3};
  EXPECT_THROW(heapit_(2, heap, keys), InvariantError);
  // Here the list itself is shorter than the stated n of 2.
  std::vector<std::int32_t> shortHeap = {1};
  EXPECT_THROW(heapit_(2, shortHeap, keys), InvariantError);
}

TEST(ShiftTest, UpperCasesLettersOnly) {
  // Includes the characters just outside both letter ranges (` and {, @ and [) and a byte above
  // 127, none of which may change.
  const std::string in = "az AZ09_`{@[\xe9";
  const std::string out = "AZ AZ09_`{@[\xe9";
  for (std::size_t i = 0; i < in.size(); ++i) {
    EXPECT_EQ(kshift_(in[i]), out[i]) << in[i];
    char a = 0, b = 0;
    kshft_(a, in[i]);
    shiftk_(b, in[i]);
    EXPECT_EQ(a, out[i]);
    EXPECT_EQ(b, out[i]);
  }
}

TEST(GetKchTest, NextNonBlank) {
  std::int32_t position = 1;
  char ch = 0;
  // The search starts after the given position, so from 1 it skips the blanks at 2 and 3 and stops
  // at B in 4.
  getkch_("A  B", position, 4, ch);
  EXPECT_EQ(ch, 'B');
  EXPECT_EQ(position, 4);
  getkch_("A  B", position, 4, ch);
  EXPECT_EQ(ch, ' ');
  // When nothing is found, the character is a blank and the position is end + 1, here 5.
  EXPECT_EQ(position, 5);

  position = 0;
  getkch_("A  B", position, 4, ch);
  EXPECT_EQ(ch, 'A');
  EXPECT_EQ(position, 1);
  position = 1;
  getkch_("A  B", position, 3, ch);  // B lies beyond end
  EXPECT_EQ(ch, ' ');
  EXPECT_EQ(position, 4);
  position = 3;
  // An empty range follows the same rule: end + 1 = 3, which happens to be the old position.
  getkch_("A  B", position, 2, ch);  // end before position
  EXPECT_EQ(ch, ' ');
  EXPECT_EQ(position, 3);
  position = 0;
  getkch_("  ", position, 80, ch);  // end beyond the text
  EXPECT_EQ(ch, ' ');
  // The position follows the stated end of 80, not the text's real length of 2.
  EXPECT_EQ(position, 81);
}

TEST(StrappTest, AppendsWithinTheBuffer) {
  char buf[8] = "AB";
  EXPECT_EQ(strapp_(buf, "CD"), 4);
  EXPECT_STREQ(buf, "ABCD");
  EXPECT_EQ(strapp_(buf, ""), 4);
  // Eight bytes hold seven characters and the NUL, so three of the six new ones fit after ABCD.
  EXPECT_EQ(strapp_(buf, "EFGHIJ"), 7);  // cut to fit the NUL
  EXPECT_STREQ(buf, "ABCDEFG");
  char full[3] = {'X', 'Y', 'Z'};  // no NUL: the last byte becomes one
  // Z gives way to the NUL, which leaves a text of length 2 and no room for Q.
  EXPECT_EQ(strapp_(full, "Q"), 2);
  EXPECT_STREQ(full, "XY");
}

// A small Workspace with a character block holding NUL-terminated texts.
class HeapStrcpyTest : public ::testing::Test {
 protected:
  void build(std::int64_t words, const std::string& texts) {
    // Filling with -1 keeps untouched words from passing for zeros or character codes.
    words_.assign(static_cast<std::size_t>(words), -1);
    // The workspace points into words_, so that vector must not be resized while the workspace is
    // in use.
    ws_ = Workspace{words_.data(), words};
    st_ = std::make_unique<EnvState>();
    // The handle capacity is set before intmem_ starts up the memory management that uses it.
    st_->mem.handleCapacity = 10;
    intmem_(ws_, *st_);
    std::int64_t n = static_cast<std::int64_t>(texts.size());
    int status = -1;
    setblk_(ws_, *st_, 1, n, source_, status);
    ASSERT_EQ(status, 0);
    BlockRef ref(ws_, *st_, source_, 1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      ref.putChar(static_cast<std::int64_t>(i) + 1, texts[i]);
    }
  }

  std::vector<std::int32_t> destWords(std::int64_t count) const {
    BlockRef ref(ws_, *st_, dest_, 2);
    std::vector<std::int32_t> out;
    for (std::int64_t i = 1; i <= count; ++i) out.push_back(ref.getInt(i));
    return out;
  }

  std::vector<std::int32_t> codes(const std::string& s) const {
    std::vector<std::int32_t> out;
    // Going through unsigned char makes the byte 0xe9 the code 233 instead of a negative number.
    for (char c : s) out.push_back(static_cast<unsigned char>(c));
    return out;
  }

  std::vector<std::int32_t> words_;
  Workspace ws_;
  std::unique_ptr<EnvState> st_;
  BlockHandle source_ = 0;
  BlockHandle dest_ = 0;
  std::int64_t position_ = 0;
  std::int64_t count_ = 0;
  std::int64_t capacity_ = 0;
  int status_ = -1;
};

TEST_F(HeapStrcpyTest, AppendsTextsWithTheirNul) {
  // The length is given because the text holds NULs. It also takes in the literal's own closing
  // NUL, which neither copy reaches.
  build(600, std::string("xxHELLO\0M\xe9RE\0", 14));
  // Position 2 is the last character already used, so copying starts after xx.
  position_ = 2;
  heapstrcpy_(ws_, *st_, source_, position_, dest_, count_, capacity_, status_);
  EXPECT_EQ(status_, 0);
  EXPECT_GE(dest_, 1);
  EXPECT_EQ(capacity_, 256);
  EXPECT_EQ(position_, 8);
  EXPECT_EQ(count_, 6);
  heapstrcpy_(ws_, *st_, source_, position_, dest_, count_, capacity_, status_);
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(position_, 13);
  // The second text follows directly: 6 words for HELLO with its NUL, then 5 more.
  EXPECT_EQ(count_, 11);
  EXPECT_EQ(destWords(11), codes(std::string("HELLO\0M\xe9RE\0", 11)));
}

TEST_F(HeapStrcpyTest, GrowsAndKeepsTheContents) {
  std::string text(300, 'a');
  // A changing pattern shows words that were shifted or swapped during growth, which a single
  // repeated letter would hide.
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  build(2000, text + '\0');
  heapstrcpy_(ws_, *st_, source_, position_, dest_, count_, capacity_, status_);
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(capacity_, 512);
  EXPECT_EQ(count_, 301);
  EXPECT_EQ(position_, 301);
  EXPECT_EQ(destWords(301), codes(text + '\0'));
}

TEST_F(HeapStrcpyTest, FailedGrowthReturnsAtOnce) {
  std::string text(300, 'q');
  // 400 words have room for the first 256-word block but not for the larger one that 301
  // characters need.
  build(400, text + '\0');
  heapstrcpy_(ws_, *st_, source_, position_, dest_, count_, capacity_, status_);
  EXPECT_GT(status_, 0);
  // The characters copied before the failure stay counted and readable, and the position agrees
  // with them.
  EXPECT_EQ(count_, 255);  // count + 1 reached the first 256 words
  EXPECT_EQ(position_, 255);
  EXPECT_EQ(destWords(255), codes(text.substr(0, 255)));
}

TEST_F(HeapStrcpyTest, TextWithoutNulIsAFault) {
  // The text fills its block with no NUL, so the search for its end must stop at the block's limit
  // with a fault.
  build(600, "ABCDEFGH");
  EXPECT_THROW(
      heapstrcpy_(ws_, *st_, source_, position_, dest_, count_, capacity_, status_),
      InvariantError);
}

TEST(DoubleWordsTest, RoundTripKeepsEveryByte) {
  auto st = std::make_unique<EnvState>();
  // Both conversions take the state, so it is initialised before they run.
  init_(*st);
  const double values[] = {1.2345678806304932,
                           -0.0,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min(),
                           std::bit_cast<double>(0x7ff8dead0000beefull)};
  for (double v : values) {
    std::int32_t words[2] = {0, 0};
    dp2int_(*st, v, words);
    double back = 0.0;
    int2dp_(*st, words, back);
    // Compares bits because a NaN is unequal to itself and -0.0 equals 0.0, so == would give wrong
    // answers.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << v;
  }
  std::int32_t words[2] = {-1, -1};
  dp2int_(*st, 1.0, words);  // 0x3ff0000000000000: low word first
  EXPECT_EQ(words[0], 0);
  EXPECT_EQ(words[1], 0x3ff00000);
}

TEST(BytesTest, LeastSignificantFirst) {
  struct Case {
    std::int32_t value;
    unsigned char bytes[4];
  };
  // 258 is 1 * 256 + 2, so its bytes are 2, 1, 0, 0. The smallest integer is written as a
  // subtraction because 2147483648 does not fit an int.
  const Case cases[] = {
      {258, {2, 1, 0, 0}},
      {0x01020304, {4, 3, 2, 1}},
      {-1, {255, 255, 255, 255}},
      {-2147483647 - 1, {0, 0, 0, 128}},
  };
  for (const Case& c : cases) {
    // The fifth byte is a guard: it must still be 9 after four bytes are written.
    char out[5] = {9, 9, 9, 9, 9};
    i2put_(c.value, std::span<char>(out, 4));
    EXPECT_EQ(std::memcmp(out, c.bytes, 4), 0) << c.value;
    EXPECT_EQ(out[4], 9);
  }
}

}  // namespace
}  // namespace zolma
