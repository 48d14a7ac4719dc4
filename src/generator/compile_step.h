// The compile step of the generate driver.
#pragma once

#include "core/types.h"

namespace zolma {

// Compiles the stored model text into the CodeStream and the ExpressionTable.
// status 0, or the first compile error (already reported as message error + 10,
// and the compiled model reinitialised).
void compile_(Workspace& ws, EnvState& st, int& status);

}  // namespace zolma
