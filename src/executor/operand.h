// The push instructions of the executor: known numbers, variable references
// (with the generation passes' dependency bookkeeping), attribute elements,
// texts, index values and references to attributes, sets and submodels.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

inline constexpr std::int32_t kOpPushInf = 11;
inline constexpr std::int32_t kOpPshAtRef = 155;
inline constexpr std::int32_t kOpPshStRef = 156;
inline constexpr std::int32_t kOpPushSubm = 167;
inline constexpr std::int32_t kOpPushDefArg = 170;

inline constexpr std::int32_t kErrAttributeSubscript = 2;
inline constexpr std::int32_t kErrTextHandles = 21;
inline constexpr std::int32_t kErrSetNameSubscript = 28;
inline constexpr std::int32_t kErrSetMemory = 51;
inline constexpr std::int32_t kErrStackOverflow = 100;

// True for the opcodes xecutePush runs.
bool isPushOpcode(std::int32_t op);
// Runs the push at f.ip, leaving f.ip on its last operand word.
Step xecutePush(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

// With f.ip on a BEGSUBSCR: an element whose subscripts are all index slots
// (BEGSUBSCR, PUSHX .., ENDSUBSCR, PUSHS) pushed at once as its instructions
// would push it, with `step` the push's; false, with nothing changed, for any
// other code.
bool xecuteFrameElement(Workspace& ws, EnvState& st, ExecutorFrame& f, Step& step);

// Builds set s when it is not allocated yet; error 51 (EERR I2 = s) on failure.
Step buildSetIfNeeded(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t s);

// A new entry on top of the stack, carrying no pending error.
inline void pushEntry(ExecutorFrame& f, double value, std::int32_t type, std::int32_t ref) {
  OperandStack& s = f.stack;
  const std::int32_t k = ++s.depth;
  s.value[k] = value;
  s.type[k] = type;
  s.ref[k] = ref;
  s.pending[k] = 0;
}

// A new character block of n+1 characters in the heap-text list; kStop with
// error 21 when the list is full, 22 when the block cannot be made.
Step newHeapText(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t n,
                 BlockHandle& handle);

}  // namespace zolma
