// The formulation report: the generated model printed as model text for GEN,
// @GEN (all of it) and SHOWNL (its nonlinear rows).
#pragma once

#include <string>

#include "base/types.h"

namespace zolma {

class GeneratedModelText;

// nonlinearOnly: -1 SHOWNL, 0 GEN and @GEN. Problems are reported as messages.
void displaygeneratedmodel_(Workspace& ws, EnvState& st, int nonlinearOnly);
// The comment block that says fixed variables were substituted out (printed
// only when the structural analysis solved out a row).
void dispfixedvwarn_(Workspace& ws, EnvState& st);
// The stochastic statements of a model with stages, printed before END as
// model text. False ends the report (its message printed).
bool dispstochasticstatements_(Workspace& ws, EnvState& st, GeneratedModelText& model);

}  // namespace zolma
