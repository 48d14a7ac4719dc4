// The scalar model arrays: element access to C-heap or Workspace arrays, the
// appenders of instruction words and constants, and their release.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "generator/scalar_model.h"

namespace zolma {

// Element types of the scalar arrays (the block manager's type codes).
inline constexpr int kScalarChars = 1;
inline constexpr int kScalarInts = 2;
inline constexpr int kScalarDoubles = 6;

// True when working buffers may come from the C heap (CMemoryFlag).
bool cMemoryOn(const EnvState& st);

// The first element of an array (null when it holds none); stale after any
// block operation when the array is a Workspace block.
std::int32_t* scalarInts(const Workspace& ws, const EnvState& st, const ScalarArray& a);
double* scalarDoubles(const Workspace& ws, const EnvState& st, const ScalarArray& a);
char* scalarChars(const Workspace& ws, const EnvState& st, const ScalarArray& a);

// Creates or resizes an array to n elements (contents kept), on the C heap when
// C memory is on, else as a Workspace block; n becomes the size given. Status 0,
// 1 a Workspace failure, 2 a C-heap failure (the array is then left as it was).
int sizeScalarArray(Workspace& ws, EnvState& st, ScalarArray& a, int type, std::int64_t& n);
void releaseScalarArray(EnvState& st, ScalarArray& a);

// count += 1 and the word stored at the new count of a private C-heap list.
void addscalarins_p_(void* list, std::int64_t& count, std::int32_t word);
// Appends value to a private constant list (capacity doubled from 32 when
// full) and its operand (constant base + index, 0-based) to the code list.
// Status 0, 1 Workspace failure, 2 C-heap failure.
void addconsttolist_p_(Workspace& ws, EnvState& st, double value, void* codeList,
                       std::int64_t& codeCount, void*& constList, std::int64_t& constCount,
                       std::int64_t& constCapacity, int& status);
// Releases the lists that the library copies when it loads the whole model (the
// instruction and constant lists, the rows' begins, lengths and types, the
// columns' types and bounds) and sets their counts, capacities and constant base
// to 0. Nothing reads them once the library holds the model: the listings of
// the generated model ask the library for its copy.
void releaseloadedlists_(EnvState& st);
// Empties the scalar model arrays (counts, capacities, constant base to 0).
void freescalarlists_(EnvState& st);

}  // namespace zolma
