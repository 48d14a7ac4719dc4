// MPS files read by blocks: lines that run over a block's end, a sense section whose
// MAX line lies in the next block, a last line without its newline, the line numbers
// of errors past the first block, in fixed files and in free ones, and the last line
// shown for a file that ends early.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace mps_source_test {

class MpsSourceTest : public qtest::ModelFixture {
 protected:
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_source.mps";
  void TearDown() override {
    std::remove(path.c_str());
    qtest::ModelFixture::TearDown();
  }
};

constexpr std::size_t kBlock = std::size_t{1} << 16;  // the reader's block

// Comment lines of `length` characters in all, none longer than 80 (CoinMpsIO splits
// longer cards); `lines` counts them.
std::string comments(std::size_t length, int& lines) {
  std::string text;
  for (lines = 0; text.size() < length; ++lines) {
    const std::size_t line = std::min<std::size_t>(80, length - text.size());
    text += "*" + std::string(line > 2 ? line - 2 : 0, 'x') + (line > 1 ? "\n" : "");
  }
  return text;
}

// max x + 2y with x + y <= 4, y <= 3: y = 3, x = 1, objective 7. The column Y's card
// names the row `yRow`; `yLine` receives its line number.
std::string mpsText(std::size_t pad, int& yLine, const std::string& yRow = "COST") {
  int lines = 0;
  const std::string padding = comments(pad, lines);
  yLine = 1 + lines + 8;
  return "NAME          PAD\n" + padding +
         "OBJSENSE\n    MAX\nROWS\n N  COST\n L  LIM1\nCOLUMNS\n"
         "    X         COST      1   LIM1      1\n"
         "    Y         " + yRow + "      2   LIM1      1\n"
         "RHS\n    RHS       LIM1      4\nBOUNDS\n UP BND       Y         3\nENDATA";
}

TEST_F(MpsSourceTest, LinesOverABlocksEndReadAsTheyStand) {
  // The first block ends inside a comment, inside the OBJSENSE line, on its newline,
  // inside the MAX line and inside the column cards; one file spans four blocks.
  const std::size_t before = 18;  // the NAME line
  std::vector<std::size_t> pads = {3 * kBlock + 77};
  for (std::size_t into : {0, 3, 8, 9, 12, 40, 60, 100, 150}) pads.push_back(kBlock - before - into);
  for (int format : {0, 1}) {
    for (std::size_t pad : pads) {
      SCOPED_TRACE(std::to_string(format) + " " + std::to_string(pad));
      int yLine = 0;
      std::ofstream(path, std::ios::binary) << mpsText(pad, yLine);
      ASSERT_EQ(KXreadMPSFile(model, path.c_str(), format), 0);
      int status = -1;
      ASSERT_EQ(KXoptimize(model, 0, &status), 0);
      ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
      std::vector<double> x(2);
      ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
      EXPECT_NEAR(x[0], 1, 1e-9);
      EXPECT_NEAR(x[1], 3, 1e-9);

      std::ofstream(path, std::ios::binary) << mpsText(pad, yLine, "NOSUCH");
      ASSERT_EQ(KXreadMPSFile(model, path.c_str(), format), QORDA_ERR_FILE_FORMAT);
      int line = 0;
      char text[1000];
      ASSERT_EQ(KXgetFileError(model, &line, text), 0);
      EXPECT_EQ(line, yLine);
      EXPECT_NE(std::string(text).find("NOSUCH"), std::string::npos);
    }
  }
}

// A file that ends before ENDATA names its last line, as read: one that runs over a
// block's end, with or without its newline, and one that ends in the first block.
TEST_F(MpsSourceTest, TheLastLineIsShownAfterTheEnd) {
  const std::string last = "    RHS       LIM1      4";
  for (const std::size_t pad : {std::size_t{0}, kBlock - 105, kBlock - 10, 2 * kBlock - 110}) {
    for (const char* end : {"", "\n", "\r\n"}) {
      SCOPED_TRACE(std::to_string(pad) + " " + std::to_string(std::string(end).size()));
      int lines = 0;
      const std::string padding = comments(pad, lines);
      std::ofstream(path, std::ios::binary)
          << "NAME          PAD\n" + padding + "ROWS\n N  COST\n L  LIM1\nCOLUMNS\n"
             "    X         COST      1   LIM1      1\nRHS\n" + last + end;
      ASSERT_EQ(KXreadMPSFile(model, path.c_str(), 1), QORDA_ERR_FILE_FORMAT);
      int line = 0;
      char text[1000];
      ASSERT_EQ(KXgetFileError(model, &line, text), 0);
      EXPECT_EQ(line, 1 + lines + 7);
      EXPECT_EQ(std::string(text), last);
    }
  }
}

}  // namespace mps_source_test
