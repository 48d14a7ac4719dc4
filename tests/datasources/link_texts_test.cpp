// The pieces a long write list goes out in: at most the width, ending before
// the blanks a piece would end with when more text follows, so that the line
// printer, which drops trailing blanks, loses none of them.
#include <gtest/gtest.h>

#include <string>

#include "datasources/link_texts.h"

namespace zolma {
namespace {

struct PieceCase {
  const char* text;
  std::size_t start;
  std::size_t width;
  std::size_t expected;
};

TEST(WriteListPieceTest, EndsBeforeItsBlanksWhenMoreFollows) {
  const PieceCase cases[] = {
      {"abcdefgh", 0, 4, 4},      // no blank at the cut
      {"abc defgh", 0, 4, 3},     // "abc " would lose its blank: "abc", then " defgh"
      {"ab   cdef", 0, 5, 2},     // a run of blanks moves whole to the next piece
      {"abc defgh", 3, 4, 4},     // a piece that starts with the blanks keeps them
      {"    abcdef", 0, 3, 3},    // nothing but blanks in reach: the full width
      {"abc ", 0, 8, 4},          // the last piece is the rest, as it is
      {"abc d", 0, 5, 5},         // the rest fits: no cut at all
      {"", 0, 798, 0},
  };
  for (const PieceCase& c : cases) {
    EXPECT_EQ(writeListPiece(c.text, c.start, c.width), c.expected)
        << '"' << c.text << "\" from " << c.start << " width " << c.width;
  }
}

TEST(WriteListPieceTest, PiecesJoinBackToTheTextAndNoneEndsInABlank) {
  std::string text;
  for (int k = 1; k <= 400; ++k) text += "M" + std::to_string(k) + "=" + std::to_string(k) + ' ';
  std::string joined;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t n = writeListPiece(text, start, 798);
    ASSERT_GT(n, 0u);
    ASSERT_LE(n, 798u);
    if (start + n < text.size()) {
      EXPECT_NE(text[start + n - 1], ' ') << "piece at " << start;
    }
    joined += text.substr(start, n);
    start += n;
  }
  EXPECT_EQ(joined, text);
}

}  // namespace
}  // namespace zolma
