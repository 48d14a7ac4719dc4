// Passing the system's parameters and run limits to the solver library's
// environment and current model, and the report of a refused library call.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Sends the parameter pass table (with the run limits after its row 11). The
// first refused setting is reported with message 191 ("KXsetParameter"); the
// rest are still sent.
void passparamstoapi_(EnvState& st);
// Iteration and time limits; the time limit is shortened by the run time used.
// lifted (-1): the limits of the solver are lifted and handed to the DEBUG
// search instead.
void passrunlimitstoapi_(EnvState& st, std::int32_t lifted);
// When code is above 0 and nothing was reported yet: I1 := code, message 191,
// reported := -1.
void paramerror_(EnvState& st, int code, std::int32_t& reported);

}  // namespace zolma
