// The EnvState's record of the model text window, the compiler's name table and the compiled code.
#pragma once

#include <cstdint>

namespace zolma {

struct CompilerState {
  std::int32_t reserved = 0;
};

}  // namespace zolma
