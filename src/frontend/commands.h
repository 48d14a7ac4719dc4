// The command loop.
#pragma once

#include "core/types.h"

namespace zolma {

// Reads and runs commands until QUIT (or the end of input).
void commnd_(Workspace& ws, EnvState& st, void*& handleSlot);

}  // namespace zolma
