// The evaluator's functions: the numeric functions, the distribution functions,
// @USER and @RAND. A domain error is deferred with the distance from the
// function's domain that the structural analyzer uses as the row's value.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/clocks.h"
#include "base/envstate.h"
#include "executor/fn_dates.h"
#include "numeric/fn_distrib.h"
#include "executor/fn_user.h"
#include "executor/fnx_compute.h"
#include "executor/fnx_distr.h"
#include "executor/fnx_table.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/xecute.h"
#include "executor/xecute_frame.h"

namespace zolma {

namespace {

// Computes function values from the arguments on top of the operand stack and leaves the result in
// the entry of the first argument. evalFunction handles the functions with their own argument
// layout and sends the rest through the arity table, while evalDistribution looks its argument
// count up by opcode. The usual path is to stop on a text, let evalCarry pass on a pending error,
// copy or read the arguments, lower the depth and store the number. Arguments outside the domain
// do not stop the run: the error is deferred on the result entry with a distance.
constexpr std::int32_t kMaxArgs = 6;
constexpr std::int32_t kOpPNormInv = 203;

// Both ends, 0 and 1, count as inside, and so does a NaN, for which both comparisons are false.
bool outsideUnit(double p) { return p < 0.0 || p > 1.0; }

// An op missing from the table gives -2, which evalFunction refuses, so it cannot be mistaken for
// a function with 0 arguments.
std::int32_t arityOf(std::int32_t op) {
  for (const FunctionArity& f : kFunctionArity) {
    if (f.op == op) return f.args;
  }
  return -2;
}

// Code 4 for a text among entries first..depth; true when found.
bool anyText(EvalFrame& e, std::int32_t first) {
  // The scan runs up to the current depth, so callers must test for texts before they lower
  // s.depth.
  for (std::int32_t k = first; k <= e.x.stack.depth; ++k) {
    if (e.x.stack.type[k] == kTypeText) {
      evalStop(e, kEvalTextToNumber);
      return true;
    }
  }
  return false;
}

// The triangular and uniform inverses: the sum over their violated conditions.
double inverseDistance(std::int32_t op, const double* a) {
  // Each violated condition adds a negative term. For op 116 with p = 1.2, lo = 5, mo = 3, hi = 8
  // the terms are 0.5 - 1.2 = -0.7 and 3 - 5 = -2, together -2.7.
  const double p = a[0];
  double sum = (p < 0.0 ? p - 0.5 : 0.0) + (p > 1.0 ? 0.5 - p : 0.0);
  if (op == 116) {
    const double lo = a[1], mo = a[2], hi = a[3];
    sum += (hi < lo ? hi - lo : 0.0) + (lo > mo ? mo - lo : 0.0) + (mo > hi ? hi - mo : 0.0);
  } else {
    sum += a[1] > a[2] ? a[2] - a[1] : 0.0;
  }
  return sum;
}

// Whether a function of fixed arity is outside its domain, and its distance.
bool domainDistance(EnvState& st, std::int32_t op, const double* a, const FunctionOutcome& o,
                    double& dist) {
  const double x = a[0];
  // These functions decide by their own test, so they can report a domain error even when o.domain
  // is not set. The second switch is reached only with o.domain set.
  switch (op) {
    // The 1.1 keeps the distance away from zero at the edge: x = 1 is outside and gives -0.1.
    case 124: dist = x - 1.1; return x <= 1.0;
    case 70: {
      double value = 0.0, indicator = 0.0;
      logama_(x, value, indicator);
      dist = -std::fabs(indicator) - 1.0;
      return indicator != 0.0;
    }
    case 62: case 63: case 64: case 65:
      dist = o.value - 1.0;
      return o.domain || std::isnan(o.value);
    case 73:
      dist = -std::fabs(o.value) - 1.0;
      return o.domain || std::isnan(o.value);
    default: break;
  }
  if (!o.domain) return false;
  switch (op) {
    case 55: case 108: case 81: dist = x - 1.0; break;
    case 56: dist = st.core.lnInfinity - x - 1.0; break;
    case 107: dist = x < 0.0 ? x - 0.5 : 0.5 - x; break;
    case 125: dist = -std::fabs(x); break;
    case 115:
      // An x outside 0..1 is measured first, then a negative a[2]. What remains weighs both: x = 1
      // with a[2] = 0 gives -2 * 0.5 - 1 = -2.
      dist = outsideUnit(x) ? -std::fabs(x - 0.5)
             : a[2] < 0.0   ? a[2] - 1.0
                            : -2.0 * std::fabs(x - 0.5) - std::fabs(a[2] - 1.0);
      break;
    case 61: case 66: dist = o.value - 1.0; break;
    case 110: dist = -std::fabs(a[1] - 1.0) - std::fabs(x - 1.0); break;
    case 84: dist = -std::fabs(a[1] - 1.0); break;
    case 74: dist = a[1] - 1.0; break;
    // Negative arguments add up, and a[1] equal to 1 costs 1 more: x = -2 with a[1] = 1 gives -3.
    case 126: dist = std::min(x, 0.0) + std::min(a[1], 0.0) - (a[1] == 1.0 ? 1.0 : 0.0); break;
    case 57: case 58: dist = -std::fabs(x - 0.1) - std::fabs(a[1] - 0.1); break;
    case 116: dist = inverseDistance(op, a); break;
    case 117: dist = o.refused ? 0.0 : std::min(x, 0.0) + std::min(a[1], 0.0); break;
    case 118: dist = o.refused ? st.err.d[0] : inverseDistance(op, a); break;
    default: dist = -std::fabs(x); break;  // the calendar parts of a scalar time
  }
  return true;
}

// Entry d, the first argument, becomes the result. The local arrays hold kMaxArgs values, so a
// table entry with more arguments needs a larger kMaxArgs.
void fixedArguments(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op, std::int32_t n) {
  OperandStack& s = e.x.stack;
  const std::int32_t d = s.depth - n + 1;
  if (anyText(e, d) || evalCarry(e, d)) return;
  double a[kMaxArgs];
  bool known[kMaxArgs];
  for (std::int32_t k = 0; k < n; ++k) {
    a[k] = s.value[d + k];
    known[k] = true;
  }
  const FunctionOutcome o = computeFunction(st, op, a, known);
  s.depth = d;
  double dist = 0.0;
  const bool domain = domainDistance(st, op, a, o, dist);
  // The number is stored even outside the domain. If the error is still pending on the top entry
  // at the end of the run, endRun returns the distance in place of this number.
  evalNumber(e, d, o.value);
  if (domain) evalDomain(ws, st, e, d, dist);
}

void noArguments(EnvState& st, EvalFrame& e, std::int32_t op) {
  OperandStack& s = e.x.stack;
  const std::int32_t k = ++s.depth;
  // The new slot may still hold the pending number of an entry popped earlier.
  s.pending[k] = 0;
  evalNumber(e, k, op == 109 ? std::numbers::pi : op == 127 ? clockgetruntime_(st) : stmnow_(st));
}

// Condition, first and second choice lie in d, d + 1 and d + 2, both choices already evaluated.
// evalCarry is not used, because it would also raise an error of the choice not taken. Only the
// condition's and the chosen entry's pending numbers count, and type and ref are copied so that a
// text can be chosen.
void chooseIf(EvalFrame& e) {
  OperandStack& s = e.x.stack;
  const std::int32_t d = s.depth - 2;
  if (s.type[d] == kTypeText) return evalStop(e, kEvalTextToNumber);
  s.depth = d;
  if (s.pending[d] != 0) return;
  const std::int32_t k = s.value[d] != 0.0 ? d + 1 : d + 2;
  s.value[d] = s.value[k];
  s.type[d] = s.type[k];
  s.ref[d] = s.ref[k];
  s.pending[d] = s.pending[k];
}

// Moves f.ip onto the word after the opcode, so it must be called exactly once per instruction
// that carries a count.
std::int32_t countWord(EvalFrame& e) { return evalWord(e, ++e.x.ip); }

// @SMAX and @SMIN: ties keep the earlier argument.
void extreme(EvalFrame& e, std::int32_t op) {
  const std::int32_t n = countWord(e);
  OperandStack& s = e.x.stack;
  if (n < 1 || n > s.depth) return evalStop(e, kEvalRefusedCode);
  const std::int32_t d = s.depth - n + 1;
  if (anyText(e, d) || evalCarry(e, d)) return;
  double running = s.value[d];
  for (std::int32_t k = d + 1; k < d + n; ++k) {
    const double v = s.value[k];
    // The strict comparison also passes over a NaN in a later argument, while a NaN in the first
    // one stays.
    if (op == 75 ? v > running : v < running) running = v;
  }
  s.depth = d;
  evalNumber(e, d, running);
}

// @MULTINV(p, q1..qk, y1..yk).
void multinv(Workspace& ws, EnvState& st, EvalFrame& e) {
  const std::int32_t n = countWord(e);
  OperandStack& s = e.x.stack;
  if (n < 3 || n > s.depth) return evalStop(e, kEvalRefusedCode);
  const std::int32_t d = s.depth - n + 1;
  if (anyText(e, d) || evalCarry(e, d)) return;
  s.depth = d;
  // With p = 0.4, q = 0.2, 0.3, 0.5 and y = 10, 20, 30, n is 7 and k is 3. The sum reaches 0.5 at
  // j = 2, so the result is entry d + 5, which is 20.
  const std::int32_t k = (n - 1) / 2;
  const double p = s.value[d];
  if (outsideUnit(p)) return evalDomain(ws, st, e, d, -std::fabs(p - 0.5));
  std::int32_t j = 1;
  double cumulated = 0.0;
  // p = 0 skips the loop and takes y1. Otherwise the last y is taken when the q's add up to less
  // than p, and q's after the chosen one are not checked.
  for (; p != 0.0; ++j) {
    const double q = s.value[d + j];
    if (outsideUnit(q)) return evalDomain(ws, st, e, d, -std::fabs(q - 0.5));
    cumulated += q;
    if (p <= cumulated || j == k) break;
  }
  evalNumber(e, d, s.value[d + k + j]);
}

void ymd2stm(Workspace& ws, EnvState& st, EvalFrame& e) {
  OperandStack& s = e.x.stack;
  const std::int32_t d = s.depth - 5;
  if (anyText(e, d) || evalCarry(e, d)) return;
  s.depth = d;
  const double* a = &s.value[d];
  double fraction = 0.0, offOne = 0.0;
  std::int32_t parts[5] = {};
  bool whole = true;
  for (std::int32_t k = 0; k < 6; ++k) {
    // All six parts count here, the seconds included: a year of 2024.5 with 30.25 seconds and
    // whole other parts gives a distance of -0.75.
    fraction += std::fabs(a[k] - std::trunc(a[k]));
    offOne += std::fabs(a[k] - 1.0);
  }
  for (std::int32_t k = 0; k < 5; ++k) {
    // Seconds may have a fraction, the first five parts may not. The range test must precede the
    // cast, since converting a double outside the int range is undefined.
    whole = whole && a[k] >= -2147483648.0 && a[k] <= 2147483647.0 && a[k] == std::trunc(a[k]);
    if (whole) parts[k] = static_cast<std::int32_t>(a[k]);
  }
  const double seconds = a[5];
  if (!whole) return evalDomain(ws, st, e, d, -fraction);
  double stm = 0.0;
  if (ymd2stm_(st, parts[0], parts[1], parts[2], parts[3], parts[4], seconds, stm) == 0) {
    // If the parts 2023, 13, 1, 0, 0, 0 are turned down, the distance is -(2022 + 12 + 0 + 1 + 1 +
    // 1) = -2037.
    return evalDomain(ws, st, e, d, -offOne);
  }
  evalNumber(e, d, stm);
}

void user(EnvState& st, EvalFrame& e) {
  const std::int32_t n = countWord(e);
  OperandStack& s = e.x.stack;
  if (n < 0 || n > s.depth) return evalStop(e, kEvalRefusedCode);
  const std::int32_t d = s.depth - n + 1;
  if (anyText(e, d)) return;
  // With no arguments d lies one above the top, so there is no entry to carry from. The result is
  // then a new entry, and its stale pending number is cleared below.
  if (n > 0 && evalCarry(e, d)) return;
  const double value = user_(st, n, &s.value[d]);
  s.depth = d;
  s.pending[d] = n == 0 ? 0 : s.pending[d];
  evalNumber(e, d, value);
}

}  // namespace

void evalFunction(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  switch (op) {
    case 80: return chooseIf(e);
    case 75: case 76: return extreme(e, op);
    case 119: return multinv(ws, st, e);
    case 280: return ymd2stm(ws, st, e);
    case 78: return user(st, e);
    case 82: return evalOperator(ws, st, e, kOpPow);
    case 83: {
      OperandStack& s = e.x.stack;
      // Squares by repeating the top entry and multiplying: 3 becomes 3, 3 and then 9. The pending
      // number is repeated too, so an error in the operand is kept. The extra slot exists because
      // runLoop tests the depth before each instruction.
      const std::int32_t d = s.depth++;
      s.value[d + 1] = s.value[d];
      s.type[d + 1] = s.type[d];
      s.ref[d + 1] = s.ref[d];
      s.pending[d + 1] = s.pending[d];
      // A text squared is refused, not repeated.
      if (s.type[d] == kTypeText) {
        s.depth = d;
        return evalDefer(ws, st, e, d, kEvalTextOperation);
      }
      return evalOperator(ws, st, e, kOpMul);
    }
    default: break;
  }
  const std::int32_t n = arityOf(op);
  if (n == 0) return noArguments(st, e, op);
  if (n < 0 || n > e.x.stack.depth) return evalStop(e, kEvalRefusedCode);
  fixedArguments(ws, st, e, op, n);
}

void evalDistribution(Workspace& ws, EnvState& st, EvalFrame& e, std::int32_t op) {
  DistributionCall call;
  OperandStack& s = e.x.stack;
  // call.args may be read only after distributionOf has succeeded, which the order of the two
  // tests ensures.
  if (!distributionOf(op, call) || call.args > s.depth) return evalStop(e, kEvalRefusedCode);
  const std::int32_t n = call.args;
  const std::int32_t d = s.depth - n + 1;
  if (anyText(e, d) || evalCarry(e, d)) return;
  double a[kMaxArgs];
  for (std::int32_t k = 0; k < n; ++k) a[k] = s.value[d + k];
  s.depth = d;
  // Entry d becomes a plain number before the checks, so a domain error below is deferred on a
  // number.
  evalNumber(e, d, a[0]);
  // The last argument is the point to evaluate; distributionParams builds the parameters from the
  // argument list.
  const double x = a[n - 1];
  // This op is checked before evaldist_ runs, with distances of its own: x = 1.2 gives -0.7, and a
  // second argument of -2 gives -3.
  if (op == kOpPNormInv && outsideUnit(x)) return evalDomain(ws, st, e, d, -std::fabs(x - 0.5));
  if (op == kOpPNormInv && a[1] < 0.0) return evalDomain(ws, st, e, d, a[1] - 1.0);
  double params[3];
  distributionParams(a, n, params);
  std::int32_t status = 0;
  const double value = evaldist_(st, call.code, params, call.kind, x, status);
  if (status == 0) return evalNumber(e, d, value);
  if (status == kDistNoSampler) return evalStop(e, kEvalSamplerMemory);
  double dist = 0.0;
  // The distance sums over all arguments, x included: 2, 3 and 1.5 give -(1.5 + 2.5 + 1) = -5.
  for (std::int32_t k = 0; k < n; ++k) dist -= std::fabs(a[k] - 0.5);
  evalDomain(ws, st, e, d, dist);
}

}  // namespace zolma
