// Hidden models: the block cipher on this system's tables, the layers of the
// enciphered text, and saving and reading a block through the model store.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "core/mem.h"
#include "frontend/cipher.h"
#include "frontend/hiding.h"
#include "core/modeltext.h"
#include "modeltext_fixture.h"

namespace zolma {
namespace {

const unsigned char* bytes(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

// Going by their effect here, MemCheckSumZ sets up the key, FreeMemBlockZ enciphers a pair of
// 32-bit words in place, and GrowMemBlockZ undoes that. The expected numbers depend on the
// cipher's tables, so a changed table entry can break them even while the round trip still works.
TEST(CipherTest, KnownAnswerOnOwnTablesAndInverse) {
  CipherState cs;
  MemCheckSumZ(cs, bytes("zolma"), 5);
  std::uint32_t l = 0, r = 0;
  FreeMemBlockZ(cs, l, r);
  EXPECT_EQ(l, 4073111653u);
  EXPECT_EQ(r, 357706180u);
  GrowMemBlockZ(cs, l, r);
  EXPECT_EQ(l, 0u);
  EXPECT_EQ(r, 0u);
  std::uint32_t a = 0x01234567, b = 0x89ABCDEF;
  FreeMemBlockZ(cs, a, b);
  EXPECT_EQ(a, 3365849706u);
  EXPECT_EQ(b, 2615768647u);
  // Wipes the state after use: the subkeys go to zero and the key buffer to blanks.
  MemLargestAvailableZ(cs);
  EXPECT_EQ(cs.p[0], 0u);
  EXPECT_EQ(cs.keyLength, 0);
  EXPECT_EQ(cs.key[0], ' ');
}

// MemShrinkBlockZ enciphers and MemDeallocateAllZ deciphers, here with the same buffer as input
// and output. The decipher step works without setting the key again, so the chaining must not
// leave anything behind in cs.
TEST(CipherTest, FeedbackModeRoundTripsAndRefusesPartialBlocks) {
  CipherState cs;
  MemCheckSumZ(cs, bytes("key"), 3);
  const std::string plain = "sixteen bytes!!!";
  std::string buf = plain;
  auto* b = reinterpret_cast<unsigned char*>(buf.data());
  MemShrinkBlockZ(cs, b, b, 16, kChainCfb);
  EXPECT_NE(buf, plain);
  MemDeallocateAllZ(cs, b, b, 16, kChainCfb);
  EXPECT_EQ(buf, plain);
  // 15 is not a multiple of the 8-byte block, so the call must leave the buffer wholly untouched,
  // not encipher the first 8 bytes.
  MemShrinkBlockZ(cs, b, b, 15, kChainCfb);
  EXPECT_EQ(buf, plain);
}

// Padding adds at least one byte, so a length that is already a multiple of 8 grows by a full
// block: 8 becomes 16.
TEST(CipherLayersTest, PaddingRunningSumsAndHex) {
  struct Case { std::int64_t length, padded; };
  for (const Case c : {Case{1, 8}, Case{7, 8}, Case{8, 16}, Case{15, 16}, Case{16, 24}}) {
    std::vector<unsigned char> data(static_cast<std::size_t>(c.length), 'x');
    std::vector<unsigned char> out(32);
    std::int64_t cap = 32;
    ASSERT_EQ(MemWipeCleanZ(data.data(), c.length, out.data(), cap), 0);
    EXPECT_EQ(cap, c.padded) << c.length;
    // Of the added bytes, the first r are filler and must not be zero. For 8 bytes padded to 16, r
    // is 7, which leaves one more byte besides the data. MemCompactHeapZ needs no length from
    // outside to find the data again.
    const std::int64_t r = c.padded - c.length - 1;
    for (std::int64_t i = 0; i < r; ++i) EXPECT_NE(out[static_cast<std::size_t>(i)], 0);
    std::int64_t n = cap;
    ASSERT_TRUE(MemCompactHeapZ(out.data(), n));
    EXPECT_EQ(n, c.length);
    // The capacity argument goes both ways: one byte too few gives status 2, and the size needed
    // comes back in it.
    std::int64_t small = c.padded - 1;
    EXPECT_EQ(MemWipeCleanZ(data.data(), c.length, out.data(), small), 2);
    EXPECT_EQ(small, c.padded);
  }
  unsigned char s[] = {1, 2, 3, 250, 9};
  // The result equals a running sum from the front followed by one from the back, both modulo 256.
  // The first gives 1, 3, 6, 0, 9, as 6 + 250 wraps to 0; the second, from the end, gives 9, 9,
  // 15, 18, 19.
  MemGetStats1Z(s, 5);
  const unsigned char summed[] = {19, 18, 15, 9, 9};
  EXPECT_EQ(std::memcmp(s, summed, 5), 0);
  MemGetStats2Z(s, 5);
  const unsigned char back[] = {1, 2, 3, 250, 9};
  EXPECT_EQ(std::memcmp(s, back, 5), 0);
  char hex[4];
  const unsigned char two[] = {0x0F, 0xA0};
  // Two digits per byte, high half first and in upper case. No terminator is written, so the
  // string below is built with its length.
  MemGetStats5Z(two, hex, 2);
  EXPECT_EQ(std::string(hex, 4), "0FA0");
}

TEST(CipherLayersTest, EncipheredTextRoundTripsWithItsPassword) {
  struct Case { std::string text, password; };
  // The texts run from 2 to 1001 characters, and the 56-character password fills the password
  // buffer completely.
  const std::vector<Case> cases = {
      {"x\r", "a"},
      {std::string(63, 'm') + "\r", "Secret word"},
      {"max = 2*x + 3*y;\r\rx + y <= 4;\r", std::string(56, 'P')},
      {std::string(1000, 'z') + "\r", "short"}};
  for (const Case& c : cases) {
    std::vector<char> hex(2 * c.text.size() + 256);
    // Holds the buffer's capacity going in and the number of digits written coming out; textLength
    // below works the same way.
    std::int64_t hexLength = static_cast<std::int64_t>(hex.size());
    ASSERT_EQ(_BFENCHEX(c.text.data(), hex.data(), c.password.data(),
                        static_cast<std::int64_t>(c.text.size()), hexLength,
                        static_cast<int>(c.password.size())), 0);
    // One 8-byte cipher block makes 16 digits, so the length must be a multiple of 16.
    EXPECT_EQ(hexLength % 16, 0);
    for (std::int64_t i = 0; i < hexLength; ++i) EXPECT_TRUE(std::isxdigit(hex[static_cast<std::size_t>(i)]));
    std::vector<char> text(c.text.size() + 100);
    char password[56] = {};
    std::int64_t textLength = static_cast<std::int64_t>(text.size());
    int passwordLength = 0;
    // No password is passed in: it is recovered from the enciphered text and returned beside the
    // plain text, without a terminator.
    ASSERT_EQ(_BFDECHEX(hex.data(), text.data(), password, hexLength, textLength, passwordLength), 0);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(textLength)), c.text);
    EXPECT_EQ(std::string(password, static_cast<std::size_t>(passwordLength)), c.password);
  }
}

TEST(CipherLayersTest, BadDigitsAreBadFormat) {
  const std::string text = std::string(80, 'q') + "\r";
  std::vector<char> hex(2 * text.size() + 256);
  std::int64_t hexLength = static_cast<std::int64_t>(hex.size());
  ASSERT_EQ(_BFENCHEX(text.data(), hex.data(), "pw", 81, hexLength, 2), 0);
  const std::string good(hex.data(), static_cast<std::size_t>(hexLength));
  // The cases are no digits, half a block, a text without its first block, two blocks of zeros,
  // and a text without its last block. The string constructor used here takes 16 as a start
  // position, so it drops the first 16 digits rather than keeping them.
  const std::vector<std::string> bad = {"", "DEADBEEF", std::string(good, 16),
                                        std::string(32, '0'), good.substr(0, good.size() - 16)};
  for (const std::string& h : bad) {
    std::vector<char> out(good.size());
    char password[56];
    // Set anew for each case, since the call may change it.
    std::int64_t outLength = static_cast<std::int64_t>(out.size());
    int passwordLength = 0;
    EXPECT_EQ(_BFDECHEX(h.data(), out.data(), password, static_cast<std::int64_t>(h.size()),
                        outLength, passwordLength), 3)
        << h.size();
  }
}

// The line is changed in place and comes out two characters shorter: 8 become 6, and the two
// places left over are blanked. Lines of two characters or fewer therefore give length 0.
TEST(ScrambledLineTest, ShortLinesYieldNothing) {
  for (const char* text : {"", "a", "ab"}) {
    std::string line = text;
    int length = static_cast<int>(line.size()), chain = 0, key = 0;
    ldkryp_(line.data(), length, chain, key, 1);
    EXPECT_EQ(length, 0) << text;
  }
  std::string line = "ABCDEFGH";
  int length = 8, chain = 0, key = 0;
  ldkryp_(line.data(), length, chain, key, 3);
  EXPECT_EQ(length, 6);
  EXPECT_EQ(line.substr(6), "  ");
}

class HidingStoreTest : public ModelTextFixture {
 protected:
  // The block blwfshsave_ writes, as lines.
  std::vector<std::string> saved(const std::string& password, int& status) {
    // The temporary file deletes itself when closed. currentOutput is reset before that, so the
    // session never keeps a closed stream.
    std::FILE* f = std::tmpfile();
    st_->con.currentOutput = f;
    blwfshsave_(ws_, *st_, password.data(), static_cast<int>(password.size()), status);
    st_->con.currentOutput = nullptr;
    std::rewind(f);
    std::vector<std::string> out;
    std::string line;
    // A line is added only at its line end, so text after the last one would be dropped.
    for (int c; (c = std::fgetc(f)) != EOF;) {
      if (c == '\n') { out.push_back(line); line.clear(); } else { line += static_cast<char>(c); }
    }
    std::fclose(f);
    return out;
  }
};

TEST_F(HidingStoreTest, ShortModelsAreRefusedAt63Characters) {
  int status = -1;
  // 30 + 33 = 63 characters are refused and 30 + 34 = 64 accepted, so the line break between them
  // does not count. A refusal writes nothing at all, not even the header.
  model({std::string(30, 'a'), std::string(33, 'b')});
  EXPECT_TRUE(saved("pw", status).empty());
  EXPECT_EQ(status, 2);
  model({std::string(30, 'a'), std::string(34, 'b')});
  const auto block = saved("pw", status);
  EXPECT_EQ(status, 0);
  ASSERT_GE(block.size(), 3u);
  EXPECT_EQ(block.front(), " HMODEL2:");
  EXPECT_EQ(block.back(), " END");
  // The bounds leave out the header, the last line of digits, which may be shorter, and the
  // closing END.
  for (std::size_t i = 1; i + 2 < block.size(); ++i) EXPECT_EQ(block[i].size(), 81u);
}

TEST_F(HidingStoreTest, SavedBlockReadsBackWithPasswordAndRewrapping) {
  const std::vector<std::string> text = {"max = 2*x + 3*y;", "", "subject to x + y <= 4; x, y >= 0;",
                                         "", "", "  indented line with     blanks"};
  model(text);
  int status = -1;
  auto block = saved("Open Sesame", status);
  ASSERT_EQ(status, 0);
  // Re-wrapped digits with blanks and lower-case noise still read.
  std::string digits;
  for (std::size_t i = 1; i + 1 < block.size(); ++i) digits += block[i];
  std::vector<std::string> stored = {"kept line"};
  // Pieces of 37 fall out of step with the 81-character lines, so blocks now run across line ends.
  // None of the letters x, y and z is a hex digit, so they must be skipped.
  for (std::size_t at = 0; at < digits.size(); at += 37) stored.push_back("  " + digits.substr(at, 37) + " xyz");
  model(stored);
  char password[56];
  std::memset(password, ' ', 56);
  int passwordLength = 0;
  blwfshdecrypt_(ws_, *st_, 2, password, passwordLength, status);
  ASSERT_EQ(status, 0);
  std::vector<std::string> expect = {"kept line"};
  expect.insert(expect.end(), text.begin(), text.end());
  EXPECT_EQ(lines(), expect);  // the lines given, no more: a round trip adds nothing
  // The password comes back padded with blanks to 56: 11 characters and 45 blanks.
  EXPECT_EQ(std::string(password, 56), "Open Sesame" + std::string(45, ' '));
  EXPECT_EQ(passwordLength, 11);
}

TEST_F(HidingStoreTest, OtherPasswordLeavesTheModelAsBefore) {
  model({std::string(70, 'k')});
  int status = -1;
  auto block = saved("first", status);
  ASSERT_EQ(status, 0);
  std::vector<std::string> stored = {"line one"};
  // Only the digit lines are stored, without the header and END lines.
  stored.insert(stored.end(), block.begin() + 1, block.end() - 1);
  model(stored);
  char password[56];
  std::memset(password, ' ', 56);
  std::memcpy(password, "other", 5);
  int passwordLength = 5;
  blwfshdecrypt_(ws_, *st_, 2, password, passwordLength, status);
  // On a mismatch the enciphered lines are removed and the line before them stays. The password
  // the caller gave is not replaced by the real one, which would reveal it.
  EXPECT_EQ(status, kHidingPasswordMismatch);
  EXPECT_EQ(lines(), std::vector<std::string>{"line one"});
  EXPECT_EQ(passwordLength, 5);
  EXPECT_EQ(std::string(password, 5), "other");
}

}  // namespace
}  // namespace zolma
