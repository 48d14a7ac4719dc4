// The single-expression evaluator: xecute_ runs one compiled expression to a
// number for given index values, reading variables at their current values, for
// the structural analyzer, the set builder and the output operations.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// EvaluatorErrorCode.
inline constexpr std::int32_t kEvalOk = 0;
inline constexpr std::int32_t kEvalAttributeSubscript = 2;
inline constexpr std::int32_t kEvalNumberToText = 3;
inline constexpr std::int32_t kEvalTextToNumber = 4;
inline constexpr std::int32_t kEvalDomain = 5;
inline constexpr std::int32_t kEvalTextHandles = 6;
inline constexpr std::int32_t kEvalNoMemory = 7;
inline constexpr std::int32_t kEvalTooComplex = 8;
inline constexpr std::int32_t kEvalSet = 9;
inline constexpr std::int32_t kEvalSetNameSubscript = 10;
inline constexpr std::int32_t kEvalNoRow = 11;
inline constexpr std::int32_t kEvalReference = 12;
inline constexpr std::int32_t kEvalDualsOff = 13;
inline constexpr std::int32_t kEvalRangesOff = 14;
inline constexpr std::int32_t kEvalTextOperation = 15;
inline constexpr std::int32_t kEvalFormat = 16;
inline constexpr std::int32_t kEvalSamplerMemory = 17;
// A refused instruction code (the line "UNSUPPORTED FUNCTION: " is printed), or
// code the evaluator cannot run as given (a function with too few arguments, a
// position outside the code's block, a loop over code outside the Workspace,
// the scenario functions). Callers show only their general message for it.
inline constexpr std::int32_t kEvalRefusedCode = 19;

inline constexpr std::int32_t kEvalMaxIndexValues = 60;

// Evaluates positions first..last of `code` (position p is code[p - 1]; set
// loops and membership tests need the code in a Workspace block); `last`
// is read again after every instruction. index: indexCount values (0..60); atx:
// the values of PUSH ATX k (element k, 1-based), may be null when unused.
// endPos: in, 1 or more makes BEGROW end the run; out, the position where the
// run ended. ierr: the EvaluatorErrorCode; scratch is set to 0; result: stack
// entry 1 at the end (with code 5, the domain distance). Returns -1 when the run
// read a variable that is not fixed, else 0.
std::int32_t xecute_(Workspace& ws, EnvState& st, const std::int32_t* code,
                     const std::int32_t& first, const std::int32_t& last,
                     const std::int32_t* index, const std::int32_t& indexCount,
                     const std::int32_t* atx, std::int32_t& endPos, const std::int32_t& unused,
                     std::int32_t& ierr, double& scratch, double& result);

}  // namespace zolma
