// The message printer: the frame, the catalogue with its values, the filters,
// the tails and the two passes.
#include "core/mem.h"
#include "core/messages.h"
#include "core/modeltext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../services/console_fixture.h"

namespace zolma {
namespace {

// The body printed for a number with no text of its own. Tests compare the whole output with
// frame(n, kUnexpected), so a message that merely resembles it is not counted as unexpected.
constexpr const char* kUnexpected =
    "  An unexpected error occurred.  Please contact QORDA.\n"
    "  Systems Technical Support.\n";

// Builds the expected output around a body: a blank line, the number right-aligned in five
// columns, another blank line, the body and a closing blank line. %5d is a minimum width, so a
// six-digit number would print in full here.
std::string frame(int n, const std::string& lines) {
  char head[64];
  std::snprintf(head, sizeof head, " \n [Error Code:%5d]\n \n", n);
  return head + lines + " \n";
}

class MessagesTest : public ConsoleFixture {
 protected:
  // Blanks the whole field first, so the tail of a longer earlier text cannot show up in the next
  // message. No NUL is written, and s must fit in kTextWidth because the copy is not bounded.
  void setText(std::array<char, kTextWidth>& t, const std::string& s) {
    t.fill(' ');
    std::memcpy(t.data(), s.data(), s.size());
  }
  // Prints message n on a fresh terminal and returns what it showed.
  std::string show(int n) {
    // Replacing the file drops what earlier messages wrote, so the result belongs to message n
    // alone. Both streams are pointed at the new file, which undoes any diversion; tests of
    // diverted output therefore call errmsh_ directly.
    std::fclose(terminal);
    terminal = std::tmpfile();
    st.con.terminalOutput = st.con.currentOutput = terminal;
    errmsh_(nullptr, st, n);
    return terminalText();
  }
};

TEST_F(MessagesTest, EveryNumberPrintsInTheFrame) {
  // The numbers the catalogue has no entry for, and the shared unexpected ones.
  const std::set<int> unexpected = {9,   10,  25,  79,  94,  95,  96,  97,  98,
                                    99,  125, 142, 333, 108, 170, 171, 185, 199,
                                    202, 203, 204, 264, 273, 275, 309, 318};
  st.err.i = {2, 2, 2, 2};
  st.err.d = {1.5, 2.5, 3.5, 4.5, 5.5};
  setText(st.err.t1, "SAMPLE ONE");
  setText(st.err.t2, "SAMPLE TWO");
  // With both tail switches on, the frame must still hold for messages that could add a caret or a
  // source line, although show passes no Workspace.
  st.msg.compileCaretFlag = 1;
  st.msg.sourceLineFlag = 1;
  for (int n = 0; n <= 363; ++n) {
    // Without this reset, the first message of the once-only group would silence the later ones in
    // the loop, and their empty output would fail the prefix check.
    st.msg.onceOnlyCount = 0;
    const std::string shown = show(n);
    char head[64];
    std::snprintf(head, sizeof head, " \n [Error Code:%5d]\n \n", n);
    ASSERT_EQ(shown.rfind(head, 0), 0u) << n;
    // The head itself ends in "\n \n", so a bare head would satisfy the closing check below.
    // Asking for three more characters makes the frame's end distinct from its start.
    ASSERT_GE(shown.size(), std::strlen(head) + 3) << n;
    EXPECT_EQ(shown.substr(shown.size() - 3), "\n \n") << n;
    const bool isUnexpected = shown == frame(n, kUnexpected);
    // Checks both directions: a listed number must print the shared text, and an unlisted one must
    // print something else. Giving a listed number its own message means removing it from the set.
    EXPECT_EQ(isUnexpected, unexpected.count(n) == 1) << n;
    EXPECT_EQ(st.msg.lastMessage, n);
  }
}

// Covers the edges of the catalogue: 364 is one past the last number walked above, and -1 is below
// zero. 9998 still gives the unexpected text while 9999 gives the optimizer text.
TEST_F(MessagesTest, NumbersOutsideTheCatalogue) {
  EXPECT_EQ(show(364), frame(364, kUnexpected));
  EXPECT_EQ(show(9998), frame(9998, kUnexpected));
  EXPECT_EQ(show(-1), frame(-1, kUnexpected));
  EXPECT_EQ(show(9999), frame(9999,
                              "  The optimizer failed due to a serious error.  Please refer\n"
                              "  to your documentation under Appendix B, \"Error Messages\".\n"));
  const std::string wide = show(100000);
  // 100000 has six digits and the field five columns, so stars are printed instead. It shares the
  // optimizer text of 9999. The start is spelled out because frame would print the number itself.
  EXPECT_EQ(wide.rfind(" \n [Error Code:*****]\n \n  The optimizer failed", 0), 0u);
}

struct TextCase {
  int n;
  // The body alone; frame adds the heading and the closing blank line.
  std::string lines;
};

TEST_F(MessagesTest, MessagesShowTheirValues) {
  setText(st.err.t1, " abc");
  setText(st.err.t2, "model.txt");
  // Different values in each slot reveal which one a message reads: 58 must show 800 from the
  // second and 7 from the third, while 110 shows 64 from the first.
  st.err.i = {64, 800, 7, -3};
  st.err.d = {1e6, 1e-6, 0.0, 0.0, 0.0};
  st.text.lineCount = 42;
  st.comp.clippedNumbers = 3;
  const TextCase cases[] = {
      {3,
       "  Overlength line, characters may have been lost off end.\n"
       "  Use carriage returns to break up over several input lines\n"
       "  so that line length does not exceed: 800\n"
       " \n"
       "  abc\n"},
      {4, "  Valid lines are 1 to    42. Type 'ALL' to reference all lines.\n"},
      {7, " Unable to open file:\n    model.txt\n"},
      {29,
       "  Invalid number of initialization values in a DATA/INIT/CALC\n"
       "  statement.  The required number of values is:         800.\n"},
      {58,
       "  Not enough values found in @TEXT data file:\n \n    model.txt\n \n"
       "       800 values needed\n         7 values found\n"},
      {62, "  Ran out of workspace in model generation. (*)\n"},
      {74, "  Magnitude of bound exceeds:  0.1000E+308\n  on variable:\n \n"},
      {106, "  Minimum and maximum values for width are:   64  800\n"},
      {110, "  Passwords are limited to  64 characters.\n"},
      {117, "  Invalid command: model.txt\n  Type 'COM' to see valid commands.\n"},
      {167,
       "  Incorrect number of ranges specified:           64\n"
       "  Number of ranges required:                     800\n"},
      {205,
       "  The model is poorly scaled and may yield erratic results. The\n"
       "  units of the rows and variables should be rescaled so the\n"
       "  model's coefficients cover a much smaller range.\n"
       " \n"
       "   Largest coef: 1000000\n"
       "    On variable:\n"
       "         In row:\n"
       "  Smallest coef: 1e-06\n"
       "    On variable: <right-hand side>\n"
       "         In row:\n"},
      {222,
       "  A variable or row reference argument was expected\n"
       "  for the following function:\n"
       "     @SPMIN()\n \n"},
      {234, "3 large number(s) were truncated to a value of: 1e+307\n"},
      {334, "  No recourse variables assigned to at least one stage.\n"},
  };
  // Messages 74 and 234 show this same number in two notations: 0.1000E+308 and 1e+307.
  st.core.infinity = 1e307;
  for (const TextCase& c : cases) {
    // Here the first slot selects wording instead of being printed: 7 yields @SPMIN in message
    // 222, and -1 yields "at least one stage" in message 334. It goes back to 64 after each case,
    // so an override cannot leak into the next.
    if (c.n == 222) st.err.i[0] = 7;
    if (c.n == 334) st.err.i[0] = -1;
    EXPECT_EQ(show(c.n), frame(c.n, c.lines)) << c.n;
    st.err.i[0] = 64;
  }
}

// Zero or blank inputs shorten some messages. Message 167 with zero counts drops the two figures
// it prints for 64 and 800 in the test above.
TEST_F(MessagesTest, VariantsChosenByTheirValues) {
  st.err.i = {0, 0, 0, 0};
  EXPECT_EQ(show(167), frame(167, "  Incorrect number of ranges specified.\n"));
  // In message 231 the second slot picks the type. At 0 the value comes from the third integer
  // slot, 5; at 1 it comes from the first double, 2.5, printed with 15 significant digits. Both
  // are set beforehand, so reading the wrong one would show.
  st.err.i = {12, 0, 5, 0};
  st.err.d[0] = 2.5;
  EXPECT_EQ(show(231), frame(231,
                             "  Unable to set Qorda API parameter:\n"
                             "       id:           12\n"
                             "     type:          INT\n"
                             "    value:            5\n"));
  st.err.i[1] = 1;
  EXPECT_EQ(show(231), frame(231,
                             "  Unable to set Qorda API parameter:\n"
                             "       id:           12\n"
                             "     type:       DOUBLE\n"
                             "    value:    2.50000000000000\n"));
  // A zero line number together with a blank text cuts message 182 down to its first line; 9 and a
  // text bring back both parts.
  st.err.i[0] = 0;
  setText(st.err.t1, "");
  EXPECT_EQ(show(182), frame(182, "  Error in MPS, MPI or LP file.\n"));
  st.err.i[0] = 9;
  setText(st.err.t1, "BAD LINE");
  EXPECT_EQ(show(182), frame(182,
                             "  Error in MPS, MPI or LP file on line number:            9\n"
                             " \n  Text of invalid line:\n BAD LINE\n"));
}

// For message 129 the first slot holds a parameter's number, and the limits are looked up from it.
// The parameter's type decides between the integer and decimal wording, and a missing maximum
// prints as +inf.
TEST_F(MessagesTest, ParameterRangeShowsTheParametersLimits) {
  st.err.i[0] = 22;  // LINLEN: 64 to 800
  EXPECT_EQ(show(129), frame(129,
                             "  The parameter value is not valid.\n"
                             "  An integer value was expected in the range of:\n"
                             "           64 to          800\n"));
  st.err.i[0] = 21;  // LENPAG: no maximum
  EXPECT_EQ(show(129), frame(129,
                             "  The parameter value is not valid.\n"
                             "  An integer value was expected in the range of:\n"
                             "            0 to +inf.\n"));
  st.err.i[0] = 5;  // RELINT: 1e-32 to 1
  EXPECT_EQ(show(129), frame(129,
                             "  The parameter value is not valid.\n"
                             "  A decimal value was expected in the range of:\n"
                             "      1.000000000000000E-032 to    1.00000000000000\n"));
}

// The number is recorded even though nothing is printed, so code that reads lastMessage still
// learns of the error. At level 2 the same message prints in full.
TEST_F(MessagesTest, TersenessThreeSilencesEveryMessageButRecordsIt) {
  st.params.terseo = 3;
  EXPECT_EQ(show(5), "");
  EXPECT_EQ(st.msg.lastMessage, 5);
  st.params.terseo = 2;
  EXPECT_EQ(show(5), frame(5, "  There is no current model.\n"));
}

// The group shares one counter: after 73 has printed, 90 stays silent although it was never shown.
// Each show starts with an empty terminal, so "" means that this very call printed nothing.
TEST_F(MessagesTest, TheOnceOnlyGroupPrintsOnceBetweenSolves) {
  EXPECT_EQ(show(73), frame(73, "  A user interrupt occurred.\n"));
  EXPECT_EQ(show(90), "");
  EXPECT_EQ(show(73), "");
  EXPECT_EQ(st.msg.lastMessage, 73);
  st.msg.onceOnlyCount = 0;  // a new solve starts
  EXPECT_EQ(show(90), frame(90, "  The solver time limit was exceeded.\n"));
}

// Eight threads report through one shared state. Exactly one may find the counter at zero and
// print, yet all eight must be counted, so the test and the increment have to act as one step. The
// terminal is read after the joins, when no thread can still be writing.
TEST_F(MessagesTest, AMessageFromWorkerThreadsPrintsOnce) {
  std::vector<std::thread> workers;
  for (int k = 0; k < 8; ++k) workers.emplace_back([this] { errmsh_(nullptr, st, 172); });
  for (std::thread& t : workers) t.join();
  EXPECT_EQ(terminalText(), frame(172, "  Internal solver error.  Contact QORDA Systems.\n"));
  EXPECT_EQ(st.msg.onceOnlyCount, 8);
}

// When the current output differs from the terminal, the complete message goes to each of them,
// frame included.
TEST_F(MessagesTest, ADivertedMessageShowsOnTheTerminalAndInTheFile) {
  std::FILE* divert = std::tmpfile();
  st.con.currentOutput = divert;
  errmsh_(nullptr, st, 6);
  const std::string expected = frame(6, "  Too many nested TAKE commands.\n");
  EXPECT_EQ(terminalText(), expected);
  EXPECT_EQ(contents(divert), expected);
  std::fclose(divert);
}

// The compiler's window holding model line 7 of 120 characters: the marker
// (NUL, 4-byte line number, NUL) and a blank before the line's text, then the
// next marker. Character j of the line is at position 7 + j.
class CaretTest : public MessagesTest {
 protected:
  void SetUp() override {
    MessagesTest::SetUp();
    ModelTextWindow& w = st.comp.window;
    const std::int32_t line = 7;
    w.characters[0] = '\0';
    // The line number starts at index 1, which is not aligned for a 32-bit integer, so its bytes
    // are copied rather than stored through a pointer.
    std::memcpy(&w.characters[1], &line, 4);
    w.characters[5] = '\0';
    w.characters[6] = ' ';
    // Array indices start at 0 and positions at 1: character 1 is at index 7, position 8, and
    // character 120 at index 126, just before the next marker's NUL.
    for (int j = 1; j <= 120; ++j) w.characters[static_cast<std::size_t>(6 + j)] = lineChar(j);
    w.characters[127] = '\0';
    w.end = 130;
    st.msg.compileCaretFlag = 1;
  }
  // The last digit of the column number, so a window that is off by one shows a different text.
  static char lineChar(int j) { return static_cast<char>('0' + j % 10); }
};

TEST_F(CaretTest, ALongLineShowsTwentyFiveCharactersEachSideAndTheCaretUnderTheError) {
  st.err.i[0] = 7 + 80;
  std::string window;
  // The error is at character 80, so the window runs from 55 to 105: 25 characters, the error
  // itself and 25 more. The prefix "      7] " takes 9 columns, and 9 + 25 gives the 34 blanks
  // before the caret.
  for (int j = 55; j <= 105; ++j) window += lineChar(j);
  EXPECT_EQ(show(11), frame(11,
                            "  Invalid input.  A syntax error has occurred.\n \n"
                            "      7] " +
                                window + "\n" + std::string(34, ' ') + "^\n"));
  EXPECT_EQ(st.comp.window.currentLine, 7);
}

TEST_F(CaretTest, AShortLineShowsWhole) {
  ModelTextWindow& w = st.comp.window;
  // Characters 1 to 10 occupy indices 7 to 16, so the NUL belongs at 17. The window now reaches
  // back to the blank before the text, which makes the prefix 10 columns wide; two more characters
  // precede the third, hence 12 blanks before the caret.
  w.characters[17] = '\0';  // the line ends after its 10th character
  st.err.i[0] = 7 + 3;
  EXPECT_EQ(show(12), frame(12,
                            "  Missing right parenthesis.\n \n"
                            "      7]  1234567890\n" +
                                std::string(12, ' ') + "^\n"));
}

// The two cases differ by a blank line: a hidden model loses the window but keeps the blank line
// ahead of it, while outside the compile that line goes as well.
TEST_F(CaretTest, NoWindowForAHiddenModelOrOutsideTheCompile) {
  st.err.i[0] = 7 + 3;
  st.core.hiddenFlag = 1;
  EXPECT_EQ(show(11), frame(11, "  Invalid input.  A syntax error has occurred.\n \n"));
  EXPECT_EQ(show(12), frame(12, "  Missing right parenthesis.\n \n"));
  st.core.hiddenFlag = 0;
  st.msg.compileCaretFlag = 0;
  EXPECT_EQ(show(12), frame(12, "  Missing right parenthesis.\n"));
}

TEST_F(MessagesTest, WithoutTheSourceLineFlagAGenerationErrorEndsWithTwoBlankLines) {
  st.msg.sourceLineFlag = 0;
  st.msg.errorSourceLine = 1;
  st.text.lineCount = 5;
  EXPECT_EQ(show(64), frame(64, "  Too many nested @FOR operators.\n \n"));
}

// A Workspace holding a two-line model, for the source-line tail.
class SourceLineTest : public MessagesTest {
 protected:
  void SetUp() override {
    MessagesTest::SetUp();
    // The Workspace borrows this vector's storage, so the vector must not be resized once its
    // address has been taken.
    words.assign(1 << 20, 0);
    ws.base = words.data();
    ws.words = static_cast<std::int64_t>(words.size());
    st.mem.workspaceBase = ws.base;
    intmem_(ws, st);
    ASSERT_TRUE(startModel(ws, st));
    for (const char* line : {"MIN = X;", "X >= 2 + Y / 0;"}) {
      ASSERT_EQ(storeModelLine(ws, st, line), kStored);
    }
    ASSERT_EQ(st.text.lineCount, 2);
    st.msg.sourceLineFlag = 1;
    st.msg.errorSourceLine = 2;
  }
  std::vector<std::int32_t> words;
  Workspace ws;
};

// The message and its source line must come out alike on both streams. Afterwards the current
// output must again be the diverted file and the line length 85, so whatever a pass changes has to
// be put back.
TEST_F(SourceLineTest, AGenerationErrorShowsItsModelLineInEveryPass) {
  std::FILE* divert = std::tmpfile();
  st.con.currentOutput = divert;
  errmsh_(&ws, st, 64);
  const std::string expected = frame(64, "  Too many nested @FOR operators.\n \n"
                                         "  The error occurred on or near the following line:\n"
                                         "     2]X >= 2 + Y / 0;\n \n");
  EXPECT_EQ(terminalText(), expected);
  EXPECT_EQ(contents(divert), expected);
  EXPECT_EQ(st.con.currentOutput, divert);
  EXPECT_EQ(st.params.linlen, 85);
  std::fclose(divert);
}

TEST_F(SourceLineTest, NoSourceLineForAHiddenModelOrALineOutsideTheModel) {
  st.core.hiddenFlag = 1;
  EXPECT_EQ(show(64), frame(64, "  Too many nested @FOR operators.\n \n"));
  st.core.hiddenFlag = 0;
  st.msg.errorSourceLine = 3;
  EXPECT_EQ(show(64), frame(64, "  Too many nested @FOR operators.\n \n"));
}

}  // namespace
}  // namespace zolma
