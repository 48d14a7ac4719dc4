// The core's defaults in a new session state record, and the record's size.
#pragma once

#include "base/types.h"

namespace zolma {

// Fills the core's fields of a zero-filled record. Touches no Workspace.
void initCoreState(EnvState& st);

// Size in bytes of the record (the library allocates one per environment).
int sizeofzlmtype_();

}  // namespace zolma
