// The entry points of the reports and model listings that the command loop and
// the core call: the solution report, summary and accessors (from their own
// headers), and reading model files and the model statistics, which stand in
// until those reports exist.
#pragma once

#include <string_view>

#include "core/types.h"
#include "reports/solution.h"
#include "reports/range.h"
#include "reports/solvalues.h"
#include "reports/summary.h"

namespace zolma {

// RMPS (kind 1, fixed 1), FRMPS (kind 1, fixed 0), RMPI (kind 2), RLPF (kind 3).
void dormpfile_(Workspace& ws, EnvState& st, int kind, int fixedFormat);
// Statistics of the generated model: status 0 printed, 1 no model generated,
// 2 no memory for scratch space (never: the statistics keep theirs on the heap).
void statsdrvr_(Workspace& ws, EnvState& st, int printFlag, int& status);

}  // namespace zolma
