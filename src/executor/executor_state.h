// The EnvState's record of the executor: the compiled procedures, the counters
// that outlive one run, and the model's declaration lists that the generation
// statements fill and the generate step reads.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/fn_user.h"
#include "executor/xecute_writelist.h"

namespace zolma {

// The compiled procedures: procedure p occupies positions start(p) ..
// start(p+1) - 1 of the procedures' own code block. Written by the compile step.
struct ProcedureTable {
  BlockHandle starts = 0;  // integer block of count + 1 start positions
  BlockHandle code = 0;    // the procedures' CodeStream
  std::int32_t count = 0;
};

// SOS and cardinality sets (@SOS1..@SOS3, @CARD). Set k is label k of the name
// store st.model.sosSetNames (name kind 7); count always equals that store's
// name count. Blocks are Workspace integer blocks, 1-based.
struct SosSets {
  std::int64_t count = 0;        // sets (labels)
  std::int64_t capacity = 0;     // elements of `type` and `cardinality`
  BlockHandle type = 0;          // per set: 1 SOS1, 2 SOS2, 3 SOS3, 4 cardinality
  BlockHandle cardinality = 0;   // per set: @CARD('label', n) gives n; -1 when none given
  std::int64_t entryCount = 0;   // memberships, in declaration order
  std::int64_t entryCapacity = 0;
  BlockHandle entrySet = 0;      // per entry: the set (label) number
  BlockHandle entryVariable = 0; // per entry: the variable
};

// Semicontinuous variables (@SEMIC): per entry a variable (integer block) and
// its lower and upper bound (double blocks), in declaration order.
struct SemicontinuousList {
  std::int64_t count = 0;
  std::int64_t capacity = 0;
  BlockHandle variable = 0;
  BlockHandle lower = 0;
  BlockHandle upper = 0;
};

// Branching priorities (@PRIORITY): per entry a variable and its priority
// (0..2147483640), both integer blocks, in declaration order.
struct PriorityList {
  std::int64_t count = 0;
  std::int64_t capacity = 0;
  BlockHandle variable = 0;
  BlockHandle priority = 0;
};

struct ExecutorState {
  ProcedureTable procedures;
  SosSets sos;
  SemicontinuousList semicontinuous;
  PriorityList priorities;
  std::int32_t calcAssignments = 0;  // CALC assignments made in the session
  std::int32_t procedureDepth = 0;   // nesting of procedure calls (limit 100)
  // Models generated or solved by the current model operation; the solve driver
  // sets it to 0 when an operation begins and raises it.
  std::int32_t modelGenerations = 0;
  // Blanks that ended the last @WRITE, printed in front of the next one (the
  // line printer drops trailing blanks).
  std::int32_t heldBlanks = 0;
  // The items of the last write list the evaluator ran, and the kept @USER answer.
  WriteList writeList;
  UserFunctionState user;
};

}  // namespace zolma
