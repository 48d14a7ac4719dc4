// The entry points of the reports and model listings that the command loop and
// the core call: the solution report and summary, the range report, the
// optimality test, reading model files, and the model statistics.
#pragma once

#include <string_view>

#include "core/types.h"

namespace zolma {

// The SOLUTION report: mode 1 all values, 0 nonzero only; header and pattern
// (empty = none); summaryFlag -1 when the summary has just been printed.
void outsol_(Workspace& ws, EnvState& st, int mode, std::string_view header,
             std::string_view pattern, int summaryFlag, int reserved);
// The solution summary; nothing when TERSEO is above 2.
void resultsummary_(Workspace& ws, EnvState& st);
// The range report (messages 88, 237, 239 on failure).
void range_(Workspace& ws, EnvState& st);
// result -1 when a solution exists, is optimal or feasible, and the model text
// is unchanged since that solve; else 0.
void tstopt_(Workspace& ws, EnvState& st, int& result);
// RMPS (kind 1, fixed 1), FRMPS (kind 1, fixed 0), RMPI (kind 2), RLPF (kind 3).
void dormpfile_(Workspace& ws, EnvState& st, int kind, int fixedFormat);
// Statistics of the generated model: status 0 printed, 1 no model generated,
// 2 no memory for the scratch blocks.
void statsdrvr_(Workspace& ws, EnvState& st, int unit, int& status);

}  // namespace zolma
