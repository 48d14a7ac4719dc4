// Variable array compaction: the attribute variables moved down behind the
// scalar variables so that variable numbers run 1 .. total without a gap.
#pragma once

#include "base/types.h"

namespace zolma {

// Closes the gap between the scalar and the attribute variables, renumbers every
// stored reference into the moved group and cuts the blocks to the total.
// Idempotent.
void compressvars_(Workspace& ws, EnvState& st);

}  // namespace zolma
