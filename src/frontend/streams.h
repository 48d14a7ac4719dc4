// TAKE and DIVERT streams.
#pragma once

#include "core/types.h"

namespace zolma {

// Makes AUTOZM.DAT in the working directory TAKE level 1 when it can be opened.
void autozm_(EnvState& st);
// Closes the innermost diversion; output returns to the level below.
void dorvrt_(EnvState& st);
// Closes every TAKE file still open.
void closetakefiles_(EnvState& st);

}  // namespace zolma
