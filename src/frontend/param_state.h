// The current values of the parameters and their named working copies in the EnvState.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

struct ParameterValues {
  // Named working copies read all over the system.
  std::int32_t mxmemb = 0;    // MXMEMB: Workspace size in megabytes
  std::int32_t baseYear = 0;  // base year of the date functions
  std::int32_t precis = 0;    // PRECIS: significant digits of reports
  double cutoff = 0.0;        // CUTOFF: zero tolerance of reports
  std::int32_t linlen = 0;    // LINLEN: line width
  std::int32_t lenpag = 0;    // LENPAG: page length, 0 = no paging
  std::int32_t terseo = 0;    // TERSEO: terseness 0..3
  std::array<char, 300> configPath{};
};

}  // namespace zolma
