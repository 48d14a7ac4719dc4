// The entry points of the reports and model listings that the command loop and
// the core call: the solution report, summary and accessors (from their own
// headers), reading model files, and the model statistics.
#pragma once

#include <string_view>

#include "base/types.h"
#include "reports/solution.h"
#include "reports/range.h"
#include "reports/readmodel.h"
#include "solverapi/solvalues.h"
#include "reports/summary.h"

namespace zolma {

// Statistics of the generated model: status 0 printed, 1 no model generated,
// 2 no memory for scratch space (never: the statistics keep theirs on the heap).
void statsdrvr_(Workspace& ws, EnvState& st, int printFlag, int& status);

}  // namespace zolma
