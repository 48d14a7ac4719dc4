// The program's entry: one EnvState for the whole run, one session on it.
#include <malloc.h>
#include <omp.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "frontend/session.h"
#include "solverapi/qapicov.h"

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

// Each fresh 4 KB page costs a fault, and a fault costs far more than zeroing the
// page: a small session faulted in some hundred heap pages one at a time (the
// session record, the readers' buffers, the solver's arrays). So the heap grows by
// 32 MB at a time, and its first growth is marked for 2 MB pages; a block held
// for the whole run fills the heap up to the first 2 MB boundary, so that what
// follows lands on large pages. Untouched pages still cost nothing.
constexpr int kTopPad = 32 << 20;
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::size_t kFirstGrowth = 256 << 10;
constexpr std::uintptr_t kHeaderRoom = 64;

// The block that fills the heap up to the first large page, held to the end.
void* gHeapFiller = nullptr;

void preferLargeHeapPages() {
  void* block = std::malloc(kFirstGrowth);
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::uintptr_t first = (at + kLargePage - 1) / kLargePage * kLargePage;
  if (first - at < 2 * kHeaderRoom) first += kLargePage;
  const std::uintptr_t last = end / kLargePage * kLargePage;
  // A heap that did not grow in place (a refused break, memory from a mapping, an
  // allocator of a checking build) is left as it is.
  if (!block || at > end || end - at > kTopPad + 2 * kFirstGrowth || last <= first) {
    std::free(block);
    return;
  }
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  // The block borders the heap top, so it is resized in place; the next block
  // starts a few bytes below the boundary.
  gHeapFiller = std::realloc(block, first - at - kHeaderRoom);
  if (!gHeapFiller) gHeapFiller = block;
}

void tuneHeap() {
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  mallopt(M_TOP_PAD, kTopPad);
  preferLargeHeapPages();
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
  // program with status 1. The record is not taken apart: its memory goes back
  // with the process at once, while unmapping its tables one by one costs more
  // than a small session's solve.
  std::exit(r == 2 || st->core.abandonedCommands > 0 ? 1 : 0);
}
