// Routines of other subsystems that the solve entry calls and that this build
// may not contain yet. The report and export routines are weak references: a
// null address means the routine is absent and the operation is refused. The
// data-link routines have empty weak definitions that a real one replaces.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/types.h"

namespace zolma {

// The generated model printed as model text: flag -1 nonlinear rows only, 0 all.
[[gnu::weak]] void displaygeneratedmodel_(Workspace& ws, EnvState& st, int flag);
// The generated model written to a file: kind 1 MPS, 2 MPI.
[[gnu::weak]] void dosmp_(Workspace& ws, EnvState& st, std::string_view fileName, int kind);
// The matrix picture: mode 0, 1 or 2 and the extra number.
[[gnu::weak]] void dopic_(Workspace& ws, EnvState& st, int mode, int number);
// The solver library's current model as model text: its line count, line-start
// block and character block; flag 0; scenario number or 0; status above 0 a failure.
[[gnu::weak]] void model2textnl_(Workspace& ws, EnvState& st, std::int32_t& lineCount,
                                 BlockHandle& lineStarts, BlockHandle& characters, int flag,
                                 int scenario, int& status);
// That text made the current model text (its character block taken over, the caller's
// handle cleared); status 0, or 1 without memory.
[[gnu::weak]] void installmod_(Workspace& ws, EnvState& st, std::int32_t& lineCount,
                               BlockHandle& lineStarts, BlockHandle& characters, int& status);
// The Fixed Variable Report.
[[gnu::weak]] void dolistfix_(Workspace& ws, EnvState& st);

// The output operations of the DATA sections after a solve (status 0 done).
void runoutops_(Workspace& ws, EnvState& st, int& status);
// Ends the database session and the spreadsheet transfers of an operation.
void exitdbs_(EnvState& st);
void xlxexit_();

}  // namespace zolma
