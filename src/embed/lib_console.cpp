// The library's raw console: output to standard output (or the log file, which
// the line printer handles as a stream), input from the host's script.
#include <cstdio>
#include <cstring>

#include "base/envstate.h"
#include "embed/envhandle.h"
#include "services/console.h"

namespace zolma {

// Prompts do not come here: the line reader shows a host no one-unit prompt.
// Standard output is the host's, its buffering too: each finished line is
// flushed instead, so that output piped to a file follows the work.
int ttywrite_(EnvState&, std::string_view text, bool lineEnd) {
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return -1;
  if (lineEnd && std::fputc('\n', stdout) == EOF) return -1;
  return std::fflush(stdout) == 0 ? 0 : -1;
}

// Lines are flushed as they are written; this only reaches what others left.
int ttyflush_(EnvState&) { return std::fflush(stdout) == 0 ? 0 : -1; }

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
