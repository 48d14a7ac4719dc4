// Clocks, open data files and session utilities.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zolma {

void clockinit_(EnvState& st);
// Seconds since midnight, local time.
double cumtim_();
// Today's day number on the scale of the date functions.
std::int32_t kxgtdt_();
// Empties the open-file table and resets the include-reading state.
void initfi_(EnvState& st);
// Releases the user-function library (none is loaded in these builds).
void freelibrary_(EnvState& st);

}  // namespace zolma
