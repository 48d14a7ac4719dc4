// Reading model text from the current input: getmod_ for MODEL, EXT, the
// row-syntax commands and the hidden-model commands, and the row-syntax question.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "base/envstate.h"
#include "frontend/command_actions.h"
#include "services/console.h"
#include "frontend/hiding.h"
#include "core/input.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "generator/genmod.h"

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

// The older scrambled block: the chain value and the count of scrambled lines
// carry from line to line; each line's key byte goes into the held password.
// Model text is printable ASCII, so a line that unscrambles to anything else was
// not written by the scrambler: the block is refused as a whole.
struct Unscrambler {
  char* password = nullptr;
  int chain = 0;
  int count = 0;
  bool broken = false;
  // false when nothing is left of the line
  bool apply(std::string& line) {
    int length = static_cast<int>(line.size());
    int key = 0;
    ldkryp_(line.data(), length, chain, key, count + 1);
    if (count >= 1) password[(count - 1) % kPasswordCapacity] = static_cast<char>(key);
    ++count;
    line.resize(static_cast<std::size_t>(std::max(length, 0)));
    broken = broken || std::any_of(line.begin(), line.end(), [](char c) {
               const auto b = static_cast<unsigned char>(c);
               return b < 32 || b > 126;
             });
    return length > 0;
  }
};

bool admitted(Workspace& ws, EnvState& st, int append, int kind, int& passwordLength) {
  const bool refused = kind == 1 || (kind == 0 && st.core.hiddenFlag > 0) ||
                       (kind == 2 && st.core.hiddenFlag == 0 && st.text.lineCount % 2 != 0);
  if (!append) {
    st.core.hiddenFlag = 0;
    passwordLength = 0;
  } else if (refused) {
    errmsh_(&ws, st, 61);
    return false;
  }
  if (st.text.lineCount <= 0) {
    st.core.hiddenFlag = 0;
    passwordLength = 0;
  }
  return true;
}

// A model line refused as too long (message 3 printed): the first one is remembered,
// and the compile refuses the model until it is entered again.
void noteLostLine(EnvState& st, int linesLostBefore) {
  ModelTextHeader& t = st.text;
  if (st.con.linesLost == linesLostBefore || t.lostLine != 0) return;
  t.lostLine = t.lineCount + 1;
  std::copy_n(st.err.t1.begin(), t.lostLineStart.size(), t.lostLineStart.begin());
}

// Reads and drops the rest of a block whose lines can no longer be stored, up to its
// END: model text is never taken for commands.
void dropLines(EnvState& st) {
  std::string line;
  while (readModelLine(st, line) && !isEndLine(line)) {
  }
}

// Stores the typed lines up to END; after a line that cannot be stored (its message
// printed) the rest of the block is dropped.
void readLines(Workspace& ws, EnvState& st, int append, Unscrambler* scrambled) {
  std::string line;
  while (true) {
    const int lostBefore = st.con.linesLost;
    const bool read = readModelLine(st, line);
    noteLostLine(st, lostBefore);
    if (!read) break;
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
    if (scrambled && !scrambled->apply(line)) continue;
    if (scrambled && scrambled->broken) return dropLines(st);
    if (!store(ws, st, withoutLabel(line))) return dropLines(st);
  }
}


// Deciphers the enciphered block read from line `first` on; false when the
// command stops (the message reported).
bool decipherBlock(Workspace& ws, EnvState& st, int first, char* password, int& passwordLength) {
  int status = 0;
  blwfshdecrypt_(ws, st, first, password, passwordLength, status);
  if (status == 1) errmsh_(&ws, st, 175);
  if (status == 3) errmsh_(&ws, st, 137);
  return status == 0;
}

// A scrambled block that did not unscramble to model text: the model keeps the
// lines before the block, as after a broken enciphered block.
void refuseScrambled(Workspace& ws, EnvState& st, int first) {
  st.text.lineCount = first - 1;
  if (!trimModel(ws, st)) errmsh_(&ws, st, 0);
  errmsh_(&ws, st, 137);
}

}  // namespace

void getmod_(int append, Workspace& ws, EnvState& st, int kind, int, int rowSyntax, int flags,
             char* password, int& passwordLength) {
  if (!admitted(ws, st, append, kind, passwordLength)) return;
  setqordamod_(st, rowSyntax);
  if (!(append && st.text.lineCount > 0) && !startModel(ws, st)) return;
  const int first = st.text.lineCount + 1;
  Unscrambler unscrambler{password};
  const bool lineHasText = st.con.scanPos >= 1 && st.con.scanPos <= st.con.lineLength;
  bool go = true;
  if ((lineHasText && !append) || (flags & 1)) go = store(ws, st, typedRest(st, 1));
  if (!go && !(flags & 1)) dropLines(st);
  if (go && !(flags & 1)) readLines(ws, st, append, kind == 1 ? &unscrambler : nullptr);
  if (!trimModel(ws, st)) errmsh_(&ws, st, 0);
  if (kind == 2 && !decipherBlock(ws, st, first, password, passwordLength)) return;
  if (kind == 1 && unscrambler.broken) return refuseScrambled(ws, st, first);
  if (kind == 1) std::fill(password + 8, password + kPasswordCapacity, ' ');
  st.core.hiddenFlag = kind == 0 ? 0 : 2;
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
