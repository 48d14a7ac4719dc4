// The block manager's tables inside the EnvState: where the Workspace lies,
// which words each block handle owns, the free-handle chain and the statistics
// that the MEM report shows.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "core/types.h"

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

// Per-handle arrays are indexed by the handle itself (1..handleCapacity; entry 0
// unused) and sized by intmem_. Positions and sizes are in words, 1-based, 64-bit.
// Handle 1 is the bottom sentinel (start 1, size 0), handle 2 the top sentinel
// (start workspaceWords + 1, size 0). Blocks in use form one list in ascending
// address order through blockNext/blockPrev; free handles form a second chain
// through the same arrays, starting at freeHandleHead.
struct BlockTable {
  std::int32_t* workspaceBase = nullptr;  // null while no Workspace exists
  std::vector<std::int64_t> blockStart;   // 0 for a free handle
  std::int64_t workspaceWords = 0;        // even after intmem_
  std::int64_t lowestFreeWords = 0;       // low-water mark of freeWords
  std::int64_t freeWords = 0;             // words not covered by any block
  std::int64_t wordsMoved = 0;
  std::vector<std::int64_t> blockSize;    // 0 for a free handle
  std::vector<BlockHandle> blockNext;
  std::vector<BlockHandle> blockPrev;
  BlockHandle freeHandleHead = 0;         // 0 when no handle is free
  BlockHandle firstBlock = 0;             // handle 1 once built
  std::int32_t handleCapacity = 0;
  std::int32_t compactFlag = 0;           // 1: every free word lies above the last block
  std::int32_t lowestFreeHandles = 0;
  std::int64_t compactions = 0;
  std::int64_t blocksMoved = 0;
  std::int32_t freeHandles = 0;
  BlockTableLock lock;
};

}  // namespace zolma
