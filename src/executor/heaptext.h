// Heap texts: run-time texts in Workspace character blocks, NUL-ended; their
// length and their case-blind comparison with the wildcards '*' (the rest of the
// other text, which must not have ended) and '%' (any one character).
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Characters before the first NUL of the block.
std::int32_t heapstringlength_(Workspace& ws, EnvState& st, BlockHandle handle);
// 0 when A matches B, -1 when A sorts first, 1 when A sorts after B.
int hstrcmpw_(Workspace& ws, EnvState& st, BlockHandle a, BlockHandle b);
// a..z to A..Z; every other byte unchanged.
char upper_(char c);

}  // namespace zolma
