// The Workspace block manager: creation, resize, release, compaction and cloning
// of blocks, and the rebuilding of the block tables.
#include "core/mem.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

#include "base/envstate.h"
#include "base/invariant.h"
#include "base/mem_constants.h"
#include "core/release.h"

namespace zolma {

namespace {

using Guard = std::lock_guard<std::mutex>;

constexpr BlockHandle kBottom = 1;
constexpr BlockHandle kTop = 2;
// Requests beyond this many elements are cut to it before any arithmetic, so
// that words = n * bytes / 4 never overflows; no Workspace is that large.
constexpr std::int64_t kMaxRequest = std::int64_t{1} << 56;

std::size_t ix(BlockHandle h) { return static_cast<std::size_t>(h); }

std::int64_t& start(BlockTable& t, BlockHandle h) { return t.blockStart[ix(h)]; }
std::int64_t& size(BlockTable& t, BlockHandle h) { return t.blockSize[ix(h)]; }
BlockHandle& next(BlockTable& t, BlockHandle h) { return t.blockNext[ix(h)]; }
BlockHandle& prev(BlockTable& t, BlockHandle h) { return t.blockPrev[ix(h)]; }
std::int64_t endOf(BlockTable& t, BlockHandle h) { return start(t, h) + size(t, h) - 1; }

// A live block: a handle other than the sentinels whose start is set.
bool isBlock(const BlockTable& t, BlockHandle h) {
  return h > kTop && h <= t.handleCapacity && ix(h) < t.blockStart.size() &&
         t.blockStart[ix(h)] >= 1;
}

void requireBlock(const BlockTable& t, BlockHandle h, const char* text) {
  if (!isBlock(t, h)) throw InvariantError(text);
}

// Bytes per element of a block type; a block needs at least one element per
// 8-byte unit, so types wider than 8 bytes are refused.
std::int64_t blockTypeBytes(int type, const char* text) {
  const std::int64_t bytes = elementBytes(type);
  if (bytes < 1 || bytes > 8) throw InvariantError(text);
  return bytes;
}

// Rounds n up to whole 8-byte units (a count below 0 counts as 0).
std::int64_t roundCount(std::int64_t n, std::int64_t bytes) {
  const std::int64_t k = 8 / bytes;
  n = std::clamp<std::int64_t>(n, 0, kMaxRequest);
  return k * ((n - 1) / k + 1);
}

void copyWords(Workspace& ws, std::int64_t to, std::int64_t from, std::int64_t count) {
  if (count > 0 && to != from) {
    std::memmove(ws.base + (to - 1), ws.base + (from - 1),
                 static_cast<std::size_t>(count) * sizeof(std::int32_t));
  }
}

void finish(BlockTable& t) {
  t.lowestFreeWords = std::min(t.lowestFreeWords, t.freeWords);
  stsmem_(t.freeWords, t.workspaceWords);
}

void compactLocked(Workspace& ws, BlockTable& t) {
  if (t.compactFlag > 0) return;
  ++t.compactions;
  std::int64_t e = 0;
  for (BlockHandle b = t.firstBlock; b != kTop && b != 0; b = next(t, b)) {
    if (start(t, b) != e + 1) {
      copyWords(ws, e + 1, start(t, b), size(t, b));
      start(t, b) = e + 1;
      t.wordsMoved += size(t, b);
      ++t.blocksMoved;
    }
    e += size(t, b);
  }
  t.compactFlag = 1;
}

void linkAfter(BlockTable& t, BlockHandle a, BlockHandle h) {
  const BlockHandle b = next(t, a);
  next(t, h) = b;
  prev(t, h) = a;
  next(t, a) = h;
  prev(t, b) = h;
}

void unlink(BlockTable& t, BlockHandle h) {
  const BlockHandle a = prev(t, h);
  const BlockHandle b = next(t, h);
  if (a != 0) {
    next(t, a) = b;
  } else {
    t.firstBlock = b;
  }
  if (b != 0) prev(t, b) = a;
}

// Handles chained at a time, one 4 KB page of each chain array: a session that uses
// few handles touches few table pages (each a fault of its own).
constexpr BlockHandle kChainStretch = 1024;

// Chains the handles chainedHandles+1 .. chainedHandles+count in ascending order
// ahead of the free chain.
void chainHandles(BlockTable& t, BlockHandle count) {
  const BlockHandle first = t.chainedHandles + 1;
  const BlockHandle last = t.chainedHandles + count;
  if (count < 1) return;
  for (BlockHandle h = first; h <= last; ++h) {
    next(t, h) = h < last ? h + 1 : t.freeHandleHead;
    prev(t, h) = h > first ? h - 1 : 0;
  }
  if (t.freeHandleHead >= 1) prev(t, t.freeHandleHead) = last;
  t.freeHandleHead = first;
  t.chainedHandles = last;
}

// Whether a handle can be had: one on the free chain, or one never chained.
bool handleAvailable(const BlockTable& t) {
  return t.freeHandleHead >= 1 || t.chainedHandles < t.handleCapacity;
}

BlockHandle takeHandle(BlockTable& t) {
  if (t.freeHandleHead < 1) {
    chainHandles(t, std::min(kChainStretch, t.handleCapacity - t.chainedHandles));
  }
  const BlockHandle h = t.freeHandleHead;
  t.freeHandleHead = next(t, h);
  if (t.freeHandleHead >= 1) prev(t, t.freeHandleHead) = 0;
  --t.freeHandles;
  t.lowestFreeHandles = std::min(t.lowestFreeHandles, t.freeHandles);
  return h;
}

void releaseLocked(BlockTable& t, BlockHandle h) {
  if (!(t.compactFlag == 1 && next(t, h) == kTop)) t.compactFlag = 0;
  t.freeWords += size(t, h);
  size(t, h) = 0;
  start(t, h) = 0;
  unlink(t, h);
  next(t, h) = t.freeHandleHead;
  if (t.freeHandleHead >= 1) prev(t, t.freeHandleHead) = h;
  t.freeHandleHead = h;
  prev(t, h) = 0;
  ++t.freeHandles;
  stsmem_(t.freeWords, t.workspaceWords);
}

// First fit from the bottom: the block after which a gap of c words begins, or 0.
BlockHandle firstFit(BlockTable& t, std::int64_t c) {
  for (BlockHandle a = t.firstBlock; next(t, a) != 0; a = next(t, a)) {
    if (start(t, next(t, a)) - endOf(t, a) - 1 >= c) return a;
  }
  return 0;
}

// Sizes and places the new block h (steps after the handle is taken).
void placeBlock(Workspace& ws, BlockTable& t, std::int64_t bytes, std::int64_t& n,
                BlockHandle h, int& status) {
  for (;;) {
    n = roundCount(n, bytes);
    std::int64_t c = n * bytes / 4;
    if (c > t.freeWords) {
      compactLocked(ws, t);
      if (c > t.freeWords) {
        status = 1;
        n = 8 * ((4 * t.freeWords) / 8) / bytes;
        c = n * bytes / 4;
      }
    }
    if (const BlockHandle a = firstFit(t, c); a != 0) {
      start(t, h) = endOf(t, a) + 1;
      size(t, h) = c;
      linkAfter(t, a, h);
      t.freeWords -= c;
      return;
    }
    if (t.compactFlag > 0) throw InvariantError("GETBLK");
    compactLocked(ws, t);
  }
}

void getblkLocked(Workspace& ws, BlockTable& t, int type, std::int64_t& n, BlockHandle& handle,
                  int& status) {
  const std::int64_t bytes = blockTypeBytes(type, "GETBLK");
  if (4 * t.freeWords < 8 || !handleAvailable(t)) {
    status = 4 * t.freeWords < 8 ? 2 : 3;
    handle = 0;
    n = 0;
  } else {
    status = 0;
    handle = takeHandle(t);
    placeBlock(ws, t, bytes, n, handle, status);
  }
  finish(t);
}

// Moves block h into the highest gap (searched from the top) of more than s
// words; false when there is none.
bool moveToGap(Workspace& ws, BlockTable& t, BlockHandle h, std::int64_t s) {
  for (BlockHandle b = kTop, a = prev(t, b); a != 0; b = a, a = prev(t, a)) {
    if (start(t, b) - start(t, a) - size(t, a) <= s) continue;
    const std::int64_t to = start(t, a) + size(t, a);
    copyWords(ws, to, start(t, h), size(t, h));
    t.wordsMoved += size(t, h);
    ++t.blocksMoved;
    if (b != h) {
      unlink(t, h);
      linkAfter(t, a, h);
    }
    start(t, h) = to;
    size(t, h) = s;
    t.compactFlag = 0;
    return true;
  }
  return false;
}

// Compacts and shifts every block above h up to make room; false on status 2
// (no free word at all), when the block stays as it was.
bool growByShift(Workspace& ws, BlockTable& t, BlockHandle h, std::int64_t bytes,
                 std::int64_t& n, std::int64_t s, int& status) {
  compactLocked(ws, t);
  if (t.freeWords < 1) {
    status = 2;
    return false;
  }
  std::int64_t g = s - size(t, h);
  status = 0;
  if (t.freeWords < g) {
    status = 1;
    g = t.freeWords;
    s = size(t, h) + g;
    n = s * 4 / bytes;
  }
  if (const BlockHandle last = prev(t, kTop); last != h) {
    const std::int64_t lastPos = endOf(t, last);
    const std::int64_t count = lastPos - start(t, next(t, h)) + 1;
    copyWords(ws, start(t, next(t, h)) + g, start(t, next(t, h)), count);
    t.wordsMoved += count;
    for (BlockHandle b = next(t, h); b != kTop; b = next(t, b)) {
      start(t, b) += g;
      ++t.blocksMoved;
    }
  }
  size(t, h) = s;
  t.freeWords -= g;
  return true;
}

// Resize of the existing block h; false on the early status-2 end.
bool resizeLocked(Workspace& ws, BlockTable& t, int type, std::int64_t& n, BlockHandle h,
                  int& status) {
  const std::int64_t bytes = blockTypeBytes(type, "SETBLK");
  n = roundCount(n, bytes);
  const std::int64_t s = n * bytes / 4;
  const std::int64_t d = s - size(t, h);
  status = 0;
  if (d < 0) {
    size(t, h) = s;
    t.freeWords -= d;
    if (next(t, h) != kTop) t.compactFlag = 0;
  } else if (d > 0 && start(t, next(t, h)) - start(t, h) >= s) {
    size(t, h) = s;
    t.freeWords -= d;
  } else if (d > 0 && moveToGap(ws, t, h, s)) {
    t.freeWords -= d;
  } else if (d > 0) {
    return growByShift(ws, t, h, bytes, n, s, status);
  }
  return true;
}

void setblkLocked(Workspace& ws, BlockTable& t, int type, std::int64_t& n, BlockHandle& handle,
                  int& status) {
  status = 0;
  if (n < 1) {
    if (handle >= 1) {
      requireBlock(t, handle, "RLSBLK");
      releaseLocked(t, handle);
      handle = 0;
    }
    return;
  }
  if (handle < 1) {
    const std::int64_t asked = n;
    getblkLocked(ws, t, type, n, handle, status);
    if (status >= 2) n = asked;
    return;
  }
  requireBlock(t, handle, "SETBLK");
  if (resizeLocked(ws, t, type, n, handle, status)) {
    finish(t);
  } else {
    stsmem_(t.freeWords, t.workspaceWords);
  }
}

// Counts handed back to a 32-bit variable: a rounded count above the largest
// count is reported as the largest count (the block holds at least that many).
std::int32_t narrowCount(std::int64_t n) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(n, kLargestCount));
}

