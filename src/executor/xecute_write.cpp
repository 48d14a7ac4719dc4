// The evaluator's output instructions: @WRITE and @WRITEFOR collect their items
// into the WriteList; @FORMAT, @STRLEN, @NEWLINE and @NAME build texts; and the
// queries on the last solve that an expression may read.
#include <algorithm>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "executor/gen_internal.h"
#include "executor/heaptext.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/output_stmts.h"
#include "executor/pending.h"
#include "executor/solution_queries.h"
#include "executor/xecute.h"
#include "executor/xecute_frame.h"
#include "executor/xecute_state.h"
#include "solverapi/solvalues.h"

namespace zolma {

namespace {

// Carries out the evaluator's @WRITE, its text functions and its queries on the last solve.
// evalWrite copies the stack's entries into the WriteList, which belongs to the EnvState and
// outlives the run, and then releases the run's texts. Several functions and queries are handed to
// the executor's own routines on the shared ExecutorFrame. Their stop codes are then translated,
// and a pending record they added is recognised by comparing the record count before and after the
// call.
constexpr int kCharType = 1;
constexpr int kIntType = 2;
constexpr int kDoubleType = 6;
constexpr std::int32_t kListFloor = 256;
constexpr std::int32_t kOpDual = 85;
constexpr std::int32_t kOpIters = 92;
constexpr std::int32_t kOpObjBound = 128;
constexpr std::int32_t kOpStatus = 86, kOpRangeU = 87, kOpRangeD = 88;
constexpr std::int32_t kDualSelector = 1;
// The executor's codes of the delegated text functions.
constexpr std::int32_t kExecTextHandles = 21;
constexpr std::int32_t kExecNumericArgument = 23;
// The executor's codes of the delegated solution queries.
constexpr std::int32_t kExecRangeOnInteger = 17;
constexpr std::int32_t kExecRangesDisabled = 24;

// The capacity changes only after setblk_ has succeeded, so a failed growth leaves the recorded
// size as it was.
bool grow(Workspace& ws, EnvState& st, int type, BlockHandle& h, std::int32_t& capacity,
          std::int64_t wanted) {
  std::int64_t n = wanted;
  int status = 0;
  setblk_(ws, st, type, n, h, status);
  if (status != 0) return false;
  capacity = static_cast<std::int32_t>(wanted);
  return true;
}

// One item of a @WRITE; false after code 7.
bool appendItem(Workspace& ws, EnvState& st, EvalFrame& e, WriteList& w, std::int32_t i) {
  const OperandStack& s = e.x.stack;
  std::int32_t kind = kWriteItemNumber;
  std::int32_t position = 0;
  if (s.type[i] == kTypeText) {
    // n counts the NUL as well. The + 3 in the test below leaves room for rounding the used count
    // up to a multiple of 4.
    const std::int32_t n = heapstringlength_(ws, st, s.ref[i]) + 1;
    if (w.charactersUsed + n + 3 >= w.characterCapacity &&
        !grow(ws, st, kCharType, w.characters, w.characterCapacity,
              std::max(2 * (w.charactersUsed + n) + 2, kListFloor))) {
      return false;
    }
    kind = kWriteItemText;
    position = w.charactersUsed + 1;
    const BlockRef from(ws, st, s.ref[i], kCharType), to(ws, st, w.characters, kCharType);
    for (std::int32_t c = 1; c <= n; ++c) to.putChar(w.charactersUsed + c, c < n ? from.getChar(c) : '\0');
    // A first text of 5 characters has n = 6, so the used count becomes (0 + 6 + 3) / 4 * 4 = 8
    // and the next text starts at 9.
    w.charactersUsed = (w.charactersUsed + n + 3) / 4 * 4;
  } else {
    if (w.numbersUsed + 1 > w.numberCapacity &&
        !grow(ws, st, kDoubleType, w.numbers, w.numberCapacity,
              std::max(2 * w.numbersUsed + 2, kListFloor))) {
      return false;
    }
    position = ++w.numbersUsed;
    BlockRef(ws, st, w.numbers, kDoubleType).putDouble(position, s.value[i]);
  }
  // evalWrite has already raised itemsUsed, so it is this item's own index.
  BlockRef(ws, st, w.kinds, kIntType).putInt(w.itemsUsed, kind);
  BlockRef(ws, st, w.positions, kIntType).putInt(w.itemsUsed, position);
  return true;
}

// Two lists are emptied: the evaluator's own texts and those the executor's routines made on the
// shared frame. The counts go back to 0 so that no handle is released twice.
void releaseTexts(EnvState& st, EvalFrame& e) {
  for (std::int32_t k = 0; k < e.textCount; ++k) rlsblk_(st, e.texts[static_cast<std::size_t>(k)]);
  e.textCount = 0;
  for (std::int32_t k = 0; k < e.x.textCount; ++k) rlsblk_(st, e.x.texts[static_cast<std::size_t>(k)]);
  e.x.textCount = 0;
}

// The newest pending record's code, read back into LERR.
std::int32_t newestCode(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t entry) {
  std::int32_t code = 0, stop = 0;
  unpackpenderr_(ws, st, code, e.x.pend, e.x.stack.pending.data(), entry, stop);
  return code;
}

// @FORMAT, @NEWLINE and @NAME as the executor runs them, in the evaluator's codes.
void delegated(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  ExecutorFrame& f = e.x;
  const std::int32_t records = f.pend.count;
  f.ierr = 0;
  const Step step = xecuteOutput(ws, st, f, op);
  evalRefreshCode(ws, st, e);
  if (step == Step::kStop) {
    // A stop code without a counterpart here ends as kEvalRefusedCode.
    const std::int32_t c = f.ierr;
    return evalStop(e, c == kExecTextHandles       ? kEvalTextHandles
                       : c == kExecNumericArgument ? kEvalTextToNumber
                       : c == kErrNoMemory         ? kEvalNoMemory
                                                   : kEvalRefusedCode);
  }
  const std::int32_t k = f.stack.depth;
  // A pending entry holds the number of its record, so the newest record belongs to the top entry
  // only when that number equals the count. Otherwise there is nothing to translate.
  if (f.pend.count == records || f.stack.pending[k] != f.pend.count) return;
  if (op == kOpFormat) return evalStop(e, kEvalFormat);
  // newestCode unpacks the record into LERR first, so the second record, under the evaluator's
  // code, is made with those details in place.
  if (newestCode(ws, st, e, k) == kErrNameArgument) evalDefer(ws, st, e, k, kEvalReference);
}

// @STATUS, @RANGEU and @RANGED as the executor runs them, in the evaluator's codes:
// ranges that are not available defer code 14, a wrong argument code 12.
void delegatedQuery(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  ExecutorFrame& f = e.x;
  const std::int32_t records = f.pend.count;
  f.ierr = 0;
  const Step step = xecuteSolutionQuery(ws, st, f, op);
  evalRefreshCode(ws, st, e);
  const std::int32_t k = f.stack.depth;
  if (step == Step::kStop) {
    // The executor stops here, but the evaluator defers, so the expression can go on with entry k
    // pending.
    if (f.ierr == kExecRangeOnInteger) return evalDefer(ws, st, e, k, kEvalRangesOff);
    return evalStop(e, f.ierr == kErrText ? kEvalTextToNumber : kEvalRefusedCode);
  }
  if (f.pend.count == records || f.stack.pending[k] != f.pend.count) return;
  const std::int32_t code = newestCode(ws, st, e, k);
  if (code == kExecRangesDisabled) evalDefer(ws, st, e, k, kEvalRangesOff);
  if (code == kErrNameArgument) evalDefer(ws, st, e, k, kEvalReference);
}

// PUSHSR as a CALC run pushes it: the row's slack with a row reference; a row
// instance that does not exist defers code 11 with the row name in LERR.
void rowReference(Workspace& ws, EnvState& st, EvalFrame& e) {
  ExecutorFrame& f = e.x;
  const std::int32_t records = f.pend.count;
  // Read before pushRowReference is called, while ip still stands on the instruction.
  const std::int32_t name = evalWord(e, f.ip + 1);
  f.ierr = 0;
  const Step step = pushRowReference(ws, st, f);
  evalRefreshCode(ws, st, e);
  if (step == Step::kStop) {
    return evalStop(e, f.ierr == kErrText ? kEvalTextToNumber : kEvalRefusedCode);
  }
  const std::int32_t k = f.stack.depth;
  if (f.pend.count == records || f.stack.pending[k] != f.pend.count) return;
  // Called for what it puts into LERR; the code it returns is not needed. The row name then
  // replaces the first integer before the new record is made.
  newestCode(ws, st, e, k);
  st.err.i[0] = name;
  evalDefer(ws, st, e, k, kEvalNoRow);
}

void strlen(EvalFrame& e) {
  OperandStack& s = e.x.stack;
  const std::int32_t k = s.depth;
  if (s.pending[k] != 0) return;
  if (s.type[k] != kTypeText) return evalStop(e, kEvalNumberToText);
  // The value of a text entry is already its length, so the block is not read.
  evalNumber(e, k, s.value[k]);
}

// @DUAL(reference): a variable's reduced cost or a row's dual price.
void dual(Workspace& ws, EnvState& st, EvalFrame& e) {
  OperandStack& s = e.x.stack;
  const std::int32_t k = s.depth;
  if (s.pending[k] != 0) return;
  const std::int32_t type = s.type[k];
  // Tested before the operand's type, so with duals off even a wrong argument is deferred as
  // kEvalDualsOff.
  if (st.params.dualco < 1) return evalDefer(ws, st, e, k, kEvalDualsOff);
  if (type != kTypeVariable && type != kTypeRowRef) {
    st.err.i[0] = kDualSelector;
    return evalDefer(ws, st, e, k, kEvalReference);
  }
  // Both calls return two numbers. The second, the reduced cost or the dual price, is the one
  // wanted.
  double value = 0.0, other = 0.0;
  if (type == kTypeVariable) getxval_(ws, st, s.ref[k], value, other, 0);
  else getrval_(ws, st, s.ref[k], value, other, 0);
  evalNumber(e, k, other);
}

// evalNumber touches neither depth nor the pending number, so both are set here.
void pushNumber(EvalFrame& e, double v) {
  OperandStack& s = e.x.stack;
  const std::int32_t k = ++s.depth;
  s.pending[k] = 0;
  evalNumber(e, k, v);
}

}  // namespace

void evalWrite(Workspace& ws, EnvState& st, EvalFrame& e) {
  ++e.x.ip;  // the item count, not used
  WriteList& w = writeListOf(st);
  OperandStack& s = e.x.stack;
  const std::int32_t depth = s.depth;
  // Every entry on the stack, from the bottom up, is one item of the @WRITE.
  for (std::int32_t i = 1; i <= depth; ++i) {
    if (w.itemsUsed >= w.itemCapacity) {
      const std::int32_t c = std::max(2 * w.itemsUsed, kListFloor);
      // kinds grows against a copy of the capacity. itemCapacity changes only once positions has
      // grown too, so it never promises more than both blocks hold. From 256 items the next size
      // is 512.
      std::int32_t kept = w.itemCapacity;
      if (!grow(ws, st, kIntType, w.kinds, kept, c) ||
          !grow(ws, st, kIntType, w.positions, w.itemCapacity, c)) {
        return evalStop(e, kEvalNoMemory);
      }
    }
    ++w.itemsUsed;
    if (s.pending[i] != 0) {
      // A pending item ends the evaluation here, with depth left on that item and endPos on the
      // current word. Texts and lastItemCount stay untouched on this path.
      s.depth = i;
      e.ended = true;
      e.endPos = e.x.ip;
      return;
    }
    if (!appendItem(ws, st, e, w, i)) return evalStop(e, kEvalNoMemory);
    evalRefreshCode(ws, st, e);
  }
  w.lastItemCount = depth;
  // The texts can go now because appendItem has copied their characters into the WriteList.
  releaseTexts(st, e);
  s.depth = 0;
}

void evalOutput(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  if (op == kOpStrlen) return strlen(e);
  delegated(ws, st, e, op);
}

void evalQuery(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  switch (op) {
    case kOpDual: return dual(ws, st, e);
    case kOpIters: return pushNumber(e, st.solver.status.ints[3]);
    case kOpObjBound: return pushNumber(e, st.solver.status.doubles[2]);
    case kOpStatus: case kOpRangeU: case kOpRangeD: return delegatedQuery(ws, st, e, op);
    case kOpPushSR: return rowReference(ws, st, e);
    default: return evalStop(e, kEvalRefusedCode);
  }
}

}  // namespace zolma
