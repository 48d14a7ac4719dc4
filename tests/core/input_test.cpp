// The line reader and the CommandLine scanners.
#include "core/input.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "../services/console_fixture.h"
#include "base/element.h"
#include "core/mem.h"

namespace zolma {
namespace {

// Each test feeds lines through a command file or through standard input and then looks at the
// console state and the text written to the terminal.
class InputTest : public ConsoleFixture {
 protected:
  void TearDown() override {
    // The path is empty unless console() was called, so tests that leave standard input alone
    // remove nothing.
    if (!stdinPath.empty()) std::remove(stdinPath.c_str());
    ConsoleFixture::TearDown();
  }
  // Standard input holds the text.
  void console(const std::string& text) {
    stdinPath = tempPath();
    std::FILE* f = std::fopen(stdinPath.c_str(), "w");
    std::fwrite(text.data(), 1, text.size(), f);
    // Closing the file writes its buffered text out before standard input opens it. freopen
    // redirects the stream of the whole process, not just of this test.
    std::fclose(f);
    ASSERT_NE(std::freopen(stdinPath.c_str(), "r", stdin), nullptr);
  }
  void ask(std::string_view prompt = ": ") {
    // The count is given in pairs of characters, so ": " passes 1 and "Parameter?" 5. An odd last
    // character is not counted; "Next?" is the one such prompt here and is used only while a
    // command file is read without echo.
    getrsp_(st, prompt, static_cast<int>(prompt.size() / 2));
  }
  std::string typed() const {
    return std::string(st.con.typedLine.data(), static_cast<std::size_t>(st.con.lineLength));
  }
  std::string stdinPath;
};

TEST_F(InputTest, FurtherWordsOnTheLineAnswerTheNextQuestions) {
  take("set lenpag 24\nnext line\n");
  ask();
  EXPECT_EQ(commandText(), "SET LENPAG 24");
  EXPECT_EQ(typed(), "set lenpag 24");  // the as-typed copy keeps the case
  // Scan positions count from 1.
  EXPECT_EQ(st.con.scanPos, 1);
  ask("Parameter?");
  // LENPAG starts at 5 and 24 at 12. These calls read no line; they only move the position to the
  // next word.
  EXPECT_EQ(st.con.scanPos, 5);
  ask("New value?");
  EXPECT_EQ(st.con.scanPos, 12);
  ask("Again?");  // nothing left: the next line is read
  EXPECT_EQ(commandText(), "NEXT LINE");
}

TEST_F(InputTest, CommentLinesAreSkippedInCommandsAndKeptInModelText) {
  take("  ! note\n\tgo\tnow\n");
  ask();
  EXPECT_EQ(commandText(), " GO NOW");  // tabs become blanks
  EXPECT_EQ(st.con.scanPos, 2);

  // This command file is stacked on the first one, so its line is the next to be read.
  take("  ! Note\n");
  std::array<char, kTextWidth> buf{};
  int scan = 0, length = 0;
  gettxt_(st, "? ", 1, buf, kTextWidth, scan, length, 0);
  EXPECT_EQ(std::string(buf.data(), static_cast<std::size_t>(length)), "  ! Note");
  // The position is that of the first character that is not blank, here the '!' itself.
  EXPECT_EQ(scan, 3);
}

TEST_F(InputTest, ACommentCharacterIsNoFurtherWord) {
  take("next\n");
  // If the '!' counted as a word, the question would be answered with the comment and no line
  // would be read.
  commandLine("SET ! comment");
  ask("Parameter?");
  EXPECT_EQ(commandText(), "NEXT");
}

TEST_F(InputTest, ALineTooLongForTheBufferIsRefusedWhole) {
  // No part of the long line may be left over as an answer, so the next command is the line after
  // it.
  take(std::string(900, 'a') + "\nshort\n");
  ask();
  EXPECT_EQ(commandText(), "SHORT");
  const std::string shown = terminalText();
  EXPECT_NE(shown.find("[Error Code:    3]"), std::string::npos);
  EXPECT_NE(shown.find("  so that line length does not exceed: 800"), std::string::npos);
  // T1 holds a blank and the line's first 40 characters; the message shows
  // T1's first 40.
  EXPECT_NE(shown.find("\n  " + std::string(39, 'a') + "\n"), std::string::npos);
  EXPECT_EQ(shown.find(std::string(40, 'a')), std::string::npos);
}

// A NUL byte (a stray one, or a file saved in a wide encoding) must neither cut
// the line short nor join the next line to it.
TEST_F(InputTest, ANulByteInALineIsReadAsABlank) {
  using namespace std::string_literals;
  // The texts are joined as std::string because a plain literal would end at its NUL.
  take("max = 2*x"s + '\0' + " + 3*y;\n[r1] x <= 4;\n"s);
  ask();
  EXPECT_EQ(commandText(), "MAX = 2*X  + 3*Y;");
  // A length of 0 drops what is left of the current line, so the next question has to read a new
  // one.
  st.con.lineLength = 0;
  ask();
  EXPECT_EQ(commandText(), "[R1] X <= 4;");
  // The command file is taken down by hand, so that the second half of the test goes through
  // standard input.
  std::fclose(st.con.takeStack[0]);
  st.con.takeStack[0] = nullptr;
  st.con.takeDepth = 0;
  st.con.currentInput = st.con.terminalInput;
  console("go"s + '\0' + "\nlook all\n"s);
  st.con.lineLength = 0;
  ask();
  EXPECT_EQ(commandText(), "GO");
  st.con.lineLength = 0;
  ask();
  EXPECT_EQ(commandText(), "LOOK ALL");
}

TEST_F(InputTest, LinesOfTheMaximumLengthWarnButAreUsedAndTrailingBlanksDoNotCount) {
  // The first line uses the full length and brings the message but is still accepted. The second
  // is longer than the buffer only by its blanks.
  take(std::string(799, 'b') + "\n" + "tail" + std::string(900, ' ') + "\n");
  ask();
  EXPECT_EQ(st.con.lineLength, 799);
  EXPECT_NE(terminalText().find("[Error Code:    3]"), std::string::npos);
  std::fclose(terminal);
  terminal = std::tmpfile();
  // Both output pointers still refer to the stream just closed and must be set together. The new
  // file shows only what the second line writes.
  st.con.terminalOutput = st.con.currentOutput = terminal;
  st.con.lineLength = 0;
  ask();
  EXPECT_EQ(commandText(), "TAIL");
  EXPECT_EQ(terminalText(), "");
}

TEST_F(InputTest, TheEndOfACommandFileGoesBackToTheLevelThatTookIt) {
  take("outer1\nouter2\n");
  // Taken last, this file is read first.
  take("inner");  // last line without a line end
  ask();
  EXPECT_EQ(commandText(), "INNER");
  st.con.lineLength = 0;
  ask();
  EXPECT_EQ(commandText(), "OUTER1");
  // The end of the inner file was passed over in the same call that returned OUTER1, with no empty
  // answer between them.
  EXPECT_EQ(st.con.takeDepth, 1);
  st.con.lineLength = 0;
  ask();
  st.con.lineLength = 0;
  ask();  // the outer file ends: an empty answer, input back on the terminal
  EXPECT_EQ(st.con.lineLength, 0);
  EXPECT_EQ(st.con.scanPos, 0);
  EXPECT_EQ(st.con.takeDepth, 0);
  EXPECT_EQ(st.con.currentInput, st.con.terminalInput);
  // Only a command file has ended; the terminal can still give input.
  EXPECT_FALSE(inputEnded(st));
  EXPECT_EQ(terminalText(), "");  // no prompt while reading command files
}

TEST_F(InputTest, TheEndOfStandardInputIsReported) {
  console("typed\n");
  ask();
  EXPECT_EQ(commandText(), "TYPED");
  EXPECT_FALSE(inputEnded(st));
  st.con.lineLength = 0;
  ask("File name?");
  EXPECT_EQ(st.con.lineLength, 0);
  EXPECT_TRUE(inputEnded(st));
  // With no command file open the prompts are shown, and the end of input closes the prompt line
  // with a line end.
  EXPECT_EQ(terminalText(), ": File name?\n");
}

TEST_F(InputTest, AReadFailureEndsTheInputCleanly) {
  std::FILE* folder = std::fopen(".", "r");  // opens, but every read fails
  ASSERT_NE(folder, nullptr);
  st.con.takeStack[0] = folder;
  st.con.takeDepth = 1;
  st.con.currentInput = folder;
  ask();
  EXPECT_EQ(st.con.lineLength, 0);
  // A read error is reported as the end of input even though it came from a command file, unlike
  // the ordinary end of such a file.
  EXPECT_TRUE(inputEnded(st));
  EXPECT_EQ(st.con.takeDepth, 0);
  EXPECT_EQ(st.con.currentInput, st.con.terminalInput);
  EXPECT_EQ(terminalText(), " I/O ERROR\n");
}

TEST_F(InputTest, BatchModeEchoesEveryLineButNeverAPassword) {
  st.con.batchFlag = 1;
  take("look 3\nSecret\n");
  ask();
  st.con.lineLength = 0;
  getsecret_(st, "Password?", 5);
  EXPECT_EQ(typed(), "Secret");
  // Neither the prompt nor the answer of the password question is echoed; the command before it is
  // shown with its prompt.
  EXPECT_EQ(terminalText(), ": look 3\n");
}

// A password typed after DBPWD (or after HIDE, which asks for its own) is not
// shown with the command word in batch mode.
TEST_F(InputTest, BatchModeShowsNoPasswordAfterTheCommandWord) {
  st.con.batchFlag = 1;
  // HI shows that a shortened command word hides its answer too, and DBPWDX that a longer word is
  // treated alike. In "help dbpwd" the word is not the command, so the line is shown whole.
  take("dbpwd tiger\n  HI  secret\nDBPWDX x\nhelp dbpwd\nlook 3\n");
  for (int k = 0; k < 5; ++k) {
    st.con.lineLength = 0;
    ask();
  }
  EXPECT_EQ(terminalText(), ": dbpwd\n:   HI\n: DBPWDX\n: help dbpwd\n: look 3\n");
}

struct QuotedCase {
  std::string line;
  std::string text;
};

TEST_F(InputTest, GetcstReadsAQuotedTextRightAfterTheCommandWord) {
  // The quote must stand exactly one blank after the command word, so a second blank gives an
  // empty result. A quote that is never closed does too, and text after the closing quote is
  // ignored.
  const QuotedCase cases[] = {
      {"DIV 'my file'", "my file"},
      {"DIV \"A b\" rest", "A b"},
      {"DIV  'my file'", ""},
      {"DIV 'unclosed", ""},
      {"DIV '", ""},
      {"DIV plain", ""},
  };
  for (const QuotedCase& c : cases) {
    commandLine(c.line);
    std::array<char, 64> text{};
    int length = -1;
    getcst_(st, text, length);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), c.text) << c.line;
  }
}

