// The RANGE report: how far each objective coefficient and each right-hand side
// may move while the optimal basis stays the same.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zolma {

// The report (messages 237, 239 or 88 on failure).
void range_(Workspace& ws, EnvState& st);
// One item line: item > 0 a variable, <= 0 minus a row; values current,
// increase, decrease.
void prline_(Workspace& ws, EnvState& st, int nameWidth, std::int32_t item,
             const std::array<double, 3>& values, bool nonlinear);

}  // namespace zolma
