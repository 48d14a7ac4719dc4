// The executable sections (CALC, procedures), submodels, the title and "END" of
// the statement compiler.
#pragma once

#include "compiler/stmt_context.h"

namespace zolma {

// True for the states whose action belongs to these sections.
bool isCalcSectionState(int state);
// The action of such a state (same contract as the other state actions).
bool actCalcSection(StatementContext& ctx);

}  // namespace zolma
