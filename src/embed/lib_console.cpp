// The library's raw console: output to standard output (or the log file, which
// the line printer handles as a stream), input from the host's script.
#include <array>
#include <cstdio>
#include <cstring>

#include "core/envstate.h"
#include "embed/envhandle.h"
#include "frontend/console.h"

namespace zolma {

namespace {

// The one-unit prompts (the command prompt and the question prompt): a host reads
// no console, so they are not shown. Other short texts are output like any other.
bool isOneUnitPrompt(const EnvState& st, std::string_view text) {
  auto same = [&](const std::array<char, 2>& prompt) {
    return text == std::string_view(prompt.data(), prompt.size());
  };
  return same(st.con.promptCommand) || same(st.con.promptQuestion);
}

}  // namespace

int ttywrite_(EnvState& st, std::string_view text, bool lineEnd) {
  if (!lineEnd && isOneUnitPrompt(st, text)) return 0;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return -1;
  if (lineEnd) return std::fputc('\n', stdout) == EOF ? -1 : 0;
  return std::fflush(stdout) == 0 ? 0 : -1;
}

// The next line of the script; the end of the script ends the session as QUIT does.
int ttyread_(EnvState& st, std::span<char> buf, int& length, bool& complete) {
  complete = true;
  length = buf.size() >= 2 ? static_cast<int>(buf.size()) - 1 : 0;
  getcallinput_(st.embed.handleSlot, buf.data(), length);
  if (!buf.empty()) buf[static_cast<std::size_t>(length)] = '\0';
  EnvHandle* h = handleOf(st.embed.handleSlot);
  if (length == 0) {
    const bool atEnd = !h || !h->scriptCopy || h->scriptCursor >= h->scriptCopy->size();
    return atEnd ? 1 : 0;
  }
  // A line longer than the buffer goes on at the next read.
  if (h && h->scriptCopy && h->scriptCursor < h->scriptCopy->size()) {
    const char next = (*h->scriptCopy)[h->scriptCursor];
    complete = next == '\r' || next == '\n' || next == '\0';
  }
  return 0;
}

}  // namespace zolma