TEST_F(InputTest, ScannersReadWordsNumbersAndSigns) {
  commandLine("SET LENPAG  2.5E1 x");
  nxblnk_(st, 1);
  // The scan stops on the blank after SET; the next call with bit 0 set goes on from there to the
  // blank after LENPAG, at 11.
  EXPECT_EQ(st.con.scanPos, 4);
  nxblnk_(st, 0);  // without bit 0 the position stays
  EXPECT_EQ(st.con.scanPos, 4);
  nxblnk_(st, 1);
  EXPECT_EQ(st.con.scanPos, 11);
  int status = -1;
  double value = 0.0;
  getnum_(st, status, value);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(value, 25.0);
  // The blanks before the number are skipped, and the position is left on the last character of
  // 2.5E1.
  EXPECT_EQ(st.con.scanPos, 17);
  st.con.scanPos = 19;
  getnum_(st, status, value);
  EXPECT_EQ(status, 1);
  // A failed read leaves the position where it was, so the word can be read in another way.
  EXPECT_EQ(st.con.scanPos, 19);

  commandLine("  -3");
  double sign = 0.0;
  getsgn_(st, sign);
  EXPECT_EQ(sign, -1.0);
  // The sign is consumed and the position moves on to the 3, where the second call finds no sign
  // and gives 0.
  EXPECT_EQ(st.con.scanPos, 4);
  getsgn_(st, sign);
  EXPECT_EQ(sign, 0.0);

  commandLine("HELLO WORLD");
  std::array<char, 32> token{};
  gettoken_(st, token);
  // The word is padded with blanks to the size of the array and has no terminator.
  EXPECT_EQ(std::string(token.data(), 32), "HELLO" + std::string(27, ' '));
  EXPECT_EQ(st.con.scanPos, 6);
  char c = 0;
  getch_(st, c);
  EXPECT_EQ(c, 'W');
  // The blank at 6 is skipped and the position stays on the character returned.
  EXPECT_EQ(st.con.scanPos, 7);

  commandLine("SOLU X( A,  B)   Y   ! c");
  std::array<char, 64> name{};
  int length = 0;
  getcvn2_(st, name, length);
  // Blanks inside the parentheses are dropped, those between words become one, and the comment is
  // cut off, so a typed name can be compared with a name in one fixed form.
  EXPECT_EQ(std::string(name.data(), static_cast<std::size_t>(length)), "X(A,B) Y");
}

