// The executor's CALC statements: solving, generating, settings, output control.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

// Runs the instruction at f.ip, leaving f.ip on its last word.
Step xecuteCalcStatement(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

}  // namespace zolma
