// What the solve entry, the solve step and the solution storing share inside the
// solver link.
#pragma once

#include <qorda/qorda.h>

#include "base/types.h"

namespace zolma {

// The message of an interrupt cause: 73 user interrupt, 90 time limit, 109
// iteration limit; -1 for no cause.
int interruptMessage(int cause);
// The second half of the solve step: values, reduced costs, slacks and duals
// into the model. false when the solve must end at once (exit steps only).
bool storeresults_(Workspace& ws, EnvState& st);
// The incumbent callback registered for integer and global solves.
int mipIncumbentCallback(KXmodel model, void* userData, double objective, double* primal);
// The concurrent race of LP methods on copies of the current solver model (a
// linear model, LCORES 2 or more). Returns the winning slot's library code (slot
// 1's when none won); the winner's copy is then the current solver model.
// refused: primal-two was asked without a barrier slot (message 276 printed,
// nothing solved).
int racesolve_(Workspace& ws, EnvState& st, bool& refused);
// Saves / restores the parameter vectors around an outermost request.
void saveparams_(Workspace& ws, EnvState& st, BlockHandle& ints, BlockHandle& reals);
void restparams_(Workspace& ws, EnvState& st, BlockHandle& ints, BlockHandle& reals);

}  // namespace zolma
