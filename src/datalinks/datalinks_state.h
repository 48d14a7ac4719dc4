// The EnvState's record of the data links' database identity and link sessions.
#pragma once

#include <cstdint>

namespace zolma {

struct DataLinkState {
  std::int32_t reserved = 0;
};

}  // namespace zolma
