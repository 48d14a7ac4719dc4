// The EnvState's record of the library's embedding handle and message capture.
#pragma once

#include <cstdint>

namespace zolma {

struct EmbedState {
  std::int32_t reserved = 0;
};

}  // namespace zolma
