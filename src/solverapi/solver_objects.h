// The solver library's environment and model objects of a session, the reset of
// the solve status, and the solver log and parameter files.
#pragma once

#include <qorda/qorda.h>

#include "base/types.h"

namespace zolma {

// 1 when a new solver environment exists, 0 when creation failed.
int createqorda_(EnvState& st);
// A fresh current model. 0 done; 1 the library refused the model; 2 the solver
// log file cannot be opened (ErrorRecord T2 holds its name); 3 deleting the
// previous model failed (code in I1, the old handle kept) or the library refused
// the log function (code in I1, "KXsetModelLogfunc" in T2).
int createmodel_(EnvState& st);
// 1 when an environment was deleted, 0 when there was none or deletion failed
// (the handle is cleared either way).
int deleteqorda_(EnvState& st);
void resetsolverstatus_(EnvState& st);
// Fills the solver link's fields of a new session record (after the
// parameters: the library's base date is the base-year parameter's).
void initSolverLinkState(EnvState& st);

// Solver log file. An empty name switches the log off (result 0); otherwise the
// name is kept and the result is setupsolverlog_'s.
int savesolverlogfile_(EnvState& st, const char* name);
// With a current model and the log on: the file is opened for appending once
// (1 when that fails, the name into T2) and the log function registered (2 when
// refused, code in I1 and "KXsetModelLogfunc" in T2); else 0.
int setupsolverlog_(EnvState& st);
// Empties the solver log file when the log is on.
void erasesolverlog_(EnvState& st);
// Message 195 with the solver log file's name when a line of the solve that ended did
// not reach it.
void reportsolverlog_(Workspace& ws, EnvState& st);
// The library's log function: appends the line to the solver log file.
void zolmcallbacksolverlog_(KXmodel model, char* text, void* userData);
// Solver parameter file. An empty name switches it off; else the file is created
// (or emptied) and only then the name kept. Always true (-1).
int savesolverparfile_(EnvState& st, const char* name);

// The SOLVERLOG and SOLVERPAR commands: the file name from the rest of the
// command line or the answer to "File name?", then as the save routines above;
// SOLVERLOG reports an unopenable file (message 7) and a refused log function
// (message 191).
void solverLogCommand(Workspace& ws, EnvState& st);
void solverParCommand(Workspace& ws, EnvState& st);

}  // namespace zolma
