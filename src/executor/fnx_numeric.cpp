// The executor's handlers of the numeric functions: operand positions, the text
// and pending rules, result types and deferred domain errors around the values
// of fnx_compute, and the functions with rules of their own (@IF, @SMAX, @SMIN,
// @MULTINV, @YMD2STM, @POW, @SQR and those without arguments).
#include "executor/fnx_numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/clocks.h"
#include "base/envstate.h"
#include "executor/fn_dates.h"
#include "executor/fn_user.h"
#include "executor/fnx_compute.h"
#include "executor/fnx_table.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"

namespace zolma {

namespace {

// Runs the model language's numeric functions on the operand stack. xecuteFunction sends functions
// with rules of their own to separate handlers and the rest to fixedArguments, which hands plain
// arrays to computeFunction and the outcome to finish. A function of n arguments works in place:
// entry d = depth - n + 1 holds the first argument and receives the result, and depth drops to d.
// Operands are checked for text and pending marks before a value is computed, and a pending mark
// that counts makes the result pending instead. Counted functions first move f.ip onto their count
// word, since d depends on it.
constexpr std::int32_t kOpIf = 80;
constexpr std::int32_t kOpUser = 78;
constexpr std::int32_t kOpSMax = 75;
constexpr std::int32_t kOpSMin = 76;
constexpr std::int32_t kOpPowFn = 82;
constexpr std::int32_t kOpSqr = 83;
constexpr std::int32_t kOpMultInv = 119;
constexpr std::int32_t kOpPi = 109;
constexpr std::int32_t kOpTime = 127;
constexpr std::int32_t kOpYmd2Stm = 280;
constexpr std::int32_t kOpStmNow = 288;
constexpr std::int32_t kMaxArgs = 6;

// Gives kCounted (-1) for a counted function and -2 for a code without a row, so that one
// comparison with kCounted separates known codes from unknown ones.
std::int32_t arityOf(std::int32_t op) {
  for (const FunctionArity& e : kFunctionArity) {
    if (e.op == op) return e.args;
  }
  return -2;
}

bool isText(const ExecutorFrame& f, std::int32_t k) { return f.stack.type[k] == kTypeText; }

// The slot may still hold the type, ref and pending mark of an entry popped earlier, so all of
// them are set along with the value.
void newEntry(ExecutorFrame& f, double v) {
  OperandStack& s = f.stack;
  ++s.depth;
  s.value[s.depth] = v;
  s.type[s.depth] = kTypeNumber;
  s.ref[s.depth] = -1;
  s.pending[s.depth] = 0;
}

Step noArguments(EnvState& st, ExecutorFrame& f, std::int32_t op) {
  if (op == kOpPi) newEntry(f, std::numbers::pi);
  else if (op == kOpTime) newEntry(f, clockgetruntime_(st));
  else newEntry(f, stmnow_(st));
  return Step::kNext;
}

// Stores an outcome at entry d for n arguments: the value with the combined
// type, or the deferred domain error.
Step finish(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t d, std::int32_t n,
            const FunctionOutcome& o) {
  OperandStack& s = f.stack;
  s.depth = d;
  // A domain error with refused set still stores o.value, and combines the types only if typed is
  // set too. Without refused, the entry goes to deferError as it stands.
  if (!o.domain || o.refused) {
    if (!o.domain || o.typed) updatetypestack_(ws, st, &s.type[d], &s.ref[d], n);
    s.value[d] = o.value;
    if (!o.domain) return Step::kNext;
  }
  return deferError(ws, st, f, d, kErrDomain, o.stop);
}

Step fixedArguments(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op,
                    std::int32_t n) {
  const OperandStack& s = f.stack;
  const std::int32_t d = s.depth - n + 1;
  // A single argument already sits in the result's entry, so its pending mark can stay and depth
  // needs no change; text is tested first. With several arguments carryPending comes first, so a
  // pending argument hides a text beside it.
  if (n == 1) {
    if (isText(f, d)) return stopWith(f, kErrText);
    if (s.pending[d] != 0) return Step::kNext;
  } else {
    if (carryPending(f, d, n, false)) {
      f.stack.depth = d;
      return Step::kNext;
    }
    for (std::int32_t k = d; k < d + n; ++k) {
      if (isText(f, k)) return stopWith(f, kErrText);
    }
  }
  double a[kMaxArgs];
  bool known[kMaxArgs];
  for (std::int32_t k = 0; k < n; ++k) {
    a[k] = s.value[d + k];
    known[k] = s.type[d + k] == kTypeNumber;
  }
  return finish(ws, st, f, d, n, computeFunction(st, op, a, known));
}

Step chooseIf(ExecutorFrame& f) {
  OperandStack& s = f.stack;
  const std::int32_t d = s.depth - 2;
  if (isText(f, d)) return stopWith(f, kErrText);
  if (s.pending[d] != 0) {
    s.depth = d;
    return Step::kNext;
  }
  // The chosen branch is copied whole, so a text can be the result and a pending mark in the other
  // branch is dropped. With depth 7 the condition is entry 5; if it is 0, entry 7 is copied to 5.
  const std::int32_t k = s.value[d] != 0.0 ? d + 1 : d + 2;
  s.value[d] = s.value[k];
  s.type[d] = s.type[k];
  s.ref[d] = s.ref[k];
  if (f.pend.count > 0) s.pending[d] = s.pending[k];
  s.depth = d;
  return Step::kNext;
}

// The count word after the opcode; f.ip moves onto it.
std::int32_t countWord(const Workspace& ws, ExecutorFrame& f) {
  ++f.ip;
  return codeAt(ws, f, f.ip);
}

Step extreme(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const std::int32_t n = countWord(ws, f);
  OperandStack& s = f.stack;
  const std::int32_t d = s.depth - n + 1;
  // Must precede the first access: with n one above the depth, d would be 0, below the first
  // entry.
  if (n < 1 || n > s.depth) return stopWith(f, kErrArgumentCount);
  if (isText(f, d)) return stopWith(f, kErrText);
  double running = s.value[d];
  for (std::int32_t k = d + 1; k < d + n; ++k) {
    if (isText(f, k)) return stopWith(f, kErrText);
    if (f.pend.count > 0) {
      // Marks are merged into the result's entry, and the first positive one ends the scan, so a
      // text further right is not reported.
      s.pending[d] = std::max(s.pending[d], s.pending[k]);
      if (s.pending[d] > 0) {
        s.depth = d;
        return Step::kNext;
      }
    }
    const double v = s.value[k];
    // Strict comparisons keep the earlier of two equal values, and a NaN after the first argument
    // is passed over.
    if (op == kOpSMax ? v > running : v < running) running = v;
  }
  FunctionOutcome o;
  o.value = running;
  return finish(ws, st, f, d, n, o);
}

// @MULTINV(p, q1..qk, y1..yk): the first yj whose cumulated probability reaches p.
Step multinv(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t n = countWord(ws, f);
  if (n < 3 || n > f.stack.depth) return stopWith(f, kErrArgumentCount);
  OperandStack& s = f.stack;
  const std::int32_t d = s.depth - n + 1;
  for (std::int32_t k = d; k < d + n; ++k) {
    if (isText(f, k)) return stopWith(f, kErrText);
  }
  if (carryPending(f, d, n, false)) {
    s.depth = d;
    return Step::kNext;
  }
  // Combined before the probability checks, so that the entry has its result type even when one of
  // them ends in a domain error.
  updatetypestack_(ws, st, &s.type[d], &s.ref[d], n);
  const std::int32_t k = (n - 1) / 2;
  const double p = s.value[d];
  FunctionOutcome o;
  if (p < 0.0 || p > 1.0) {
    o.domain = true;
    return finish(ws, st, f, d, n, o);
  }
  std::int32_t j = 1;
  double cumulated = 0.0;
  // With p = 0.6 and q = 0.2, 0.5, 0.3 (n = 7, k = 3) the sums are 0.2 and 0.7, so j stops at 2
  // and entry d + 5, y2, is the result. For p = 0 the loop is skipped and y1 is taken.
  // Probabilities after the stopping point are not checked.
  for (; p != 0.0; ++j) {
    const double q = s.value[d + j];
    if (q < 0.0 || q > 1.0) {
      o.domain = true;
      return finish(ws, st, f, d, n, o);
    }
    cumulated += q;
    // Stopping at k gives the last y when the probabilities add up to less than p, and keeps j
    // from running into the y values.
    if (p <= cumulated || j == k) break;
  }
  o.value = s.value[d + k + j];
  return finish(ws, st, f, d, n, o);
}

// The range test keeps the later cast to int32 defined; a NaN fails it as well.
bool wholeInt32(double v) {
  return v >= -2147483648.0 && v <= 2147483647.0 && v == std::trunc(v);
}

Step ymd2stm(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  OperandStack& s = f.stack;
  const std::int32_t d = s.depth - 5;
  if (carryPending(f, d, 6, true)) {
    s.depth = d;
    return Step::kNext;
  }
  for (std::int32_t k = d; k < d + 6; ++k) {
    if (isText(f, k)) return stopWith(f, kErrText);
  }
  const double* a = &s.value[d];
  std::int32_t parts[5];
  bool whole = true;
  for (std::int32_t k = 0; k < 5; ++k) {
    // Once a part fails, it and the later ones become 0 without a cast, and the call ends in a
    // domain error below. Seconds are exempt and may have a fraction.
    whole = whole && wholeInt32(a[k]);
    parts[k] = whole ? static_cast<std::int32_t>(a[k]) : 0;
  }
  const double seconds = a[5];
  updatetypestack_(ws, st, &s.type[d], &s.ref[d], 6);
  s.depth = d;
  const std::int32_t stop = s.type[d] == kTypeNumber ? 1 : 0;
  // Outside calc mode a result type other than a plain number defers the error with stop flag 0,
  // before the date is even converted.
  if (!f.calcMode && stop == 0) return deferError(ws, st, f, d, kErrDomain, 0);
  double stm = 0.0;
  if (!whole ||
      ymd2stm_(st, parts[0], parts[1], parts[2], parts[3], parts[4], seconds, stm) == 0) {
    return deferError(ws, st, f, d, kErrDomain, stop);
  }
  s.value[d] = stm;
  return Step::kNext;
}

// @USER(a1, .., an): the count word n; the result takes the first argument's
// place, or a new entry when there are none.
Step user(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t n = countWord(ws, f);
  OperandStack& s = f.stack;
  if (n < 0 || n > s.depth) return stopWith(f, kErrArgumentCount);
  const std::int32_t d = s.depth - n + 1;
  if (n == 0) {
    newEntry(f, user_(st, 0, nullptr));
    return Step::kNext;
  }
  // Unlike extreme, this scans all arguments before acting on a pending mark, so a text is
  // reported even beside a pending argument.
  for (std::int32_t k = d; k <= s.depth; ++k) {
    if (isText(f, k)) return stopWith(f, kErrText);
    if (f.pend.count > 0) s.pending[d] = std::max(s.pending[d], s.pending[k]);
  }
  if (s.pending[d] > 0) {
    s.depth = d;
    return Step::kNext;
  }
  updatetypestack_(ws, st, &s.type[d], &s.ref[d], n);
  const double value = user_(st, n, &s.value[d]);
  s.value[d] = value;
  s.depth = d;
  return Step::kNext;
}

// @SQR(x) runs as x * x on a copy of the entry.
Step square(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  OperandStack& s = f.stack;
  const std::int32_t d = s.depth;
  // Needs one free slot above the top. The multiplication then applies its own text, pending and
  // type rules to the two equal operands.
  s.value[d + 1] = s.value[d];
  s.type[d + 1] = s.type[d];
  s.ref[d + 1] = s.ref[d];
  s.pending[d + 1] = s.pending[d];
  s.depth = d + 1;
  return xecuteOperator(ws, st, f, kOpMul);
}

}  // namespace

bool isNumericFunctionOpcode(std::int32_t op) { return arityOf(op) >= kCounted; }

Step xecuteFunction(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  switch (op) {
    case kOpRankFn: return xecuteRank(ws, st, f);
    case kOpUser: return user(ws, st, f);
    case kOpIf: return chooseIf(f);
    case kOpSMax: case kOpSMin: return extreme(ws, st, f, op);
    case kOpMultInv: return multinv(ws, st, f);
    case kOpYmd2Stm: return ymd2stm(ws, st, f);
    case kOpPowFn: return xecuteOperator(ws, st, f, kOpPow);
    case kOpSqr: return square(ws, st, f);
    default: break;
  }
  // Expects a code with a fixed count in kFunctionArity; the counted ones have been dispatched
  // above.
  const std::int32_t n = arityOf(op);
  if (n == 0) return noArguments(st, f, op);
  return fixedArguments(ws, st, f, op, n);
}

}  // namespace zolma
