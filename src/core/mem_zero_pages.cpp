// Giving back the Workspace pages inside blocks that hold only zero words: the
// block manager's list of blocks is walked in address order, each block's whole
// pages are read, and runs of zero pages are returned to the system.
#include "core/mem_zero_pages.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

#include "base/envstate.h"

namespace zolma {

namespace {

constexpr BlockHandle kTopSentinel = 2;

// Runs of fewer pages are left: each call splits a large page, and a model's
// scattered zero pages are not worth the later misses.
constexpr std::uintptr_t kLeastRun = 16;

// Whether the page at p (bytes long, a multiple of 8) holds only zero bytes: its first
// word is 0 and every byte equals the one 8 bytes on. The library's compare reads the
// page in vector steps and stops at the first difference, so a page of data (the most
// common) costs a few lines.
bool zeroPage(const unsigned char* p, std::size_t bytes) {
  std::uint64_t first = 0;
  std::memcpy(&first, p, sizeof first);
  return first == 0 && std::memcmp(p, p + sizeof first, bytes - sizeof first) == 0;
}

// Gives back the zero pages among the whole pages of [from, to) (byte addresses).
void releaseRange(std::uintptr_t from, std::uintptr_t to, std::uintptr_t page) {
  const auto flush = [page](std::uintptr_t a, std::uintptr_t b) {
    if (b >= a + kLeastRun * page) madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
  };
  const std::uintptr_t first = (from + page - 1) / page * page;
  const std::uintptr_t last = to / page * page;
  std::uintptr_t run = first;
  for (std::uintptr_t p = first; p < last; p += page) {
    if (zeroPage(reinterpret_cast<const unsigned char*>(p), page)) continue;
    flush(run, p);
    run = p + page;
  }
  flush(run, last);
}

}  // namespace

void releasezeropages_(Workspace& ws, EnvState& st) {
  BlockTable& t = st.mem;
  std::lock_guard<std::mutex> guard(t.lock.m);
  if (ws.base == nullptr || t.blockStart.empty()) return;
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize < static_cast<long>(sizeof(std::uint64_t))) return;
  const auto page = static_cast<std::uintptr_t>(pageSize);
  const auto base = reinterpret_cast<std::uintptr_t>(ws.base);
  for (BlockHandle b = t.firstBlock; b != 0 && b != kTopSentinel;
       b = t.blockNext[static_cast<std::size_t>(b)]) {
    const std::int64_t start = t.blockStart[static_cast<std::size_t>(b)];
    const std::int64_t words = t.blockSize[static_cast<std::size_t>(b)];
    if (start < 1 || words < 1 || start - 1 + words > t.workspaceWords) continue;
    const std::uintptr_t from = base + static_cast<std::uintptr_t>(start - 1) * sizeof(std::int32_t);
    releaseRange(from, from + static_cast<std::uintptr_t>(words) * sizeof(std::int32_t), page);
  }
}

}  // namespace zolma