struct RangeCase {
  std::string answers;
  int first, last;
  bool complains;  // message 4 before the range
};

TEST_F(InputTest, RowRangeReaderTakesAllOneLineOrTwoInOrder) {
  const RangeCase cases[] = {
      {"3-5\n", 3, 5, false},   {"3,5\n", 3, 5, false},  {"3 5\n", 3, 5, false},
      {"3 x\n", 3, 3, false},   {"all\n", 1, 10, false}, {"7\n", 7, 7, false},
      {"5 3\n4\n", 4, 4, true}, {"0\n2\n", 2, 2, true},  {"11 12\n", 0, 0, true},
      {"\n", 0, 0, false},
  };
  Workspace ws;
  st.text.lineCount = 10;
  for (const RangeCase& c : cases) {
    // Each case gets a new terminal file, or the message of an earlier case would still be found
    // in the text.
    std::fclose(terminal);
    terminal = std::tmpfile();
    st.con.terminalOutput = st.con.currentOutput = terminal;
    st.con.takeDepth = 0;
    take(c.answers);
    st.con.lineLength = 0;
    int first = -1, last = -1;
    read2h_(ws, st, first, last);
    EXPECT_EQ(first, c.first) << c.answers;
    EXPECT_EQ(last, c.last) << c.answers;
    const bool complained =
        terminalText().find("  Valid lines are 1 to    10. Type 'ALL'") != std::string::npos;
    EXPECT_EQ(complained, c.complains) << c.answers;
  }
}

