// @POINTER input while a model compiles: attribute and scalar values, and a
// set's member names, read from the memory areas a host registered.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// The values of n objects (codes: below 4 a scalar variable, 4 an attribute)
// read from the areas that the m texts of the literal list name (ends: the
// position of each text's NUL in chars). m = n: each object from its own area,
// in member order; m = 1: all objects from one area, member by member. values
// (made or resized here) receives them object after object; count their number.
// Status 0; 1 bad argument list or an area refused; 2 no memory; 3 the objects
// belong to different sets.
void getpntrd_(Workspace& ws, EnvState& st, const std::int32_t& n, BlockHandle ends,
               BlockHandle chars, const std::int32_t& m, BlockHandle refs, BlockHandle codes,
               BlockHandle& values, std::int64_t& count, int& status);

// The member names of the one set in refs (n objects), read from the area that
// text 1 names: names (made or resized here) receives count 64-character names,
// blank ones dropped; a derived set's member takes one name per index position.
// indexCount is the set's dimension as the statement gives it. Status 0; 1 not
// one set, a dimension other than indexCount, a bad pointer number or the names
// could not be read; 2 no memory; 3 the set has members; 4 a count that is not
// a multiple of the dimension.
void getpntrset_(Workspace& ws, EnvState& st, const std::int32_t& indexCount, BlockHandle ends,
                 BlockHandle chars, const std::int32_t& n, BlockHandle refs, BlockHandle& names,
                 std::int32_t& count, int& status);

// The names written in area n, one per line, into a block of 64-character
// names (made or resized here): room for 100 at first, then for as many as the
// area holds. Status 0; 1 the area refused; 2 no memory.
int pointerNames(Workspace& ws, EnvState& st, std::int32_t area, BlockHandle& names,
                 std::int32_t& count);

// The area number that text k of the literal list gives: a number within 1e-8
// above its whole part, of magnitude at most 2147483640, nothing else but
// blanks around it. False when the text is no such number.
bool ptrnumber_(const Workspace& ws, EnvState& st, BlockHandle ends, BlockHandle chars,
                std::int32_t k, std::int32_t& area);

}  // namespace zolma
