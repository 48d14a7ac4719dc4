// Support routines of the block manager: word moves inside the Workspace, the
// doubling of a capacity, buffers on the C heap and the memory-status hook.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/invariant.h"
#include "core/mem.h"
#include "base/mem_constants.h"

namespace zolma {

namespace {

// Both ranges of count words starting at positions to and from lie in the Workspace.
void requireRange(const Workspace& ws, std::int64_t to, std::int64_t from, std::int64_t count,
                  const char* text) {
  const auto inside = [&](std::int64_t first) { return first >= 1 && first - 1 + count <= ws.words; };
  if (!ws.base || !inside(to) || !inside(from)) throw InvariantError(text);
}

void moveWords(Workspace& ws, std::int64_t to, std::int64_t from, std::int64_t count) {
  std::memmove(ws.base + (to - 1), ws.base + (from - 1),
               static_cast<std::size_t>(count) * sizeof(std::int32_t));
}

}  // namespace

void idoub_(std::int32_t& n) {
  const std::int64_t doubled = std::max<std::int64_t>(2 * std::int64_t{n}, INT32_MIN);
  n = n > kLargestCount / 2 ? kLargestCount : static_cast<std::int32_t>(doubled);
}

// memmove gives the lowest-word-first result of a move down and the
// highest-word-first result of a move up, and stays correct for either.
void movblk_(Workspace& ws, EnvState& st, std::int64_t to, std::int64_t from, std::int64_t count) {
  if (count < 1) return;
  requireRange(ws, to, from, count, "MOVBLK");
  moveWords(ws, to, from, count);
}

void movbdn_(Workspace& ws, std::int64_t toLast, std::int64_t fromLast, std::int64_t count) {
  if (count < 1) return;
  requireRange(ws, toLast - count + 1, fromLast - count + 1, count, "MOVBDN");
  moveWords(ws, toLast - count + 1, fromLast - count + 1, count);
}

int _FKXMALLOC(void*& address, std::int64_t bytes) {
  if (bytes < 1) bytes = 1;
  void* p = address ? std::realloc(address, static_cast<std::size_t>(bytes))
                    : std::malloc(static_cast<std::size_t>(bytes));
  if (!p) return 1;
  address = p;
  return 0;
}

void _FKXFREE(void*& address) {
  std::free(address);
  address = nullptr;
}

void setblkcm_(int type, std::int64_t& n, void*& address, int& status) {
  const std::int64_t bytesPer = elementBytes(type);
  if (bytesPer < 1) throw InvariantError("SETBLKCM");
  // Requests too large for any heap fail like any other failed allocation.
  const std::int64_t limit = (INT64_MAX / 2) / bytesPer;
  if (n > limit) {
    status = 1;
    n = 0;
    return;
  }
  const std::int64_t rounded = (std::max<std::int64_t>(n, 0) + 31) / 32 * 32;
  status = _FKXMALLOC(address, std::max<std::int64_t>(bytesPer * rounded, 8));
  n = status == 1 ? 0 : rounded;
}

void setblkcm_(int type, std::int32_t& n, void*& address, int& status) {
  std::int64_t wide = n;
  setblkcm_(type, wide, address, status);
  n = static_cast<std::int32_t>(std::min<std::int64_t>(wide, INT32_MAX));
}

void rlsblkcm_(void*& address) {
  if (address) _FKXFREE(address);
}

void stsmem_(std::int64_t freeWords, std::int64_t workspaceWords) {}

}  // namespace zolma
