// Derived models shown as model text: the dual of a linear program, the deterministic
// equivalent of a stochastic program and the model of one of its scenarios.
#pragma once

#include "base/types.h"

namespace zolma {

// DUAL and @GENDUAL: the dual listed as model text; the user's model comes back.
void dodual_(Workspace& ws, EnvState& st);
// XDETEQ and @GENXDET: the deterministic equivalent of a stochastic program.
void dodeteq_(Workspace& ws, EnvState& st);
// SCENE and @GENSCENE: the model of scenario k (1-based) of a stochastic program.
void doscenario_(Workspace& ws, EnvState& st, int k);
// The status record and the host's model figures refreshed from the library's current
// model; status 1 after a failed library call (its name and code in the ErrorRecord).
void resetstatuswndusingmodobj_(EnvState& st, int& status);

}  // namespace zolma
