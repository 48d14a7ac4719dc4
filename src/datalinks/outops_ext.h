// Routines of other data-link files that the output operations call
// and that this build may not contain yet: weak references, null when absent,
// in which case the operation fails with its own status.
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"

namespace zolma {

// A solution statistic (-1..-4) written to @POINTER area n.
[[gnu::weak]] void ptrput_(Workspace& ws, EnvState& st, const std::int32_t& n,
                           std::span<const char> name, const std::int32_t& code, int& status);
}  // namespace zolma
