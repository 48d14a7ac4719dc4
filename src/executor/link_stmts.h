// The executor's data link statements: @TEXT, @OLE, @ODBC and @POINTER transfers
// of CALC sections and procedures.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

// Runs the instruction at f.ip, leaving f.ip on its last word.
Step xecuteDataLink(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

}  // namespace zolma
