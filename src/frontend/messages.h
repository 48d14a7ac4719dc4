// The message printer: every numbered message of the system.
#pragma once

#include "core/types.h"

namespace zolma {

// Prints message n with the values left in the EnvState's ErrorRecord. ws may be
// null when no Workspace exists.
void errmsh_(Workspace* ws, EnvState& st, int n);

}  // namespace zolma
