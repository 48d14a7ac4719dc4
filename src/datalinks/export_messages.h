// The message each export-table status is reported with (index = status).
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

// Status 1..8 of exportf4_: messages 48, 102, 0, 140, 141, 142, 143, 184.
inline constexpr std::array<std::int32_t, 9> kExportStatusMessage = {-1, 48,  102, 0,  140,
                                                                     141, 142, 143, 184};

}  // namespace zolma
