// The note a command prints when the model that a CALC section generated last is
// no longer the model as it stands: what was not done, why, and the CALC
// statement that does it inside the section.
#include "solve/calc_model.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/envstate.h"
#include "reports/model_files.h"
#include "services/console.h"
#include "solve/solve_entry.h"

namespace zolma {

namespace {

struct CommandWords {
  int op;
  std::string_view command;
  std::string_view done;       // "listed" or "written"
  std::string_view statement;  // the same operation in a CALC section; empty when none
};

// SLPF is SMPI's code with the LP file asked for, and has no CALC statement.
constexpr CommandWords kSlpf{kOpSmpi, "SLPF", "written", ""};

constexpr std::array kCommands{
    CommandWords{kOpGen, "GEN", "listed", "@GEN()"},
    CommandWords{kOpShowNl, "SHOWNL", "listed", ""},
    CommandWords{kOpSmps, "SMPS", "written", "@SMPS(\x1f'file')"},
    CommandWords{kOpSmpi, "SMPI", "written", "@SMPI(\x1f'file')"},
    CommandWords{kOpStats, "STATS", "listed", "@STATS()"},
    CommandWords{kOpPicture, "PICTURE", "listed", "@PIC()"},
    CommandWords{kOpPictureL, "PICTURE", "listed", "@PIC()"},
    CommandWords{kOpPictureB, "PICTURE", "listed", "@PIC()"},
    CommandWords{kOpDual, "DUAL", "listed", "@GENDUAL()"},
    CommandWords{kOpDeteq, "XDETEQ", "listed", "@GENXDET()"},
    CommandWords{kOpScene, "SCENE", "listed", "@GENSCENE(\x1fn)"},
    CommandWords{kOpVector, "VECTOR", "listed", ""},
    CommandWords{kOpListFix, "LISTFIX", "listed", ""},
    CommandWords{kOpGenerateOnly, "DEBUG", "debugged", "@DEBUG()"},
};

CommandWords wordsFor(int op, int intArg) {
  if (op == kOpSmpi && intArg == kModelFileLp) return kSlpf;
  for (const CommandWords& w : kCommands) {
    if (w.op == op) return w;
  }
  return {op, "The command", "listed", ""};
}

// A blank that does not break a line: it keeps a statement's words together.
constexpr char kFixedBlank = '\x1f';

// Prints the words of text on lines of at most kWidth characters, each line
// opening with one blank.
void printWrapped(EnvState& st, StreamUnit out, std::string_view text) {
  constexpr std::size_t kWidth = 72;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
      lprint_(st, out, line);
      line.clear();
    }
    line += ' ';
    for (const char c : word) line += c == kFixedBlank ? ' ' : c;
    at = end + 1;
  }
  if (!line.empty()) lprint_(st, out, line);
}

// Prints text after a blank line, wrapped, and a blank line after it.
void printNote(EnvState& st, std::string_view text) {
  const StreamUnit out = st.con.currentOutput;
  blankl_(st, out, 1);
  printWrapped(st, out, text);
  blankl_(st, out, 1);
}

}  // namespace

void reportStaleCalcModel(EnvState& st, int op, int intArg) {
  if (st.params.terseo >= 3) return;
  const CommandWords w = wordsFor(op, intArg);
  const std::string command(w.command);
  std::string text = command + ": the model was not " + std::string(w.done) + ". ";
  if (st.solver.calcDataExpressions != st.comp.numexp) {
    // Rows compiled after the section: no statement inside it can see them.
    text += "Model text after the CALC section added to the model after the section last "
            "generated it, so what the section generated then is not the model as it now "
            "stands. Put the CALC section after the rest of the model: " +
            command + " then acts on the model the section generates last.";
  } else {
    text += "The model changed after the CALC section last generated it (CALC statements "
            "after that, or model text after the section, changed its data or added to it), "
            "so what the section generated then is not the model as it now stands. ";
    if (!w.statement.empty()) {
      text += "Give " + std::string(w.statement) +
              " at the end of the CALC section, or end the section with @SOLVE(): ";
    } else {
      text += "End the CALC section with @SOLVE(): ";
    }
    text += command + " then acts on the model that solve generates.";
  }
  printNote(st, text);
}

void reportFailedCalcModel(EnvState& st, int op, int intArg) {
  if (st.params.terseo >= 3) return;
  const CommandWords w = wordsFor(op, intArg);
  const std::string command(w.command);
  printNote(st, command + ": the model was not " + std::string(w.done) +
                    ". The CALC section's last model operation could not generate the model "
                    "(the message above says why), so there is no model to act on. Mend what "
                    "that message names: " +
                    command + " then acts on the model the section generates last.");
}

}  // namespace zolma
