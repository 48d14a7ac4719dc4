// DEBUG of infeasible and unbounded models: the maps from the solver library's row and
// column indexes to the model's rows and variables, and the listing of a found set.
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"

namespace zolma {

// Model row of library row r (0-based), or -1 when there is no row map (nothing was
// generated) or r lies outside it.
std::int32_t apirndx2zlmndx_(const Workspace& ws, const EnvState& st, std::int32_t r);
// Model variable of library column c (0-based), or 0 outside the variable order.
std::int32_t apivndx2zlmndx_(const Workspace& ws, const EnvState& st, std::int32_t c);

// A set found by the library: rows (IIS only) and columns with their bound kinds
// (-1 lower, 1 upper; 0 for an IUS), sufficient members first in each list.
struct DebugSet {
  bool infeasible = true;
  int sufficientRows = 0;
  std::vector<int> rows;
  int sufficientCols = 0;
  std::vector<int> cols, kinds;
};

// Steps 14 to 17 of DEBUG: the rows and then the bounds or variables of the set, as
// model text (TERSEO 0) or as names. False after a failure (its message shown).
bool listdebugset_(Workspace& ws, EnvState& st, const DebugSet& set);

}  // namespace zolma
