// Release of the compiled and the generated model.
#pragma once

#include "core/types.h"

namespace zolma {

void rlsgenerated_(Workspace& ws, EnvState& st);
void rlscompandgen_(Workspace& ws, EnvState& st);

}  // namespace zolma
