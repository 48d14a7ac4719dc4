// The chance-constrained sets of the formulation report, as model text.
#pragma once

#include "base/types.h"

namespace zolma {

class GeneratedModelText;
class PendingStatements;

// Each set's declaration, then one statement per member row, as the solver
// library holds them. False after message 191 when a library query failed.
bool dispchancestatements_(Workspace& ws, EnvState& st, GeneratedModelText& model,
                           PendingStatements& pending);

}  // namespace zolma
