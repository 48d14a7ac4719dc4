// The Workspace block manager: blocks of the word array created, resized,
// released, compacted and cloned by handle.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zolma {

// (Re)builds the block tables for the Workspace and forgets every model block.
void intmem_(Workspace& ws, EnvState& st);

}  // namespace zolma
