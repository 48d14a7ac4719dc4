// Operators of compiled model code (NEGATE, NOT, ADD .. MIN) and the rules every
// computing instruction shares: texts refused, pending errors carried, result
// types combined, domain errors deferred with a stop flag.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

// Opcodes of the operators.
inline constexpr std::int32_t kOpNegate = 21;
inline constexpr std::int32_t kOpNot = 22;
inline constexpr std::int32_t kOpAdd = 31;
inline constexpr std::int32_t kOpSub = 32;
inline constexpr std::int32_t kOpMul = 33;
inline constexpr std::int32_t kOpDiv = 34;
inline constexpr std::int32_t kOpPow = 35;
inline constexpr std::int32_t kOpCmpEq = 36;
inline constexpr std::int32_t kOpCmpNe = 37;
inline constexpr std::int32_t kOpCmpLe = 38;
inline constexpr std::int32_t kOpCmpGe = 39;
inline constexpr std::int32_t kOpCmpLt = 40;
inline constexpr std::int32_t kOpCmpGt = 41;
inline constexpr std::int32_t kOpAnd = 42;
inline constexpr std::int32_t kOpOr = 43;
inline constexpr std::int32_t kOpMax = 44;
inline constexpr std::int32_t kOpMin = 45;

// Executor error codes raised here.
inline constexpr std::int32_t kErrText = 4;
inline constexpr std::int32_t kErrDomain = 5;
inline constexpr std::int32_t kErrNoMemory = 22;
inline constexpr std::int32_t kErrSubmodelUse = 115;

// The value of a two-operand operator other than DIV and POW on known numbers:
// comparisons and logical operators give 1 or 0, and a NaN counts as true.
inline double plainOperator(std::int32_t op, double a, double b) {
  switch (op) {
    case kOpAdd: return a + b;
    case kOpSub: return a + (-b);
    case kOpMul: return a * b;
    case kOpCmpEq: return a == b ? 1.0 : 0.0;
    case kOpCmpNe: return !(a == b) ? 1.0 : 0.0;
    case kOpCmpLe: return a <= b ? 1.0 : 0.0;
    case kOpCmpGe: return a >= b ? 1.0 : 0.0;
    case kOpCmpLt: return a < b ? 1.0 : 0.0;
    case kOpCmpGt: return a > b ? 1.0 : 0.0;
    case kOpAnd: return a != 0.0 && b != 0.0 ? 1.0 : 0.0;
    case kOpOr: return a != 0.0 || b != 0.0 ? 1.0 : 0.0;
    case kOpMax: return a > b ? a : b;
    default: return a < b ? a : b;  // MIN
  }
}

// Runs operator `op` (one of the opcodes above) on the top of the stack.
Step xecuteOperator(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

// Two index slots and the operator after them, the usual start of a set
// condition, run at once: with f.ip on the first slot's operand word, when the
// words after it are PUSHX, a slot and an operator that two known numbers
// reduce to its plain value (not DIV, POW, nor SUB in CALC mode), the stack
// ends as the three instructions leave it, f.ip on the operator, and the
// result is true. Otherwise nothing changes.
bool pushIndexPair(const Workspace& ws, ExecutorFrame& f, double first);

// Combines the types of entries first..first+n-1 into the first: -16004 when one
// depends on unfixed variables (or refers to a variable whose status is below
// 4), else -16000; its reference becomes -1.
void updatetypestack_(Workspace& ws, EnvState& st, std::int32_t* types, std::int32_t* refs,
                      std::int32_t n);

// Pending rule for an operation on n >= 2 operands at first..first+n-1: the
// first entry takes the largest pending number; true when the operation is to
// be skipped. `markPending` also makes the entry type -100, reference -1.
bool carryPending(ExecutorFrame& f, std::int32_t first, std::int32_t n, bool markPending);

// Defers `code` on stack entry `entry` (with atIp, EERR I1 = I3 = IP first): the
// entry keeps its value, type and reference and carries the new record. kStop
// (ierr 22) when the record cannot be stored.
Step deferError(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t entry,
                std::int32_t code, std::int32_t stopFlag, bool atIp = true);

// Ends the run with `code`.
inline Step stopWith(ExecutorFrame& f, std::int32_t code) {
  f.ierr = code;
  return Step::kStop;
}

// Drops the handle from the heap-text list when it is the newest, releasing its block.
void dropNewestText(EnvState& st, ExecutorFrame& f, BlockHandle handle);

}  // namespace zolma
