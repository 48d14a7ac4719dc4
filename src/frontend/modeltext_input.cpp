// Reading model text from the current input: getmod_ for MODEL, EXT, the
// row-syntax commands and the hidden-model commands, and the row-syntax question.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "core/envstate.h"
#include "frontend/command_actions.h"
#include "frontend/console.h"
#include "frontend/input.h"
#include "frontend/messages.h"
#include "frontend/modeltext.h"
#include "generator/qordamod_stub.h"

namespace zolma {

namespace {

constexpr int kLineMax = kTextWidth;

// The first three non-blank characters spell END (any case) and only blanks follow.
bool isEndLine(std::string_view line) {
  static constexpr char kEnd[] = "END";
  int j = 0;
  for (char c : line) {
    if (c == ' ') continue;
    if (j == 3) return false;
    if (std::toupper(static_cast<unsigned char>(c)) != kEnd[j++]) return false;
  }
  return j == 3;
}

// A listing line "  12]text" loses its label: digits and blanks, then "]".
std::string_view withoutLabel(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || std::isdigit(static_cast<unsigned char>(line[i])))) ++i;
  if (i == line.size() || line[i] != ']') return line;
  std::string_view rest = line.substr(i + 1);
  if (rest.find_first_not_of(' ') == std::string_view::npos) return {};
  return rest;
}

// Reads one model line as typed; false when the input has ended.
bool readModelLine(EnvState& st, std::string& line) {
  std::array<char, kLineMax + 2> buf{};
  int scan = 0, length = 0;
  gettxt_(st, "? ", 1, buf, kLineMax, scan, length, 0);
  if (inputEnded(st)) return false;
  line.assign(buf.data(), static_cast<std::size_t>(std::max(length, 0)));
  return true;
}

// Stores a line; false (the message reported) when the input must stop.
bool store(Workspace& ws, EnvState& st, std::string_view line) {
  const int m = storeModelLine(ws, st, line);
  if (m == kStored) return true;
  errmsh_(&ws, st, m);
  return false;
}

// An enciphered or scrambled block cannot be read in these builds: its lines
// are passed over up to END so that none of them runs as a command.
void skipHiddenBlock(Workspace& ws, EnvState& st) {
  std::string line;
  while (readModelLine(st, line) && !isEndLine(line)) {
  }
  errmsh_(&ws, st, 152);
}

bool admitted(Workspace& ws, EnvState& st, int append, int& passwordLength) {
  if (!append) {
    st.core.hiddenFlag = 0;
    passwordLength = 0;
  } else if (st.core.hiddenFlag > 0) {
    errmsh_(&ws, st, 61);
    return false;
  }
  if (st.text.lineCount <= 0) {
    st.core.hiddenFlag = 0;
    passwordLength = 0;
  }
  return true;
}

// Stores the typed lines up to END; storing failures stop the input.
void readLines(Workspace& ws, EnvState& st, int append) {
  std::string line;
  while (readModelLine(st, line)) {
    if (isEndLine(line)) {
      if (st.solver.rowSyntaxFlag == 1 && !append) {
        const std::size_t a = line.find_first_not_of(' ');
        std::string typed;
        for (std::size_t i = a; i < line.size() && typed.size() < 3; ++i) {
          if (line[i] != ' ') typed += line[i];
        }
        store(ws, st, typed);
      }
      return;
    }
    if (!store(ws, st, withoutLabel(line))) return;
  }
}

}  // namespace

void getmod_(int append, Workspace& ws, EnvState& st, int kind, int, int rowSyntax, int flags,
             char*, int& passwordLength) {
  if (kind != 0) {
    skipHiddenBlock(ws, st);
    return;
  }
  if (!admitted(ws, st, append, passwordLength)) return;
  setqordamod_(st, rowSyntax);
  if (!(append && st.text.lineCount > 0) && !startModel(ws, st)) return;
  const bool lineHasText = st.con.scanPos >= 1 && st.con.scanPos <= st.con.lineLength;
  bool go = true;
  if ((lineHasText && !append) || (flags & 1)) go = store(ws, st, typedRest(st, 1));
  if (go && !(flags & 1)) readLines(ws, st, append);
  if (!trimModel(ws, st)) errmsh_(&ws, st, 0);
  st.core.hiddenFlag = 0;
}

int markasqordamodel_(EnvState& st) {
  const StreamUnit out = st.con.terminalOutput;
  blankl_(st, out, 1);
  lprint_(st, out, " The model appears to be using QORDA syntax.");
  lprint_(st, out, " Do you wish to process it using the QORDA compiler?");
  nxblnk_(st, 1);
  getrsp_(st, "  ", 1);
  blankl_(st, out, 1);
  const int p = st.con.scanPos;
  return p >= 1 && p <= st.con.lineLength && st.con.inputLine[static_cast<std::size_t>(p - 1)] == 'Y'
             ? kTrue
             : kFalse;
}

}  // namespace zolma
