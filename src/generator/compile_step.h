// The compile step: the model text compiled into the CodeStream, the
// ExpressionTable and the procedure store, CALC sections run as they are
// compiled, sets built and checked.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Compiles the model text when it changed since the last compile. -1 when a
// compiled model is in place (or nothing needed doing), 0 when the step failed
// (always reported). mode 2 or more also adds "MODEL:" to the model outline.
int compile_(Workspace& ws, EnvState& st, const int& mode);

// The statement loop alone, on the text as it stands: status 0, or the first
// compile error e (reported as message e + 10 with its caret, the bookkeeping
// reset). Kept for callers that test the statement compiler through it.
void compilestatements_(Workspace& ws, EnvState& st, int& status);

// -1 when a duplicate member was found and reported (message 315). flags bit 0:
// primitive sets only.
int duplicatesetmembersfound_(Workspace& ws, EnvState& st, const int& flags);

}  // namespace zolma
