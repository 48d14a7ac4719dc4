// The saved copies of the model text keep a keyed digest in place of the text: the
// digest itself against SipHash-2-4's published vectors and fed in any pieces, and a
// copy of a large text that takes a few words yet sees one changed character.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/text_digest.h"
#include "modeltext_fixture.h"

namespace zolma {
namespace {

constexpr std::uint64_t kK0 = 0x0706050403020100ULL, kK1 = 0x0f0e0d0c0b0a0908ULL;

// SipHash-2-4 of m under the vectors' key, in both states (the second under the same
// key), fed as two pieces split at `split`.
std::uint64_t sip(const std::vector<unsigned char>& m, std::size_t split) {
  SipHasher2 h(2, 4, kK0, kK1, kK0, kK1);
  h.add(m.data(), split);
  h.add(m.data() + split, m.size() - split);
  std::uint64_t first = 0, second = 1;
  h.finish(first, second);
  EXPECT_EQ(first, second);
  return first;
}

std::vector<unsigned char> counting(std::size_t n) {
  std::vector<unsigned char> m(n);
  for (std::size_t i = 0; i < n; ++i) m[i] = static_cast<unsigned char>(i);
  return m;
}

// Key 00..0f, messages 00..(n-1): the reference implementation's vectors.
TEST(MemoryTextDigest, SipHashVectorsInAnyPieces) {
  const struct {
    std::size_t n;
    std::uint64_t want;
  } cases[] = {{0, 0x726fdb47dd0e0e31ULL}, {1, 0x74f839c593dc67fdULL}, {8, 0x93f5f5799a932462ULL},
               {15, 0xa129ca6149be45e5ULL}, {63, 0x958a324ceb064572ULL}};
  for (const auto& c : cases) {
    const auto m = counting(c.n);
    for (std::size_t split = 0; split <= c.n; ++split)
      EXPECT_EQ(sip(m, split), c.want) << c.n << " bytes, split at " << split;
  }
}

TEST(MemoryTextDigest, PiecesMatterOnlyAsTheirConcatenation) {
  const std::string ab = "MAX = X;", cd = "X < 4;";
  const std::string whole = ab + cd;
  EXPECT_EQ(digestText(ab.data(), ab.size(), cd.data(), cd.size()),
            digestText(whole.data(), whole.size(), nullptr, 0));
  const std::string other = "MAX = X;X < 5;";
  EXPECT_FALSE(digestText(whole.data(), whole.size(), nullptr, 0) ==
               digestText(other.data(), other.size(), nullptr, 0));
}

class MemoryTextCopyTest : public ModelTextFixture {};

// A copy of 3,000 lines of data takes the same few words as a copy of one line, and a
// change of one character at the end, or of where a line breaks, is seen.
TEST_F(MemoryTextCopyTest, LargeTextCopyIsSmallAndExact) {
  std::vector<std::string> text(3000, "0.123456789 0.987654321 0.555555555 0.111111111");
  model(text);
  const std::int64_t before = st_->mem.freeWords;
  ModelTextCopy copy;
  savmod_(ws_, *st_, copy);
  EXPECT_LT(before - st_->mem.freeWords, 64);
  EXPECT_EQ(compare_(ws_, *st_, copy), kTrue);
  text.back().back() = '2';
  model(text);
  EXPECT_EQ(compare_(ws_, *st_, copy), kFalse);
  text.back().back() = '1';
  model(text);
  EXPECT_EQ(compare_(ws_, *st_, copy), kTrue);
  text[0] += text[1];  // the same characters with one line break fewer
  text.erase(text.begin() + 1);
  text.push_back("");
  model(text);
  EXPECT_EQ(compare_(ws_, *st_, copy), kFalse);
}

}  // namespace
}  // namespace zolma
