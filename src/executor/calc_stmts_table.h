// The opcodes of the CALC statements in the executor's dispatch table.
#pragma once

#include <array>

#include "executor/xecutes_ranges.h"

namespace zolma {

// SOLVE 17; SET, STOP, OKBOX, PAUSE, DIVERT, RELEASE, APISET 100..106; DEBUG,
// PICTURE, SMPI, GEN 150..153; GENXDE, GENDUAL, SMPS, GENSCEN 163..166; STATS 168.
inline constexpr std::array<OpcodeRange, 5> kCalcStatementRanges = {{
    {17, 17, Handler::kCalcStatement},
    {100, 106, Handler::kCalcStatement},
    {150, 153, Handler::kCalcStatement},
    {163, 166, Handler::kCalcStatement},
    {168, 168, Handler::kCalcStatement},
}};

}  // namespace zolma
