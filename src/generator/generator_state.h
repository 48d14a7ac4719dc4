// The EnvState's record of the generator's lists and solve-bookkeeping flags.
#pragma once

#include <cstdint>

namespace zolma {

struct GeneratorState {
  std::int32_t reserved = 0;
};

}  // namespace zolma
