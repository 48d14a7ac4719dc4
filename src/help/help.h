// The HELP command's texts.
#pragma once

#include "core/types.h"

namespace zolma {

// Prints on the stream the help of command `topic` (1..70 in the command table),
// or the general help for a topic of 0 or less.
void help_(Workspace& ws, EnvState& st, int topic, StreamUnit stream);

}  // namespace zolma