// Clears the model groups that point into the old block tables. The name-encoding
// mode, the model status and the regeneration flag survive.
void clearModelGroups(EnvState& st) {
  const std::int32_t encoding = st.model.nameEncodingMode;
  st.model = ModelTables{};
  st.model.nameEncodingMode = encoding;
  const std::int32_t modelStatus = st.text.modelStatus;
  const std::int32_t regen = st.text.externalDataRegen;
  st.text = ModelTextHeader{};
  st.text.modelStatus = modelStatus;
  st.text.externalDataRegen = regen;
  // The compiled code and the solver parameter overrides live in blocks too.
  CompilerState& c = st.comp;
  c.codeBlock = c.expressionStarts = c.outputCode = c.outputStarts = 0;
  c.submodelExpressions = c.posdAttributes = 0;
  c.numins = c.codeCapacity = c.numexp = c.outputCount = c.submodelCount = c.posdCount = 0;
  st.solver.apiOverrides = ApiParamOverrides{};
}

void buildTables(BlockTable& t, std::int64_t words) {
  if (t.handleCapacity < 2) throw InvariantError("INTMEM");
  const auto cap = ix(t.handleCapacity);
  t.workspaceWords = std::max<std::int64_t>(words, 0) / 2 * 2;
  // Fresh zeroed arrays: assign() would write every entry.
  t.blockStart = HandleArray<std::int64_t>(cap + 1);
  t.blockSize = HandleArray<std::int64_t>(cap + 1);
  t.blockNext = HandleArray<BlockHandle>(cap + 1);
  t.blockPrev = HandleArray<BlockHandle>(cap + 1);
  start(t, kBottom) = 1;
  next(t, kBottom) = kTop;
  start(t, kTop) = t.workspaceWords + 1;
  prev(t, kTop) = kBottom;
  t.firstBlock = kBottom;
  t.freeHandleHead = 0;
  t.chainedHandles = kTop;
  chainHandles(t, std::min(kChainStretch, t.handleCapacity - kTop));
  t.freeHandles = t.lowestFreeHandles = t.handleCapacity - 2;
  t.freeWords = t.lowestFreeWords = t.workspaceWords;
  t.wordsMoved = t.blocksMoved = t.compactions = 0;
  t.compactFlag = 1;
}

}  // namespace

