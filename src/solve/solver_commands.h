// The solver link's commands of the command loop: APISET, SOLVERLOG, SOLVERPAR.
#pragma once

#include "base/types.h"

namespace zolma {

void setapicom_(Workspace& ws, EnvState& st);
void dosolverlog_(Workspace& ws, EnvState& st);
void dosolverpar_(Workspace& ws, EnvState& st);

}  // namespace zolma
