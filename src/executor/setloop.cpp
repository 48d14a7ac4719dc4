// Set loops, conditions and jumps of the executor.
#include "executor/setloop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "core/queries.h"
#include "core/sets.h"
#include "executor/heaptext.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "executor/xecutes.h"
#include "executor/xecutes_cond.h"
#include "services/hooks.h"
#include "core/interrupt.h"

namespace zolma {

namespace {

constexpr std::int32_t kPollEvery = 100000;
constexpr int kCalcPollCode = 1024;
constexpr std::int32_t kDenseDerived = -3;
constexpr std::int32_t kErrInvalidCode = 58;  // GETNEXT without a loop  // ITSDNS: members decoded, not stored

std::int32_t setInt(const Workspace& ws, const EnvState& st, BlockHandle h, std::int32_t s) {
  return BlockRef(ws, st, h, 2).getInt(s);
}

// Every kPollEvery jumps, an interrupt or a limit ends the run.
Step poll(EnvState& st, ExecutorFrame& f) {
  if (++f.pollCounter > kPollEvery) {
    switch (interruptcheck_ui_(st)) {
      case 1: return stopWith(f, kErrInterrupt);
      case 2: return stopWith(f, kErrTimeLimit);
      case 3: return stopWith(f, kErrIterationLimit);
      default: f.pollCounter = 0;
    }
  }
  return Step::kNext;
}

// The instruction after the jump is the word at (offset word + offset).
Step jump(EnvState& st, ExecutorFrame& f, std::int32_t offsetWord, std::int32_t offset) {
  if (poll(st, f) == Step::kStop) return Step::kStop;
  f.ip = offsetWord + offset - 1;
  return Step::kNext;
}

Step beginFor(ExecutorFrame& f) {
  if (f.loopLevel >= MXFRST) {
    f.eerr->i[2] = f.ip;
    return stopWith(f, kErrLoopLevels);
  }
  const auto below = static_cast<std::size_t>(f.loopLevel++);
  f.knownSince[below + 1] = f.knownSince[below];
  f.determinable[below + 1] = f.determinable[below];
  return Step::kNext;
}

Step setup(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t s = codeAt(ws, f, ++f.ip);
  if (buildSetIfNeeded(ws, st, f, s) == Step::kStop) return Step::kStop;
  if (f.loopCount >= kLoopEntries) return stopWith(f, kErrStackOverflow);
  const SetTables& t = st.model.sets;
  const std::int32_t c = setInt(ws, st, t.ihsmnmems, s);
  const std::int32_t d = setInt(ws, st, t.lxstub, s + 1) - setInt(ws, st, t.lxstub, s);
  LoopEntry e{s, c, -1, 0};
  if (d > 0) {
    e = LoopEntry{s, c * d, d, 1 - d};
    if (setInt(ws, st, t.itsdns, s) != kDenseDerived) {
      e.tuples = setInt(ws, st, t.ihsmlist, s);
    } else {
      e.first = setInt(ws, st, t.inxntr, s);
    }
  }
  const std::int32_t slots = std::abs(e.step);
  if (f.frameTop + slots > kIndexValues) return stopWith(f, kErrStackOverflow);
  f.frameTop += slots;
  if (c == 0) --e.end;
  f.loops[static_cast<std::size_t>(++f.loopCount)] = e;
  return Step::kNext;
}

// The innermost loop's d frame slots get the tuple of the member at the cursor.
void derivedTuple(Workspace& ws, EnvState& st, ExecutorFrame& f, const LoopEntry& e) {
  const SetTables& t = st.model.sets;
  const std::int32_t d = e.step;
  std::int32_t* slots = &f.frame[static_cast<std::size_t>(f.frameTop - d + 1)];
  // CALC code may change sets inside a loop: there the tables are read again.
  const bool stored = f.calcMode ? setInt(ws, st, t.itsdns, e.set) != kDenseDerived
                                 : e.tuples != 0;
  if (stored) {
    const BlockHandle list = f.calcMode ? setInt(ws, st, t.ihsmlist, e.set) : e.tuples;
    const BlockRef tuples(ws, st, list, 2);
    for (std::int32_t j = 0; j < d; ++j) slots[j] = tuples.getInt(e.cursor + j);
    return;
  }
  const std::int32_t first = f.calcMode ? setInt(ws, st, t.inxntr, e.set) : e.first;
  const std::int32_t member = (e.cursor - first) / d + 1;
  std::int32_t tuple[kMaxSetDimension];
  std::int32_t dim = 0;
  getderivedsetelement_(ws, st, e.set, member, dim, tuple);
  for (std::int32_t j = 0; j < dim && j < d; ++j) slots[j] = tuple[j];
}

// The loop's next member, or the jump past its POPSET. In generation mode the
// members that the condition guarding the body refuses are stepped over here,
// each counted as the jump back to the GETNEXT it stands for.
Step getNext(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t offsetWord = ++f.ip;
  if (f.loopCount < 1) return stopWith(f, kErrInvalidCode);
  LoopEntry& e = f.loops[static_cast<std::size_t>(f.loopCount)];
  if (!f.calcMode && ++f.memoEpoch == 0) ++f.memoEpoch;  // 0 stands for no memo
  for (;;) {
    e.cursor += std::abs(e.step);
    if (e.cursor > e.end) {
      f.ip = offsetWord + codeAt(ws, f, offsetWord) - 1;
      return Step::kNext;
    }
    if (e.step < 0) {
      f.frame[static_cast<std::size_t>(f.frameTop)] = e.cursor;
    } else {
      derivedTuple(ws, st, f, e);
    }
    if (f.calcMode) return Step::kNext;
    const MemberTest test = testMember(ws, st, f, e, offsetWord);
    if (test != MemberTest::kSkip) return Step::kNext;
    if (poll(st, f) == Step::kStop) return Step::kStop;
  }
}

Step popSet(ExecutorFrame& f) {
  if (f.loopCount < 1) return Step::kNext;
  f.frameTop -= std::abs(f.loops[static_cast<std::size_t>(f.loopCount--)].step);
  return Step::kNext;
}

Step ifGoto(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t offsetWord = ++f.ip;
  if (f.calcMode) statupd_(st, kCalcPollCode, 0);
  OperandStack& s = f.stack;
  const std::int32_t top = s.depth;
  if (s.pending[top] != 0) {
    std::int32_t code = 0;
    std::int32_t stop = 0;
    unpackpenderr3_(ws, st, *f.eerr, f.lineno, code, f.pend, s.pending.data(), top, stop);
    return stopWith(f, code);
  }
  if (s.type[top] == kTypeText) return stopWith(f, kErrText);
  const double value = s.value[top];
  --s.depth;
  const bool undecided = f.inRow ? f.notdfl
                                 : !f.determinable[static_cast<std::size_t>(f.loopLevel)];
  if (value == 0.0 || undecided) return jump(st, f, offsetWord, codeAt(ws, f, offsetWord));
  return Step::kNext;
}

// A condition or subscript that depends on unfixed variables counts as false in
// generation mode, and leaves the row or the level undetermined.
Step endCondition(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  --f.condDepth;
  OperandStack& s = f.stack;
  const std::int32_t top = s.depth;
  // A text stays a text, so that IFGOTO refuses it instead of testing its length.
  if (s.type[top] == kTypeText) return Step::kNext;
  if (s.type[top] == kTypeNumber) {
    s.ref[top] = -1;  // a known number stays one
    return Step::kNext;
  }
  updatetypestack_(ws, st, &s.type[top], &s.ref[top], 1);
  if (s.type[top] == kTypeNumber || f.calcMode) return Step::kNext;
  s.value[top] = 0.0;
  f.notDone = true;
  if (f.inRow) {
    f.eerr->i[1] = f.rownam;
    f.eerr->i[2] = f.ip;
    f.notdfl = true;
  } else {
    f.determinable[static_cast<std::size_t>(f.loopLevel)] = false;
  }
  // IFGOTO offset BEGROW ROWNAME name: remember the row the condition guards.
  if (f.ip <= f.iend - 5 && codeAt(ws, f, f.ip + 1) == kOpIfGoto &&
      codeAt(ws, f, f.ip + 3) == kOpBegRow && codeAt(ws, f, f.ip + 4) == kOpRowName) {
    f.rownam = codeAt(ws, f, f.ip + 5);
  }
  return Step::kNext;
}

Step size(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t s = codeAt(ws, f, ++f.ip);
  if (buildSetIfNeeded(ws, st, f, s) == Step::kStop) return Step::kStop;
  pushEntry(f, setInt(ws, st, st.model.sets.ihsmnmems, s), kTypeNumber, -1);
  return Step::kNext;
}

Step duplicateTop(ExecutorFrame& f) {
  OperandStack& s = f.stack;
  const std::int32_t k = s.depth++;
  s.value[k + 1] = s.value[k];
  s.type[k + 1] = s.type[k];
  s.ref[k + 1] = s.ref[k];
  s.pending[k + 1] = s.pending[k];
  return Step::kNext;
}

// The name held by a text entry; its block is released when it is the newest text.
std::string takeName(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k) {
  const BlockHandle h = f.stack.ref[k];
  const std::int32_t n = heapstringlength_(ws, st, h);
  const BlockRef text(ws, st, h, 1);
  std::string name;
  for (std::int32_t i = 1; i <= n; ++i) name += text.getChar(i);
  dropNewestText(st, f, h);
  return name;
}

// The position of the member that the d arguments at first.. address in set s,
// 0 when none; texts are first replaced by their positions in the parent sets.
std::int32_t memberPosition(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t s,
                            std::int32_t first, std::int32_t d, bool& unfixed) {
  OperandStack& k = f.stack;
  const SetTables& t = st.model.sets;
  const bool primitive = isprim_(ws, st, s) == kTrue;
  for (std::int32_t j = 0; j < d; ++j) {
    if (k.type[first + j] != kTypeText) continue;
    std::int32_t parent = primitive ? s : setInt(ws, st, t.ndxstb, setInt(ws, st, t.lxstub, s) + j);
    std::int32_t position = 0;
    psendx_(ws, st, takeName(ws, st, f, first + j), parent, position);
    k.value[first + j] = position;
    k.type[first + j] = kTypeNumber;
  }
  updatetypestack_(ws, st, &k.type[first], &k.ref[first], d);
  unfixed = k.type[first] != kTypeNumber;
  if (unfixed) return 0;
  if (primitive) {
    const double n = std::round(k.value[first]);
    return n >= 1 && n <= setInt(ws, st, t.ihsmnmems, s) ? static_cast<std::int32_t>(n) : 0;
  }
  std::int32_t word = 0;
  getvecvarindex_(ws, st, 0, s, 0, k.value.data() + 1, k.type.data() + 1, first + d - 1, word);
  return word > 0 ? (word + d - 1) / d : 0;
}

// @IN (1 for a member, else 0) and @INDEX (the member's position, else 0).
Step membership(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const std::int32_t s = codeAt(ws, f, ++f.ip);
  OperandStack& k = f.stack;
  if (s == 0) {
    // A bare member name: a member the compiler knew arrives as its position
    // already; a text is looked up in the first primitive set holding it.
    if (k.type[k.depth] != kTypeText) return Step::kNext;
    std::int32_t set = 0;
    std::int32_t position = 0;
    psendx_(ws, st, takeName(ws, st, f, k.depth), set, position);
    k.value[k.depth] = position;
    k.type[k.depth] = kTypeNumber;
    k.ref[k.depth] = -1;
    return Step::kNext;
  }
  if (buildSetIfNeeded(ws, st, f, s) == Step::kStop) return Step::kStop;
  const std::int32_t d = getsetdim_(ws, st, s);
  const std::int32_t first = k.depth - d + 1;
  bool unfixed = false;
  const std::int32_t position = memberPosition(ws, st, f, s, first, d, unfixed);
  k.depth = first;
  if (unfixed) {
    k.value[first] = 0.0;
  } else {
    k.value[first] = op == kOpIn ? (position > 0 ? 1.0 : 0.0) : std::max(position, 0);
  }
  return Step::kNext;
}

// A procedure call. The call depth counts nested calls across runs and is
// lowered again however the call ends.
Step execProc(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t p = codeAt(ws, f, ++f.ip);
  if (st.exec.procedureDepth >= kMaxProcedureDepth) {
    f.eerr->i[0] = kMaxProcedureDepth;
    return stopWith(f, kErrProcedureDepth);
  }
  ++st.exec.procedureDepth;
  std::int32_t ierr = 0;
  execproc_(ws, st, p, ierr);
  --st.exec.procedureDepth;
  refreshCodeBase(st, f);
  return ierr > 0 ? stopWith(f, ierr) : Step::kNext;
}

}  // namespace

Step xecuteControl(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  switch (op) {
    case kOpBegFor: return beginFor(f);
    case kOpEndFor:
      f.loopLevel = std::max(1, f.loopLevel - 1);
      f.notdfl = false;
      return Step::kNext;
    case kOpSetup: return setup(ws, st, f);
    case kOpGetNext: return getNext(ws, st, f);
    case kOpGoto: {
      const std::int32_t offsetWord = ++f.ip;
      return jump(st, f, offsetWord, codeAt(ws, f, offsetWord));
    }
    case kOpIfGoto: return ifGoto(ws, st, f);
    case kOpPopSet: return popSet(f);
    case kOpBegCnd:
    case kOpBegSubscr: ++f.condDepth; return Step::kNext;
    case kOpEndCnd:
    case kOpEndSubscr: return endCondition(ws, st, f);
    case kOpSize: return size(ws, st, f);
    case kOpIn:
    case kOpIndex: return membership(ws, st, f, op);
    case kOpExecProc: return execProc(ws, st, f);
    case kOpProcPtr: pushEntry(f, 0.0, kTypeProcedure, codeAt(ws, f, ++f.ip)); return Step::kNext;
    case kOpRowVec: pushEntry(f, 0.0, kTypeRowFamily, codeAt(ws, f, ++f.ip)); return Step::kNext;
    default: return duplicateTop(f);  // DUPETOS
  }
}

}  // namespace zolma
