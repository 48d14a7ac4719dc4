// The program's raw console: lines to standard output, lines from standard input.
#include <cstdio>

#include "core/envstate.h"
#include "services/console.h"

namespace zolma {

int ttywrite_(EnvState&, std::string_view text, bool lineEnd) {
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return -1;
  if (lineEnd) return std::fputc('\n', stdout) == EOF ? -1 : 0;
  // A prompt stays on its line: show it before the program waits for input.
  return std::fflush(stdout) == 0 ? 0 : -1;
}

int ttyread_(EnvState&, std::span<char> buf, int& length, bool& complete) {
  std::fflush(stdout);
  return readStreamLine(stdin, buf, length, complete);
}

}  // namespace zolma
