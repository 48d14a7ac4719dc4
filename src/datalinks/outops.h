// The output operations of DATA sections, run after every solve: the walk of
// the OutputOpStream and its two small helpers.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Runs every operation of the OutputOpStream in order; the first that fails
// shows its message and message 134 and ends the walk. Status 0 when all ran.
void runoutops_(Workspace& ws, EnvState& st, int& status);

// The number of names in the NUL-separated list that starts at op word
// `position` (a list ends with two 0 words; a leading 0 counts one empty name).
std::int32_t nrangelistcount_(Workspace& ws, EnvState& st, std::int64_t& position);

// The position of the first line feed among positions first..last of the
// character block, last + 1 when there is none.
std::int64_t findnextbreak_(Workspace& ws, EnvState& st, BlockHandle& block,
                            std::int64_t& first, std::int64_t& last);

}  // namespace zolma
