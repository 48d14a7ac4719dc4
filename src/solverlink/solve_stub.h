// The solve driver's entry points that the command loop calls: one model
// operation and DEBUG.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/types.h"

namespace zolma {

// Runs one model operation (0 solve, 1 generate and show, 3 MPS file, 4 statistics,
// 6/23/24 picture, 7 MPI file, 12 dual, 14 vectorized text, 16 deterministic
// equivalent, 19 scenario, 22 display with flag, 26 fixed variables). Returns -1
// (true) or 0 (false); every failure is reported as a numbered message.
int solver_(Workspace& ws, EnvState& st, int operation, int listCount, const std::int32_t* list,
            int outlineMode, int intArg, std::string_view text, int clockFlag);
// DEBUG of an infeasible or unbounded model.
void dodebug_(Workspace& ws, EnvState& st, int mode, int arg2, int arg3);

}  // namespace zolma
