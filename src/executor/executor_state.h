// The EnvState's record of the executor: the compiled procedures and the
// counters that outlive one run.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zolma {

// The compiled procedures: procedure p occupies positions start(p) ..
// start(p+1) - 1 of the procedures' own code block. Written by the compile step.
struct ProcedureTable {
  BlockHandle starts = 0;  // integer block of count + 1 start positions
  BlockHandle code = 0;    // the procedures' CodeStream
  std::int32_t count = 0;
};

struct ExecutorState {
  ProcedureTable procedures;
  std::int32_t calcAssignments = 0;  // CALC assignments made in the session
  std::int32_t procedureDepth = 0;   // nesting of procedure calls (limit 100)
  // Models generated or solved by the current model operation; the solve driver
  // sets it to 0 when an operation begins and raises it.
  std::int32_t modelGenerations = 0;
  // Blanks that ended the last @WRITE, printed in front of the next one (the
  // line printer drops trailing blanks).
  std::int32_t heldBlanks = 0;
};

}  // namespace zolma
