// Operators of compiled model code and the shared operation rules.
#include "executor/ops.h"

#include <algorithm>
#include <cmath>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "core/mem.h"
#include "executor/heaptext.h"
#include "executor/ops_types.h"
#include "executor/pending.h"

namespace zolma {

namespace {

// Runs an operator on the top one or two entries of the operand stack and leaves the result in the
// deeper one. A binary operator first tries a shortcut for two known numbers, then lets a pending
// error skip the work, then applies the text rules, and only then computes. Domain errors are
// recorded on the result entry and the run goes on, while misused texts and lack of memory stop
// it. Block resizing and error recording are followed by refreshCodeBase before more code words
// are read.
constexpr int kCharType = 1;

bool unfixedVariable(const Workspace& ws, const EnvState& st, std::int32_t v) {
  return BlockRef(ws, st, st.model.vars.status, 2).getInt(v) < kFirstFixedStatus;
}

bool isText(const ExecutorFrame& f, std::int32_t k) { return f.stack.type[k] == kTypeText; }

// The first entry takes the result value and the combined type.
void storeResult(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t first,
                 std::int32_t n, double value) {
  OperandStack& s = f.stack;
  if (n == 2 && s.type[first] == kTypeNumber && s.type[first + 1] == kTypeNumber) {
    s.ref[first] = -1;  // two known numbers combine to a known number
  } else {
    updatetypestack_(ws, st, &s.type[first], &s.ref[first], n);
  }
  s.value[first] = value;
  s.depth = first;
}

// The combined type as the stop flag needs it: 1 when every entry is a known number.
std::int32_t allKnown(const ExecutorFrame& f, std::int32_t first, std::int32_t n) {
  for (std::int32_t k = first; k < first + n; ++k) {
    if (f.stack.type[k] != kTypeNumber) return 0;
  }
  return 1;
}

// 'left' + 'right': the right text is appended to the left one's block.
Step concatenate(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t d) {
  OperandStack& s = f.stack;
  const auto m = static_cast<std::int32_t>(s.value[d]);
  const auto n = static_cast<std::int32_t>(s.value[d + 1]);
  BlockHandle h1 = s.ref[d];
  BlockHandle h2 = s.ref[d + 1];
  // The value of a text entry is its length, so 'ab' + 'cde' has m = 2, n = 3 and needs 6
  // characters: the right text lands at 3 to 5 and the terminator at 6.
  std::int32_t size = m + n + 1;
  int status = 0;
  setblk_(ws, st, kCharType, size, h1, status);
  refreshCodeBase(st, f);
  if (status != 0) return stopWith(f, kErrNoMemory);
  {
    const BlockRef to(ws, st, h1, kCharType);
    const BlockRef from(ws, st, h2, kCharType);
    // Copying by count, not up to a terminator, keeps a text joined to itself correct, because the
    // first character written replaces the left text's terminator.
    for (std::int32_t i = 1; i <= n; ++i) to.putChar(m + i, from.getChar(i));
    to.putChar(m + n + 1, '\0');
  }
  // A text joined to itself (a duplicated entry) keeps its one block.
  if (h2 != h1) {
    // dropNewestText releases only the newest handle, so the right block is shrunk first; an older
    // one then stays listed with a single character.
    std::int32_t one = 1;
    setblk_(ws, st, kCharType, one, h2, status);
    refreshCodeBase(st, f);
    dropNewestText(st, f, h2);
  }
  s.value[d] = m + n;
  s.type[d] = kTypeText;
  s.ref[d] = h1;
  s.depth = d;
  return Step::kNext;
}

// k * 'text': the text repeated k times (k truncated, negative as 0) in its block.
Step repeat(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t d) {
  OperandStack& s = f.stack;
  const double a = std::trunc(s.value[d]);
  BlockHandle h = s.ref[d + 1];
  const std::int64_t length = heapstringlength_(ws, st, h);
  // The cap keeps the cast in range, and a NaN fails a > 0 and counts as 0. For 2.7 * 'ab', k is
  // 2, size 5 and the new length 4; for -1 * 'ab' only the terminator remains.
  const std::int64_t k = a > 0 ? static_cast<std::int64_t>(std::min(a, 2147483647.0)) : 0;
  std::int64_t size = k * length + 1;
  int status = 0;
  if (size > kLargestCount) return stopWith(f, kErrNoMemory);
  setblk_(ws, st, kCharType, size, h, status);
  refreshCodeBase(st, f);
  if (status != 0) return stopWith(f, kErrNoMemory);
  const BlockRef text(ws, st, h, kCharType);
  // The first copy is already in place, so writing starts with the second and reads only the first
  // `length` characters, which stay unchanged.
  for (std::int64_t j = 2; j <= k; ++j) {
    for (std::int64_t i = 1; i <= length; ++i) text.putChar((j - 1) * length + i, text.getChar(i));
  }
  text.putChar(k * length + 1, '\0');
  s.value[d] = static_cast<double>(k * length);
  s.type[d] = kTypeText;
  s.ref[d] = h;
  s.depth = d;
  return Step::kNext;
}

Step divide(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t d) {
  const OperandStack& s = f.stack;
  const double a = s.value[d];
  const double b = s.value[d + 1];
  // Tests whether the quotient would exceed infinity without forming it; the check on b comes
  // first so that the product cannot exceed infinity itself. If infinity were 1e30, 5 / 1e-30
  // would have the limit 1 and be refused.
  if (std::fabs(b) < 1.0 && std::fabs(a) > std::fabs(b) * st.core.infinity) {
    // Only the divisor's type sets the stop flag here, whereas power needs both operands known.
    const std::int32_t stop = s.type[d + 1] == kTypeNumber ? 1 : 0;
    f.stack.depth = d;
    return deferError(ws, st, f, d, kErrDomain, stop);
  }
  storeResult(ws, st, f, d, 2, a / b);
  return Step::kNext;
}

Step power(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t d) {
  OperandStack& s = f.stack;
  const double a = s.value[d];
  const double b = s.value[d + 1];
  const std::int32_t stop = allKnown(f, d, 2);
  auto domain = [&] {
    s.depth = d;
    return deferError(ws, st, f, d, kErrDomain, stop);
  };
  // Skips storeResult, so the entry keeps the type and reference of the base.
  auto zeroKeepingBase = [&] {
    s.value[d] = 0.0;
    s.depth = d;
    return Step::kNext;
  };
  // Zero to a positive power is 0; a zero or negative exponent is a domain error.
  if (a == 0.0) return b > 0.0 ? zeroKeepingBase() : domain();
  bool odd = false;
  double base = a;
  if (a < 0.0) {
    // The remainder of b by 2 keeps the sign of b: 3 gives 1 and -3 gives -1 (odd), 4 gives 0
    // (even), and 0.5 gives 0.5, which a negative base refuses.
    const double r = b - 2.0 * std::trunc(b / 2.0);
    if (std::fabs(r) == 1.0) {
      odd = true;
    } else if (r != 0.0) {
      return domain();
    }
    base = -a;
  }
  const double limit = st.core.lnInfinity;
  if (std::fabs(b) > 1.0) {
    const double c = std::max(base, 1.0 / base);
    // c / 4 + 1 is always above ln c, so the cheap first test rules out overflow for ordinary
    // operands and the logarithm is taken only near the limit.
    if ((c / 4.0 + 1.0) * std::fabs(b) / limit > 1.0 && std::fabs(b) * std::log(c) / limit > 1.0) {
      // Past the limit, 10^400 and 0.1^-400 grow and are domain errors, while 10^-400 and 0.1^400
      // shrink to 0.
      return (base > 1.0) == (b > 0.0) ? domain() : zeroKeepingBase();
    }
  }
  const double r = std::pow(base, b);
  storeResult(ws, st, f, d, 2, odd ? -r : r);
  return Step::kNext;
}

// The text rules of the two-operand operators: concatenation, repetition, or
// error 4. kNext with handled false when no operand is a text.
Step textOperands(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op,
                  std::int32_t d, bool& handled) {
  const bool left = isText(f, d);
  const bool right = isText(f, d + 1);
  handled = left || right;
  if (!handled) return Step::kNext;
  if (op == kOpAdd && left && right) return concatenate(ws, st, f, d);
  if (op == kOpMul && !left && right) return repeat(ws, st, f, d);
  // Every other mix, also the difference of two texts, is refused.
  return stopWith(f, kErrText);
}

// Steps over the LINEMARKs after SUB and, when ENDROW 0 follows a two-entry
// stack, captures the CALC assignment "variable = value".
Step captureAssignment(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  // These words stay consumed even when no assignment is captured, and lineno follows them.
  while (f.ip + 2 <= f.iend && codeAt(ws, f, f.ip + 1) == kOpLinemark) {
    f.lineno = codeAt(ws, f, f.ip + 2);
    f.ip += 2;
  }
  const OperandStack& s = f.stack;
  if (f.ip + 2 > f.iend || codeAt(ws, f, f.ip + 1) != kOpEndRow ||
      codeAt(ws, f, f.ip + 2) != 0 || s.depth != 2) {
    return Step::kNext;
  }
  if (s.type[1] == kTypeSubmodel || s.type[2] == kTypeSubmodel) {
    return stopWith(f, kErrSubmodelUse);
  }
  if (s.type[2] == kTypeText || s.type[1] != kTypeVariable) return Step::kNext;
  // A pending error on the right side becomes a stop here, since the captured value would not
  // carry it.
  if (s.pending[2] != 0) {
    std::int32_t code = 0;
    std::int32_t stop = 0;
    unpackpenderr3_(ws, st, *f.eerr, f.lineno, code, f.pend, s.pending.data(), 2, stop);
    return stopWith(f, code);
  }
  f.captured = true;
  f.captureVariable = s.ref[1];
  f.captureValue = s.value[2];
  return Step::kNext;
}

Step binary(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  // Capturing must precede the subtraction, which overwrites the type and reference of entry 1.
  // After a capture the subtraction still runs.
  if (op == kOpSub && f.calcMode && captureAssignment(ws, st, f) == Step::kStop) {
    return Step::kStop;
  }
  const std::int32_t d = f.stack.depth - 1;
  OperandStack& s = f.stack;
  // Two known numbers and no pending error, the common case: the rules below
  // reduce to the plain operation.
  if (f.pend.count == 0 && op != kOpDiv && op != kOpPow && s.type[d] == kTypeNumber &&
      s.type[d + 1] == kTypeNumber) {
    s.value[d] = plainOperator(op, s.value[d], s.value[d + 1]);
    s.ref[d] = -1;
    s.depth = d;
    return Step::kNext;
  }
  const bool marks = op == kOpAdd || op == kOpSub || op == kOpMul;
  // This precedes the text rules, so a text beside a pending error is skipped over, not refused.
  if (carryPending(f, d, 2, marks)) {
    f.stack.depth = d;
    return Step::kNext;
  }
  bool handled = false;
  const Step text = textOperands(ws, st, f, op, d, handled);
  // A successful join also returns kNext, so `handled` has to tell it from "no text".
  if (handled) return text;
  if (op == kOpDiv) return divide(ws, st, f, d);
  if (op == kOpPow) return power(ws, st, f, d);
  storeResult(ws, st, f, d, 2, plainOperator(op, f.stack.value[d], f.stack.value[d + 1]));
  return Step::kNext;
}

Step unary(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const std::int32_t d = f.stack.depth;
  // Unlike in binary, a text is refused before the pending error is looked at.
  if (isText(f, d)) return stopWith(f, kErrText);
  if (f.stack.pending[d] != 0) return Step::kNext;
  const double a = f.stack.value[d];
  storeResult(ws, st, f, d, 1, op == kOpNegate ? -a : a == 0.0 ? 1.0 : 0.0);
  return Step::kNext;
}

}  // namespace

bool pushIndexPair(const Workspace& ws, ExecutorFrame& f, double first) {
  OperandStack& s = f.stack;
  // The run loop checks the depth before each of the three instructions.
  if (f.pend.count != 0 || s.depth + 2 >= kStackLimit || f.ip + 3 > f.iend ||
      f.ip + 3 > f.codeWords) {
    return false;
  }
  const std::int32_t op = codeAt(ws, f, f.ip + 3);
  // SUB in CALC mode is left to binary, which may have to capture an assignment.
  if (codeAt(ws, f, f.ip + 1) != kOpPushX || op < kOpAdd || op > kOpMin || op == kOpDiv ||
      op == kOpPow || (op == kOpSub && f.calcMode)) {
    return false;
  }
  const std::int32_t k = std::clamp(codeAt(ws, f, f.ip + 2), 0, kFrameSlots);
  const double second = f.frame[static_cast<std::size_t>(k)];
  const std::int32_t d = s.depth + 1;
  // With depth 4, the operands belong in entries 5 and 6 and the result in 5. Entry 6 is filled
  // although it ends above the top, to match what separate pushes leave.
  s.value[d + 1] = second;
  s.type[d + 1] = kTypeNumber;
  s.ref[d + 1] = -1;
  s.pending[d + 1] = 0;
  s.value[d] = plainOperator(op, first, second);
  s.type[d] = kTypeNumber;
  s.ref[d] = -1;
  s.pending[d] = 0;
  s.depth = d;
  f.ip += 3;
  return true;
}

void updatetypestack_(Workspace& ws, EnvState& st, std::int32_t* types, std::int32_t* refs,
                      std::int32_t n) {
  std::int32_t combined = kTypeNumber;
  for (std::int32_t k = 0; k < n; ++k) {
    // A reference is looked up as a variable only after the type test. Status 3 makes the result
    // unfixed, status 5 leaves it known.
    if (types[k] == kTypeUnfixed || (types[k] == kTypeVariable && unfixedVariable(ws, st, refs[k]))) {
      combined = kTypeUnfixed;
      break;
    }
  }
  types[0] = combined;
  refs[0] = -1;
}

bool carryPending(ExecutorFrame& f, std::int32_t first, std::int32_t n, bool markPending) {
  if (f.pend.count == 0) return false;
  OperandStack& s = f.stack;
  std::int32_t largest = 0;
  for (std::int32_t k = first; k < first + n; ++k) largest = std::max(largest, s.pending[k]);
  // Pending numbers 0 and 7 leave 7 on the first entry. Its value stays, and lowering the depth is
  // left to the caller.
  s.pending[first] = largest;
  if (largest == 0) return false;
  if (markPending) {
    s.type[first] = kTypePending;
    s.ref[first] = -1;
  }
  return true;
}

Step deferError(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t entry,
                std::int32_t code, std::int32_t stopFlag, bool atIp) {
  // With atIp false the caller has already set its own EERR values, as @NAME does with its
  // selector.
  if (atIp) {
    f.eerr->i[0] = f.ip;
    f.eerr->i[2] = f.ip;
  }
  f.ierr = code;
  if (!recordpenderr3_(ws, st, *f.eerr, f.lineno, code, f.pend, f.stack.pending.data(), entry,
                       stopFlag)) {
    refreshCodeBase(st, f);
    return stopWith(f, kErrNoMemory);
  }
  refreshCodeBase(st, f);
  return Step::kNext;
}

void dropNewestText(EnvState& st, ExecutorFrame& f, BlockHandle handle) {
  // A handle deeper in the list is left alone and stays listed until the texts are released
  // together.
  if (f.textCount > 0 && f.texts[static_cast<std::size_t>(f.textCount - 1)] == handle) {
    rlsblk_(st, f.texts[static_cast<std::size_t>(f.textCount - 1)]);
    --f.textCount;
  }
}

Step xecuteOperator(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  if (op == kOpNegate || op == kOpNot) return unary(ws, st, f, op);
  // Binary operators use entries depth - 1 and depth, so two operands must already be on the
  // stack.
  return binary(ws, st, f, op);
}

}  // namespace zolma
