// The solve driver: the one entry of every operation on the current model, the
// solve step with its solution storing, and DEBUG's entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Operation codes of solver_.
inline constexpr int kOpResolve = -1, kOpGo = 0, kOpGen = 1, kOpSmps = 3, kOpStats = 4,
                     kOpGenerateOnly = 5, kOpPicture = 6, kOpSmpi = 7, kOpCalcSolve = 8,
                     kOpCalcGen = 9, kOpCalcPic = 10, kOpCalcSmpi = 11, kOpDual = 12,
                     kOpVector = 14, kOpCalcDeteq = 15, kOpDeteq = 16, kOpCalcDual = 17,
                     kOpCalcSmps = 18, kOpScene = 19, kOpCalcScene = 20, kOpCalcStats = 21,
                     kOpShowNl = 22, kOpPictureL = 23, kOpPictureB = 24, kOpListFix = 26;

// Runs one model operation. listCount/list: the submodels of a CALC operation
// (1-based; none = the whole model); compileMode passes to the compile step;
// intArg is the scenario number (19, 20), the PICTURE number (24) or, with 7, 3 for
// an LP file in place of the MPI file (SLPF); text the
// file name of the model-file exports; clockFlag bit 0 restarts the run clock.
// Returns -1 when a usable generated model was in place for the operation, 0
// otherwise (every failure is reported as a numbered message).
int solver_(Workspace& ws, EnvState& st, int operation, int listCount, const std::int32_t* list,
            int compileMode, int intArg, std::string_view text, int clockFlag);
// DEBUG of an infeasible or unbounded model.
void dodebug_(Workspace& ws, EnvState& st, int mode, int listCount, const std::int32_t* list);

// One solve of the loaded solver model, with the solution stored into the model.
void solveit_(Workspace& ws, EnvState& st);
// -1 when every variable whose value comes from DATA or CALC keeps its
// integrality and bounds; else 0 after message 350 or 349.
int checkvarvalues_(Workspace& ws, EnvState& st);
// One library solve of the given model: method -1 the integer solver, 0..3
// the linear methods (0 also every nonlinear or quadratic model). Returns the
// library's code; status gets the library's solution status.
int fkxoptimize2_(EnvState& st, void* const& model, int method, int& status);
// Clears the stop flags of a solve: status int 1, RaceStopFlag, InterruptCause.
void clearinterrupts_(EnvState& st);
void interruptsolvers_(EnvState& st);
// Stores value into the first count elements of d (nothing for count < 1).
void filloutd_(double* d, std::int64_t count, double value);

}  // namespace zolma
