// The checks of the chance-constrained sets of a one-stage stochastic model.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Every set holds rows, no row is in two sets or is the objective, every chance
// row refers to a random variable and every other row refers to none. On the first
// fault prints its message and returns its status (12, 17, 14, 13, 16), else 0.
std::int32_t checkchancerows_(Workspace& ws, EnvState& st);

}  // namespace zolma