void intmem_(Workspace& ws, EnvState& st) {
  // The model's owners above the core release their blocks while the old
  // tables still hold them.
  if (!st.mem.blockStart.empty() && st.core.releases.oldWorkspace) {
    st.core.releases.oldWorkspace(ws, st);
  }
  {
    Guard guard(st.mem.lock.m);
    buildTables(st.mem, ws.words);
  }
  clearModelGroups(st);
  forgetModelBlocks(st);
}

void getblk_(Workspace& ws, EnvState& st, int type, std::int64_t& n, BlockHandle& handle,
             int& status) {
  Guard guard(st.mem.lock.m);
  getblkLocked(ws, st.mem, type, n, handle, status);
}

void getblk_(Workspace& ws, EnvState& st, int type, std::int32_t& n, BlockHandle& handle,
             int& status) {
  std::int64_t wide = n;
  getblk_(ws, st, type, wide, handle, status);
  n = narrowCount(wide);
}

void setblk_(Workspace& ws, EnvState& st, int type, std::int64_t& n, BlockHandle& handle,
             int& status) {
  Guard guard(st.mem.lock.m);
  setblkLocked(ws, st.mem, type, n, handle, status);
}

void setblk_(Workspace& ws, EnvState& st, int type, std::int32_t& n, BlockHandle& handle,
             int& status) {
  std::int64_t wide = n;
  setblk_(ws, st, type, wide, handle, status);
  n = narrowCount(wide);
}

