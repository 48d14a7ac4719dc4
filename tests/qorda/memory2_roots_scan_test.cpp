// The word scan before a list is read for roots of squares: a root written as a power of
// 0.5 (in place, as a quotient, after a mark) is still found and rewritten, while
// squares, other powers and column numbers that equal an operation's code are passed
// over without a root being made of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../qorda/src/nlp_forms.h"
#include "nlp_fixture.h"

namespace memory2_roots_scan_test {

constexpr int kAbs = 1018;

TEST(RootsScan, RootsWrittenAsPowersAreFoundAndOthersLeft) {
  struct Case {
    const char* text;
    bool taken;
  } cases[] = {
      {"x0 1 - 2 ^ 0.5 ^", true},           // a power of 0.5 in place
      {"x0 1 - sqr 1 2 / ^", true},          // the exponent a quotient: read to find out
      {"x0 1 - 2 ^ 0.5 #1070:3 ^", true},   // a mark between the exponent and the power
      {"x1005 2 ^ 0.5 ^", true},             // column 1005 is the power's code
      {"x0 x1 - 2 ^ x1 x2 - 2 ^ + 10 *", false},  // squares only
      {"x0 3 ^ x1 0.25 ^ +", false},         // other powers
      {"x0 2 ^ 0.5 2 ^ ^", false},           // 0.5 in the exponent, which is 0.25
      {"x1019 x1019 * x1005 +", false},      // columns numbered as a root's and a power's codes
      {"x0 x1 * 0.5 ^", false},              // a root, of no square
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<double> numbers;
    std::vector<int> code, out;
    qtest::appendRpn(c.text, code, numbers);
    EXPECT_EQ(qorda::rootsOfSquaresAsAbs(code, numbers, out), c.taken);
    if (c.taken) EXPECT_NE(std::find(out.begin(), out.end(), kAbs), out.end());
  }
}

// A long sum of squares, as a smoothing writes it, is left as it is.
TEST(RootsScan, LongSumOfSquaresLeft) {
  std::string text = "x0 1 - 2 ^";
  for (int i = 1; i < 5000; ++i) text += " x" + std::to_string(i) + " x" + std::to_string(i - 1) + " - 2 ^ +";
  std::vector<double> numbers;
  std::vector<int> code, out;
  qtest::appendRpn(text, code, numbers);
  EXPECT_FALSE(qorda::rootsOfSquaresAsAbs(code, numbers, out));
  EXPECT_TRUE(out.empty());
}

}  // namespace memory2_roots_scan_test
