// Executor errors: clearing and copying ErrorRecords between a run's own record
// (EERR) and the EnvState's (LERR), and printing an ExecutorErrorCode's message.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

struct ErrorRecord;

// Integers and reals 0, both texts blank.
void clearerr_(ErrorRecord& record);
// Every field of the EnvState's record into `record`.
void lerrtoeerr_(Workspace& ws, EnvState& st, ErrorRecord& record);
// Only the set fields of `record` into the EnvState's record: an integer not 0, a
// real not equal to 0.0 (NaN counts as set), a text with a character other than
// a blank or NUL.
void eerrtolerrconditional_(Workspace& ws, EnvState& st, const ErrorRecord& record);
// The message number of an ExecutorErrorCode (172 outside 1..121).
int executorMessageNumber(std::int32_t code);
// Prints the code's message with the CALC line shown under it.
void symxec_emess_(Workspace& ws, EnvState& st, std::int32_t code);

}  // namespace zolma