void rlsblk_(EnvState& st, BlockHandle& handle) {
  if (handle < 1) return;
  Guard guard(st.mem.lock.m);
  requireBlock(st.mem, handle, "RLSBLK");
  releaseLocked(st.mem, handle);
  handle = 0;
}

void cmpact_(Workspace& ws, EnvState& st) {
  Guard guard(st.mem.lock.m);
  compactLocked(ws, st.mem);
}

void releasefreepages_(Workspace& ws, EnvState& st) {
  BlockTable& t = st.mem;
  Guard guard(t.lock.m);
  if (ws.base == nullptr || t.blockStart.empty()) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (page < 1) return;
  const auto base = reinterpret_cast<std::uintptr_t>(ws.base);
  // Words from and to (1-based, to excluded) as whole pages; gaps of less than a
  // few pages are not worth a call.
  const auto release = [&](std::int64_t from, std::int64_t to) {
    const std::uintptr_t a = (base + static_cast<std::uintptr_t>(from - 1) * 4 + page - 1) / page * page;
    const std::uintptr_t b = (base + static_cast<std::uintptr_t>(to - 1) * 4) / page * page;
    if (b >= a + 16 * page) madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
  };
  for (BlockHandle a = t.firstBlock; a != 0 && a != kTop; a = next(t, a)) {
    const BlockHandle b = next(t, a);
    if (b != 0) release(endOf(t, a) + 1, std::min(start(t, b), t.workspaceWords + 1));
  }
}

void cloneb_(Workspace& ws, EnvState& st, BlockHandle source, BlockHandle& dest, int& status) {
  status = 0;
  if (source < 1) return;
  BlockTable& t = st.mem;
  Guard guard(t.lock.m);
  requireBlock(t, source, "CLONEB");
  std::int64_t n = size(t, source);
  setblkLocked(ws, t, 2, n, dest, status);
  if (status >= 1) {
    if (dest >= 1) {
      requireBlock(t, dest, "RLSBLK");
      releaseLocked(t, dest);
      dest = 0;
    }
    status = 1;
    return;
  }
  copyWords(ws, start(t, dest), start(t, source), size(t, source));
}

}  // namespace zolma
