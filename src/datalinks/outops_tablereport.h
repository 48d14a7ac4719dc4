// The @TABLE report written by the output operations, and its small helpers.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Writes set S (position 0) or its attribute at `position` with display order
// order[0..D-1] (a permutation of the set's dimensions), the last `across`
// dimensions across. Status 0; 1 more than 16 dimensions (16 in the first
// ErrorRecord integer); 2 not one column fits the line.
void writetable_(Workspace& ws, EnvState& st, std::int32_t set, std::int32_t position,
                 const std::int32_t* order, std::int32_t across, StreamUnit unit,
                 std::int32_t& linesWritten, int& status);

// The longest member name of a primitive set (0 without members).
std::int32_t getmaxprimsetnamelength_(const Workspace& ws, const EnvState& st, std::int32_t set);
// The longest formatted value of the attribute at `position` over the set's members.
std::int32_t getattrmaxtextlen_(const Workspace& ws, EnvState& st, std::int32_t set,
                                std::int32_t position);
// Advances the tuple one combination, last position fastest: -1, or 0 when it
// went round to all ones.
std::int32_t incrementtuple_(std::int32_t* tuple, const std::int32_t* counts, std::int32_t d);
// Advances the tuple by n combinations in the same order.
void incrementtupleby_(std::int32_t* tuple, const std::int32_t* counts, std::int32_t d,
                       std::int64_t n);

}  // namespace zolma
