// The scalarizer: every unsolved generated row turned into its instruction
// list and all lists joined into the scalar model arrays.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Builds the scalar model arrays. Status 0, else a translation status (1 to 16).
void scalarizemodel_p_(Workspace& ws, EnvState& st, int& status);
// Loads the row's frame and interprets its code (status 4: frame too long).
void scalarize_row_p_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t& convexKind,
                      std::int32_t& randomFlag, void*& codeList, std::int64_t& codeCount,
                      void*& constList, std::int64_t& constCount, int& status);
// Appends (row, kind) to the convex-row store; status 1 when it cannot grow.
void storeconvexrow_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t kind,
                     int& status);
// Fits the convex-row store to its count.
void trimconvexrows_(EnvState& st);
// Types and bounds of the columns (and the dummy column); status 2 no memory.
void buildvtypearray_p_(Workspace& ws, EnvState& st, int& status);

}  // namespace zolma
