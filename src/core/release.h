// Release of the compiled and the generated model.
#pragma once

#include "base/types.h"

namespace zolma {

void rlsgenerated_(Workspace& ws, EnvState& st);
void rlscompandgen_(Workspace& ws, EnvState& st);

// A new Workspace replaces the old one (a new session of the same EnvState):
// after st.core.releases.oldWorkspace has freed what the model keeps on the C
// heap, forgetModelBlocks drops every block handle of the compiled and
// generated model that the old Workspace held.
void forgetModelBlocks(EnvState& st);

}  // namespace zolma
