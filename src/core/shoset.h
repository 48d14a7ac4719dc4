// The set listing printed while tracing a compile or a generation.
#pragma once

#include "base/types.h"

namespace zolma {

// Lists the set tables, the primitive members, the derived tuples and the index
// and attribute stub lists.
void shoset_(Workspace& ws, EnvState& st);

}  // namespace zolma
