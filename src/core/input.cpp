// The line reader behind every prompt and question: further words on the current
// line answer first; otherwise a line comes from the innermost TAKE file or the
// terminal, is echoed in batch mode, cleaned (tabs, line ends, case) and checked
// for length. Also the PAUS command and the plain question routines.
#include "core/input.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "services/cstream.h"
#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "core/streams.h"

namespace zolma {

namespace {

// A raw line: one piece of an input line, at most the buffer's width.
struct RawLine {
  std::array<char, kTextWidth + 3> text{};
  int length = 0;       // characters kept in text
  bool lost = false;    // the piece was cut inside a word: no blank to cut at
};

enum ReadResult { kLine = 0, kEnd = 1, kFailed = 2 };

// One piece of a line from a command file, as ttyread_ reads the console.
int filePiece(StreamUnit stream, std::span<char> buf, int& length, bool& complete) {
  const int r = readStreamLine(stream, buf, length, complete);
  return r == 0 ? kLine : r == 1 ? kEnd : kFailed;
}

bool blankChar(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads until the text holds more than `keep` characters or the line has ended;
// false when nothing could be read at all.
int readUntil(EnvState& st, StreamUnit stream, std::size_t keep, std::string& text, bool& open) {
  std::array<char, kTextWidth + 3> piece{};
  bool first = true;
  while (open && text.size() <= keep) {
    int n = 0;
    bool complete = true;
    const std::span<char> buf(piece.data(), piece.size());
    const int r = stream ? filePiece(stream, buf, n, complete) : ttyread_(st, buf, n, complete);
    if (r != kLine) {
      open = false;
      if (first && text.empty()) return r;
      break;
    }
    first = false;
    text.append(piece.data(), static_cast<std::size_t>(n));
    open = !complete;
  }
  return kLine;
}

// Reads the next piece of a line. A line longer than `keep` characters is
// returned in pieces by successive reads: each piece ends before the last blank
// that fits (the blank, a line end to the model compiler, is dropped), so no
// character and no word is lost; a piece without such a blank is cut at `keep`
// (marked lost: a word was split). The rest waits in the console state.
int readRaw(EnvState& st, StreamUnit stream, int keep, RawLine& line) {
  line = RawLine{};
  keep = std::clamp(keep, 1, static_cast<int>(line.text.size()) - 1);
  const auto width = static_cast<std::size_t>(keep);
  ConsoleState& c = st.con;
  std::string text = std::move(c.lineRest);
  const bool continued = !text.empty();
  bool open = c.lineRestOpen || !continued;
  c.lineRest.clear();
  c.lineRestOpen = false;
  const int r = readUntil(st, stream, width, text, open);
  if (r != kLine && !continued) return r;
  if (!open) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  }
  std::size_t cut = text.size();
  std::size_t next = cut;
  if (text.size() > width) {
    const std::size_t blank = text.find_last_of(" \t", width);
    if (blank != std::string::npos && blank > 0) {
      cut = blank;
      next = blank + 1;
    } else {
      cut = next = width;
      line.lost = true;
    }
  }
  std::copy_n(text.data(), cut, line.text.begin());
  line.length = static_cast<int>(cut);
  std::string rest = text.substr(next);
  // Blanks alone at the end of a line make no further piece.
  if (!open && std::all_of(rest.begin(), rest.end(), blankChar)) rest.clear();
  c.lineRest = std::move(rest);
  c.lineRestOpen = open;
  return kLine;
}

// The prompt: its units' characters (up to a NUL), and a line end after a prompt
// of more than one unit so that the answer goes on the next line.
void writePrompt(EnvState& st, std::string_view prompt, int units) {
  if (units < 1) return;
  // A host reads no console: the library shows only prompts of two units or more (the
  // questions of interactive commands), where its output goes: in the host's log
  // when one is open, else on standard output.
  const bool library = thisistheapi_(st) != 0;
  if (library && units < 2) return;
  prompt =
      prompt.substr(0, std::min<std::size_t>(prompt.size(), 2 * static_cast<std::size_t>(units)));
  prompt = prompt.substr(0, std::min(prompt.size(), prompt.find('\0')));
  const StreamUnit out =
      library && !st.con.terminalOutput ? stdout : st.con.terminalOutput;
  if (out) {
    std::fwrite(prompt.data(), 1, prompt.size(), out);
    if (units > 1) std::fputc('\n', out);
  } else {
    ttywrite_(st, prompt, units > 1);
  }
}

// The end of the innermost command file: close it and go on with the enclosing
// level; false when input has returned to the terminal.
bool leaveTakeFile(EnvState& st) {
  ConsoleState& c = st.con;
  if (c.takeDepth >= 1) {
    StreamUnit& s = c.takeStack[static_cast<std::size_t>(c.takeDepth - 1)];
    if (s) _FCLOSE(s);
    s = nullptr;
    --c.takeDepth;
  }
  if (c.takeDepth >= 1) {
    c.currentInput = c.takeStack[static_cast<std::size_t>(c.takeDepth - 1)];
    return true;
  }
  c.currentInput = c.terminalInput;
  return false;
}

// A read that failed for another reason than the end of the input: the
// session ends cleanly, as at the end of the input.
void readFailed(EnvState& st) {
  lprint_(st, st.con.terminalOutput, " I/O ERROR");
  closetakefiles_(st);
  st.con.inputEnded = 1;
}

// The first non-blank character after the line's first position, followed by a
// blank, is the prompt.
bool beginsWithPrompt(const RawLine& line, std::string_view prompt) {
  int k = 1;
  while (k < line.length && line.text[static_cast<std::size_t>(k)] == ' ') ++k;
  if (k >= line.length) return false;
  const char shown[2] = {line.text[static_cast<std::size_t>(k)], ' '};
  return std::string_view(shown, 2) == prompt;
}

// The characters of a command line that may be shown: a line whose command word
// selects DBPWD or HIDE (words beginning DBP or HI) may carry a password after the
// word, so it is shown up to the end of that word.
int shownLength(const RawLine& line, std::string_view prompt) {
  if (prompt != ": ") return line.length;
  int k = 0;
  while (k < line.length && (line.text[static_cast<std::size_t>(k)] == ' ' ||
                             line.text[static_cast<std::size_t>(k)] == '\t')) {
    ++k;
  }
  std::string word;
  for (int i = k; i < line.length && line.text[static_cast<std::size_t>(i)] != ' ' &&
                  line.text[static_cast<std::size_t>(i)] != '\t';
       ++i) {
    const char c = line.text[static_cast<std::size_t>(i)];
    word.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  const bool secret = word.starts_with("DBP") || word.starts_with("HI");
  return secret ? k + static_cast<int>(word.size()) : line.length;
}

// Batch mode or ECHOIN shows every line read; a password never.
void echo(EnvState& st, const RawLine& line, bool fromFile, std::string_view prompt, int units) {
  if (st.con.noEcho || (st.con.batchFlag <= 0 && st.params.echoin <= 0)) return;
  std::string shown;
  int room = kTextWidth;
  const std::string_view unit = prompt.substr(0, std::min<std::size_t>(prompt.size(), 2));
  if (thisistheapi_(st) != 0) {
    // A script line of the library shows its prompt unless the line itself begins
    // with it; at most 198 characters of the line follow.
    if (units == 1 && !beginsWithPrompt(line, unit)) shown.assign(unit);
    room = 198;
  } else if (fromFile && units == 1) {
    shown.assign(unit);
    room = kTextWidth - 2;
  }
  const int length = units == 1 ? shownLength(line, unit) : line.length;
  shown.append(line.text.data(), static_cast<std::size_t>(std::min(length, room)));
  lprint_(st, st.con.terminalOutput, shown);
}

// Message 3 with a blank and the line's first 40 characters in T1.
void reportOverlength(EnvState& st, const RawLine& line) {
  st.err.t1.fill(' ');
  std::copy_n(line.text.data(), std::min(line.length, 40), st.err.t1.begin() + 1);
  errmsh_(nullptr, st, 3);
}

// Further text on the current line answers without a read: true when found.
bool furtherWord(std::span<char> buf, int& scanPos, int length, int mode, char comment) {
  const int end = std::min<int>(length, static_cast<int>(buf.size()));
  int p = std::max(scanPos, 1);
  while (p <= end && buf[static_cast<std::size_t>(p - 1)] != ' ') ++p;
  while (p <= end && buf[static_cast<std::size_t>(p - 1)] == ' ') ++p;
  if (p > end) return false;
  if (mode == 1 && buf[static_cast<std::size_t>(p - 1)] == comment) return false;
  scanPos = p;
  return true;
}

// Reads the next line for gettxt_ from the current input, leaving command
// files as they end; false when the input has ended (the answer is empty).
bool nextLine(EnvState& st, std::string_view prompt, int units, int maxLen, RawLine& line,
              bool& fromFile) {
  ConsoleState& c = st.con;
  while (true) {
    fromFile = c.currentInput != c.terminalInput;
    if (!fromFile) writePrompt(st, prompt, units);
    const int r = readRaw(st, fromFile ? c.currentInput : nullptr, maxLen, line);
    if (r == kLine) return true;
    if (r == kFailed) {
      readFailed(st);
      return false;
    }
    if (!fromFile) {
      c.inputEnded = 1;
      return false;
    }
    if (!leaveTakeFile(st)) return false;
  }
}

// Stores the line in buf and in the as-typed copy, tabs made blanks; returns
// the position of its last non-blank character.
int storeLine(EnvState& st, const RawLine& line, std::span<char> buf, int maxLen) {
  std::fill_n(buf.begin(), maxLen, ' ');
  st.con.typedLine.fill(' ');
  int length = 0;
  for (int k = 0; k < line.length; ++k) {
    const auto at = static_cast<std::size_t>(k);
    const char ch = line.text[at] == '\t' ? ' ' : line.text[at];
    buf[at] = ch;
    st.con.typedLine[at] = ch;
    if (ch != ' ') length = k + 1;
  }
  return length;
}

}  // namespace

int readStreamLine(StreamUnit stream, std::span<char> buf, int& length, bool& complete) {
  length = 0;
  complete = true;
  if (buf.size() < 2) return 2;
  const int room = static_cast<int>(buf.size()) - 1;
  int c = 0;
  while (length < room && (c = std::getc(stream)) != EOF && c != '\n') {
    buf[static_cast<std::size_t>(length++)] = c == '\0' ? ' ' : static_cast<char>(c);
  }
  buf[static_cast<std::size_t>(length)] = '\0';
  if (length == room) {
    // The piece filled the buffer: the rest of the line, if any, comes next.
    complete = std::feof(stream) != 0;
    return 0;
  }
  if (c == EOF && length == 0) return std::ferror(stream) ? 2 : 1;
  return 0;
}

void gettxt_(EnvState& st, std::string_view prompt, int units, std::span<char> buf, int maxLen,
             int& scanPos, int& length, int mode) {
  if (furtherWord(buf, scanPos, length, mode, st.con.commentChar)) return;
  maxLen = std::clamp<int>(maxLen, 1, std::min<int>(static_cast<int>(buf.size()), kTextWidth));
  RawLine line;
  while (true) {
    length = 0;
    scanPos = 0;
    bool fromFile = false;
    if (!nextLine(st, prompt, units, maxLen, line, fromFile)) return;
    echo(st, line, fromFile, prompt, units);
    if (line.length == 0) return;
    const int last = storeLine(st, line, buf, maxLen);
    if (last == 0) return;
    // A piece cut inside a word is used as cut, the rest of the word following as
    // the next piece; the message tells the user.
    if (line.lost) {
      reportOverlength(st, line);
      ++st.con.linesLost;
    }
    if (mode > 0) ushift_(std::string_view(buf.data(), last), last, buf);
    int first = 1;
    while (buf[static_cast<std::size_t>(first - 1)] == ' ') ++first;
    // A comment line is skipped and the question asked again.
    if (mode == 1 && buf[static_cast<std::size_t>(first - 1)] == st.con.commentChar) continue;
    length = last;
    scanPos = first;
    return;
  }
}

void getrsp_(EnvState& st, std::string_view prompt, int units) {
  gettxt_(st, prompt, units, st.con.inputLine, st.con.lineMax, st.con.scanPos, st.con.lineLength,
          1);
}

void getsecret_(EnvState& st, std::string_view prompt, int units) {
  st.con.noEcho = 1;
  getrsp_(st, prompt, units);
  st.con.noEcho = 0;
}

bool inputEnded(const EnvState& st) { return st.con.inputEnded != 0; }

int paws_(EnvState& st, std::string_view prompt, int& length) {
  st.con.lineLength = 0;
  st.con.scanPos = 0;
  if (length % 2 != 0) ++length;
  getrsp_(st, prompt, length / 2);
  return 0;
}

void pause_(Workspace&, EnvState& st) {
  ConsoleState& c = st.con;
  const StreamUnit saved = c.currentInput;
  c.currentInput = c.terminalInput;
  constexpr std::string_view kWord = "PAUSE";
  int p = std::max(c.scanPos, 1);
  for (std::size_t k = 0; k < kWord.size() && p <= c.lineLength &&
                          c.inputLine[static_cast<std::size_t>(p - 1)] == kWord[k];
       ++k) {
    ++p;
  }
  std::string text;
  if (p <= c.lineLength)
    text.assign(c.typedLine.data() + (p - 1), static_cast<std::size_t>(c.lineLength - p + 1));
  text.push_back('\0');
  int length = static_cast<int>(text.size()) - 1;
  paws_(st, text, length);
  c.lineLength = 0;
  c.scanPos = 0;
  c.currentInput = saved;
}

void ushift_(std::string_view text, int length, std::span<char> copy) {
  const std::size_t n =
      std::min({static_cast<std::size_t>(std::max(length, 0)), text.size(), copy.size()});
  for (std::size_t k = 0; k < n; ++k) {
    const char ch = text[k];
    copy[k] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
}

void i2xtr_(EnvState& st, int& count) { count = st.text.lineCount; }

}  // namespace zolma
