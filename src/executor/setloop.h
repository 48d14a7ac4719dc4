// Set loops, conditions and control flow of the executor: loop levels, the loop
// stack over a set's members with its index frame, jumps with the interrupt
// poll, condition brackets, @IN, @INDEX, @SIZE, procedure calls and the reference pushes PROCPTR and ROWVEC.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

inline constexpr std::int32_t kOpIn = 79;
inline constexpr std::int32_t kOpIndex = 95;
inline constexpr std::int32_t kOpProcPtr = 140;
inline constexpr std::int32_t kOpRowVec = 160;
inline constexpr std::int32_t kOpSize = 161;
inline constexpr std::int32_t kOpDupeTos = 162;
inline constexpr std::int32_t kOpExecProc = 254;
inline constexpr std::int32_t kMaxProcedureDepth = 100;
inline constexpr std::int32_t kErrProcedureDepth = 7;

inline constexpr std::int32_t kErrLoopLevels = 13;
inline constexpr std::int32_t kErrInterrupt = 10;
inline constexpr std::int32_t kErrTimeLimit = 32;
inline constexpr std::int32_t kErrIterationLimit = 33;

// Runs the control instruction at f.ip, leaving f.ip on its last word (or on the
// word before a jump's target).
Step xecuteControl(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

}  // namespace zolma
