// Current values of a scalar variable or an attribute, for the library's hosts.
#pragma once

#include "base/types.h"

namespace zolma {

// 0 copied; 1 not a scalar variable or attribute of the current model; 2 no values
// are available (no Workspace, a solve that keeps none, or no incumbent yet).
int getvarprimal_(EnvState& st, const char* name, double* values);

}  // namespace zolma
