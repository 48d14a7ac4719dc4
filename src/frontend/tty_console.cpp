// The program's console output: lines go to standard output or a diversion file.
#include <cstdio>
#include <string>

#include "core/envstate.h"
#include "frontend/console.h"

namespace zolma {

namespace {
std::FILE* resolve(StreamUnit stream) { return stream ? stream : stdout; }
}  // namespace

void lprint_(EnvState& st, StreamUnit stream, std::string_view line) {
  // Output lines never end in blanks.
  std::size_t n = line.find_last_not_of(' ');
  n = (n == std::string_view::npos) ? 0 : n + 1;
  std::FILE* f = resolve(stream);
  std::fwrite(line.data(), 1, n, f);
  std::fputc('\n', f);
}

void blankl_(EnvState& st, StreamUnit stream, int n) {
  for (int k = 0; k < n; ++k) lprint_(st, stream, "");
}

}  // namespace zolma
