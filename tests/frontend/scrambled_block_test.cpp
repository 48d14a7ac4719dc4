// The older scrambled model block read by HMODEL: a block the scrambler wrote loads
// as a hidden model that solves; lines it could not have written (hexadecimal
// digits, text typed as is) are refused with the bad-format message and leave no model.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_session_fixture.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "frontend/cipher_tables.h"
#include "frontend/commands.h"
#include "frontend/hiding.h"
#include "frontend/session.h"
#include "solverapi/solver_objects.h"

namespace zolma {
namespace {

// The byte range the unscrambler keeps, as ldkryp_ adjusts differences into it.
int wrapped(int d) {
  constexpr int r = 256 - kScrambleFloor;
  if (d >= 0) return d;
  return d + r >= 0 ? d + r : d + 2 * r;
}

// The scrambled byte that unscrambles to `plain` under key and running sum; -1 when none.
int scrambledByte(int plain, int key, int sum) {
  for (int b = kScrambleFloor; b <= 255; ++b)
    if (wrapped(b - kScrambleFloor - key - sum) + kScrambleFloor == plain) return b;
  return -1;
}

// The writer's side of the older scrambler for line m (from 0), found by search and
// checked by unscrambling it again.
std::string scramble(const std::string& plain, int& chain, int m) {
  const int n = static_cast<int>(plain.size()), length = n + 2;
  const int k = 1 + n * (m % kScramblePeriod) / kScramblePeriod;
  const int key = 'K';
  std::string out(static_cast<std::size_t>(length), 'x');
  int sum = chain;
  for (int i = 1; i <= n; ++i) {
    const int b = scrambledByte(static_cast<unsigned char>(plain[static_cast<std::size_t>(i - 1)]), key, sum);
    EXPECT_GE(b, 0);
    out[static_cast<std::size_t>(i == k ? length - 2 : i - 1)] = static_cast<char>(b);
    sum = (sum + b) % 256;
  }
  int c = kScrambleFloor;
  while (c <= 255 && wrapped(c - chain - kScrambleFloor) + kScrambleFloor != key) ++c;
  out[static_cast<std::size_t>(k - 1)] = static_cast<char>(c);
  std::string check = out;
  int checkLength = length, checkChain = chain, checkKey = 0;
  ldkryp_(check.data(), checkLength, checkChain, checkKey, m + 1);
  EXPECT_EQ(check.substr(0, static_cast<std::size_t>(checkLength)), plain);
  chain = (sum + c) % 256;
  EXPECT_EQ(chain, checkChain);
  return out;
}

class ScrambledBlock : public CommandSession {
 protected:
  // Runs the commands and returns what the session wrote.
  std::string session(const std::string& commands) {
    run(commands);
    return output();
  }
};

TEST_F(ScrambledBlock, WrittenBlockLoadsHiddenAndSolves) {
  int chain = 0;
  std::string block = "HMODEL:\n";
  const std::vector<std::string> model = {"MAX = 2 * X + Y;", "X + Y <= 4;", "X <= 3;"};
  for (std::size_t m = 0; m < model.size(); ++m) block += scramble(model[m], chain, static_cast<int>(m)) + "\n";
  const std::string out = session(block + "END\nLOOK ALL\nGO\nQUIT\n");
  // 2 x 3 + 1 = 7 at X = 3, Y = 1 (by hand).
  EXPECT_NE(out.find("Objective value:                              7.000000"), std::string::npos) << out;
  EXPECT_NE(out.find("[Error Code:  111]"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error Code:  137]"), std::string::npos) << out;
  EXPECT_EQ(st_->core.hiddenFlag, 2);
}

TEST_F(ScrambledBlock, LinesTheScramblerCannotHaveWrittenAreRefused) {
  // Hexadecimal digits and plain model text; the rest of each block, QUIT included,
  // is read as part of it, never run (the second block is still read).
  const std::string out = session(
      "HMODEL:\n0A1B2C3D4E5F6A7B8C9D\nQUIT\nDEADBEEF\nEND\n"
      "HMODEL:\nMAX = X;\nQUIT\nX <= 2;\nEND\nQUIT\n");
  std::size_t refused = 0;
  for (std::size_t at = 0; (at = out.find("[Error Code:  137]", at)) != std::string::npos; ++at) ++refused;
  EXPECT_EQ(refused, 2u) << out;
  EXPECT_EQ(st_->text.lineCount, 0);
  EXPECT_EQ(st_->core.hiddenFlag, 0);
}

}  // namespace
}  // namespace zolma
