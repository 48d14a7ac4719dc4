// The EnvState's record of the executor's output lists and sampler.
#pragma once

#include <cstdint>

namespace zolma {

struct ExecutorState {
  std::int32_t reserved = 0;
};

}  // namespace zolma
