// The DATA and INIT sections of the statement compiler: target lists, value
// lists with broadcast, omitted values and run-time input, stored into the
// variables while compiling.
#pragma once

#include "compiler/stmt_context.h"

namespace zolma {

// True for the states whose action belongs to the DATA and INIT sections.
bool isDataState(const StatementContext& ctx);
// The action of a DATA or INIT state (same contract as the other state actions).
bool actData(StatementContext& ctx);

}  // namespace zolma
