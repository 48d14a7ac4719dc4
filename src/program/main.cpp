// The program's entry: one EnvState for the whole run, one session on it.
#include <omp.h>

#include <cstdio>
#include <memory>

#include "core/envstate.h"
#include "services/hooks.h"
#include "services/messages.h"
#include "frontend/session.h"
#include "solverlink/qapicov.h"

int main() {
  using namespace zolma;
  // Each finished line goes out at once, also to a file or a pipe, so that a log
  // follows a long solve.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  consoleinterrupts_();
  // The record is large; it lives on the heap for the whole run, zero-filled.
  auto st = std::make_unique<EnvState>();
  init_(*st);
  void* handleSlot = nullptr;
  const int r = zolma_(*st, handleSlot);
  if (r == 0) errmsh_(nullptr, *st, r);
  _FKXDELETEENV(st->solver.handles.env);
  // A session that had to abandon a command, or ended on a failure, ends the
  // program with status 1.
  return r == 2 || st->core.abandonedCommands > 0 ? 1 : 0;
}
