// Names of named rows and of scalar variables by number, for the executor.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"

namespace zolma {

// Name k of the row names (length := its length without trailing blanks);
// length := 0 and name untouched when k is outside 1..count.
void gtrown_(const Workspace& ws, const EnvState& st, const std::int32_t& k, std::span<char> name,
             std::int32_t& length);
// The same over the scalar-variable names.
void gtsclr_(const Workspace& ws, const EnvState& st, const std::int32_t& k, std::span<char> name,
             std::int32_t& length);

}  // namespace zolma
