// TAKE and DIVERT streams: the file-name question, the two stream stacks, the
// start-up file AUTOZM.DAT and the library's log file.
#include "core/streams.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "services/cstream.h"
#include "services/written_file.h"
#include "base/envstate.h"
#include "core/input.h"
#include "core/messages.h"

namespace zolma {

namespace {

// T2 := the text, blank padded.
void setT2(EnvState& st, std::string_view text) {
  st.err.t2.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), st.err.t2.size()), st.err.t2.begin());
}

// Opens a file to read; a folder opens on this system but cannot be read, and its
// first read would end the session, so it is refused here as a file that cannot
// be opened.
StreamUnit openForReading(const std::string& name) {
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return nullptr;
  return _FOPEN(name.c_str(), "rt");
}

// The CommandLine from the scan position to its end, from the as-typed copy or
// from the upper-cased text.
std::string lineRest(const EnvState& st, bool typed) {
  const int from = std::max(st.con.scanPos, 1);
  const int to = std::min(st.con.lineLength, kTextWidth);
  if (to < from) return {};
  const char* src = typed ? st.con.typedLine.data() : st.con.inputLine.data();
  return std::string(src + (from - 1), static_cast<std::size_t>(to - from + 1));
}

// The file name as typed and upper-cased; none on an empty answer.
std::optional<std::pair<std::string, std::string>> askFileName(EnvState& st) {
  nxblnk_(st, 1);
  getrsp_(st, "File name?", 5);
  if (st.con.lineLength == 0) return std::nullopt;
  std::pair<std::string, std::string> names{lineRest(st, true), lineRest(st, false)};
  // The name uses up the rest of the line; the as-typed copy has room for the
  // NUL after a name that fills the whole line.
  st.con.typedLine[static_cast<std::size_t>(std::min(st.con.lineLength, kTextWidth))] = '\0';
  st.con.lineLength = 0;
  return names;
}

}  // namespace

std::string lungetname_(EnvState& st) {
  const auto names = askFileName(st);
  return names ? names->first : std::string();
}

void lunget2_(EnvState& st, StreamUnit& stream, int mode) {
  stream = nullptr;
  const auto names = askFileName(st);
  if (!names) return;
  const auto& [typed, upper] = *names;
  // Only a file read may be found under its upper-case name: a file opened for
  // writing is never created or emptied under a name the user did not type.
  if (mode == 1) {
    stream = openForReading(typed);
    if (!stream && upper != typed) stream = openForReading(upper);
  } else {
    stream = _FOPEN(typed.c_str(), "wt");
  }
  // The name stays in T2 also for a file opened for writing: its writer reports a
  // failed write by it.
  setT2(st, typed);
  if (stream) return;
  errmsh_(nullptr, st, 7);
}

void dotake_(EnvState& st) {
  ConsoleState& c = st.con;
  if (c.takeDepth >= c.takeMax || c.takeDepth >= static_cast<int>(c.takeStack.size())) {
    errmsh_(nullptr, st, 6);
    return;
  }
  StreamUnit stream = nullptr;
  lunget2_(st, stream, 1);
  if (!stream) return;
  c.takeStack[static_cast<std::size_t>(c.takeDepth++)] = stream;
  c.currentInput = stream;
  c.lineLength = 0;
  c.scanPos = 1;
}

void dodive_(EnvState& st, int length, const char* name, const char* mode, int& status) {
  ConsoleState& c = st.con;
  if (c.divertDepth >= c.divertMax || c.divertDepth >= static_cast<int>(c.divertStack.size())) {
    status = 1;
    return;
  }
  StreamUnit stream = nullptr;
  std::string opened;
  if (length < 1 || !name) {
    lunget2_(st, stream, 0);
    opened = std::string(st.err.t2.data(), st.err.t2.size());
    opened.erase(std::min(opened.find('\0'), opened.find_last_not_of(' ') + 1));
  } else {
    // The name is copied whole (paths are limited only by the system) and with
    // its NUL: the caller's buffer is never written.
    const std::string path(name, static_cast<std::size_t>(length));
    stream = _FOPEN(path.c_str(), mode);
    if (!stream) setT2(st, std::string_view(path.c_str(), path.size() + 1));
    opened = path.c_str();
  }
  if (!stream) {
    status = 2;
    return;
  }
  // Each finished line goes out at once, so the file follows a long solve.
  std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
  c.divertNames[static_cast<std::size_t>(c.divertDepth)] = std::move(opened);
  c.divertStack[static_cast<std::size_t>(c.divertDepth++)] = c.currentOutput;
  c.currentOutput = stream;
  status = 0;
}

void dorvrt_(EnvState& st) {
  ConsoleState& c = st.con;
  if (c.divertDepth <= 0) return;
  // The console and the terminal output (the library's log file) stay open.
  StreamUnit diverted = c.currentOutput != c.terminalOutput ? c.currentOutput : nullptr;
  c.currentOutput = c.divertStack[static_cast<std::size_t>(--c.divertDepth)];
  c.divertStack[static_cast<std::size_t>(c.divertDepth)] = nullptr;
  const std::string name = std::move(c.divertNames[static_cast<std::size_t>(c.divertDepth)]);
  c.divertNames[static_cast<std::size_t>(c.divertDepth)].clear();
  // A diversion file that did not get all its text is told, by name, where output went
  // back to.
  if (diverted && !closewritten_(diverted)) {
    setwritefailure_(st, name);
    errmsh_(nullptr, st, 195);
  }
}

void closetakefiles_(EnvState& st) {
  ConsoleState& c = st.con;
  for (int k = std::min<int>(c.takeDepth, c.takeStack.size()); k >= 1; --k) {
    StreamUnit& s = c.takeStack[static_cast<std::size_t>(k - 1)];
    if (s) _FCLOSE(s);
    s = nullptr;
  }
  c.currentInput = c.terminalInput;
  c.takeDepth = 0;
}

void autozm_(EnvState& st) {
  // Every session starts here, also each script run of the library: the
  // input of a previous run may have ended.
  st.con.inputEnded = 0;
  StreamUnit stream = openForReading("AUTOZM.DAT");
  if (!stream) return;
  ConsoleState& c = st.con;
  c.takeDepth = 1;
  c.takeStack[0] = stream;
  c.currentInput = stream;
  c.lineLength = 0;
}

// The log file takes the place of the terminal output everywhere it stands:
// as the terminal output, as the current output when no diversion is active,
// and as the output a diversion returns to.
void dvrtout_(EnvState& st, const char* path, int& status) {
  ConsoleState& c = st.con;
  status = 1;
  if (c.terminalOutput || !path) return;  // one log at a time
  // The whole path up to its NUL: a long path is never cut into another name.
  StreamUnit stream = _FOPEN(path, "wt");
  if (!stream) return;
  std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);  // the log follows the work line by line
  for (int k = 0; k < c.divertDepth; ++k) {
    StreamUnit& s = c.divertStack[static_cast<std::size_t>(k)];
    if (!s) s = stream;
  }
  if (!c.currentOutput) c.currentOutput = stream;
  c.terminalOutput = stream;
  status = 0;
}

int rvrtout_(EnvState& st) {
  ConsoleState& c = st.con;
  StreamUnit log = c.terminalOutput;
  if (!log) return 0;
  for (int k = 0; k < c.divertDepth; ++k) {
    StreamUnit& s = c.divertStack[static_cast<std::size_t>(k)];
    if (s == log) s = nullptr;
  }
  if (c.currentOutput == log) c.currentOutput = nullptr;
  c.terminalOutput = nullptr;
  _FCLOSE(log);
  return 0;
}

}  // namespace zolma
