// Row family values: every generated row that carries one row name, with its slack
// or surplus, dual price and right-hand-side ranges, gathered for the data links.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// The caller's Workspace blocks of one family: row numbers (ints) and four doubles.
struct RowFamilyValues {
  BlockHandle rows = 0, slacks = 0, duals = 0, increases = 0, decreases = 0;
};

inline constexpr int kFamilyDone = 0, kFamilyBadName = 1, kFamilyNoMemory = 2,
                     kFamilyTooManySubscripts = 3, kFamilySubstituted = 4;

// Gathers row name `family`; count is the rows gathered, capacity the entries the
// blocks hold (in) and the count (out; the blocks are cut to it). Status 0, 1 a name
// number outside the row names, 2 a block cannot be had, 3 more than 32 subscripts,
// 4 a row of the family was substituted out of the model (its values still gathered,
// its ranges 0).
void getrownameinfo_(Workspace& ws, EnvState& st, std::int32_t family, RowFamilyValues& blocks,
                     std::int32_t& count, std::int32_t& capacity, int& status);

}  // namespace zolma
