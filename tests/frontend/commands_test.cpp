// Command matching, the command table and the listing of commands by category.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/clocks.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "frontend/command_actions.h"
#include "frontend/command_list.h"
#include "frontend/command_table.h"
#include "frontend/commands.h"

namespace zolma {
namespace {

TEST(CommandTableTest, SeventyEntriesWithFourPlaceholders) {
  int placeholders = 0;
  for (int k = 1; k <= kCommandCount; ++k) {
    const std::string name = commandSpec(k).name;
    // A placeholder's lower-case name would fail the upper-case check below, so it is counted and
    // skipped once its category is known to be 0.
    if (name == "x") {
      ++placeholders;
      EXPECT_EQ(commandSpec(k).category, 0);
      continue;
    }
    EXPECT_GE(name.size(), 1u);
    EXPECT_LE(name.size(), 9u);
    // The cast matters because isupper is undefined for a negative char other than EOF.
    for (char c : name) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << name;
    EXPECT_GE(commandSpec(k).category, 0);
    EXPECT_LE(commandSpec(k).category, 9);
  }
  EXPECT_EQ(placeholders, 4);
  // The cmd constants serve as indexes into the table, so reordering entries without them breaks
  // these lookups.
  EXPECT_STREQ(commandSpec(cmd::HELP).name, "HELP");
  EXPECT_STREQ(commandSpec(cmd::LISTFIX).name, "LISTFIX");
  EXPECT_STREQ(commandSpec(cmd::SET).name, "SET");
}

// Command 0 covers both failures, and only the flag tells them apart: GE is ambiguous, XYZ matches
// nothing. Words longer than the name still match, as GENX does GEN.
TEST(CommandMatchTest, FullNamesPrefixesAndAmbiguity) {
  struct Case {
    const char* word;
    int command;
    bool ambiguous;
  } cases[] = {
      {"SOLUTION", cmd::SOLU, false}, {"GENX", cmd::GEN, false}, {"GEN", cmd::GEN, false},
      {"GE", 0, true},                {"S", 0, true},            {"R", 0, true},
      {"T", 0, true},                 {"TA", cmd::TAKE, false},  {"XYZ", 0, false},
      {"X", cmd::XDETEQ, false},      {"MODEL:", cmd::MODEL, false}, {"Q", cmd::QUIT, false},
      {"HEL", cmd::HELP, false},      {"SOLVERP", cmd::SOLVERPAR, false},
      {"SOLVER", 0, true},            {"FR", 0, true},           {"FRM", cmd::FRMPS, false}, {"MI", cmd::MIN, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so a call that leaves the flag unset fails.
    bool ambiguous = !c.ambiguous;
    EXPECT_EQ(matchCommand(c.word, ambiguous), c.command) << c.word;
    EXPECT_EQ(ambiguous, c.ambiguous) << c.word;
  }
}

std::string listCategory(EnvState& st, int category) {
  std::FILE* f = std::tmpfile();
  lstcmd_(st, f, category);
  // Switching the stream from writing to reading needs this repositioning, which also flushes the
  // text.
  std::rewind(f);
  std::string out;
  for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
  std::fclose(f);
  return out;
}

TEST(CommandListTest, CellsPerLineFollowTheWidth) {
  auto st = std::make_unique<EnvState>();
  init_(*st);
  EXPECT_EQ(listCategory(*st, 2), "      MODEL   TAKE    RMPS    FRMPS   RMPI    RLPF\n");
  EXPECT_EQ(listCategory(*st, 7), "      QUIT\n");
  EXPECT_EQ(listCategory(*st, 3),
            "      LOOK    GEN     PAUS    HIDE    STATS   PICTURE DUAL    XDETEQ  SCENE\n"
            "      SHOWNL  LISTFIX\n");
  // Names start 8 columns apart after an indent of 6, so seven take 6 + 7 * 8 = 62 columns and an
  // eighth would pass 64.
  st->params.linlen = 64;
  EXPECT_EQ(listCategory(*st, 3),
            "      LOOK    GEN     PAUS    HIDE    STATS   PICTURE DUAL\n"
            "      XDETEQ  SCENE   SHOWNL  LISTFIX\n");
}

// TIME counts whole days from the session's start day and lays the time out as
// hours, minutes and seconds to the hundredth.
TEST(TimeCommandTest, ElapsedTimeSinceTheSessionStarted) {
  auto st = std::make_unique<EnvState>();
  init_(*st);
  st->files.startDay = kxgtdt_() - 1;
  // With the start day set to yesterday, the elapsed time is 86400 - (86400 - 3723) = 3723
  // seconds, or 1:02:03.
  st->files.startSeconds = cumtim_() + 86400.0 - (3600.0 + 2 * 60.0 + 3.0);
  std::FILE* f = std::tmpfile();
  st->con.currentOutput = f;
  Workspace ws;
  LoopState loop;
  cmdTime(ws, *st, loop);
  // Detaches the stream before it is closed, so the session keeps no dangling pointer.
  st->con.currentOutput = nullptr;
  std::rewind(f);
  char buf[200] = {};
  std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  // The comparison stops at the decimal point because the hundredths depend on how long the test
  // takes.
  EXPECT_EQ(std::string(buf).substr(0, 38), " \n  Cumulative HR:MIN:SEC =   1: 2: 3.");
}

}  // namespace
}  // namespace zolma
