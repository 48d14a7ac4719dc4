// What the model hands the library beside its rows: priorities, convex-row
// marks, SOS and cardinality sets, stochastic data and semicontinuous variables.
#pragma once

#include "base/types.h"

namespace zolma {

// Turns the SOS and @CARD declarations into the library's set format. status
// must be 0 on entry (else 1 at once); 0 done, 1 no memory, 2 a member was
// solved out, 3 a cardinality set without cardinality, 4 a member's bounds.
void formatsos_(Workspace& ws, EnvState& st, int& status);
// Priorities, convex rows, SOS and cardinality sets; true (-1) when loaded,
// 0 when a failure was reported.
int loadrowextras_(Workspace& ws, EnvState& st);
// The stochastic data of a stochastic model; -1 loaded, 0 failure reported.
int loadstochasticdata_(Workspace& ws, EnvState& st);
// The semicontinuous variables; -1 loaded, 0 failure reported.
int loadsemicontinuous_(Workspace& ws, EnvState& st);

}  // namespace zolma
