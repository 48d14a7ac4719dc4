// The report entry points that the command loop and the core call, standing in
// until the reports exist. Each keeps its contract's observable side: nothing is
// ever solved here, so a report finds no solution and says so.
#include "reports/stubs.h"

#include <cstdio>

#include "core/envstate.h"
#include "frontend/messages.h"
#include "frontend/streams.h"

namespace zolma {

// The file is asked for and must exist (message 7 otherwise); reading a model
// file is not available yet.
void dormpfile_(Workspace& ws, EnvState& st, int, int) {
  StreamUnit file = nullptr;
  lunget2_(st, file, 1);
  if (!file) return;
  std::fclose(file);
  errmsh_(&ws, st, 152);
}


}  // namespace zolma
