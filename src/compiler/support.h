// Compiler support routines shared by the set sections and the data-link
// readers: primitive-set ranges, default primitive members, the packing of
// member-name blocks, the integrality test of numbers and the lower-triangle
// test of "@POSD(" matrices.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Expands the range first .. last into the members of primitive set `set`. A
// firstLength of 0 or less takes the set's first stored member as the first end
// (it is not stored again). A last end that names a scalar variable fixed by
// data stands for its value. Status 0; 1 invalid range; 2 no memory.
void iterateset_(Workspace& ws, EnvState& st, std::int32_t set, const char* first,
                 std::int32_t firstLength, const char* last, std::int32_t lastLength, int& status);

// -1 when value lies within 1e-8 of a whole number in the 32-bit range (integer
// := that number), else 0; integer := the value truncated toward zero, and is
// left unchanged when |value| exceeds 2147483640.
std::int32_t doubletoint_(double value, std::int32_t& integer);

// Gives primitive set `set` the members "1" .. "n" and allocates it. Status 0,
// or 1 when a name or the set cannot be stored.
void gendefprimset_(Workspace& ws, EnvState& st, std::int32_t set, std::int32_t n, int& status);

// Drops the blank entries from a block of n 64-character names, keeping the
// order of the others: `names` and n become the new block and its count, and the
// old block is released. Status 0, or 1 (nothing changed) when no block can be had.
void packsetmembers_(Workspace& ws, EnvState& st, BlockHandle& names, std::int32_t& n,
                     int& status);

// -1 when the members of `set` are exactly the lower triangle (row position at
// least column position) of the square of its two equally sized parents, else 0.
std::int32_t lowertriangular_(const Workspace& ws, const EnvState& st, std::int32_t set);

// The dimension of a row indexed by the n sets given (entries of `sets` of 0
// or less are skipped); their primitive sets are appended to the row index-set
// list. Status 0, or 1 when the list cannot grow.
void getrowdim_(Workspace& ws, EnvState& st, std::int32_t n, const std::int32_t* sets,
                std::int32_t& dimension, int& status);

// Marks `set` as used by the current (sub)model: entry 1 outside submodels
// (inSubmodel 0), else the entry of the newest submodel. Status 0 or 1.
void recordsubmsetref_(Workspace& ws, EnvState& st, std::int32_t inSubmodel, std::int32_t set,
                       int& status);

// Clears the set-use flags of (sub)model entry `entry` (a new submodel, or a
// new model for entry 1).
void clearSetUse(Workspace& ws, EnvState& st, std::int32_t entry);

}  // namespace zolma
