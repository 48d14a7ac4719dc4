// The line printer: visible length, files and console, page pauses, status
// lines and the block display.
#include "services/console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console_fixture.h"

namespace zolma {
namespace {

using ConsoleTest = ConsoleFixture;

// One row of the table below: linlen is stored in the parameters before the call, line is the raw
// text passed in, and written is the exact output expected, line end included.
struct VisibleCase {
  int linlen;
  std::string line;
  std::string written;
};

// The cut at LINLEN comes before trailing blanks are dropped. With LINLEN 64, 64 blanks followed
// by "ab" must give a single blank; trimming first would find "ab" at the end and leave all 64
// blanks in the output.
TEST_F(ConsoleTest, LprintWritesTheVisiblePartOfTheLine) {
  const VisibleCase cases[] = {
      {85, "  text   ", "  text\n"},
      {85, std::string(10, ' '), " \n"},  // a blank line is one blank
      {85, "", " \n"},
      {64, std::string(70, 'x'), std::string(64, 'x') + "\n"},  // cut at LINLEN
      {64, std::string(64, ' ') + "ab", " \n"},                 // only blanks within LINLEN
      {85, std::string("ab\0cd", 5), "ab\n"},                   // a NUL ends the line
      {800, std::string(800, 'y') + "zz", std::string(800, 'y') + "\n"},
  };
  for (const VisibleCase& c : cases) {
    // A new stream for each case, because contents() returns everything from the start and would
    // otherwise include the earlier cases.
    std::FILE* f = std::tmpfile();
    st.params.linlen = c.linlen;
    lprint_(st, f, c.line);
    EXPECT_EQ(contents(f), c.written) << "LINLEN " << c.linlen << " line '" << c.line << "'";
    std::fclose(f);
  }
}

// Unlike lprint_, a blank line comes out empty here, not as one blank. Trailing blanks are dropped
// even when no line end is asked for, so "abc  " and "def" join as "abcdef".
TEST_F(ConsoleTest, LprintlfWritesBlankLinesEmptyAndMayLeaveOutTheLineEnd) {
  std::FILE* f = std::tmpfile();
  lprintlf_(st, f, "   ", 1);
  lprintlf_(st, f, "abc  ", 0);
  lprintlf_(st, f, "def", 1);
  EXPECT_EQ(contents(f), "\nabcdef\n");
  std::fclose(f);
}

// Each blank line holds one blank, as with lprint_. The text is compared once after all three
// calls, so the zero and negative counts must add nothing to the first three lines.
TEST_F(ConsoleTest, BlanklWritesNLinesAndNoneForZeroOrLess) {
  blankl_(st, terminal, 3);
  blankl_(st, terminal, 0);
  blankl_(st, terminal, -2);
  EXPECT_EQ(terminalText(), " \n \n \n");
}

// While output is diverted, both streams get the same text. One blank is put in front, so the
// message's own leading blank makes two.
TEST_F(ConsoleTest, StatusTextIsShownOnTheDiversionAndTheTerminal) {
  std::FILE* divert = std::tmpfile();
  st.con.currentOutput = divert;
  // The explicit length of 25 keeps the NUL and "junk" in the string (20 + 1 + 4 bytes); a plain
  // literal would end at the NUL and test nothing.
  kxbpost_(st, 7, std::string(" Compiling model ...\0junk", 25));
  setpane0lock2_(st, std::string("\0", 1));
  EXPECT_EQ(contents(divert), "  Compiling model ...\n \n");
  EXPECT_EQ(terminalText(), "  Compiling model ...\n \n");
  std::fclose(divert);
}

// The single line at the end proves two things: levels 2 and 3 wrote nothing, and a message
// appears once, not twice, when the current output is the terminal itself.
TEST_F(ConsoleTest, StatusTextIsSuppressedFromTerseness2) {
  for (int terseo : {2, 3}) {
    st.params.terseo = terseo;
    kxbpost_(st, 0, "Solving...");
  }
  st.params.terseo = 1;
  kxbpost_(st, 0, "Solving...");
  EXPECT_EQ(terminalText(), " Solving...\n");
}

TEST_F(ConsoleTest, DmpstrOfNothingWritesThreeBlankLines) {
  Workspace ws;
  // Starts at -1 so that the 0 checked below must have been set by the call.
  int status = -1;
  dmpstr_(ws, st, 0, 1, 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(terminalText(), " \n \n \n");
}

// The console itself: standard output, and standard input for the pause.
class PagingTest : public ConsoleFixture {
 protected:
  // Null streams select the console. The base class still closes its temporary stream, because it
  // keeps that in its own member, terminal.
  void SetUp() override {
    ConsoleFixture::SetUp();
    st.con.terminalOutput = nullptr;
    st.con.currentOutput = nullptr;
    answers = tempPath();
  }
  void TearDown() override {
    std::remove(answers.c_str());
    ConsoleFixture::TearDown();
  }
  // Prints the lines on the console with the given Enter presses waiting on
  // standard input; returns what the console showed.
  std::string show(int lines, const std::string& typed) {
    // Rewritten on every call, so standard input starts again with just these answers. An empty
    // string means a pause meets end of input at once.
    std::FILE* f = std::fopen(answers.c_str(), "w");
    std::fputs(typed.c_str(), f);
    std::fclose(f);
    EXPECT_NE(std::freopen(answers.c_str(), "r", stdin), nullptr);
    testing::internal::CaptureStdout();
    // Numbering restarts at L1 on each call, but linesSincePause carries over from one call to the
    // next unless the test resets it.
    for (int k = 1; k <= lines; ++k) lprint_(st, st.con.terminalOutput, "L" + std::to_string(k));
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }
  std::string answers;
};

constexpr const char* kPause = " --- Press <Enter> ---";

// With LENPAG 3, two lines fit between pauses: L1 L2, then L3 L4, then L5. The counter ends at 1
// because only L5 follows the last pause.
TEST_F(PagingTest, PausesBeforeEveryLenpagthLine) {
  st.params.lenpag = 3;
  const std::string shown = show(5, "\nsecond answer that is long\n");
  EXPECT_EQ(shown, std::string("L1\nL2\n") + kPause + "L3\nL4\n" + kPause + "L5\n");
  EXPECT_EQ(st.con.linesSincePause, 1);
  // Each pause used up exactly one whole line of input.
  EXPECT_EQ(std::fgetc(stdin), EOF);
}

// The smallest page pauses even before the first line. There is no typed input, so this also shows
// that end of input ends a pause.
TEST_F(PagingTest, LenpagOnePausesBeforeEveryLine) {
  st.params.lenpag = 1;
  EXPECT_EQ(show(2, ""), std::string(kPause) + "L1\n" + kPause + "L2\n");
}

// Paging is switched off in three ways, one at a time. In the last two, LENPAG 2 is low enough
// that three lines would otherwise pause.
TEST_F(PagingTest, NoPauseWithoutPagingInBatchModeOrWhileDiverted) {
  st.params.lenpag = 0;
  EXPECT_EQ(show(4, ""), "L1\nL2\nL3\nL4\n");
  EXPECT_EQ(st.con.linesSincePause, 4);  // the counter grows all the same

  st.con.linesSincePause = 0;
  st.params.lenpag = 2;
  st.con.batchFlag = 1;
  EXPECT_EQ(show(3, ""), "L1\nL2\nL3\n");

  st.con.batchFlag = 0;
  st.con.linesSincePause = 0;
  std::FILE* divert = std::tmpfile();
  // Only currentOutput changes. The lines still go to the console through terminalOutput, but a
  // diversion in progress suppresses the pause.
  st.con.currentOutput = divert;
  EXPECT_EQ(show(3, ""), "L1\nL2\nL3\n");
  std::fclose(divert);
}

TEST_F(PagingTest, LprintlfPausesOnlyBeforeALineEnd) {
  st.params.lenpag = 2;
  // Opening for writing and closing leaves an empty file, so the pause below reads end of input.
  // show() can't be used here because it prints through lprint_.
  std::FILE* f = std::fopen(answers.c_str(), "w");
  std::fclose(f);
  ASSERT_NE(std::freopen(answers.c_str(), "r", stdin), nullptr);
  testing::internal::CaptureStdout();
  lprintlf_(st, nullptr, "a", 1);
  lprintlf_(st, nullptr, "b", 0);  // counted, never paused
  lprintlf_(st, nullptr, "c", 0);
  lprintlf_(st, nullptr, "d", 1);  // counter 3 >= 2: pause first
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("a\nbc") + kPause + "d\n");
  EXPECT_EQ(st.con.linesSincePause, 1);
}

}  // namespace
}  // namespace zolma