// A second line number beyond the model belongs to the range: it must not be
// left to answer the command's next question, while a word that is no number is.
TEST_F(InputTest, ASecondLineNumberBeyondTheModelIsTakenWithTheRange) {
  Workspace ws;
  st.text.lineCount = 3;
  take("1 9\n'x'y'\n");
  int first = -1, last = -1;
  read2h_(ws, st, first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
  ask("Next?");
  EXPECT_EQ(commandText(), "'X'Y'");
  std::fclose(st.con.takeStack[0]);
  st.con.takeStack[0] = nullptr;
  st.con.takeDepth = 0;
  take("2 'a'b'\n");
  st.con.lineLength = 0;
  read2h_(ws, st, first, last);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 2);
  ask("Next?");
  // The word after the 2 starts with a quote and is no number, so it is kept as the answer to the
  // next question.
  EXPECT_EQ(st.con.scanPos, 3);  // the reply on the same line
}

TEST_F(InputTest, PauseShowsItsTextAsTypedAndWaitsOnTheTerminalInsideACommandFile) {
  take("next\n");
  console("\n");
  commandLine("PAUSE Press Enter to go on");
  Workspace ws;
  pause_(ws, st);
  EXPECT_EQ(terminalText(), " Press Enter to go on\n");
  // The console file holds a single line end, so reaching its end proves that the pause read it
  // there and not from the command file.
  EXPECT_EQ(std::fgetc(stdin), EOF);  // the Enter came from the console
  // The command file is the current input again, so its next line is not lost.
  EXPECT_EQ(st.con.currentInput, st.con.takeStack[0]);
  ask();
  EXPECT_EQ(commandText(), "NEXT");
}

TEST_F(InputTest, PauseWithoutTextWritesNothing) {
  console("\n");
  commandLine("PAUS");
  Workspace ws;
  pause_(ws, st);
  // Not even an empty line is written, though the pause still waits for the Enter supplied above.
  EXPECT_EQ(terminalText(), "");
}

// A Workspace with variable 1's value block, for the run-time questions.
class RuntimeValueTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    words.assign(4096, 0);
    // The workspace points into the vector, so the vector must keep its size for as long as the
    // workspace is used.
    ws.base = words.data();
    ws.words = static_cast<std::int64_t>(words.size());
    // The handle capacity has to be known before intmem_ sets up the memory, and that must be done
    // before setblk_ can give out a block.
    st.mem.handleCapacity = 50;
    intmem_(ws, st);
    st.mem.workspaceBase = ws.base;
    std::int64_t n = 2;
    int status = -1;
    setblk_(ws, st, 6, n, st.model.vars.value, status);
    ASSERT_EQ(status, 0);
    st.model.variableNameWidth = 3;
    // Infinity stands for a value not given yet; a finite value is left alone and not asked for.
    setValue(kInfinity);
  }
  // The block is looked up anew on each access, so no address into the workspace is kept across a
  // call.
  void setValue(double v) { BlockRef(ws, st, st.model.vars.value, 6).putDouble(1, v); }
  double value() { return BlockRef(ws, st, st.model.vars.value, 6).getDouble(1); }
  std::vector<std::int32_t> words;
  Workspace ws;
};

TEST_F(RuntimeValueTest, AnAnswerWithASignIsStoredAndABadNumberAskedAgain) {
  // The first line is no number and is asked again; the second shows that blanks may stand before
  // and after the sign.
  take("abc\n - 2.5\n");
  int status = -1;
  getrtv_(ws, st, 1, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(value(), -2.5);
  EXPECT_EQ(terminalText(), " \nInvalid number, please retry!\n \n");
}

TEST_F(RuntimeValueTest, AnEmptyAnswerStopsTheQuestionsAndAGivenValueIsNotAsked) {
  take("\n");
  int status = -1;
  getrtv_(ws, st, 1, 1, status);
  // Status 1 tells the caller to stop asking; the second call finds 4.0 in place and needs no
  // input.
  EXPECT_EQ(status, 1);
  setValue(4.0);
  getrtv_(ws, st, 1, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(value(), 4.0);
}

}  // namespace
}  // namespace zolma
