// The parameters: their table, current values and the SET command.
#pragma once

#include "core/types.h"

namespace zolma {

// Every parameter gets its default.
void defparam_(EnvState& st);

}  // namespace zolma
