// Interrupt polls: the one InterruptCause of the session (st.solver.interruptCause:
// 0 none, 1 user interrupt, 2 time limit, 3 iteration limit), sticky once set
// until the solve driver clears it.
#pragma once

#include "base/types.h"

namespace zolma {

// True when TIMLIM is above 0 and the whole seconds of run time have reached it.
int timeout_(EnvState& st);
// Polls the user-interrupt hook and the time limit; returns the cause.
int interruptcheck_ui_(EnvState& st);
// Maps a solver library error code (2016, 2017, 2023) to a cause; returns it.
int interruptcheck_solver_(EnvState& st, int errorCode);

}  // namespace zolma
