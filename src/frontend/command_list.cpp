// COM and CAT (the command table by category), RANGE and BIP.
#include "frontend/command_list.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/envstate.h"
#include "frontend/command_actions.h"
#include "frontend/command_table.h"
#include "services/console.h"
#include "core/input.h"
#include "core/messages.h"
#include "services/param_format.h"
#include "services/param_table.h"
#include "core/params.h"
#include "reports/stubs.h"

namespace zolma {

namespace {

// Prints the command table by category, and runs the RANGE and BIP commands. lstcat_ writes the
// numbered headings; it then either has lstcmd_ fill in the commands under each one or hands over
// to chooseCategories, which calls lstcmd_ for each category picked. COM and CAT run the listing
// for the terminal and once more for a diversion. Answers are read from the shared command line in
// the EnvState, so it is emptied before a new question and after a refused BIP answer.
constexpr int kCategoryCount = static_cast<int>(kCategoryNames.size());
constexpr std::size_t kCell = 8;
constexpr std::size_t kListText = 130;

std::string categoryLine(int c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " %3d) %s", c, kCategoryNames[static_cast<std::size_t>(c - 1)]);
  return buf;
}

void writeCells(EnvState& st, StreamUnit stream, std::string& cells) {
  lprint_(st, stream, "      " + cells.substr(0, kListText));
  cells.clear();
}

// CAT's question loop: the commands of each category chosen, until an answer
// that is not a category number.
void chooseCategories(EnvState& st, StreamUnit stream) {
  char question[64];
  std::snprintf(question, sizeof question, " Which category is of interest (1 to%3d)?",
                kCategoryCount);
  while (true) {
    lprint_(st, stream, question);
    st.con.linesSincePause = 0;
    // Drops what is left of the command or the last answer, which would otherwise be read as the
    // answer to this question.
    clearCommandLine(st);
    nxchar_(st);
    if (inputEnded(st)) return;
    int status = 0;
    double v = 0.0;
    getnum_(st, status, v);
    // Tests the size before the cast, since converting a double too large for an int is undefined;
    // the negated form also turns away a NaN. A fraction is cut, so 2.7 picks category 2, while
    // 0.5 becomes 0 and ends the loop below.
    if (status != 0 || !(std::fabs(v) < kCategoryCount + 1)) return;
    const int k = static_cast<int>(v);
    if (k < 1 || k > kCategoryCount) return;
    lprint_(st, stream, " The commands in this category are:");
    lstcmd_(st, stream, k);
  }
}

}  // namespace

void lstcmd_(EnvState& st, StreamUnit stream, int category) {
  // With LINLEN 80 this gives (80 - 7) / 8 = 9 cells, 78 columns with the indent of six. The floor
  // of 1 keeps the break test in the loop working: a count of 0 or less would put all names on a
  // single line.
  const int perLine = std::max((st.params.linlen - 7) / static_cast<int>(kCell), 1);
  std::string cells;
  int inLine = 0;
  for (int k = 1; k <= kCommandCount; ++k) {
    if (commandSpec(k).category != category) continue;
    if (inLine == perLine) {
      writeCells(st, stream, cells);
      inLine = 0;
    }
    std::string name(commandSpec(k).name);
    name.resize(kCell, ' ');
    cells += name;
    ++inLine;
  }
  // Writes the last, partly filled line; a category without commands prints nothing.
  if (inLine > 0) writeCells(st, stream, cells);
}

void lstcat_(EnvState& st, StreamUnit stream, int mode) {
  st.con.linesSincePause = 2;
  blankl_(st, stream, 1);
  lprint_(st, stream,
          " ZOLMA commands by category.  For information on a specific command, type:");
  lprint_(st, stream, " 'HELP command-name'.");
  for (int c = 1; c <= kCategoryCount; ++c) {
    blankl_(st, stream, 1);
    lprint_(st, stream, categoryLine(c));
    if (mode == 0) lstcmd_(st, stream, c);
  }
  blankl_(st, stream, 1);
  if (mode == 1) chooseCategories(st, stream);
}

void cmdCom(Workspace&, EnvState& st, LoopState&) {
  lstcat_(st, st.con.terminalOutput, 0);
  // Without a diversion both streams are the same, and the test keeps the terminal from getting
  // the listing twice.
  if (st.con.currentOutput != st.con.terminalOutput) lstcat_(st, st.con.currentOutput, 0);
}

void cmdCat(Workspace&, EnvState& st, LoopState&) {
  lstcat_(st, st.con.terminalOutput, 1);
  if (st.con.currentOutput != st.con.terminalOutput) lstcat_(st, st.con.currentOutput, 1);
}

void dorange_(Workspace& ws, EnvState& st) {
  int message = 0;
  // The first test that fails picks the message, so one refusal is reported even when several
  // apply.
  if (st.text.lineCount <= 0) {
    message = 5;
  } else if (st.model.generatedRows == 0 && st.model.generatedVariables == 0) {
    message = 88;
  } else if (st.gen.scalar.figures.integerVariableCount > 0) {
    message = 121;
  } else if (st.gen.scalar.figures.quadraticCount > 0) {
    message = 232;
  } else if (st.params.dualco != 2) {
    message = 122;
  }
  if (message != 0) {
    errmsh_(&ws, st, message);
    return;
  }
  int optimal = kFalse;
  tstopt_(ws, st, optimal);
  // Unlike the tests above, a missing optimum does not stop the command: message 92 is given and
  // the report still runs.
  if (!optimal) errmsh_(&ws, st, 92);
  range_(ws, st);
}

void getbip_(EnvState& st) {
  getrsp_(st, "BIP Value?", 5);
  if (st.con.lineLength == 0) {
    errmsh_(nullptr, st, 61);
    clearCommandLine(st);
    return;
  }
  int status = 0;
  double v = 0.0;
  readSignedNumber(st, status, v);
  const StreamUnit out = st.con.terminalOutput;
  if (status == 0) {
    storeHurdle(st, v, 1);
    lprint_(st, out, " Bound on integer solution:" + formatG(v, 20, 8));
    blankl_(st, out, 1);
    return;
  }
  // Reached when no number could be read; restIs looks from the scan position, so it relies on the
  // failed read not having passed the word.
  if (restIs(st, "NONE")) {
    lprint_(st, out, " Bound on integer solution: NONE");
    blankl_(st, out, 1);
    // Hands the present hurdle back unchanged; the 0 in place of 1 is what tells clearing from
    // setting.
    storeHurdle(st, st.params.hurdle, 0);
    return;
  }
  errmsh_(nullptr, st, 61);
  clearCommandLine(st);
}

void cmdBip(Workspace&, EnvState& st, LoopState&) { getbip_(st); }

}  // namespace zolma
