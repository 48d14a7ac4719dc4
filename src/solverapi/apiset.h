// User overrides of solver library parameters by id (APISET, @APISET) and the
// solver parameter file QORDA.PAR, applied before every generation and solve.
#pragma once

#include "base/types.h"

namespace zolma {

inline constexpr const char* kApiParFile = "QORDA.PAR";

// Stores or replaces the entry of id (type 0 int, 1 double); status 0, or 1
// when the block cannot grow (nothing stored).
void storeapiparam_(Workspace& ws, EnvState& st, int id, int type, double value, int& status);
// Empties a non-empty list (block released, changed set).
void clearapiparams_(EnvState& st);
// Prints the list on the current output when it is not empty.
void dispapiparams_(Workspace& ws, EnvState& st);
// Lets the library read QORDA.PAR when it exists, then sends every entry to the
// environment, model and stochastic scopes; an entry no scope accepts is
// reported (messages 231 and 191).
void passapisetparams_(Workspace& ws, EnvState& st);
// The APISET dialogue: id, type and value, asked in turn from the current input.
void apisetDialogue(Workspace& ws, EnvState& st);

}  // namespace zolma
