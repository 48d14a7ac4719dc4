// The HELP command: the real field of the SET listing, the framing of topics,
// the SET listing's marks and footnote, and the line width while printing.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "frontend/session.h"
#include "services/param_table.h"
#include "core/params.h"
#include "help/help.h"

namespace zolma {
namespace {

// Runs help_ on a temporary stream and compares the printed lines with the expected text. SetUp()
// builds a freshly initialised state for each test, and print() turns one topic into a list of
// lines. Tests of the SET listing, topic 40, change parameters in that state before printing and
// then look for marks, the footnote and whole lines. The number field of that listing is also
// tested on its own, without the fixture.
class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    st = std::make_unique<EnvState>();
    init_(*st);
    out = std::tmpfile();
  }
  void TearDown() override { std::fclose(out); }

  // The lines help_ prints for the topic, on a fresh stream.
  std::vector<std::string> print(int topic) {
    // Replaces the stream so that lines of an earlier topic cannot mix with this one's. The new
    // stream stays open for the next call or for TearDown() to close.
    std::fclose(out);
    out = std::tmpfile();
    help_(ws, *st, topic, out);
    std::fflush(out);
    std::rewind(out);
    std::vector<std::string> lines;
    std::string line;
    // c is an int so that EOF stays distinct from every character. Text after the last newline
    // would be dropped, as a line is stored only when its newline is read.
    for (int c; (c = std::fgetc(out)) != EOF;) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += static_cast<char>(c);
      }
    }
    return lines;
  }

  Workspace ws;
  std::unique_ptr<EnvState> st;
  std::FILE* out = nullptr;
};

int textLines(const std::vector<std::string>& lines) {
  int n = 0;
  // A blank line is printed as a single space, so anything else counts as text.
  for (const auto& l : lines) n += l != " ";
  return n;
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines) {
    // The whole line must match, which also checks column positions and spacing.
    if (l == text) return true;
  }
  return false;
}

TEST(HelpRealFieldTest, FixedOrExponentForm) {
  struct Case {
    double value;
    int d;
    const char* text;
  };
  // The form is chosen after rounding: 99999.5 at five digits becomes 100000 and goes to exponent
  // form, while 0.0999999999 becomes 0.1 and stays fixed. Fixed values end in four blanks, where
  // the exponent would stand, and negative zero prints without its sign.
  const Case cases[] = {
      {0.75, 5, "     0.75000    "},      {3e-6, 5, "     0.30000E-05"},
      {100000.0, 5, "     0.10000E+06"},  {1e8, 1, "         0.1E+09"},
      {0.0, 5, "      0.0000    "},      {-2.5, 5, "     -2.5000    "},
      {99999.5, 5, "     0.10000E+06"},   {0.0999999999, 5, "     0.10000    "},
      {-1e-10, 5, "    -0.10000E-09"},  {-0.0, 5, "      0.0000    "},  {12345.0, 5, "      12345.    "},
  };
  for (const Case& c : cases) EXPECT_EQ(helpRealField(c.value, 16, c.d), c.text) << c.value;
}

TEST_F(HelpTest, GeneralHelpAndNoHelpFraming) {
  const std::vector<std::string> none = {" ", " ", "  No help available on this command", " "};
  for (int topic : {14, 29, 44, 69, 71, 1000}) EXPECT_EQ(print(topic), none) << topic;
  // Zero and negative topics give the general help, unlike the unknown topic 1000 above.
  for (int topic : {0, -1, -70}) {
    const auto lines = print(topic);
    ASSERT_EQ(lines.size(), 11u) << topic;
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], "  ZOLMA solves  mathematical  models entered in  natural form.");
    EXPECT_EQ(lines[8], "  formulation, type \"HELP MODEL\".");
    EXPECT_EQ(lines[9], " ");
    EXPECT_EQ(lines[10], " ");
  }
}

