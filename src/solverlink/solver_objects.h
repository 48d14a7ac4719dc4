// The solver library's environment and model objects of a session, and the
// reset of the solve status.
#pragma once

#include "core/types.h"

namespace zolma {

// 1 when a new solver environment exists, 0 when creation failed.
int createqorda_(EnvState& st);
// 1 when an environment was deleted, 0 when there was none or deletion failed.
int deleteqorda_(EnvState& st);
void resetsolverstatus_(EnvState& st);
int savesolverlogfile_(EnvState& st, const char* name);
int savesolverparfile_(EnvState& st, const char* name);

}  // namespace zolma
