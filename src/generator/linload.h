// Linear row-by-row loading: each generated row interpreted and handed to the
// solver library as soon as its list is built.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Loads the whole generated model into the current library model row by row.
// Status 0, else a translation status (1 to 15); the scalar arrays are released.
void genlprowbyrow_(Workspace& ws, EnvState& st, int& status);
// Prepares one row's frame and runs the serial interpreter on it.
void scalarize_row_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t& convexKind,
                    std::int32_t& randomFlag, int& status);
// Types and bounds of the columns; status 0, 1 Workspace, 2 C heap.
void buildvtypearray_(Workspace& ws, EnvState& st, int& status);
// Room for k more words in the code array; status 0, 1 Workspace, 2 C heap.
void checkfreeins_(Workspace& ws, EnvState& st, std::int64_t k, int& status);
// Appends one word to the code array (room made before by checkfreeins_).
void addscalarins_(Workspace& ws, EnvState& st, std::int32_t word);
// Appends a constant and its PUSHNUM operand; status 0, 1 Workspace, 2 C heap.
void addconsttolist_(Workspace& ws, EnvState& st, double value, int& status);
// Releases the convex-row store.
void freeconvexrows_(EnvState& st);

}  // namespace zolma
