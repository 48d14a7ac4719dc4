// Values and domain rules of the numeric functions of fixed argument count.
#include "executor/fnx_compute.h"

#include <cmath>

#include "base/envstate.h"
#include "executor/fn_dates.h"
#include "numeric/fn_distrib.h"
#include "numeric/fn_queue.h"
#include "numeric/fn_random.h"
#include "numeric/fn_round.h"

namespace zolma {

namespace {

// Evaluates a numeric function and reports, next to its value, whether the arguments broke its
// domain. computeFunction picks a helper by opcode, and the helper returns a FunctionOutcome by
// value. Conditions run through Domain, which also decides the stop flag from the known flags,
// while a library routine that fails on accepted arguments is reported through refusal. The
// environment is needed only by the one-argument functions, for the exponent limit and the
// calendar base.
constexpr double kTiny = 1e-30;
constexpr double kLossFactor = 0.3989422803;

// Collects the violated conditions of one call: the stop flag is 1 when one of
// them depends on known numbers only.
struct Domain {
  FunctionOutcome out;
  // Violations accumulate and the stop flag is never lowered again: one violation by a known
  // number sets it, even when another condition failed on an unknown argument.
  void check(bool violated, bool decidedByKnown) {
    if (!violated) return;
    out.domain = true;
    if (decidedByKnown) out.stop = 1;
  }
};

FunctionOutcome ok(double v) {
  FunctionOutcome o;
  o.value = v;
  return o;
}

// The caller has already computed v, so a violated call still carries a value: the logarithm of 0
// arrives here as minus infinity, with the domain flag set.
FunctionOutcome checked(bool violated, bool known, double v) {
  Domain d;
  d.check(violated, known);
  d.out.value = v;
  return d.out;
}

bool outsideUnit(double p) { return p < 0.0 || p > 1.0; }

double intPart(double x) {
  double r = 0.0;
  _CALCFLOOR(x, r);
  // Only a negative value that lies below its snapped integer part steps down:
  // a negative integer is its own integer part.
  return x < 0.0 && r > x ? r - 1.0 : r;
}

// The opcode is the index into the parts, so it must lie in 281..287: 281 gives the year, 286 the
// seconds and 287 the weekday. When the conversion fails, the outcome carries the time t itself.
FunctionOutcome calendarPart(EnvState& st, std::int32_t op, double t, bool known) {
  std::int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, wd = 0;
  double s = 0.0;
  if (stm2dmy_(st, t, y, mo, d, h, mi, s, wd) == 0) return checked(true, known, t);
  const double parts[] = {double(y), double(mo), double(d), double(h), double(mi), s, double(wd)};
  return ok(parts[op - 281]);
}

FunctionOutcome oneArgument(EnvState& st, std::int32_t op, double x, bool k) {
  const double limit = st.core.lnInfinity;
  double r = 0.0;
  switch (op) {
    case 51: return ok(std::fabs(x));
    case 52: return ok(std::sin(x));
    case 53: return ok(std::cos(x));
    case 54: return ok(std::tan(x));
    case 55: return checked(x < kTiny, k, std::log(x));
    case 108: return checked(x < kTiny, k, std::log10(x));
    // The two ends differ: an exponent at or above the limit is a domain error, while one at or
    // below its negative simply gives 0.
    case 56: return checked(x >= limit, k, x > -limit ? std::exp(x) : 0.0);
    case 59: psnrml_(x, r); return ok(r);
    // The normal density at x less x times the upper tail 1 - r. At x = 0 the second term vanishes
    // and the result is kLossFactor.
    case 60: psnrml_(x, r); return ok(kLossFactor * std::exp(-0.5 * x * x) - x * (1.0 - r));
    case 70: {
      double ierr = 0.0;
      logama_(x, r, ierr);
      return checked(ierr >= kTiny, k, r);
    }
    case 71: return ok(x > 0.0 ? 1.0 : (x == 0.0 ? 0.0 : -1.0));
    case 72: _CALCFLOOR(x, r); return ok(r);
    case 296: return ok(intPart(x));
    case 77: { const double seed = x; randlf_(seed, r); return ok(r); }
    case 81: return checked(x < 0.0, k, std::sqrt(x));
    // The test is repeated so that the inverse is not called with a value outside 0..1; such an
    // argument becomes the outcome's value instead.
    case 107: return checked(outsideUnit(x), k, outsideUnit(x) ? x : _CALCNORMSINV(x));
    case 111: return ok(std::atan(x));
    case 112: return ok(std::asin(x));
    case 113: return ok(std::acos(x));
    case 114: return ok(_CALCNORMSDENS(x));
    case 120: return ok(std::sinh(x));
    case 121: return ok(std::cosh(x));
    case 122: return ok(std::tanh(x));
    case 123: return ok(std::asinh(x));
    case 124: return checked(x < 1.0, k, std::acosh(x));
    case 125: return checked(std::fabs(x) >= 1.0, k, std::atanh(x));
    default: return calendarPart(st, op, x, k);
  }
}

// With rate a[0] and a[1] periods, lump is the present value of 1 paid at the end, and the annuity
// is that of 1 paid every period. A rate of 0.1 over 2 periods gives a lump of 0.8264 and an
// annuity of 1.7355. Negative arguments return early with value 0.
FunctionOutcome annuity(std::int32_t op, const double* a, const bool* k) {
  Domain d;
  d.check(a[0] < 0.0, k[0]);
  d.check(a[1] < 0.0, k[1]);
  if (d.out.domain) return d.out;
  const double lump = std::pow(1.0 + a[0], -a[1]);
  if (op == 58) return ok(lump);
  // A zero rate would divide 0 by 0; the limit is the number of periods, so 5 periods give 5.
  return ok(a[0] == 0.0 ? a[1] : (1.0 - lump) / a[0]);
}

// The probability routines: results below their threshold are domain errors
// decided by all the arguments.
FunctionOutcome probability(std::int32_t op, const double* a, bool allKnown) {
  double r = 0.0;
  double extra = 0.0;
  switch (op) {
    case 61: cumbin_(a[1], a[0], a[2], r); return checked(r < 0.0, allKnown, r);
    case 66: finsrc_(a[1], a[2], a[0], r); return checked(r < 0.0, allKnown, r);
    case 62: erlngl_(a[0], a[1], r); break;
    case 63: erlngb_(a[0], a[1], r); break;
    case 64: cumpoi_(a[0], a[1], r, extra); break;
    // cumpoi_ delivers two results at once; exchanging the output arguments selects the second
    // one.
    case 65: cumpoi_(a[0], a[1], extra, r); break;
    default: cumhyg_(a[0], a[1], a[2], a[3], r, extra); break;
  }
  // Here a negative result smaller in size than 1e-30 passes as rounding noise, whereas opcodes 61
  // and 66 reject anything below 0.
  return checked(r <= -kTiny, allKnown, r);
}

FunctionOutcome twoArguments(std::int32_t op, const double* a, const bool* k) {
  switch (op) {
    case 84: {
      const double b = a[1];
      // Truncation gives the remainder the sign of the dividend: -7 and 3 give -7 + 6 = -1.
      return checked(std::fabs(b) < kTiny, k[1], a[0] - b * std::trunc(a[0] / b));
    }
    case 74: {
      const double n = a[1];
      const double r = (a[0] - 1.0) - n * std::trunc((a[0] - 1.0) / n);
      // Wraps an index into the range 1..n. With n = 5, index 6 gives r = 0 and so 1, while index
      // 0 gives r = -1 and so -1 + 1 + 5 = 5.
      return checked(n < kTiny, k[1], r >= 0.0 ? r + 1.0 : r + 1.0 + n);
    }
    // The first argument is the x coordinate and the second is y, the reverse of atan2's order, so
    // (0, 1) gives a quarter turn.
    case 110: return checked(a[0] == 0.0 && a[1] == 0.0, k[0] || k[1], std::atan2(a[1], a[0]));
    case 126: {
      Domain d;
      d.check(a[0] <= 0.0, k[0]);
      // Base 1 is excluded because its logarithm, the divisor below, is 0.
      d.check(a[1] <= 0.0 || a[1] == 1.0, k[1]);
      d.out.value = std::log(a[0]) / std::log(a[1]);
      return d.out;
    }
    case 297: return ok(_CALCROUND(a[0], a[1]));
    case 298: return ok(_CALCROUNDUP(a[0], a[1]));
    case 299: return ok(_CALCROUNDDOWN(a[0], a[1]));
    default: return annuity(op, a, k);
  }
}

FunctionOutcome refusal(double v, std::int32_t stop, bool typed) {
  FunctionOutcome o;
  o.value = v;
  o.domain = true;
  o.refused = true;
  o.stop = stop;
  o.typed = typed;
  return o;
}

// Conditions are tested before the routine is called, so a violation returns with value 0 and the
// routine never sees the arguments. An error code from the routine becomes a refusal that keeps
// the value it returned.
FunctionOutcome inverse(std::int32_t op, const double* a, const bool* k) {
  Domain d;
  std::int32_t ierr = 0;
  double r = 0.0;
  switch (op) {
    case 115:
      d.check(outsideUnit(a[0]), k[0]);
      d.check(a[2] < 0.0, k[2]);
      if (d.out.domain) return d.out;
      r = _CALCNORMINV(a[0], a[1], a[2], ierr);
      return ierr != 0 ? refusal(r, 1, true) : ok(r);
    case 116:
      d.check(outsideUnit(a[0]), k[0]);
      // Bounds and mode must satisfy a[1] <= a[2] <= a[3]. An ordering is decided by known numbers
      // only when both of its sides are known.
      d.check(a[3] < a[1], k[1] && k[3]);
      d.check(a[1] > a[2], k[1] && k[2]);
      d.check(a[2] > a[3], k[2] && k[3]);
      if (d.out.domain) return d.out;
      return ok(_CALCTRIAINV(a[0], a[1], a[2], a[3]));
    case 117:
      d.check(a[1] < 0.0, k[1]);
      d.check(outsideUnit(a[0]), k[0]);
      if (d.out.domain) return d.out;
      r = _CALCEXPOINV(a[0], a[1], ierr);
      return ierr != 0 ? refusal(r, 1, false) : ok(r);
    default:  // 118
      d.check(outsideUnit(a[0]), k[0]);
      d.check(a[1] > a[2], k[2]);
      if (d.out.domain) return d.out;
      r = _CALCUNIFINV(a[0], a[1], a[2], ierr);
      return ierr != 0 ? refusal(r, 0, false) : ok(r);
  }
}

}  // namespace

// Both arrays must hold as many entries as the opcode has arguments, up to four for opcode 73. An
// opcode not listed here is treated as taking one argument.
FunctionOutcome computeFunction(EnvState& st, std::int32_t op, const double* a,
                                const bool* known) {
  switch (op) {
    case 57: case 58: case 74: case 84: case 110: case 126: case 297: case 298: case 299:
      return twoArguments(op, a, known);
    case 61: case 66: return probability(op, a, known[0] && known[1] && known[2]);
    case 62: case 63: case 64: case 65: return probability(op, a, known[0] && known[1]);
    case 73: return probability(op, a, known[0] && known[1] && known[2] && known[3]);
    case 115: case 116: case 117: case 118: return inverse(op, a, known);
    default: return oneArgument(st, op, a[0], known[0]);
  }
}

}  // namespace zolma
