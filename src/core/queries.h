// Name and index queries: the variable or member addressed by an attribute and
// index values, the row of a row name and indices, a member name's position in
// a primitive set, attribute names, and variables and their values by name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// The set's indices are indexValues/flags entries last-d+1..last (1-based).
// attribute >= 1: the variable index; 0: the member's reference. Special
// results: 0 set beyond setCount, -1 not a member, -2 (mode 1) an index flag >= 0.
void getvecvarindex_(const Workspace& ws, EnvState& st, std::int32_t attribute, std::int32_t set,
                     std::int32_t mode, const double* indexValues, const std::int32_t* flags,
                     std::int32_t last, std::int32_t& result);
// The row with the row name and indices (0 when none); resumes after the last find.
void getrx2_(const Workspace& ws, EnvState& st, std::int32_t rowName, const std::int32_t* sets,
             const double* indexValues, std::int32_t last, std::int32_t& row);
// Position of a member name in a primitive set (set 0: the first set that has it,
// written back); 0 when absent.
void psendx_(const Workspace& ws, const EnvState& st, std::string_view name, std::int32_t& set,
             std::int32_t& position);
// Name of an attribute; length 0 when out of range.
void gtattr_(const Workspace& ws, const EnvState& st, std::int32_t attribute, std::span<char> text,
             std::int32_t& length);
// 1 when the text is the open data source's text (same length and characters);
// 0 otherwise, also when no data source is open.
int itcomp_(const Workspace& ws, const EnvState& st, std::string_view text);
// 0 with the scalar variable or the attribute the name denotes; 1 otherwise.
int getvarxfromname_(const Workspace& ws, const EnvState& st, std::string_view name,
                     std::int32_t& scalarVariable, std::int32_t& attribute);
// 0 values written; 1 not a scalar variable or attribute; 2 no values available.
int getvarprimal2_(const Workspace& ws, const EnvState& st, std::string_view name, double* values);

}  // namespace zolma
