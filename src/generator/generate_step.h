// The generate step: the compiled model turned into the scalar model and loaded
// into the solver library.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Generates the compiled model (submodelCount < 1: without its submodel
// sections; else the submodels listed) and loads it into a fresh solver model.
// -1 when the model is generated and loaded, 0 when a failure was reported.
int generate_(Workspace& ws, EnvState& st, std::int32_t& submodelCount,
              const std::int32_t* submodels);

// The message of a translation status (scalarizer or row-by-row loading).
int translationMessage(int status);
// The message of a structural-analyzer status.
int analyzerMessage(int status);

}  // namespace zolma
