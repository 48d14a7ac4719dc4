// The block manager's tables inside the EnvState: where the Workspace lies and
// which words each block handle owns.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zolma {

struct BlockTable {
  std::int32_t* workspaceBase = nullptr;  // null while no Workspace exists
  std::int64_t workspaceWords = 0;
  std::int32_t handleCapacity = 0;
};

}  // namespace zolma
