// VECTOR: the loaded linear model printed as an equivalent set-based model.
#pragma once

#include "base/types.h"

namespace zolma {

// Prints the listing to the current output: -1 when printed, 0 when there is no
// loaded linear model or a library call failed (reported).
int vectorize_(Workspace& ws, EnvState& st);

}  // namespace zolma
