// Release of the compiled and the generated model.
#pragma once

#include "core/types.h"

namespace zolma {

void rlsgenerated_(Workspace& ws, EnvState& st);
void rlscompandgen_(Workspace& ws, EnvState& st);

// A new Workspace replaces the old one (a new session of the same EnvState):
// releaseHeapModelParts frees what the generated model keeps on the C heap
// while the old block table still stands, forgetModelBlocks then drops every
// block handle of the compiled and generated model that the old Workspace held.
void releaseHeapModelParts(EnvState& st);
void forgetModelBlocks(EnvState& st);

}  // namespace zolma
