// The scenario catalogue of a solved stochastic model and the statistics over
// its scenarios. Scenarios are numbered from 1.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Scenario status bits: 1 random values, 2 primal values (or a row), 4 duals
// could not be fetched; 3 nothing loaded. Status 0 done, 1 no memory, 3 a row
// could not be evaluated (LERR I1 the row).
void loadscenario_(Workspace& ws, EnvState& st, std::int32_t scene, std::int32_t& sceneStatus,
                   std::int32_t& status);
// Every scenario loaded and catalogued; the model keeps the last one. Status 0,
// 1 no memory, 2 or 3 as loadscenario_ for the scenario that failed.
void spsolcatalog_(Workspace& ws, EnvState& st, std::int32_t& status);
// Catalogued scenario `scene` into the model; status 1 when out of range.
void sploadsolcat_(Workspace& ws, EnvState& st, std::int32_t scene, std::int32_t& sceneStatus,
                   std::int32_t& status);
// The slack of a row at the current values; status 1 (and -1e307) when the row
// cannot be evaluated.
double computerowslack_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t& status);
// Probability-weighted mean, standard deviation, minimum and maximum over the
// catalogued scenarios of variable (kind 1) or row (kind 2) `index`; without
// scenarios 0, 0, 1e307, -1e307. Status 0, 3 the index is out of range.
void getspstats_(Workspace& ws, EnvState& st, std::int32_t kind, std::int32_t index, bool chop,
                 double& mean, double& stddev, double& low, double& high, std::int32_t& status);

}  // namespace zolma
