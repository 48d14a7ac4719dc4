// The current values of the parameters and their named working copies in the EnvState.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

struct ParameterValues {
  std::int32_t mxmemb = 0;   // Workspace size in megabytes
  std::int32_t baseYear = 0; // base year of the date functions
  std::array<char, 300> configPath{};
};

}  // namespace zolma
