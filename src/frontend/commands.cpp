// The command loop.
#include "frontend/commands.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "core/envstate.h"

namespace zolma {

void commnd_(Workspace& ws, EnvState& st, void*& handleSlot) {
  char buf[kTextWidth + 2];
  while (true) {
    std::fputs(": ", stdout);
    if (!std::fgets(buf, sizeof buf, stdin)) {  // end of input acts as QUIT
      std::fputc('\n', stdout);
      break;
    }
    std::string word(buf);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (word.rfind("QUIT", 0) == 0) break;
  }
}

}  // namespace zolma
