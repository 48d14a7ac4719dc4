// The reports of the chance-constrained sets: the sets report of the SOLUTION
// report, each set's state in one scenario's report and the sets in the trace
// listing of the stochastic data.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"

namespace zolma {

// For every chance set: the scenarios that violate it, the probability with which
// it holds, its direction, target probability and weight, and its member rows.
void outccpsets_(Workspace& ws, EnvState& st);

// The state of every chance set in scenario scene (1-based), names right-aligned in
// width; only for a one-stage model and an empty or "*" pattern.
void outccpscenario_(Workspace& ws, EnvState& st, std::int32_t scene, int width,
                     std::string_view pattern);

// The chance sets in the trace listing of the stochastic data: name, direction
// code, target probability, weight and member rows of each.
void shoccpsets_(Workspace& ws, EnvState& st);

}  // namespace zolma