TEST_F(HelpTest, EveryTopicIsFramedAndFitsItsWidth) {
  for (int topic = 1; topic <= 70; ++topic) {
    const auto lines = print(topic);
    ASSERT_GE(lines.size(), 3u) << topic;
    EXPECT_EQ(lines.front(), " ") << topic;
    EXPECT_EQ(lines.back(), " ") << topic;
    // A topic with text has its first text line here, so a second blank line means there is none.
    if (lines[1] == " ") {  // a command without a text
      EXPECT_EQ(lines, std::vector<std::string>({" ", " ", "  No help available on this command", " "}));
      continue;
    }
    for (const auto& l : lines) {
      // The MTMODE line is 110 characters long and is checked in the line width test instead.
      if (l.find("MTMODE") == std::string::npos) {
        EXPECT_LE(l.size(), 79u) << topic << ": " << l;
      }
    }
  }
  EXPECT_EQ(print(13), print(12));  // REV shows RVRT's text
  EXPECT_EQ(print(35), print(34));  // MAX shows MIN's text
  EXPECT_EQ(print(35)[1], "  MIN/MAX commands:");
}

TEST_F(HelpTest, SetListingMarksAndFootnote) {
  struct Case {
    const char* what;
    int param;  // 0: nothing changed
    std::int32_t value;
    bool footnote;
    const char* markedLine;  // the one listed line with a "*", or null
  };
  const Case cases[] = {
      {"defaults", 0, 0, false, nullptr},
      {"unlisted BASEYR", param::BASEYR, 2001, true, nullptr},
      {"ITRSLW", param::ITRSLW, 9, true,
       "  *  7   ITRSLW               9   Iteration limit for slow progress"},
  };
  for (const Case& c : cases) {
    // Restores the defaults, so a parameter changed by one case does not mark the next.
    init_(*st);
    if (c.param != 0) storeIntParam(*st, c.param, c.value);
    const auto lines = print(40);
    // The footnote is the one added line, 152 + 1 = 153; a mark changes a line without adding one.
    // BASEYR brings the footnote but no mark, because the listing does not show it.
    EXPECT_EQ(textLines(lines), c.footnote ? 153 : 152) << c.what;
    EXPECT_EQ(has(lines, "  (*) Tolerance not at default setting."), c.footnote) << c.what;
    std::vector<std::string> marked;
    for (const auto& l : lines) {
      // The mark stands in the third character; the size test keeps the one-space lines from being
      // read past their end.
      if (l.size() > 2 && l[2] == '*' && l.rfind("  (*)", 0) != 0) marked.push_back(l);
    }
    EXPECT_EQ(marked.size(), c.markedLine ? 1u : 0u) << c.what << ": " << ::testing::PrintToString(marked);
    if (c.markedLine && !marked.empty()) {
      EXPECT_EQ(marked[0], c.markedLine);
    }
  }
}

TEST_F(HelpTest, HurdleShowsNoneUntilSet) {
  auto lines = print(40);
  EXPECT_TRUE(has(lines, "    16   HURDLE            NONE   IP hurdle value"));
  EXPECT_TRUE(has(lines, "   101   BIGMVL         0.1E+09   Big M coef magnitude for integer programs"));
  // Zero is a valid hurdle, so once stored it must show as a number and not as NONE.
  storeHurdle(*st, 0.0, 1);
  lines = print(40);
  EXPECT_TRUE(has(lines, "  * 16   HURDLE      0.0000       IP hurdle value (use 'NONE' to disable)"));
}

TEST_F(HelpTest, PrintsWideLinesAndKeepsTheUsersWidth) {
  storeIntParam(*st, param::LINLEN, 64);
  const auto lines = print(40);
  EXPECT_TRUE(has(lines, "  * 22   LINLEN              64   Terminal page width (0:none)"));
  bool mtmodeWhole = false;
  // Had the line been wrapped at 64, no piece of it could be 110 characters long and still hold
  // the closing parenthesis.
  for (const auto& l : lines) mtmodeWhole = mtmodeWhole || (l.find("MTMODE") != std::string::npos &&
                                                            l.size() == 110 && l.back() == ')');
  EXPECT_TRUE(mtmodeWhole);
  // Printing widens the lines for its own use, so the user's width must be back afterwards.
  EXPECT_EQ(st->params.linlen, 64);
  EXPECT_EQ(checkdef_(*st, param::LINLEN), '*');  // the vectors still hold 64, not 132
  storeIntParam(*st, param::LINLEN, 85);
  // The mark is gone at 85, which therefore counts as the default width.
  EXPECT_TRUE(has(print(40), "    22   LINLEN              85   Terminal page width (0:none)"));
}

}  // namespace
}  // namespace zolma
