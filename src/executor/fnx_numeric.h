// The executor's handlers of the model language's numeric functions (@ABS ..
// @ROUNDDOWN, @IF, @SMAX, @SMIN, @MULTINV, the dates and times): arguments on
// the operand stack, result in the first argument's entry, domain errors
// deferred with their stop flags.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

// Error of a function called with fewer arguments than it needs.
inline constexpr std::int32_t kErrArgumentCount = 71;
inline constexpr std::int32_t kOpRankFn = 154;

// True for the opcodes xecuteFunction runs.
bool isNumericFunctionOpcode(std::int32_t op);
// @RANK at f.ip: the ranks of the key attributes' values stored into the
// attribute on top of the stack; f.ip ends on the last key word.
Step xecuteRank(Workspace& ws, EnvState& st, ExecutorFrame& f);

// The variable of attribute a for member m (1-based) of its set, members that
// a run added included.
std::int32_t attributeVariable(const Workspace& ws, const EnvState& st, std::int32_t a,
                               std::int32_t m);

// Runs the function at f.ip, leaving f.ip on its last operand word.
Step xecuteFunction(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

}  // namespace zolma
