// The program's entry: one EnvState for the whole run, one session on it.
#include <malloc.h>
#include <omp.h>

#include <memory>

#include "core/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "services/messages.h"
#include "frontend/session.h"
#include "solverlink/qapicov.h"

namespace {

// The heap of a program that builds and frees model-sized arrays again and
// again. By default the C library maps large blocks (above 128 KB at first)
// straight from the kernel and unmaps them when freed, and trims a freed heap
// top soon, so each new copy of a matrix arrives as fresh pages that the kernel
// must fault in and zero: a fifth of the run on some models. Here blocks up to
// 32 MB come from the heap, and up to 64 MB of freed heap top is kept for the
// next one. The library leaves its host's heap alone.
constexpr int kMmapThreshold = 32 << 20;
constexpr int kTrimThreshold = 64 << 20;

void tuneHeap() {
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

}  // namespace

int main() {
  using namespace zolma;
  tuneHeap();
  // Line by line on a terminal; on a file or a pipe in blocks, flushed wherever a
  // reader may wait (prompts, messages, progress lines), so that a log still
  // follows a long solve.
  consoleoutput_();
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
