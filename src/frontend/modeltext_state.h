// The model text store's header in the EnvState.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zolma {

struct ModelTextHeader {
  std::int32_t lineCount = 0;   // 0: no model
  std::int32_t modelStatus = 0; // 12 at start
  std::int32_t externalDataRegen = 0;
};

}  // namespace zolma
