// The stochastic model state: declaring a stage (setthestage_) and emptying the
// stochastic records with the generated model (releasesp_).
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// The largest stage a model can have: every stage from 1 on needs a random variable
// of its own, so a stage beyond the model's variable count makes no valid model.
std::int32_t stageLimit(const EnvState& st);

// Declares that the stage exists. Status 0 done; 1 the sample-size table could
// not grow; 2 a negative stage, or the first stage's variable and row stage
// blocks could not be made; 3 a stage beyond stageLimit, refused before the
// per-stage tables are sized by it.
void setthestage_(Workspace& ws, EnvState& st, std::int32_t stage, std::int32_t& status);

// Empties the stochastic records and the stage blocks: HighestStage -1, no
// scenarios, expected values minus infinity.
void releasesp_(EnvState& st);

}  // namespace zolma
