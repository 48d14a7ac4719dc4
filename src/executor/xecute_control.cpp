// The evaluator's set loops, jumps and membership functions: the executor's
// own handlers run on the evaluator's frame, their codes turned into the
// evaluator's.
#include "compiler/opcodes.h"
#include "base/envstate.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/setloop.h"
#include "executor/xecute.h"
#include "executor/xecute_frame.h"
#include "core/messages.h"

namespace zolma {

namespace {

constexpr int kTooComplexMessage = 85;
constexpr std::int32_t kErrSetCannotBeBuilt = 51;

// IFGOTO: a pending condition ends the run, which raises it.
void ifGoto(EvalFrame& e) {
  ExecutorFrame& f = e.x;
  const std::int32_t offsetWord = ++f.ip;
  OperandStack& s = f.stack;
  if (s.pending[s.depth] != 0) {
    e.ended = true;
    e.endPos = f.ip;
    return;
  }
  if (s.type[s.depth] == kTypeText) return evalStop(e, kEvalTextToNumber);
  const double value = s.value[s.depth--];
  if (value == 0.0) f.ip = offsetWord + evalWord(e, offsetWord) - 1;
}

// The executor's codes of a delegated instruction in the evaluator's numbering.
void translate(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t code, std::int32_t depth) {
  ExecutorFrame& f = e.x;
  switch (code) {
    case kErrSetCannotBeBuilt: {
      const std::int32_t s = st.err.i[1];
      st.err.i[0] = s;
      f.stack.depth = depth + 1;
      f.stack.value[depth + 1] = s;
      f.stack.type[depth + 1] = kTypePending;
      f.stack.ref[depth + 1] = -1;
      f.stack.pending[depth + 1] = 0;
      evalDefer(ws, st, e, depth + 1, kEvalSet);
      // A loop or a membership test cannot go on without its set.
      if (!e.direct) e.ended = true;
      return;
    }
    case kErrStackOverflow:
    case kErrLoopLevels:
      errmsh_(&ws, st, kTooComplexMessage);
      return evalStop(e, kEvalTooComplex);
    case kErrText: return evalStop(e, kEvalTextToNumber);
    case kErrNoMemory: return evalStop(e, kEvalNoMemory);
    default: return evalStop(e, kEvalRefusedCode);
  }
}

}  // namespace

void evalControl(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  ExecutorFrame& f = e.x;
  if (op == kOpIfGoto) return ifGoto(e);
  if (op == kOpGoto) {
    const std::int32_t offsetWord = ++f.ip;
    f.ip = offsetWord + evalWord(e, offsetWord) - 1;
    return;
  }
  // The executor's handlers read their operand words through the code base.
  if (e.codeBlock < 1) return evalStop(e, kEvalRefusedCode);
  const std::int32_t depth = f.stack.depth;
  f.ierr = 0;
  if (xecuteControl(ws, st, f, op) == Step::kStop) translate(ws, st, e, f.ierr, depth);
  evalRefreshCode(ws, st, e);
  // @IN and @INDEX give plain numbers.
  if (op == kOpIn || op == kOpIndex) evalNumber(e, f.stack.depth, f.stack.value[f.stack.depth]);
}

}  // namespace zolma
