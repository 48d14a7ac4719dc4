// The program's raw console: lines to standard output, lines from standard input.
#include <cstdio>
#include <cstring>

#include "core/envstate.h"
#include "frontend/console.h"

namespace zolma {

int ttywrite_(EnvState&, std::string_view text, bool lineEnd) {
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return -1;
  if (lineEnd) return std::fputc('\n', stdout) == EOF ? -1 : 0;
  // A prompt stays on its line: show it before the program waits for input.
  return std::fflush(stdout) == 0 ? 0 : -1;
}

int ttyread_(EnvState&, std::span<char> buf, int& length, bool& complete) {
  length = 0;
  complete = true;
  if (buf.size() < 2) return 2;
  std::fflush(stdout);
  if (!std::fgets(buf.data(), static_cast<int>(buf.size()), stdin)) {
    buf[0] = '\0';
    if (std::ferror(stdin)) return 2;
    return 1;
  }
  length = static_cast<int>(std::strlen(buf.data()));
  if (length > 0 && buf[static_cast<std::size_t>(length - 1)] == '\n') {
    buf[static_cast<std::size_t>(--length)] = '\0';
  } else if (!std::feof(stdin)) {
    complete = false;
  }
  return 0;
}

}  // namespace zolma
