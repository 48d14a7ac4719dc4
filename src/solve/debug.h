// DEBUG of infeasible and unbounded models: the listing of a found set (the maps from
// the solver library's indexes to the model's rows and variables are solverapi's).
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"
#include "solverapi/index_maps.h"

namespace zolma {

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
