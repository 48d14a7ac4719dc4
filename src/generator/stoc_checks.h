// The stochastic model checks run before a stochastic model is loaded.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Checks the stochastic declarations against each other; on the first fault it
// prints its message and returns its status (see the routine), else 0.
void sperrcheck_(Workspace& ws, EnvState& st, std::int32_t& status);

}  // namespace zolma
