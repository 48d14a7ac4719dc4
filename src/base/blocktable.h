// The block manager's tables inside the EnvState: where the Workspace lies,
// which words each block handle owns, the free-handle chain and the statistics
// that the MEM report shows.
#pragma once

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "base/types.h"

namespace zolma {

// The one lock that serialises every change of a BlockTable (allocation, resize,
// release, compaction). Copying a table gives the copy a lock of its own, so the
// EnvState stays a copyable aggregate.
struct BlockTableLock {
  std::mutex m;
  BlockTableLock() = default;
  BlockTableLock(const BlockTableLock&) {}
  BlockTableLock& operator=(const BlockTableLock&) { return *this; }
};

// Storage of the per-handle arrays: zero-filled and not written again by the vector,
// so that the pages of a large table cost nothing until a handle is used. A large
// array is mapped from the system itself, whose fresh pages come zeroed: calloc
// would clear it page by page whenever the heap reuses memory for it (as it does
// in a program that keeps large blocks on its heap).
template <class T>
struct ZeroedAllocator {
  static constexpr std::size_t kMappedBytes = std::size_t{1} << 16;
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kMappedBytes) {
      void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      return static_cast<T*>(p);
    }
    void* p = std::calloc(n, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    if (n * sizeof(T) >= kMappedBytes) {
      munmap(p, n * sizeof(T));
    } else {
      std::free(p);
    }
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      ::new (static_cast<void*>(p)) U;  // already zero
    } else {
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
  }
  template <class U>
  bool operator==(const ZeroedAllocator<U>&) const { return true; }
};

template <class T>
using HandleArray = std::vector<T, ZeroedAllocator<T>>;

// Per-handle arrays are indexed by the handle itself (1..handleCapacity; entry 0
// unused) and sized by intmem_. Positions and sizes are in words, 1-based, 64-bit.
// Handle 1 is the bottom sentinel (start 1, size 0), handle 2 the top sentinel
// (start workspaceWords + 1, size 0). Blocks in use form one list in ascending
// address order through blockNext/blockPrev; free handles form a second chain
// through the same arrays, starting at freeHandleHead. The chain is laid lazily: it
// holds the handles up to chainedHandles, and when it runs out the next stretch of
// never-used handles is chained (the arrays are full size from the start, so a handle
// in use never moves).
struct BlockTable {
  std::int32_t* workspaceBase = nullptr;  // null while no Workspace exists
  HandleArray<std::int64_t> blockStart;   // 0 for a free handle
  std::int64_t workspaceWords = 0;        // even after intmem_
  std::int64_t lowestFreeWords = 0;       // low-water mark of freeWords
  std::int64_t freeWords = 0;             // words not covered by any block
  std::int64_t wordsMoved = 0;
  HandleArray<std::int64_t> blockSize;    // 0 for a free handle
  HandleArray<BlockHandle> blockNext;
  HandleArray<BlockHandle> blockPrev;
  BlockHandle freeHandleHead = 0;         // 0 when no handle is free
  BlockHandle firstBlock = 0;             // handle 1 once built
  std::int32_t handleCapacity = 0;
  std::int32_t chainedHandles = 0;        // handles above it were never chained nor used
  std::int32_t compactFlag = 0;           // 1: every free word lies above the last block
  std::int32_t lowestFreeHandles = 0;
  std::int64_t compactions = 0;
  std::int64_t blocksMoved = 0;
  std::int32_t freeHandles = 0;
  BlockTableLock lock;
};

}  // namespace zolma
