// The HELP command's texts. No command has a text of its own yet: every topic
// answers that no help is available.
#include "help/help.h"

#include "core/envstate.h"
#include "frontend/console.h"

namespace zolma {

void help_(Workspace&, EnvState& st, int, StreamUnit stream) {
  lprint_(st, stream, " No help available on this command");
}

}  // namespace zolma
