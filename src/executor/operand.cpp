// Push instructions of the executor.
#include "executor/operand.h"

#include <algorithm>
#include <span>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "core/mem.h"
#include "core/dispnames.h"
#include "core/queries.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/utils.h"
#include "core/vararrays.h"  // kUnsetMark
#include "executor/ops.h"
#include "executor/ops_types.h"

namespace zolma {

namespace {

constexpr int kCharType = 1;

void push(ExecutorFrame& f, double value, std::int32_t type, std::int32_t ref) {
  pushEntry(f, value, type, ref);
}

std::int32_t varInt(const Workspace& ws, const EnvState& st, BlockHandle h, std::int32_t v) {
  return BlockRef(ws, st, h, 2).getInt(v);
}

// Whether referring to variable v marks the row as holding an unfixed reference.
bool marks(const EnvState& st, const ExecutorFrame& f, std::int32_t status) {
  if (status < kFirstFixedStatus) {
    return !(st.exec.modelGenerations >= 1 && !f.inRow && f.calcMode);
  }
  return f.calcMode && !f.rowUnfixedRef && f.condDepth == 0 && f.inRow;
}

// The dependency bookkeeping of a reference to variable v in generation mode.
void recordDependency(const Workspace& ws, const EnvState& st, ExecutorFrame& f,
                      std::int32_t v, std::int32_t status) {
  const std::int32_t fixPass = blockBase(ws, st, st.model.vars.firstReference)[v - 1];
  if (!f.inRow) {
    std::int32_t& known = f.knownSince[static_cast<std::size_t>(f.loopLevel)];
    known = std::max(known, fixPass);
  } else if (f.condDepth > 0) {
    f.nailrw = std::max(f.nailrw, fixPass);
  } else if (status != 5 && status != 6 && f.varmark[v] == 0) {
    f.varmark[v] = 1;
    f.varlist[++f.markCount] = v;
  }
}

// PUSHV from step 1, for variable v whose entry is at the top.
Step pushVariable(const Workspace& ws, const EnvState& st, ExecutorFrame& f, std::int32_t v) {
  // Checked in every build: a variable number beyond the arrays would read
  // outside them.
  const BlockRef values(ws, st, st.model.vars.value, 6);
  if (v > values.size()) throw InvariantError("PUSHV");
  OperandStack& s = f.stack;
  s.value[s.depth] = values.getDouble(v);
  s.type[s.depth] = kTypeVariable;
  s.ref[s.depth] = v;
  s.pending[s.depth] = 0;
  // The variable arrays share one size, checked above: read directly.
  const std::int32_t status = blockBase(ws, st, st.model.vars.status)[v - 1];
  if (marks(st, f, status)) {
    f.ierr = -1;
    f.rowUnfixedRef = true;
  }
  if (f.calcMode) return Step::kNext;
  if (f.condDepth > 0 && blockBase(ws, st, st.model.vars.firstReference)[v - 1] == kUnsetMark) {
    f.eerr->i[1] = f.rownam;
    f.eerr->i[2] = f.ip - 1;
    f.notdfl = true;
    return Step::kNext;
  }
  recordDependency(ws, st, f, v, status);
  return Step::kNext;
}

// The first subscript among first..depth that carries a pending error: the
// entry at first carries it too, as type -100. False when none does.
bool pendingSubscript(ExecutorFrame& f, std::int32_t first, std::int32_t ref) {
  OperandStack& k = f.stack;
  for (std::int32_t j = first; j <= k.depth && f.pend.count > 0; ++j) {
    if (k.pending[j] == 0) continue;
    k.value[first] = 0.0;
    k.type[first] = kTypePending;
    k.ref[first] = ref;
    k.pending[first] = k.pending[j];
    k.depth = first;
    return true;
  }
  return false;
}

// PUSHS: the element of attribute a of set s that the subscripts address.
Step pushElement(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t a, std::int32_t s) {
  if (buildSetIfNeeded(ws, st, f, s) == Step::kStop) return Step::kStop;
  OperandStack& k = f.stack;
  // The set's dimension, read directly: this runs for every element reference.
  const std::int32_t* lx = blockBase(ws, st, st.model.sets.lxstub) - 1;
  const std::int32_t dim = std::max(lx[s + 1] - lx[s], 1);
  const std::int32_t first = k.depth - dim + 1;
  // A subscript carrying an error makes the element carry it too: looking the
  // element up with a wrong subscript value would read some other element.
  if (pendingSubscript(f, first, -1)) return Step::kNext;
  // In CALC a subscript that is a variable without a value (a name that is no
  // member, taken as a new variable) addresses no element: it is refused as out
  // of range instead of passing the not-set marker on as the element's value.
  const bool unset = f.calcMode && std::any_of(&k.value[first], &k.value[k.depth] + 1,
                                               [](double x) { return x == kNotSetMarker; });
  std::int32_t v = 0;
  getvecvarindex_(ws, st, a, s, 1, k.value.data() + 1, k.type.data() + 1, k.depth, v);
  updatetypestack_(ws, st, &k.type[first], &k.ref[first], dim);
  k.depth = first;
  // In CALC a variable's value is a plain number: a subscript that is a variable
  // (a solved variable, or one a CALC statement set) addresses the element its
  // value names. Left as depending on an unfixed variable, the entry would pass
  // the first subscript's value on as the element's value.
  if (k.type[first] == kTypeUnfixed && f.calcMode) {
    k.type[first] = kTypeNumber;
  }
  if (unset) v = -1;
  if (k.type[first] != kTypeNumber && !unset) return Step::kNext;
  if (v > 0) return pushVariable(ws, st, f, v);
  k.value[first] = 0.0;
  k.type[first] = kTypePending;
  k.ref[first] = -1;
  f.eerr->i[0] = s;
  f.eerr->i[1] = a;
  f.eerr->i[2] = f.ip - 2;
  f.ierr = kErrAttributeSubscript;
  const Step step = recordpenderr3_(ws, st, *f.eerr, f.lineno, kErrAttributeSubscript, f.pend,
                                    k.pending.data(), first, 1)
                        ? Step::kNext
                        : stopWith(f, kErrNoMemory);
  refreshCodeBase(st, f);
  return step;
}

// PUSH STR: length n, then the characters packed four to a word.
Step pushText(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t n = std::max(0, codeAt(ws, f, f.ip + 1));
  if (f.ip + 1 + (std::int64_t{n} + 3) / 4 > f.codeWords) {
    f.codeOverrun = true;  // the characters would run past the block
    return Step::kStop;
  }
  BlockHandle h = 0;
  if (newHeapText(ws, st, f, n, h) == Step::kStop) return Step::kStop;
  // The characters start in the word after the length.
  const auto* chars = reinterpret_cast<const char*>(ws.base + (f.codeBase + f.ip));
  const BlockRef text(ws, st, h, kCharType);
  for (std::int32_t i = 1; i <= n; ++i) text.putChar(i, chars[i - 1]);
  text.putChar(n + 1, '\0');
  f.ip += 1 + (n + 3) / 4;
  push(f, n, kTypeText, h);
  return Step::kNext;
}

// PUSHSETN: the name of the member of set s that the subscripts address.
Step pushMemberName(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t s) {
  if (buildSetIfNeeded(ws, st, f, s) == Step::kStop) return Step::kStop;
  OperandStack& k = f.stack;
  const std::int32_t first = k.depth - getsetdim_(ws, st, s) + 1;
  if (pendingSubscript(f, first, 0)) return Step::kNext;
  if (f.textCount >= MXTEXTHAND) {
    f.eerr->i[0] = f.ip;
    return stopWith(f, kErrTextHandles);
  }
  BlockHandle h = 0;
  std::int64_t length = 0;
  int status = 0;
  printsetmembername_(ws, st, s, k.value.data() + 1, k.type.data() + 1, k.depth, 1, h, length,
                      status);
  refreshCodeBase(st, f);
  if (h > 0) f.texts[static_cast<std::size_t>(f.textCount++)] = h;
  k.depth = first;
  if (status == 0) {
    k.value[first] = static_cast<double>(length);
    k.type[first] = kTypeText;
    k.ref[first] = h;
    k.pending[first] = 0;
    return Step::kNext;
  }
  k.value[first] = 0.0;
  k.type[first] = kTypePending;
  k.ref[first] = 0;
  if (status == 1) return stopWith(f, kErrNoMemory);
  f.eerr->i[0] = s;
  return deferError(ws, st, f, first, kErrSetNameSubscript, 1, false);
}

Step pushZeros(ExecutorFrame& f, std::int32_t n) {
  if (f.stack.depth + n > kStackLimit) return stopWith(f, kErrStackOverflow);
  for (std::int32_t j = 0; j < n; ++j) push(f, 0.0, kTypeNumber, -1);
  return Step::kNext;
}

Step pushNumber(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  double value = 0.0;
  const std::int32_t words[2] = {codeAt(ws, f, f.ip + 1), codeAt(ws, f, f.ip + 2)};
  int2dp_(st, std::span<const std::int32_t>(words, 2), value);
  f.ip += 2;
  push(f, value, kTypeNumber, -1);
  return Step::kNext;
}

// A reference entry for PSHATREF / PSHSTREF after building the set it needs.
Step pushSetRef(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t set,
                std::int32_t type, std::int32_t ref) {
  if (buildSetIfNeeded(ws, st, f, set) == Step::kStop) return Step::kStop;
  push(f, 0.0, type, ref);
  return Step::kNext;
}

}  // namespace

Step buildSetIfNeeded(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t s) {
  if (varInt(ws, st, st.model.sets.setAllocated, s) > 0) return Step::kNext;
  int status = 0;
  allocset_(ws, st, s, status);
  refreshCodeBase(st, f);
  if (status == 0) return Step::kNext;
  f.eerr->i[1] = s;
  return stopWith(f, kErrSetMemory);
}

bool xecuteFrameElement(Workspace& ws, EnvState& st, ExecutorFrame& f, Step& step) {
  // BEGSUBSCR, d x (PUSHX k), ENDSUBSCR, PUSHS a s, all within the range.
  constexpr std::int32_t kMaxFrameSubscripts = 8;
  const std::int64_t last = std::min<std::int64_t>(f.iend, f.codeWords);
  const auto word = [&](std::int64_t q) { return q <= last ? codeAt(ws, f, q) : 0; };
  std::int32_t slots[kMaxFrameSubscripts];
  std::int32_t d = 0;
  std::int64_t p = f.ip + 1;
  while (word(p) == kOpPushX && p + 1 <= last && d < kMaxFrameSubscripts) {
    slots[d++] = std::clamp(codeAt(ws, f, p + 1), 0, kFrameSlots);
    p += 2;
  }
  if (d == 0 || word(p) != kOpEndSubscr || word(p + 1) != kOpPushS || p + 3 > last) return false;
  const std::int32_t a = codeAt(ws, f, p + 2);
  const std::int32_t s = codeAt(ws, f, p + 3);
  if (s < 1 || s > st.model.setCount) return false;
  const std::int32_t* lx = blockBase(ws, st, st.model.sets.lxstub) - 1;
  // The dispatch loop checks the depth before each instruction: the ENDSUBSCR
  // would meet depth + d.
  if (std::max(lx[s + 1] - lx[s], 1) != d || f.stack.depth + d >= kStackLimit) return false;
  for (std::int32_t j = 0; j < d; ++j) {
    push(f, f.frame[static_cast<std::size_t>(slots[j])], kTypeNumber, -1);
  }
  f.ip = static_cast<std::int32_t>(p + 3);
  step = pushElement(ws, st, f, a, s);
  return true;
}

bool isPushOpcode(std::int32_t op) {
  return (op >= kOpPushN && op <= kOpPushZ) || op == kOpPushInf || op == kOpPushStr ||
         op == kOpPushSetN ||
         op == kOpPshAtRef || op == kOpPshStRef || op == kOpPushSubm || op == kOpPushDefArg;
}

Step newHeapText(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t n,
                 BlockHandle& handle) {
  if (f.textCount >= MXTEXTHAND) {
    f.eerr->i[0] = f.ip;
    return stopWith(f, kErrTextHandles);
  }
  std::int32_t size = n + 1;
  int status = 0;
  handle = 0;
  setblk_(ws, st, kCharType, size, handle, status);
  refreshCodeBase(st, f);
  if (status != 0) return stopWith(f, kErrNoMemory);
  f.texts[static_cast<std::size_t>(f.textCount++)] = handle;
  return Step::kNext;
}

Step xecutePush(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  switch (op) {
    case kOpPushN: return pushNumber(ws, st, f);
    case kOpPushV:
      push(f, 0.0, kTypeVariable, 0);
      return pushVariable(ws, st, f, codeAt(ws, f, ++f.ip));
    case kOpPushS: {
      const std::int32_t a = codeAt(ws, f, f.ip + 1);
      const std::int32_t s = codeAt(ws, f, f.ip + 2);
      f.ip += 2;
      return pushElement(ws, st, f, a, s);
    }
    case kOpPushX: {
      const std::int32_t k = codeAt(ws, f, ++f.ip);
      push(f, f.frame[static_cast<std::size_t>(std::clamp(k, 0, kFrameSlots))], kTypeNumber, -1);
      return Step::kNext;
    }
    case kOpPushZ: return pushZeros(f, codeAt(ws, f, ++f.ip));
    case kOpPushInf: push(f, st.core.infinity, kTypeNumber, -1); return Step::kNext;
    case kOpPushStr: return pushText(ws, st, f);
    case kOpPushSetN: return pushMemberName(ws, st, f, codeAt(ws, f, ++f.ip));
    case kOpPshAtRef: {
      const std::int32_t a = codeAt(ws, f, ++f.ip);
      const std::int32_t owner = varInt(ws, st, st.model.sets.idownr, a);
      return pushSetRef(ws, st, f, owner, kTypeAttribute, a);
    }
    case kOpPshStRef: {
      const std::int32_t s = codeAt(ws, f, ++f.ip);
      return pushSetRef(ws, st, f, s, kTypeSet, s);
    }
    case kOpPushSubm: push(f, 0.0, kTypeSubmodel, codeAt(ws, f, ++f.ip)); return Step::kNext;
    default: push(f, 0.0, kTypeDefaultArg, -1); return Step::kNext;  // PUSHDEFARG
  }
}

}  // namespace zolma
