// TAKE and DIVERT streams: the file-name question, both stacks, AUTOZM.DAT and
// the library's log file.
#include "core/streams.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../services/console_fixture.h"
#include "services/console.h"
#include "core/input.h"

namespace zolma {
namespace {

// Runs in a fresh folder of its own.
class StreamsTest : public ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    // mkdtemp writes the folder's name over the six X characters, so this must be a writable array
    // and not a pointer to a literal.
    char dir[] = "/tmp/zolma_streams_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    folder = dir;
    // The old folder is saved before the change, because TearDown has to return to it.
    ASSERT_NE(getcwd(home, sizeof home), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
  }
  void TearDown() override {
    // Open command files and diversions are closed while the test folder still exists.
    closetakefiles_(st);
    while (st.con.divertDepth > 0) dorvrt_(st);
    // Leaves the folder before deleting it; otherwise the process would be left in a folder that
    // is gone, and relative paths in later tests would fail.
    EXPECT_EQ(chdir(home), 0);
    std::system(("rm -rf " + folder).c_str());
    ConsoleFixture::TearDown();
  }
  static void write(const std::string& name, const std::string& text) {
    std::FILE* f = std::fopen(name.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  static std::string read(const std::string& name) {
    std::FILE* f = std::fopen(name.c_str(), "r");
    // A marker text keeps a missing file apart from an empty one, which reads as an empty string.
    if (!f) return "<none>";
    std::string text = contents(f);
    std::fclose(f);
    return text;
  }
  std::string folder;
  char home[4096] = {};
};

TEST_F(StreamsTest, TakeNestsTenLevelsAndRefusesTheEleventh) {
  for (int k = 1; k <= 11; ++k)
    write("f" + std::to_string(k), "line of " + std::to_string(k) + "\n");
  for (int k = 1; k <= 10; ++k) {
    commandLine("TAKE f" + std::to_string(k));
    dotake_(st);
    ASSERT_EQ(st.con.takeDepth, k);
    // The file name has used up the command line, so the next read goes to the new file.
    EXPECT_EQ(st.con.lineLength, 0);
  }
  commandLine("TAKE f11");
  dotake_(st);
  // The refused command leaves the stack as it was, with the tenth file still on top.
  EXPECT_EQ(st.con.takeDepth, 10);
  EXPECT_NE(terminalText().find("  Too many nested TAKE commands."), std::string::npos);
  st.con.lineLength = 0;  // the command loop clears the line before each command
  getrsp_(st, ": ", 1);
  EXPECT_EQ(commandText(), "LINE OF 10");  // reading goes on in the tenth file
  closetakefiles_(st);
  EXPECT_EQ(st.con.takeDepth, 0);
  EXPECT_EQ(st.con.currentInput, st.con.terminalInput);
}

TEST_F(StreamsTest, AFileIsReadUnderItsNameAsTypedOrInUpperCase) {
  write("lower.dat", "a\n");
  write("UPPER.DAT", "b\n");
  write("my file.txt", "c\n");
  // The second name matches a file only after upper-casing, and the third shows that a blank
  // belongs to the name.
  for (const char* line : {"take lower.dat", "take upper.dat", "take my file.txt"}) {
    commandLine(line);
    StreamUnit s = nullptr;
    lunget2_(st, s, 1);
    EXPECT_NE(s, nullptr) << line;
    EXPECT_EQ(st.con.lineLength, 0);  // the name used up the line
    // lunget2_ hands the open stream to its caller, which has to close it.
    if (s) std::fclose(s);
  }
  // The names came with the commands, so no question was printed.
  EXPECT_EQ(terminalText(), "");
}

TEST_F(StreamsTest, AFileForWritingIsOpenedOnlyUnderTheTypedName) {
  write("UPPER.DAT", "keep me\n");
  // Reading would fall back to UPPER.DAT here, but writing must not, or an existing file would be
  // overwritten under a name nobody typed. The check needs a file system that tells upper and
  // lower case apart.
  commandLine("save upper.dat");
  StreamUnit s = nullptr;
  // The last argument is 0 for writing and 1 for reading.
  lunget2_(st, s, 0);
  ASSERT_NE(s, nullptr);
  std::fputs("new\n", s);
  std::fclose(s);
  EXPECT_EQ(read("UPPER.DAT"), "keep me\n");
  EXPECT_EQ(read("upper.dat"), "new\n");
}

TEST_F(StreamsTest, AFileThatCannotBeOpenedIsReportedWithItsName) {
  commandLine("TAKE Missing.dat");
  dotake_(st);
  EXPECT_EQ(st.con.takeDepth, 0);
  // The message shows the name in the letters typed, not in upper case.
  EXPECT_EQ(terminalText(),
            " \n [Error Code:    7]\n \n Unable to open file:\n    Missing.dat\n \n");
}

TEST_F(StreamsTest, AnEmptyAnswerToFileNameOpensNothingAndSaysNothing) {
  take("\n");  // the question's answer is an empty line
  commandLine("TAKE");
  dotake_(st);
  // The depth is 1 because of the command file that supplied the empty answer; TAKE itself added
  // no level.
  EXPECT_EQ(st.con.takeDepth, 1);
  EXPECT_EQ(terminalText(), "");
}

TEST_F(StreamsTest, DivertSendsReportsToTheFileUntilRvrt) {
  int status = -1;
  // The length 5 ends the name after a.txt, so the rest of the text is not part of it.
  dodive_(st, 5, "a.txt  ignored", "w+", status);
  ASSERT_EQ(status, 0);
  commandLine("DIV b.txt");
  // With length 0 and no text, the name is taken from the command line instead.
  dodive_(st, 0, nullptr, "a+", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(st.con.divertDepth, 2);
  // currentOutput is read afresh for each print, because dodive_ and dorvrt_ change it.
  lprint_(st, st.con.currentOutput, "to b");
  dorvrt_(st);
  lprint_(st, st.con.currentOutput, "to a");
  dorvrt_(st);
  lprint_(st, st.con.currentOutput, "to the terminal");
  dorvrt_(st);  // nothing left to revert
  EXPECT_EQ(st.con.divertDepth, 0);
  EXPECT_EQ(st.con.currentOutput, st.con.terminalOutput);
  EXPECT_EQ(read("a.txt"), "to a\n");
  EXPECT_EQ(read("b.txt"), "to b\n");
  EXPECT_EQ(terminalText(), "to the terminal\n");
}

TEST_F(StreamsTest, DivertRefusesAnEleventhLevelAndAFileThatWillNotOpen) {
  int status = -1;
  for (int k = 1; k <= 10; ++k) {
    const std::string name = "d" + std::to_string(k);
    dodive_(st, static_cast<int>(name.size()), name.c_str(), "w+", status);
    ASSERT_EQ(status, 0);
  }
  dodive_(st, 3, "d11", "w+", status);
  // Status 1 means the stack is full, and status 2 below means the file could not be opened.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(st.con.divertDepth, 10);
  while (st.con.divertDepth > 0) dorvrt_(st);

  // The folder no/such does not exist, so opening for writing fails instead of creating a file.
  dodive_(st, 9, "no/such/x", "w+", status);
  EXPECT_EQ(status, 2);
  // The explicit length 11 is needed because the expected text holds a NUL: nine characters of
  // name, the NUL, then a blank of the buffer.
  EXPECT_EQ(std::string(st.err.t2.data(), 11), std::string("no/such/x\0 ", 11));
  EXPECT_EQ(st.con.divertDepth, 0);
}

TEST_F(StreamsTest, AutozmBecomesTheFirstCommandFileWhenItExists) {
  autozm_(st);
  // Without AUTOZM.DAT the call adds no level to the command file stack.
  EXPECT_EQ(st.con.takeDepth, 0);
  write("AUTOZM.DAT", "first command\n");
  autozm_(st);
  EXPECT_EQ(st.con.takeDepth, 1);
  getrsp_(st, ": ", 1);
  EXPECT_EQ(commandText(), "FIRST COMMAND");
}

TEST_F(StreamsTest, ClosingEveryCommandFileReturnsInputToTheTerminal) {
  take("a\n");
  take("b\n");
  closetakefiles_(st);
  EXPECT_EQ(st.con.takeDepth, 0);
  EXPECT_EQ(st.con.currentInput, st.con.terminalInput);
  // The stack entries must be cleared as well as the depth, so no pointer to a closed file
  // remains.
  EXPECT_EQ(st.con.takeStack[0], nullptr);
  EXPECT_EQ(st.con.takeStack[1], nullptr);
}

TEST_F(StreamsTest, TheLogFileTakesTerminalAndReportLinesUntilClosed) {
  // Both outputs start empty, so anything that appears in the log got there through dvrtout_.
  st.con.terminalOutput = st.con.currentOutput = nullptr;
  int status = -1;
  dvrtout_(st, "log.txt", status);
  ASSERT_EQ(status, 0);
  dvrtout_(st, "other.txt", status);
  EXPECT_EQ(status, 1);  // one log at a time
  lprint_(st, st.con.terminalOutput, "dialogue");
  // The diversion is stacked on the log: reports go to d.txt, and the log gets them again after
  // dorvrt_.
  dodive_(st, 5, "d.txt", "w+", status);
  lprint_(st, st.con.currentOutput, "report");
  dorvrt_(st);  // back to the log, which stays open
  lprint_(st, st.con.currentOutput, "after");
  EXPECT_EQ(rvrtout_(st), 0);
  // Closing the log puts back the empty outputs that were in force before it.
  EXPECT_EQ(st.con.terminalOutput, nullptr);
  EXPECT_EQ(st.con.currentOutput, nullptr);
  EXPECT_EQ(read("log.txt"), "dialogue\nafter\n");
  EXPECT_EQ(read("d.txt"), "report\n");
  // The refused second log must not even create its file.
  EXPECT_EQ(read("other.txt"), "<none>");
}

// A path made of four 220-character folder names and a file name: longer than
// any fixed name buffer, so a cut path would name a folder instead of the file.
std::string longPath(const std::string& file) {
  std::string path = ".";
  for (char c : {'a', 'b', 'c', 'd'}) {
    path += "/" + std::string(220, c);
    // mkdir makes one level at a time, so the loop creates each parent before its child.
    EXPECT_EQ(mkdir(path.c_str(), 0755), 0);
  }
  return path + "/" + file;
}

TEST_F(StreamsTest, LogAndDivertOpenPathsOfAnyLength) {
  const std::string logPath = longPath("log.txt");
  // The path has 1 + 4 * 221 + 8 = 893 characters.
  ASSERT_GT(logPath.size(), 880u);
  st.con.terminalOutput = st.con.currentOutput = nullptr;
  int status = -1;
  dvrtout_(st, logPath.c_str(), status);
  ASSERT_EQ(status, 0);
  lprint_(st, st.con.terminalOutput, "logged");
  // Replaces the 7 characters of log.txt to reuse the folders; a second call of longPath would
  // fail on folders that already exist.
  const std::string divPath = logPath.substr(0, logPath.size() - 7) + "divert.txt";
  dodive_(st, static_cast<int>(divPath.size()), divPath.c_str(), "w+", status);
  ASSERT_EQ(status, 0);
  lprint_(st, st.con.currentOutput, "diverted");
  dorvrt_(st);
  EXPECT_EQ(rvrtout_(st), 0);
  EXPECT_EQ(read(logPath), "logged\n");
  EXPECT_EQ(read(divPath), "diverted\n");
}

}  // namespace
}  // namespace zolma
