// The note a command prints when the model that a CALC section generated last is
// no longer the model as it stands, so the command neither lists nor writes it.
#pragma once

#include "base/types.h"

namespace zolma {

// op and intArg as solver_ received them.
void reportStaleCalcModel(EnvState& st, int op, int intArg);

}  // namespace zolma
