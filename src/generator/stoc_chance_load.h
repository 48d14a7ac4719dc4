// Chance-constrained sets on their way to the solver library: the rows sorted by
// set, the two-stage model turned into a one-stage one, the sets loaded, and the
// scalarizer's note of the rows that refer to random variables.
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"

namespace zolma {

// Sorts gen.chanceRows by set (keeping the order within a set) and records each
// set's end in StochasticData::chanceEnd. False when memory ran out.
bool sortchancerows_(Workspace& ws, EnvState& st);

// A chance model declared over stages 0 and 1 becomes a one-stage model: random
// variables, declared rows and decision variables move down one stage, stage 1's
// sample size becomes stage 0's, and a continuous model class becomes its
// mixed-integer one (the library adds an indicator per scenario).
void chanceonestage_(Workspace& ws, EnvState& st);

// Hands every chance set to the library; rowOfConstraint maps the library's
// constraint index to the row (0 the dummy row). kTrue, or kFalse after message 191.
int loadchancesets_(Workspace& ws, EnvState& st,
                    const std::vector<std::int32_t>& rowOfConstraint);

// RowRandomCount of a row just scalarized (random: 1 when it refers to a random
// variable), while the model has stages.
void noterowrandom_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t random);

}  // namespace zolma
