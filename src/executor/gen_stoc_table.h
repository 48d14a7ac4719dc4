// The opcodes of the stochastic declarations and the scenario functions in the
// executor's dispatch table.
#pragma once

#include <array>

#include "executor/xecutes_ranges.h"

namespace zolma {

inline constexpr std::array<OpcodeRange, 7> kStochasticRanges = {{
    {-57, -23, Handler::kStochastic},  // stages, sample sizes, tables, distributions, correlations
    {-60, -60, Handler::kStochastic},  // SPDISTTABLE
    {-64, -64, Handler::kStochastic},  // SPDSTBTBN
    {-66, -66, Handler::kStochastic},  // SPDSTSMST
    {130, 132, Handler::kScenario},    // SPLDSCEN, SPNMSCEN, SPPRSCEN
    {301, 304, Handler::kScenario},    // SPMEAN, SPSTDDEV, SPMODE (minimum), maximum
    {253, 253, Handler::kStochastic},  // SPCHANCE
}};

}  // namespace zolma
