// The private frame of one evaluator run: the executor's operand stack, index
// frame and loop stack, the evaluator's own heap-text list of 256, the result
// flag, and the code words with their block (followed when blocks move).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

inline constexpr std::int32_t kEvalTextLimit = 256;

struct EvalFrame {
  // Declared, so that a value-initialized frame is not cleared as a whole first.
  EvalFrame() noexcept {}
  ExecutorFrame x;  // ip, stack, index frame, loops and pending table
  const std::int32_t* code = nullptr;  // position p is code[p - 1]
  BlockHandle codeBlock = 0;           // the block holding the code words, 0 outside
  std::int64_t codeOffset = 0;         // words from that block's start to code[0]
  std::int64_t codeWords = -1;         // positions the block holds from code[0]; -1 unknown
  const std::int32_t* atx = nullptr;
  std::array<BlockHandle, kEvalTextLimit> texts;  // 0..textCount-1 live
  std::int32_t textCount = 0;
  std::int32_t flag = 0;   // -1 once an unfixed variable was read
  std::int32_t ierr = 0;   // EvaluatorErrorCode
  bool direct = false;     // the run ends on a direct error
  bool ended = false;      // ENDROW, BEGROW when asked, or a pending item or condition
  std::int32_t endPos = 0;
  bool begrowEnds = false;
};

// Code word at position p; 0 for a position outside the code's block.
inline std::int32_t evalWord(const EvalFrame& e, std::int64_t p) {
  if (e.codeWords >= 0 && (p < 1 || p > e.codeWords)) return 0;
  return e.code[p - 1];
}
// Follows the code words when their block has moved.
void evalRefreshCode(const Workspace& ws, const EnvState& st, EvalFrame& e);

// Ends the run with a direct error.
inline void evalStop(EvalFrame& e, std::int32_t code) {
  e.ierr = code;
  e.direct = true;
}
// Defers `code` on stack entry `entry` with LERR as it stands; a record that
// cannot be stored ends the run with code 7.
void evalDefer(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t entry,
               std::int32_t code);
// Defers the domain error on `entry` with the distance in LERR double 1 and
// LERR integers 1 and 3 = IP.
void evalDomain(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t entry, double distance);
// The top entries first..depth: the first takes the largest pending number;
// true (depth = first) when it is above 0.
bool evalCarry(EvalFrame& e, std::int32_t first);
// Entry k becomes a plain number.
void evalNumber(EvalFrame& e, std::int32_t k, double v);
// A new character block of n + 1 characters in the run's heap-text list;
// false after code 6 or 7.
bool evalNewText(Workspace& ws, EnvState& st, EvalFrame& e, std::int64_t n, BlockHandle& h);

// Instruction families; each leaves e.x.ip on its last word.
void evalPush(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op);
void evalOperator(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op);
void evalFunction(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op);
void evalDistribution(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op);
void evalWrite(Workspace& ws, EnvState& st, EvalFrame& e);
void evalOutput(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op);
void evalQuery(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op);
void evalControl(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op);

}  // namespace zolma
