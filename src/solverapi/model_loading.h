// What the solver model gets besides its rows (names, convex-row marks,
// priorities, the row-block structure, start points) and the sensitivity ranges
// fetched after a solve. Each routine reports through its status argument; a
// library failure leaves the call's name in ErrorRecord text 2 and its code in
// integer 1 for message 191.
#pragma once

#include "base/types.h"

namespace zolma {

// Names of the title, columns, objective and rows. style 1: generated names
// (C..., R..., ROBJ). status 0; 1 no memory; 2 library error.
void loadnames_(Workspace& ws, EnvState& st, int style, int& status);
// Convex (2) and concave (3) row properties; status the last library code.
void loadconvexrows_(Workspace& ws, EnvState& st, int& status);
// Branching priorities; status 0, 1 no memory, 2 library error; unchanged when
// there are none.
void passprioritiestoapi_(Workspace& ws, EnvState& st, int& status);
// The rows' block numbers; status 0, 1 no memory, 2 library error.
void passblockstructuretoapi_(Workspace& ws, EnvState& st, int& status);
// Start points by the IPSTRT mode; a library failure is reported at once
// (message 191). status always 0 but 1 for no memory.
void ypasspointtoapi_(Workspace& ws, EnvState& st, int& status);
// The objective and right-hand-side ranges into the RangeBlocks; status 0,
// 1 no memory, 3 library error.
void loadranges_(Workspace& ws, EnvState& st, int& status);

}  // namespace zolma
