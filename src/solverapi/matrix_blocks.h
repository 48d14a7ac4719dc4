// The loaded solver model read back column by column into the MatrixBlocks, for
// the reports, the export tables and the solution storing.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// status 0 built; 1 no memory; 2 library error (ErrorRecord I1 and T2 set).
void buildmatrix_(Workspace& ws, EnvState& st, int& status);
// Releases every MatrixBlocks block.
void freematrix_(EnvState& st);
// Raises capacity to at least 1024 and sizes the entry blocks and the two given
// work blocks (doubles, ints) to it, contents kept. status 0 or 1 no memory.
void setblda_(Workspace& ws, EnvState& st, std::int64_t& capacity, BlockHandle& values2,
              BlockHandle& rows2, int& status);

}  // namespace zolma
