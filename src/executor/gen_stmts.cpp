// The executor's generation statements: the dispatch over their opcodes and the
// helpers that their files share.
#include "executor/gen_stmts.h"

#include <algorithm>

#include "compiler/opcodes.h"
#include "core/mem.h"
#include "base/mem_constants.h"
#include "executor/gen_internal.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"

namespace zolma {

namespace {

// LINEMARK and the no-op -15 both take one operand word and do nothing else here.
bool isMarker(std::int32_t op) { return op == kOpLinemark || op == kOpNopParen; }

}  // namespace

// Only looks ahead, so f.ip stays put. A marker is two words, so p moves by two and can end at
// iend + 1; a caller compares the result with iend before reading there.
std::int32_t nextPastLinemarks(const Workspace& ws, const ExecutorFrame& f) {
  std::int32_t p = f.ip + 1;
  while (p + 1 <= f.iend && isMarker(codeAt(ws, f, p))) p += 2;
  return p;
}

// Moves the frame itself and keeps f.lineno in step with the LINEMARKs passed. f.ip ends on the
// last word of the last marker, so the next instruction is at f.ip + 1.
void stepOverLinemarks(const Workspace& ws, ExecutorFrame& f) {
  while (f.ip + 2 <= f.iend && isMarker(codeAt(ws, f, f.ip + 1))) {
    if (codeAt(ws, f, f.ip + 1) == kOpLinemark) f.lineno = codeAt(ws, f, f.ip + 2);
    f.ip += 2;
  }
}

Step raisePendingArguments(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const OperandStack& s = f.stack;
  // Entries are 1-based and taken from the bottom, so with several pending errors the one of the
  // earliest operand is reported.
  for (std::int32_t k = 1; k <= s.depth && f.pend.count > 0; ++k) {
    if (s.pending[k] == 0) continue;
    std::int32_t code = 0;
    std::int32_t stop = 0;
    unpackpenderr3_(ws, st, *f.eerr, f.lineno, code, f.pend, s.pending.data(), k, stop);
    return stopWith(f, code);
  }
  return Step::kNext;
}

bool knownArgument(Workspace& ws, EnvState& st, const ExecutorFrame& f, std::int32_t k,
                   double& value) {
  // Type and reference are copies, so resolving them leaves the operand's own entries as they
  // were. On false, value may still have been written.
  std::int32_t type = f.stack.type[k];
  std::int32_t ref = f.stack.ref[k];
  if (type == kTypeText) return false;
  updatetypestack_(ws, st, &type, &ref, 1);
  value = f.stack.value[k];
  return type == kTypeNumber;
}

bool growBuffer(void*& address, std::int64_t& capacity, std::int64_t needed, std::int64_t floor) {
  if (needed <= capacity) return true;
  if (needed > kLargestCount) return false;
  // Doubling keeps repeated growth rare: needed 70 with floor 64 gives 140, needed 10 gives 64.
  // The capacity changes only when the allocation succeeded.
  std::int64_t n = std::max(2 * needed, floor);
  int status = 0;
  setblkcm_(2, n, address, status);
  if (status != 0) return false;
  capacity = n;
  return true;
}

bool growBlock(Workspace& ws, EnvState& st, int type, std::int64_t n, BlockHandle& handle) {
  if (n > kLargestCount) return false;
  int status = 0;
  setblk_(ws, st, type, n, handle, status);
  return status == 0;
}

Step xecuteGeneration(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  switch (op) {
    case kOpBegRow:
    case kOpEndRow:
    case kOpRowName: return xecuteRowStatement(ws, st, f, op);
    case kOpWarn: return xecuteWarn(ws, st, f);
    case kOpBlockRow: return xecuteBlockRow(ws, st, f);
    case kOpPushSR: return pushRowReference(ws, st, f);
    case kOpInsert: return xecuteInsert(ws, st, f);
    default: return xecuteDeclaration(ws, st, f, op);
  }
}

}  // namespace zolma
