// The command loop: reads a command line, matches its first word against the
// command table, counts invalid words, applies the hidden-model gate and the
// model test, and runs the command's action.
#include "frontend/commands.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/clocks.h"
#include "base/envstate.h"
#include "frontend/command_actions.h"
#include "frontend/command_recovery.h"
#include "frontend/command_dispatch.h"
#include "frontend/command_table.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/input.h"
#include "core/messages.h"
#include "core/streams.h"
#include "generator/genmod.h"
#include "help/help.h"

namespace zolma {

namespace {

constexpr int kMaxInvalid = 6;
constexpr std::size_t kShownWord = 64;  // characters of a bad line shown in 117 and 118

// The command word: from the scan position to the next blank or the line's end.
std::string_view commandWord(const EnvState& st) {
  const int from = std::max(st.con.scanPos, 1);
  const int len = st.con.lineLength;
  int to = from;
  while (to <= len && st.con.inputLine[static_cast<std::size_t>(to - 1)] != ' ') ++to;
  return std::string_view(st.con.inputLine.data() + (from - 1), static_cast<std::size_t>(to - from));
}

// Message 117 or 118 with the line from the word on; true when the run of
// invalid words ends the session.
bool reportInvalid(Workspace& ws, EnvState& st, LoopState& loop, int message) {
  const int from = std::max(st.con.scanPos, 1);
  const int len = std::max(st.con.lineLength - from + 1, 0);
  const std::string_view rest(st.con.inputLine.data() + (from - 1),
                              std::min<std::size_t>(static_cast<std::size_t>(len), kShownWord));
  st.err.t2.fill(' ');
  std::copy(rest.begin(), rest.end(), st.err.t2.begin());
  errmsh_(&ws, st, message);
  if (++loop.invalidCount < kMaxInvalid) return false;
  loop.invalidCount = 0;
  if (st.con.batchFlag > 0) {
    errmsh_(&ws, st, 119);
    return true;
  }
  if (st.con.currentInput != st.con.terminalInput || st.con.takeDepth > 0) {
    errmsh_(&ws, st, 8);
    closetakefiles_(st);
  }
  return false;
}

void showHelp(Workspace& ws, EnvState& st, int topic) {
  help_(ws, st, topic, st.con.terminalOutput);
  if (st.con.currentOutput != st.con.terminalOutput) help_(ws, st, topic, st.con.currentOutput);
}

// HELP: the general help, or the help of the command named by the next word
// (0 returned then, the word to be matched by the caller).
bool helpWithoutWord(Workspace& ws, EnvState& st) {
  nxblnk_(st, 1);
  int p = st.con.scanPos;
  while (p <= st.con.lineLength && st.con.inputLine[static_cast<std::size_t>(p - 1)] == ' ') ++p;
  if (p > st.con.lineLength) {
    showHelp(ws, st, 0);
    return true;
  }
  st.con.scanPos = p;
  return false;
}

// Reads the next non-empty command line; false at the end of the input.
bool readCommand(EnvState& st) {
  while (true) {
    clearCommandLine(st);
    st.con.linesSincePause = 0;
    duincm_(st, 0);
    st.con.promptThird = st.con.promptCommand;
    nxchar_(st);
    if (inputEnded(st)) return false;
    if (st.con.lineLength > 0) break;
  }
  st.con.promptThird = st.con.promptQuestion;
  return true;
}

void runCommand(Workspace& ws, EnvState& st, LoopState& loop, int k) {
  const CommandSpec& spec = commandSpec(k);
  if (st.core.hiddenFlag > 0 && !spec.allowedHidden) {
    errmsh_(&ws, st, 111);
    return;
  }
  st.con.linesSincePause = 0;
  duincm_(st, -1);
  printb_(st, st.con.currentOutput);
  if (spec.needsModel && st.text.lineCount <= 0) {
    errmsh_(&ws, st, 5);
    return;
  }
  kCommandActions[static_cast<std::size_t>(k - 1)](ws, st, loop);
}

std::string_view lineText(const char* text, const EnvState& st, int from) {
  from = std::max(from, 1);
  const int len = std::min(st.con.lineLength, kTextWidth);
  if (from > len) return {};
  return std::string_view(text + (from - 1), static_cast<std::size_t>(len - from + 1));
}

}  // namespace

std::string typedRest(const EnvState& st, int from) {
  return std::string(lineText(st.con.typedLine.data(), st, from));
}

std::string typedRestUpper(const EnvState& st, int from) {
  return std::string(lineText(st.con.inputLine.data(), st, from));
}

std::string lastFileName(const EnvState& st, int from) {
  from = std::max(from, 1);
  std::string name;
  for (int i = from; i <= kTextWidth && st.con.typedLine[static_cast<std::size_t>(i - 1)] != '\0'; ++i) {
    name += st.con.typedLine[static_cast<std::size_t>(i - 1)];
  }
  return name;
}

void clearCommandLine(EnvState& st) {
  st.con.lineLength = 0;
  st.con.scanPos = 0;
}

void blankCommandLineTo(EnvState& st, int to) {
  to = std::min(to, kTextWidth);
  for (int i = 1; i <= to; ++i) {
    st.con.inputLine[static_cast<std::size_t>(i - 1)] = ' ';
    st.con.typedLine[static_cast<std::size_t>(i - 1)] = ' ';
  }
}

bool moreOnLine(const EnvState& st) {
  const std::string_view rest = lineText(st.con.inputLine.data(), st, st.con.scanPos + 1);
  return rest.find_first_not_of(' ') != std::string_view::npos;
}

char currentChar(const EnvState& st) {
  const int p = st.con.scanPos;
  return p >= 1 && p <= st.con.lineLength ? st.con.inputLine[static_cast<std::size_t>(p - 1)] : ' ';
}

bool restIs(const EnvState& st, std::string_view word) {
  std::string rest;
  for (char c : lineText(st.con.inputLine.data(), st, st.con.scanPos)) {
    if (c != ' ') rest += c;
  }
  return rest == word;
}

int matchCommand(std::string_view word, bool& ambiguous) {
  ambiguous = false;
  int candidate = 0;
  for (int k = 1; k <= kCommandCount; ++k) {
    const std::string_view name = commandSpec(k).name;
    const std::size_t n = std::min(word.size(), name.size());
    if (word.substr(0, n) != name.substr(0, n)) continue;
    if (word.size() >= name.size()) return k;  // every letter of the name matched
    if (candidate != 0) {
      ambiguous = true;
      return 0;
    }
    candidate = k;
  }
  return candidate;
}

void commnd_(Workspace& ws, EnvState& st, void*& handleSlot) {
  setqordamod_(st, 0);
  st.embed.handleSlot = handleSlot;
  LoopState loop;
  loop.password.fill(' ');
  while (!loop.quit) {
    if (!readCommand(st)) return;  // the end of the input ends the session as QUIT does
    int k = 0;
    loop.helpFlag = false;
    while (true) {
      bool ambiguous = false;
      k = matchCommand(commandWord(st), ambiguous);
      if (k == 0) {
        if (reportInvalid(ws, st, loop, ambiguous ? 118 : 117)) return;
        break;
      }
      loop.invalidCount = 0;
      if (loop.helpFlag) {
        showHelp(ws, st, k);
        k = 0;
        break;
      }
      if (k != cmd::HELP) break;
      if (helpWithoutWord(ws, st)) {
        k = 0;
        break;
      }
      loop.helpFlag = true;
    }
    if (k != 0) runrecovering_(ws, st, [&] { runCommand(ws, st, loop, k); });
  }
}

}  // namespace zolma
