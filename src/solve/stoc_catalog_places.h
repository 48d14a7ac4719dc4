// Where a model variable lives, independent of its number: the scenario catalogue
// keeps its values by these places, so that they land on the same variables after
// run-time set members have moved the attribute variables.
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"

namespace zolma {

// A scalar variable is (0, its number); an attribute variable is (its set, its
// place among the set's variables: members in order, one variable per attribute,
// the members added at run time after the set's own).
struct VariablePlace {
  std::int32_t set = 0, offset = 0;
};

// The place of every variable 1..variable count (entry 0 unused).
std::vector<VariablePlace> variablePlaces(const Workspace& ws, const EnvState& st);
// The variable at a place now, 0 when the place holds none.
std::int32_t variableAtPlace(const Workspace& ws, const EnvState& st, VariablePlace p);

}  // namespace zolma
