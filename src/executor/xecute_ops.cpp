// The evaluator's frame helpers, pushes and operators: texts compared with
// wildcards, texts elsewhere deferred, domain errors deferred with a distance.
#include <algorithm>
#include <cmath>
#include <span>

#include "compiler/opcodes.h"
#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/queries.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/utils.h"
#include "executor/heaptext.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "executor/xecute.h"
#include "executor/xecute_frame.h"
#include "core/messages.h"

namespace zolma {

namespace {

// Runs the push and operator instructions of the single-expression evaluator on the operand stack
// of an EvalFrame. evalPush adds entries, or replaces subscripts by the element they address, and
// moves ip over the operand words it reads. evalOperator folds the top one or two entries into the
// lower one. Errors that can wait go through evalDefer, which ties a record to a stack entry;
// evalCarry then lets later operations pass over that entry. Other errors go to evalStop. Texts
// live in blocks whose handles are gathered in e.texts until the run's texts are released.
constexpr int kCharType = 1;
constexpr int kTooComplexMessage = 85;

// Raises depth before writing, so entries count from 1. The pending number is cleared because the
// slot may still hold that of an earlier entry. The caller must see to it that there is room.
void push(EvalFrame& e, double v, std::int32_t type, std::int32_t ref) {
  OperandStack& s = e.x.stack;
  const std::int32_t k = ++s.depth;
  s.value[k] = v;
  s.type[k] = type;
  s.ref[k] = ref;
  s.pending[k] = 0;
}

bool isText(const EvalFrame& e, std::int32_t k) { return e.x.stack.type[k] == kTypeText; }

// Overwrites entry k, which must already be on the stack. The variable's number stays in ref, so
// that @DUAL can later look up its reduced cost. A status below kFirstFixedStatus sets e.flag to
// -1, and nothing here sets it back.
void pushVariable(const Workspace& ws, const EnvState& st, EvalFrame& e, std::int32_t k,
                  std::int32_t v) {
  OperandStack& s = e.x.stack;
  s.value[k] = BlockRef(ws, st, st.model.vars.value, 6).getDouble(v);
  s.type[k] = kTypeVariable;
  s.ref[k] = v;
  s.pending[k] = 0;
  if (BlockRef(ws, st, st.model.vars.status, 2).getInt(v) < kFirstFixedStatus) e.flag = -1;
}

// Builds set s when needed; false after deferring code 9 on entry k.
bool setReady(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t s, std::int32_t k) {
  if (BlockRef(ws, st, st.model.sets.setAllocated, 2).getInt(s) > 0) return true;
  int status = 0;
  allocset_(ws, st, s, status);
  evalRefreshCode(ws, st, e);
  if (status == 0) return true;
  // The set number goes into st.err before evalDefer makes the record. The subscripts above k are
  // dropped and k becomes a placeholder, so the expression goes on with one entry where the
  // element would have stood.
  st.err.i[0] = s;
  OperandStack& stack = e.x.stack;
  stack.depth = k;
  stack.value[k] = s;
  stack.type[k] = kTypePending;
  stack.ref[k] = -1;
  evalDefer(ws, st, e, k, kEvalSet);
  return false;
}

// PUSHS: the element of attribute a of set s that the subscripts address.
void pushElement(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t a, std::int32_t s) {
  OperandStack& k = e.x.stack;
  const std::int32_t dim = getsetdim_(ws, st, s);
  // The subscripts are the top dim entries. With depth 5 and dim 2, first is 4, and that slot
  // receives the result.
  const std::int32_t first = k.depth - dim + 1;
  // The set is built before the subscripts are checked for pending errors, so a set that cannot be
  // built is deferred even when a subscript is already pending.
  if (!setReady(ws, st, e, s, first)) return;
  if (evalCarry(e, first)) return;
  std::int32_t v = 0;
  // The stack arrays are used from index 1, hence the + 1. A v that is not positive afterwards
  // means that the subscripts address no element.
  getvecvarindex_(ws, st, a, s, 0, k.value.data() + 1, k.type.data() + 1, k.depth, v);
  k.depth = first;
  if (v > 0) return pushVariable(ws, st, e, first, v);
  k.value[first] = 0.0;
  k.type[first] = kTypePending;
  k.ref[first] = -1;
  st.err.i[0] = s;
  st.err.i[1] = a;
  // evalPush has already moved ip over the two operand words, so ip - 2 is the instruction itself:
  // at word 10, ip is now 12.
  st.err.i[2] = e.x.ip - 2;
  evalDefer(ws, st, e, first, kEvalAttributeSubscript);
}

void pushText(Workspace& ws, EnvState& st, EvalFrame& e) {
  ExecutorFrame& f = e.x;
  // The word after the instruction is the length in characters; a negative one counts as 0.
  const std::int32_t n = std::max(0, evalWord(e, f.ip + 1));
  // Characters are packed four to a word: 5 characters take (5 + 3) / 4 = 2 words after the length
  // word. The sum is made in 64 bits so that a huge length cannot wrap round. A negative codeWords
  // switches the check off.
  if (e.codeWords >= 0 && f.ip + 1 + (std::int64_t{n} + 3) / 4 > e.codeWords) {
    return evalStop(e, kEvalRefusedCode);  // the text would run past the code
  }
  BlockHandle h = 0;
  if (!evalNewText(ws, st, e, n, h)) return;
  // The pointer is taken only after evalNewText, which refreshes the code base once it has
  // allocated; one taken earlier could be stale.
  const auto* chars = reinterpret_cast<const char*>(&e.code[f.ip + 1]);
  const BlockRef text(ws, st, h, kCharType);
  for (std::int32_t i = 1; i <= n; ++i) text.putChar(i, chars[i - 1]);
  text.putChar(n + 1, '\0');
  // Leaves ip on the last word of the text: from word 10 with 5 characters it becomes 13.
  f.ip += 1 + (n + 3) / 4;
  push(e, n, kTypeText, h);
}

// PUSHSETN: the name of the member of set s that the subscripts address.
void pushMemberName(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t s) {
  OperandStack& k = e.x.stack;
  const std::int32_t first = k.depth - getsetdim_(ws, st, s) + 1;
  if (!setReady(ws, st, e, s, first)) return;
  if (evalCarry(e, first)) return;
  // Tested here because this handle comes from printsetmembername_ and so misses the same test in
  // evalNewText.
  if (e.textCount >= kEvalTextLimit) return evalStop(e, kEvalTextHandles);
  BlockHandle h = 0;
  std::int64_t length = 0;
  int status = 0;
  printsetmembername_(ws, st, s, k.value.data() + 1, k.type.data() + 1, k.depth, 0, h, length,
                      status);
  evalRefreshCode(ws, st, e);
  // The handle is listed whatever the status, so a block made before a failure is still released
  // with the others.
  if (h > 0) e.texts[static_cast<std::size_t>(e.textCount++)] = h;
  k.depth = first;
  if (status == 1) return evalStop(e, kEvalNoMemory);
  if (status == 0) {
    k.value[first] = static_cast<double>(length);
    k.type[first] = kTypeText;
    k.ref[first] = h;
    k.pending[first] = 0;
    return;
  }
  k.value[first] = 0.0;
  k.type[first] = kTypePending;
  k.ref[first] = -1;
  st.err.i[0] = s;
  evalDefer(ws, st, e, first, kEvalSetNameSubscript);
}

void pushZeros(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t n) {
  // The whole group is tested before the first push, so either all n zeros go on the stack or
  // none.
  if (e.x.stack.depth + n > kStackLimit) {
    errmsh_(&ws, st, kTooComplexMessage);
    return evalStop(e, kEvalTooComplex);
  }
  for (std::int32_t j = 0; j < n; ++j) push(e, 0.0, kTypeNumber, -1);
}

// 'left' + 'right' into a new text.
void concatenate(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t d) {
  OperandStack& s = e.x.stack;
  // With lengths 4 and 5 the new text has 9 characters: the left one fills 1 to 4, the right one 5
  // to 9, and the NUL stands at 10. Entry d is a text already, so only its value, which holds the
  // length, and its handle change.
  const std::int32_t m = heapstringlength_(ws, st, s.ref[d]);
  const std::int32_t n = heapstringlength_(ws, st, s.ref[d + 1]);
  BlockHandle h = 0;
  if (!evalNewText(ws, st, e, std::int64_t{m} + n, h)) return;
  const BlockRef left(ws, st, s.ref[d], kCharType), right(ws, st, s.ref[d + 1], kCharType);
  const BlockRef to(ws, st, h, kCharType);
  for (std::int32_t i = 1; i <= m; ++i) to.putChar(i, left.getChar(i));
  for (std::int32_t i = 1; i <= n; ++i) to.putChar(m + i, right.getChar(i));
  to.putChar(m + n + 1, '\0');
  s.value[d] = m + n;
  s.ref[d] = h;
  s.depth = d;
}

// k * 'text': the text repeated k times (k truncated, negative as 0).
void repeat(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t d) {
  OperandStack& s = e.x.stack;
  const double a = std::trunc(s.value[d]);
  const std::int64_t length = heapstringlength_(ws, st, s.ref[d + 1]);
  // The cap comes before the cast, because a double beyond the integer's range must not be
  // converted. For 2.9 * 'ab' the count is 2 and the new length 4.
  const std::int64_t k = a > 0 ? static_cast<std::int64_t>(std::min(a, 2147483647.0)) : 0;
  if (k * length + 1 > kLargestCount) return evalStop(e, kEvalNoMemory);
  BlockHandle h = 0;
  if (!evalNewText(ws, st, e, k * length, h)) return;
  const BlockRef from(ws, st, s.ref[d + 1], kCharType), to(ws, st, h, kCharType);
  for (std::int64_t j = 0; j < k; ++j) {
    // Copy j starts at j * length + 1, so three copies of 'ab' start at 1, 3 and 5.
    for (std::int64_t i = 1; i <= length; ++i) to.putChar(j * length + i, from.getChar(i));
  }
  to.putChar(k * length + 1, '\0');
  s.value[d] = static_cast<double>(k * length);
  s.type[d] = kTypeText;
  s.ref[d] = h;
  s.depth = d;
}

double flag(bool b) { return b ? 1.0 : 0.0; }

// Two texts compared case-blind with wildcards in either.
void compareTexts(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op, std::int32_t d) {
  OperandStack& s = e.x.stack;
  const int c = hstrcmpw_(ws, st, s.ref[d], s.ref[d + 1]);
  double r = 0.0;
  switch (op) {
    case kOpCmpEq: r = flag(c == 0); break;
    case kOpCmpNe: r = flag(c != 0); break;
    case kOpCmpLt: r = flag(c < 0); break;
    case kOpCmpGt: r = flag(c > 0); break;
    case kOpCmpLe: r = flag(c <= 0); break;
    default: r = flag(c >= 0); break;  // CMPGE
  }
  s.depth = d;
  evalNumber(e, d, r);
}

// Texts among the operands: concatenation, repetition, comparison, or code 15
// deferred. False when neither operand is a text.
bool textOperands(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op, std::int32_t d) {
  // Only text + text, number * text and text compared with text have a meaning. Mixed cases such
  // as 'ab' + 1 or 'ab' * 2 are deferred. The range test on op relies on the comparison codes
  // lying together from kOpCmpEq to kOpCmpGt.
  const bool left = isText(e, d);
  const bool right = isText(e, d + 1);
  if (!left && !right) return false;
  if (op == kOpAdd && left && right) {
    concatenate(ws, st, e, d);
  } else if (op == kOpMul && !left && right) {
    repeat(ws, st, e, d);
  } else if (op >= kOpCmpEq && op <= kOpCmpGt && left && right) {
    compareTexts(ws, st, e, op, d);
  } else {
    e.x.stack.depth = d;
    evalDefer(ws, st, e, d, kEvalTextOperation);
  }
  return true;
}

void divide(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t d) {
  const double a = e.x.stack.value[d];
  const double b = e.x.stack.value[d + 1];
  e.x.stack.depth = d;
  // Compares |a| with |b| * infinity instead of dividing first, so the quotient is never formed
  // when it would be too large. The guard |b| < 1 keeps that product from overflowing. For 5 / 0
  // the distance is -|1 - 0| = -1.
  if (std::fabs(b) < 1.0 && std::fabs(a) > std::fabs(b) * st.core.infinity) {
    return evalDomain(ws, st, e, d, -std::fabs(1.0 - b));
  }
  evalNumber(e, d, a / b);
}

// The power rules of the executor, each refusal with its distance.
void power(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t d) {
  OperandStack& s = e.x.stack;
  const double a = s.value[d];
  const double b = s.value[d + 1];
  s.depth = d;
  // Zero to a positive power is 0. Any other exponent is refused; for b = -2 the distance is -1 -
  // |-3| = -4.
  if (a == 0.0) {
    if (b > 0.0) return evalNumber(e, d, 0.0);
    return evalDomain(ws, st, e, d, -1.0 - std::fabs(b - 1.0));
  }
  bool odd = false;
  double base = a;
  if (a < 0.0) {
    // The remainder of b by 2, with the sign of b: 3 gives 1, -3 gives -1, 4 gives 0 and 2.5 gives
    // 0.5. Odd exponents flip the sign at the end, and fractional ones are refused for a negative
    // base.
    const double r = b - 2.0 * std::trunc(b / 2.0);
    if (std::fabs(r) == 1.0) {
      odd = true;
    } else if (r != 0.0) {
      evalNumber(e, d, std::fabs(a));
      return evalDomain(ws, st, e, d, -std::fabs(std::fabs(a) - 1.0) - std::fabs(b - 1.0));
    }
    base = -a;
  }
  const double limit = st.core.lnInfinity;
  if (std::fabs(b) > 1.0) {
    // c is at least 1 and ln c equals |ln base|. As c / 4 + 1 is never below ln c, the first test
    // is a cheap bound that spares the logarithm in most harmless cases.
    const double c = std::max(base, 1.0 / base);
    if ((c / 4.0 + 1.0) * std::fabs(b) / limit > 1.0 && std::fabs(b) * std::log(c) / limit > 1.0) {
      // The result is out of range either way. 10 to the power -400 becomes 0, while 10 to the
      // power 400 is deferred with distance -2 * 399 = -798, provided lnInfinity is below 921.
      if ((base > 1.0) != (b > 0.0)) return evalNumber(e, d, 0.0);
      return evalDomain(ws, st, e, d, -2.0 * std::fabs(b - 1.0));
    }
  }
  const double r = std::pow(base, b);
  evalNumber(e, d, odd ? -r : r);
}

double simple(std::int32_t op, double a, double b) {
  switch (op) {
    case kOpAdd: return a + b;
    case kOpSub: return a - b;
    case kOpMul: return a * b;
    case kOpCmpEq: return flag(a == b);
    case kOpCmpNe: return flag(!(a == b));
    case kOpCmpLe: return flag(a <= b);
    case kOpCmpGe: return flag(a >= b);
    case kOpCmpLt: return flag(a < b);
    case kOpCmpGt: return flag(a > b);
    case kOpAnd: return flag(a != 0.0 && b != 0.0);
    case kOpOr: return flag(a != 0.0 || b != 0.0);
    case kOpMax: return a > b ? a : b;
    // The smaller operand, and also the answer for any code not listed, so evalOperator must take
    // out division and power first.
    default: return a < b ? a : b;
  }
}

}  // namespace

// Callers fill st.err before this call. If the record itself cannot be made, the run stops for
// lack of memory instead.
void evalDefer(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t entry,
               std::int32_t code) {
  if (!recordpenderr2_(ws, st, code, e.x.pend, e.x.stack.pending.data(), entry, 0)) {
    evalStop(e, kEvalNoMemory);
  }
  evalRefreshCode(ws, st, e);
}

// The distances passed in are zero or negative.
void evalDomain(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t entry, double distance) {
  st.err.d[0] = distance;
  st.err.i[0] = e.x.ip;
  st.err.i[2] = e.x.ip;
  evalDefer(ws, st, e, entry, kEvalDomain);
}

// True means that an operand is pending and the operation must be skipped. The largest pending
// number moves down to entry first: 0, 3 and 2 leave 3 there. When no operand is pending, depth
// stays as it is, for the caller still needs the operands.
bool evalCarry(EvalFrame& e, std::int32_t first) {
  OperandStack& s = e.x.stack;
  if (e.x.pend.count == 0) return false;
  std::int32_t largest = 0;
  for (std::int32_t k = first; k <= s.depth; ++k) largest = std::max(largest, s.pending[k]);
  s.pending[first] = largest;
  if (largest == 0) return false;
  s.depth = first;
  return true;
}

// Leaves depth and the pending number alone; callers that remove operands lower depth themselves.
void evalNumber(EvalFrame& e, std::int32_t k, double v) {
  OperandStack& s = e.x.stack;
  s.value[k] = v;
  s.type[k] = kTypeNumber;
  s.ref[k] = -1;
}

// Asks for one element more than n for the NUL, which the caller writes. On false, evalStop has
// already been called.
bool evalNewText(Workspace& ws, EnvState& st, EvalFrame& e, std::int64_t n, BlockHandle& h) {
  if (e.textCount >= kEvalTextLimit) {
    evalStop(e, kEvalTextHandles);
    return false;
  }
  std::int64_t size = n + 1;
  int status = 0;
  h = 0;
  setblk_(ws, st, kCharType, size, h, status);
  evalRefreshCode(ws, st, e);
  if (status != 0) {
    // The handle has not reached e.texts yet, so it is released here.
    rlsblk_(st, h);
    evalStop(e, kEvalNoMemory);
    return false;
  }
  e.texts[static_cast<std::size_t>(e.textCount++)] = h;
  return true;
}

void evalPush(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  ExecutorFrame& f = e.x;
  switch (op) {
    case kOpPushN: {
      double v = 0.0;
      const std::int32_t w[2] = {evalWord(e, f.ip + 1), evalWord(e, f.ip + 2)};
      int2dp_(st, std::span<const std::int32_t>(w, 2), v);
      f.ip += 2;
      return push(e, v, kTypeNumber, -1);
    }
    case kOpPushV:
      // The entry is pushed first because pushVariable only overwrites one.
      push(e, 0.0, kTypeVariable, 0);
      return pushVariable(ws, st, e, f.stack.depth, evalWord(e, ++f.ip));
    case kOpPushS: {
      const std::int32_t a = evalWord(e, f.ip + 1);
      const std::int32_t s = evalWord(e, f.ip + 2);
      f.ip += 2;
      return pushElement(ws, st, e, a, s);
    }
    case kOpPushX: {
      const std::int32_t k = evalWord(e, ++f.ip);
      return push(e, f.frame[static_cast<std::size_t>(std::clamp(k, 0, kFrameSlots))],
                  kTypeNumber, -1);
    }
    case kOpPushZ: return pushZeros(ws, st, e, evalWord(e, ++f.ip));
    case kOpPushAtx: {
      const std::int32_t k = evalWord(e, ++f.ip);
      // Positions in atx count from 1; without a point, or with k below 1, the value is 0.
      return push(e, e.atx != nullptr && k >= 1 ? e.atx[k - 1] : 0.0, kTypeNumber, -1);
    }
    case kOpPushStr: return pushText(ws, st, e);
    case kOpPushSetN: return pushMemberName(ws, st, e, evalWord(e, ++f.ip));
    case kOpPushSR: return evalQuery(ws, st, e, op);
    default: return push(e, st.core.infinity, kTypeNumber, -1);  // PUSH INF
  }
}

void evalOperator(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  OperandStack& s = e.x.stack;
  if (op == kOpNegate || op == kOpNot) {
    const std::int32_t d = s.depth;
    if (s.pending[d] != 0) return;
    if (isText(e, d)) return evalDefer(ws, st, e, d, kEvalTextOperation);
    return evalNumber(e, d, op == kOpNegate ? -s.value[d] : flag(s.value[d] == 0.0));
  }
  const std::int32_t d = s.depth - 1;
  // The order matters. Pending operands are passed on first, since their values may be mere
  // placeholders. Texts come before arithmetic, since the value of a text entry is its length and
  // would otherwise be added or compared as a number.
  if (evalCarry(e, d)) return;
  if (textOperands(ws, st, e, op, d)) return;
  if (op == kOpDiv) return divide(ws, st, e, d);
  if (op == kOpPow) return power(ws, st, e, d);
  s.depth = d;
  evalNumber(e, d, simple(op, s.value[d], s.value[d + 1]));
}

}  // namespace zolma
