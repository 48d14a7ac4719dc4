// Clocks, open data files and session utilities: the run clock, time and date of
// day, the table of open data files, the thread limit, the numeric-stability
// option, STATS and the unloading of the user-function library.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// The run clock: reset to zero, restart now, resume, stop, and read.
void clockinit_(EnvState& st);
void clockreset20_(EnvState& st);
void clockstart_(EnvState& st);
void clockstop_(EnvState& st);
double clockgetruntime_(EnvState& st);
// Seconds since midnight, local time, to the hundredth.
double cumtim_();
// Hundredths of a second since midnight, local time.
void getime_(std::int32_t& hundredths);
// Today's day number on the scale of the date functions.
std::int32_t kxgtdt_();
// Empties the open-file table and resets the include-reading state.
void initfi_(EnvState& st);
// Adds an open file to the table: 0 done, 1 table full (stream set to null).
int addfiletolist_(EnvState& st, const char* name, StreamUnit& stream);
// The entry of the open file with that name, 0 when none.
int isfileopen_(EnvState& st, const char* name);
// Closes the files opened after entry `level` (level 0: all).
void shutfi_(EnvState& st, int level);
// The number of threads to use, from NTHRDS.
int getuserthreadlimit_(EnvState& st);
// Stores the numeric-stability option.
void duincm_(EnvState& st, int value);
// Releases the user-function library (none is loaded in these builds).
void freelibrary_(EnvState& st);

}  // namespace zolma
