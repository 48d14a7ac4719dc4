// The environments alive in the process, so that an export handed an address
// that KXcreateEnvZlm never returned, or one already deleted, refuses it.
#pragma once

#include "embed/envhandle.h"

namespace zolma {

// Records a new environment; false when the record could not be had.
bool rememberHandle(EnvHandle* h);
// Forgets an environment that is being deleted.
void forgetHandle(EnvHandle* h);
// The environment behind a host's handle; null when it is not a live one.
EnvHandle* liveHandle(pZolmaEnv env);

}  // namespace zolma
