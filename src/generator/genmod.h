// The generation driver: the change rule that decides whether the model is
// compiled and generated again, and the switch to the older row syntax.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Makes a generated model current. submodelCount and submodels pass unchanged to
// the generate step; skipFlags bit 0: generate only, do not compile. unchanged
// := -1 when nothing needed doing, 0 when the model was compiled and generated
// (not written without model text). -1 when a usable model is in place, 0 when
// a step failed (already reported).
int genmod_(Workspace& ws, EnvState& st, std::int32_t& submodelCount,
            const std::int32_t* submodels, int skipFlags, int& unchanged, const int& compileMode);

// -1 when the model must be generated (compiled) again, else 0.
int needtogenerate_(Workspace& ws, EnvState& st);
int needtocompile_(Workspace& ws, EnvState& st);

// Stores the row-syntax model flag (1: compiled by the older row-syntax
// compiler). The first time 1 is stored in a session, TERSEO becomes 0 and
// DUALCO 2.
void setqordamod_(EnvState& st, int value);

}  // namespace zolma
