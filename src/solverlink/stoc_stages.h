// The stochastic model state: declaring a stage (setthestage_) and emptying the
// stochastic records with the generated model (releasesp_).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zolma {

// Declares that the stage exists. Status 0 done; 1 the sample-size table could
// not grow; 2 a negative stage, or the first stage's variable and row stage
// blocks could not be made.
void setthestage_(Workspace& ws, EnvState& st, std::int32_t stage, std::int32_t& status);

// Empties the stochastic records and the stage blocks: HighestStage -1, no
// scenarios, expected values minus infinity.
void releasesp_(EnvState& st);

}  // namespace zolma
