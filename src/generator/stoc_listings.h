// Trace listings of the stochastic bookkeeping of a model being generated: the
// stages of variables and rows, and all of the stochastic data.
#pragma once

#include "base/types.h"

namespace zolma {

// Both print nothing for a model without stages.
void shostages_(Workspace& ws, EnvState& st);
void shospdata_(Workspace& ws, EnvState& st);

}  // namespace zolma
