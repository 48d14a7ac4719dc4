// Derived models shown as model text: the dual of a linear program.
#pragma once

#include "core/types.h"

namespace zolma {

// DUAL and @GENDUAL: the dual listed as model text; the user's model comes back.
void dodual_(Workspace& ws, EnvState& st);
// The status record and the host's model figures refreshed from the library's current
// model; status 1 after a failed library call (its name and code in the ErrorRecord).
void resetstatuswndusingmodobj_(EnvState& st, int& status);

}  // namespace zolma
