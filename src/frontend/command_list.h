// COM and CAT (the commands by category), RANGE and BIP.
#pragma once

#include "base/types.h"

namespace zolma {

// The category listing on the stream: mode 0 (COM) every category with its
// commands, mode 1 (CAT) the categories, then the commands of chosen ones.
void lstcat_(EnvState& st, StreamUnit stream, int mode);
// The commands of category c, in cells of 8 columns as many as LINLEN allows.
void lstcmd_(EnvState& st, StreamUnit stream, int category);
// RANGE: the preconditions of the range report, then the report.
void dorange_(Workspace& ws, EnvState& st);
// BIP: sets or clears the bound on the integer solution (HURDLE).
void getbip_(EnvState& st);

}  // namespace zolma
