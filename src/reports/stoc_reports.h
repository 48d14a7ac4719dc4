// The reports of a solved stochastic model that the SOLUTION report prints after
// the stage-0 solution: the staging report, the random variable distribution
// report and one report per scenario.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/types.h"

namespace zolma {

// The stage of every random variable, decision variable and row the library
// received, inferred stages marked; only for a model with more than one stage.
void outstaging_(Workspace& ws, EnvState& st);
// Sample mean, standard deviation and distribution of every random variable.
void outdistributions_(Workspace& ws, EnvState& st);
// The text after the name of random variable k (1-based) in that report.
void printrvdistinfo_(Workspace& ws, EnvState& st, std::int32_t k, std::string& text, std::int32_t& length);
// One report per scenario. Status 0 done; otherwise a library code of the
// scenario count, 1 no memory, 2 a library query failed, 3 a row could not be
// evaluated (ErrorRecord I1 the row), 4 a user interrupt.
void outsolsp_(Workspace& ws, EnvState& st, int allValues, std::string_view pattern, std::int32_t& status);
void outsolscenario2_(Workspace& ws, EnvState& st, std::int32_t scene, int allValues, std::string_view pattern,
                      std::int32_t& status);

}  // namespace zolma
