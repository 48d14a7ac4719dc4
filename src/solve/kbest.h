// The K-best solutions of a pure binary linear model: the store of the solutions
// found, and the loop of the solve operations entry that finds and reports them.
#pragma once

#include "base/types.h"

namespace zolma {

// Stores the current solution as solution KBestCount (counted up by the caller).
// Status 0, or 1 when the store could not grow (nothing stored).
void savemultisol_(Workspace& ws, EnvState& st, int& status);
// Makes stored solution k current. Status 0; 1 when the value arrays could not be
// sized (the scalar results are restored); 2 when k is not in 1..KBestCount.
void restoremultisol_(Workspace& ws, EnvState& st, int k, int& status);
// True when GO runs the K-best loop: KBESTS of 2 or more on a linear model without
// quadratic terms whose integer variables are all binary, at least one.
bool kbestapplies_(EnvState& st);
// The loop: solves, reports and stores solutions until KBESTS of them are found or
// the next one is not optimal; solution 1 is current at the end. false after a
// memory failure (message 0 printed).
bool kbestloop_(Workspace& ws, EnvState& st);

}  // namespace zolma
