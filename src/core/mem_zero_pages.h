// Giving back the Workspace pages inside blocks that hold only zero words.
#pragma once

#include "base/types.h"

namespace zolma {

// Hands back the pages inside blocks that hold only zero words (in runs of 16 pages
// or more). The system maps such a page afresh, zeroed, when it is next touched, so
// every block reads as before: the per-variable arrays of a model with many DATA
// members hold reduced costs, lower bounds, integer flags and first references of 0
// for each of them, which nothing reads or writes again before the next generation.
void releasezeropages_(Workspace& ws, EnvState& st);

}  // namespace zolma
