// Routines of other subsystems that the solve entry calls and that this build
// may not contain yet. The report and export routines are weak references: a
// null address means the routine is absent and the operation is refused. The
// data-link routines have empty weak definitions that a real one replaces.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"

namespace zolma {

// The generated model printed as model text: flag -1 nonlinear rows only, 0 all.
[[gnu::weak]] void displaygeneratedmodel_(Workspace& ws, EnvState& st, int flag);
// The matrix picture: mode 0, 1 or 2 and the extra number.
[[gnu::weak]] void dopic_(Workspace& ws, EnvState& st, int mode, int number);
// The Fixed Variable Report.
[[gnu::weak]] void dolistfix_(Workspace& ws, EnvState& st);

// The output operations of the DATA sections after a solve (status 0 done).
void runoutops_(Workspace& ws, EnvState& st, int& status);
// Ends the database session and the spreadsheet transfers of an operation.
void exitdbs_(EnvState& st);
void xlxexit_();

}  // namespace zolma
