// The line printer: visible length, file or console destination, page pauses,
// blank lines, status-line posting and the display of a character block.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/element.h"
#include "base/envstate.h"
#include "services/written_file.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"

namespace zolma {

namespace {

constexpr std::string_view kPauseText = " --- Press <Enter> ---";

// The line up to its first NUL and at most LINLEN characters.
std::string_view visibleWindow(const EnvState& st, std::string_view line) {
  const std::size_t width = static_cast<std::size_t>(std::max(st.params.linlen, 0));
  line = line.substr(0, std::min(line.size(), width));
  const std::size_t nul = line.find('\0');
  return nul == std::string_view::npos ? line : line.substr(0, nul);
}

// The visible text without its trailing blanks (empty when all blank).
std::string_view trimmed(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// While a message is captured for the library's host, every line written is
// recorded too, with CR LF line ends, as far as the capture buffer reaches.
void capture(EnvState& st, std::string_view text, bool lineEnd) {
  MessageCapture& c = st.embed.capture;
  if (!c.on) return;
  const std::size_t room = c.buffer.size() - 1;  // a NUL always follows the text
  std::size_t at = static_cast<std::size_t>(std::clamp<std::int32_t>(c.length, 0, room));
  auto put = [&](std::string_view s) {
    const std::size_t n = std::min(s.size(), room - at);
    std::memcpy(c.buffer.data() + at, s.data(), n);
    at += n;
  };
  put(text);
  if (lineEnd) put("\r\n");
  c.buffer[at] = '\0';
  c.length = static_cast<std::int32_t>(at);
}

// Writes to a file stream, or to the console when the stream is null.
int writeTo(EnvState& st, StreamUnit stream, std::string_view text, bool lineEnd) {
  if (!stream) return ttywrite_(st, text, lineEnd);
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return -1;
  if (lineEnd && std::fputc('\n', stream) == EOF) return -1;
  return 0;
}

// A pause is due when paging is on, no diversion is active and batch mode is off. The
// library never pages: its host reads no console, and the pause would take the next
// script line as its answer.
bool pagingActive(EnvState& st) {
  return st.params.lenpag != 0 && st.con.currentOutput == st.con.terminalOutput &&
         st.con.batchFlag <= 0 && !st.con.terminalOutput && thisistheapi_(st) == 0;
}

// Writes the pause line, waits for a line from the console (its text is
// ignored; end of input just goes on) and restarts the page.
void pageWait(EnvState& st) {
  ttywrite_(st, kPauseText, false);
  std::array<char, kTextWidth + 1> answer{};
  int length = 0;
  bool complete = false;
  while (ttyread_(st, answer, length, complete) == 0 && !complete) {
  }
  st.con.linesSincePause = 0;
}

}  // namespace

void lprint_(EnvState& st, StreamUnit stream, std::string_view line) {
  std::string_view text = trimmed(visibleWindow(st, line));
  if (text.empty()) text = " ";
  capture(st, text, true);
  if (stream != st.con.terminalOutput) {
    writeTo(st, stream, text, true);
    return;
  }
  if (pagingActive(st) && st.con.linesSincePause + 1 >= st.params.lenpag) pageWait(st);
  ++st.con.linesSincePause;
  writeTo(st, stream, text, true);
}

void lprintlf_(EnvState& st, StreamUnit stream, std::string_view line, int lineFeed) {
  const std::string_view text = trimmed(visibleWindow(st, line));
  capture(st, text, lineFeed != 0);
  if (stream != st.con.terminalOutput) {
    if (writeTo(st, stream, text, lineFeed != 0) < 0 && stream) {
      // A diversion's file is known by name; another stream's name is not known here.
      const ConsoleState& c = st.con;
      const bool diverted = stream == c.currentOutput && c.divertDepth > 0 &&
                            c.divertDepth <= static_cast<int>(c.divertNames.size());
      st.err.t1.fill(' ');
      if (diverted) setwritefailure_(st, c.divertNames[static_cast<std::size_t>(c.divertDepth - 1)]);
      errmsh_(nullptr, st, 195);
    }
    return;
  }
  if (lineFeed != 0 && pagingActive(st) && st.con.linesSincePause >= st.params.lenpag) {
    pageWait(st);
  }
  ++st.con.linesSincePause;
  writeTo(st, stream, text, lineFeed != 0);
}

void blankl_(EnvState& st, StreamUnit stream, int n) {
  for (int k = 0; k < n; ++k) lprint_(st, stream, " ");
}

void kxbpost_(EnvState& st, int, std::string_view text) {
  if (st.params.terseo >= 2) return;
  text = text.substr(0, std::min<std::size_t>(text.size(), kTextWidth));
  const std::size_t nul = text.find('\0');
  text = nul != std::string_view::npos
             ? text.substr(0, nul)
             : text.substr(0, std::min<std::size_t>(text.size(), kTextWidth - 1));
  const std::string line = " " + std::string(text);
  lprint_(st, st.con.currentOutput, line);
  if (st.con.terminalOutput != st.con.currentOutput) lprint_(st, st.con.terminalOutput, line);
  ttyflush_(st);
}

void setpane0lock2_(EnvState& st, std::string_view text) { kxbpost_(st, 0, text); }

void dmpstr_(Workspace& ws, EnvState& st, BlockHandle block, int first, int length, int& status) {
  status = 0;
  const StreamUnit out = st.con.terminalOutput;
  blankl_(st, out, 1);
  auto& line = st.con.outputLine;
  line.fill(' ');
  const int n = std::min(length, st.params.linlen);
  if (n > 0 && first >= 1) {
    const BlockRef ref(ws, st, block, 1);
    const std::int64_t last =
        std::min<std::int64_t>(first + static_cast<std::int64_t>(n) - 1, ref.size());
    const auto width = static_cast<std::int64_t>(line.size()) - 1;
    for (std::int64_t i = first; i <= last && i - first + 1 < width; ++i) {
      line[static_cast<std::size_t>(i - first + 1)] = ref.getChar(i);
    }
  }
  lprint_(st, out, std::string_view(line.data(), line.size()));
  blankl_(st, out, 1);
}

}  // namespace zolma
