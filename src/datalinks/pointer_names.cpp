// Names written as text in a host's memory area, one per line.
#include <algorithm>

#include "datasources/pointer_io.h"

namespace zolma {

void splitptrnames_(const char* text, int maxNames, int width, char* names, int& stored,
                    int& found) {
  stored = 0;
  found = 0;
  int used = 0;         // characters of the current name
  bool inName = false;  // a name has started on this line
  auto finish = [&] {
    if (inName && found <= maxNames) std::fill(names + (found - 1) * width + used,
                                               names + found * width, ' ');
    inName = false;
    used = 0;
  };
  for (const char* p = text; *p; ++p) {
    const char c = *p == '\r' ? '\n' : *p;
    if (c == ' ') continue;
    if (c == '\n') {
      finish();
      continue;
    }
    if (!inName) {
      inName = true;
      ++found;
    }
    if (found <= maxNames && used < width) names[(found - 1) * width + used++] = c;
  }
  finish();
  stored = std::min(found, std::max(maxNames, 0));
}

}  // namespace zolma
