// The dependence classifier's operators and functions: the type rules, and the
// constant folds that the evaluator would compute.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/envstate.h"
#include "generator/classify.h"
#include "generator/classify_ops.h"
#include "generator/classify_table.h"

namespace zolma {

namespace {

// Applies one operator or function to the slots on top of the classifier's stack and leaves a
// single result slot. linOperate is the entry: it sorts by the family in kLinOps and then by code,
// and the helpers fold constants or combine types. Types 3 to 5, affine to nonlinear, are those
// that depend on the candidate. Beside its type a slot may carry a direction, the sign of a proven
// strict monotonicity, which rowStrictlyMonotone reads at the end; 0 means nothing is proven. A
// failed domain test in a fold gives the undefined type.
constexpr double kTiny = 1e-30;

bool between(int t, int lo, int hi) { return t >= lo && t <= hi; }

int signOf(double x) { return x > 0.0 ? 1 : x < 0.0 ? -1 : 0; }

// NaN stands for a constant whose value is not known here, so the type rules still apply and the
// run can go on.
LinSlot nanConstant() { return {kLinConstant, std::numeric_limits<double>::quiet_NaN(), 0.0}; }

// A nonlinear slot with a known direction.
LinSlot monotone(int direction) { return {kLinNonlinear, 0.0, 0.0, direction}; }

// The direction of s + t when at least one of them is not constant.
int sumDirection(const LinSlot& s, const LinSlot& t) {
  // Adding a constant keeps the direction. Two varying terms must agree: x + x^3 rises, while x -
  // x^3 joins a rising and a falling term and gives 0.
  if (s.type == kLinConstant) return linDirection(t);
  if (t.type == kLinConstant) return linDirection(s);
  const int a = linDirection(s), b = linDirection(t);
  return a == b ? a : 0;
}

// The direction of one-argument functions that are strictly monotone on their
// whole (interval) domain: +1 increasing, -1 decreasing, 0 otherwise.
int unaryDirection(std::int32_t c) {
  switch (c) {
    // tan (54) is not listed because it jumps between branches, nor cosh (121) because it falls
    // and then rises.
    case 55: case 56: case 81: case 108: case 111: case 112:
    case 120: case 122: case 123: case 124: case 125: return 1;
    case 113: return -1;
    default: return 0;
  }
}

// +1 or -1 when the affine function v + c x keeps that sign over the candidate's
// bounds (it may reach 0 at one end), else 0.
int signOverBounds(const LinRun& r, double v, double c) {
  // Both ends decide, since an affine function takes its extremes there. -2 + x over [2, 5] gives
  // 0 and 3, so 1; over [1, 5] it gives -1 and 3, so 0. An infinite bound with c = 0 yields NaN
  // and proves nothing.
  const double a = v + c * r.lower, b = v + c * r.upper;
  if (std::isnan(a) || std::isnan(b)) return 0;
  if (a >= 0.0 && b >= 0.0 && (a > 0.0 || b > 0.0)) return 1;
  if (a <= 0.0 && b <= 0.0 && (a < 0.0 || b < 0.0)) return -1;
  return 0;
}

// The direction of the product of two affine pieces over the candidate's bounds:
// its derivative c1 (v2 + c2 x) + c2 (v1 + c1 x) is affine, so one sign at both
// ends is one sign over the bounds.
int productDirection(const LinRun& r, const LinSlot& s, const LinSlot& t) {
  if (s.type != kLinAffine || t.type != kLinAffine) return 0;
  const double c1 = s.coefficient, c2 = t.coefficient;
  // For x * x over [0, 4] the derivative is 2x, 0 at one end and 8 at the other, so the direction
  // is 1.
  return signOverBounds(r, c1 * t.value + c2 * s.value, 2.0 * c1 * c2);
}

// The direction of s^t for a monotone s and a constant t, or a constant s and a
// monotone t. Odd positive integer powers are increasing on the whole line;
// fractional powers are defined on x >= 0 only, where they are monotone.
int powerDirection(const LinRun& r, const LinSlot& s, const LinSlot& t) {
  if (t.type == kLinConstant && std::isfinite(t.value)) {
    const double p = t.value;
    const int d = linDirection(s);
    // The sign of a fractional power decides: x^0.5 rises and x^-0.5 falls.
    if (p != std::floor(p)) return p > 0.0 ? d : -d;
    if (p >= 1.0 && std::fmod(p, 2.0) == 1.0) return d;
    // An even power of an affine piece that keeps one sign over the bounds.
    if (p >= 2.0 && s.type == kLinAffine) return d * signOverBounds(r, s.value, s.coefficient);
    return 0;
  }
  if (s.type == kLinConstant && std::isfinite(s.value)) {
    if (s.value > 1.0) return linDirection(t);
    // A base between 0 and 1 reverses the exponent's direction: 0.5^x falls as x rises. Bases of
    // 1, 0 or below prove nothing.
    if (s.value > 0.0 && s.value < 1.0) return -linDirection(t);
  }
  return 0;
}

// The combination rule: the larger type, except that 3 with 2 gives 4; the first
// operand's value and coefficient stay.
LinSlot combine(const LinSlot& s, const LinSlot& t) {
  LinSlot r = s;
  // The direction of s need not hold for the result, so it is cleared; callers set a new one where
  // they can prove it.
  r.direction = 0;
  r.type = std::max(s.type, t.type);
  if ((s.type == kLinAffine && t.type == kLinOther) || (s.type == kLinOther && t.type == kLinAffine)) {
    r.type = kLinMixed;
  }
  return r;
}

LinSlot affine(double value, double coefficient) {
  // A coefficient that cancels makes a true constant, so (3 + 2x) + (1 - 2x) becomes 4 and can be
  // folded further.
  return {coefficient == 0.0 ? kLinConstant : kLinAffine, value, coefficient};
}

LinSlot negate(LinSlot t) {
  if (t.type == kLinConstant || t.type == kLinAffine) {
    t.value = -t.value;
    t.coefficient = -t.coefficient;
  }
  t.direction = -t.direction;
  return t;
}

LinSlot add(const LinSlot& s, const LinSlot& t) {
  const bool sa = s.type == kLinConstant || s.type == kLinAffine;
  const bool ta = t.type == kLinConstant || t.type == kLinAffine;
  if (s.type == kLinConstant && t.type == kLinConstant) return {kLinConstant, s.value + t.value, 0.0};
  if (sa && ta) return affine(s.value + t.value, s.coefficient + t.coefficient);
  LinSlot r = combine(s, t);
  if (r.type == kLinNonlinear) r.direction = sumDirection(s, t);
  return r;
}

LinSlot multiply(const LinRun& run, const LinSlot& s, const LinSlot& t) {
  if (s.type == kLinConstant && t.type == kLinConstant) return {kLinConstant, s.value * t.value, 0.0};
  // Must come before combine, which would keep x * x affine.
  if (between(s.type, 3, 5) && between(t.type, 3, 5)) return monotone(productDirection(run, s, t));
  if (s.type == kLinConstant && t.type == kLinAffine) return affine(t.value * s.value, t.coefficient * s.value);
  if (t.type == kLinConstant && s.type == kLinAffine) return affine(s.value * t.value, s.coefficient * t.value);
  LinSlot r = combine(s, t);
  if (r.type != kLinNonlinear) return r;
  // A negative constant turns the direction round and zero clears it; an infinite or NaN constant
  // leaves the 0 set by combine.
  if (s.type == kLinConstant && std::isfinite(s.value)) r.direction = signOf(s.value) * linDirection(t);
  if (t.type == kLinConstant && std::isfinite(t.value)) r.direction = signOf(t.value) * linDirection(s);
  return r;
}

LinSlot divide(EnvState& st, const LinSlot& s, const LinSlot& t) {
  if (s.type == kLinConstant && t.type == kLinConstant) {
    if (std::fabs(t.value) < kTiny) return {kLinUndefined, 0.0, 0.0};
    return {kLinConstant, s.value / t.value, 0.0};
  }
  // A divisor that varies with the candidate makes the quotient nonlinear, and no direction is
  // claimed, as the divisor may pass through 0.
  if (t.type == kLinAffine || t.type == kLinMixed) return {kLinNonlinear, 0.0, 0.0};
  if (s.type == kLinAffine && t.type == kLinConstant) {
    // Detects a quotient beyond the model's infinity without dividing first, which also catches a
    // zero divisor under a nonzero value. A divisor of size 1 or more cannot enlarge the value.
    if (std::fabs(t.value) < 1.0 && std::fabs(t.value) * st.core.infinity < std::fabs(s.value)) {
      return {kLinUndefined, 0.0, 0.0};
    }
    return affine(s.value / t.value, s.coefficient / t.value);
  }
  LinSlot r = combine(s, t);
  if (r.type == kLinNonlinear && t.type == kLinConstant && std::isfinite(t.value)) {
    r.direction = signOf(t.value) * linDirection(s);
  }
  return r;
}

std::optional<double> power(double a, double b) {
  // 0^0 and 0 to a negative power have no value here, and neither has a negative base with a
  // fractional exponent; an overflow below counts the same.
  if (a == 0.0 && b <= 0.0) return std::nullopt;
  if (a < 0.0 && b != std::floor(b)) return std::nullopt;
  const double r = std::pow(a, b);
  if (!std::isfinite(r)) return std::nullopt;
  return r;
}

LinSlot raise(const LinRun& run, const LinSlot& s, const LinSlot& t) {
  if (s.type == kLinConstant && t.type == kLinConstant) {
    const auto r = power(s.value, t.value);
    return r ? LinSlot{kLinConstant, *r, 0.0} : LinSlot{kLinUndefined, 0.0, 0.0};
  }
  if (s.type == kLinConstant && between(t.type, 3, 5)) return monotone(powerDirection(run, s, t));
  // A power of 1 hands the slot back unchanged, so x^1 stays affine instead of becoming nonlinear.
  if ((s.type == kLinAffine || s.type == kLinMixed) && t.type == kLinConstant && t.value == 1.0) return s;
  if (s.type == kLinAffine || s.type == kLinMixed) return monotone(powerDirection(run, s, t));
  LinSlot r = combine(s, t);
  if (r.type == kLinNonlinear) r.direction = powerDirection(run, s, t);
  return r;
}

// Folds of one-argument functions; nullopt marks a domain failure.
std::optional<double> foldUnary(EnvState& st, std::int32_t c, double x, bool& known) {
  // known tells two empty results apart: true without a value is a domain failure, false means the
  // function is not folded at all.
  known = true;
  switch (c) {
    case 51: return std::fabs(x);
    case 52: return std::sin(x);
    case 53: return std::cos(x);
    case 54: return std::tan(x);
    case 55: return x < kTiny ? std::nullopt : std::optional<double>(std::log(x));
    case 56:
      if (x >= st.core.lnInfinity) return std::nullopt;
      return x <= -st.core.lnInfinity ? 0.0 : std::exp(x);
    case 71: return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
    case 81: return x < 0 ? std::nullopt : std::optional<double>(std::sqrt(x));
    case 108: return x < kTiny ? std::nullopt : std::optional<double>(std::log10(x));
    case 111: return std::atan(x);
    case 112: return std::asin(x);
    case 113: return std::acos(x);
    case 120: return std::sinh(x);
    case 121: return std::cosh(x);
    case 122: return std::tanh(x);
    case 123: return std::asinh(x);
    case 124: return std::acosh(x);
    case 125: return std::atanh(x);
    default: known = false; return std::nullopt;
  }
}

std::optional<double> foldBinary(std::int32_t c, double s, double t, bool& known) {
  known = true;
  switch (c) {
    case 36: return s == t ? 1.0 : 0.0;
    case 37: return s != t ? 1.0 : 0.0;
    case 38: return s <= t ? 1.0 : 0.0;
    case 39: return s >= t ? 1.0 : 0.0;
    case 40: return s < t ? 1.0 : 0.0;
    case 41: return s > t ? 1.0 : 0.0;
    case 42: return s != 0.0 && t != 0.0 ? 1.0 : 0.0;
    case 43: return s != 0.0 || t != 0.0 ? 1.0 : 0.0;
    case 44: return std::max(s, t);
    case 45: return std::min(s, t);
    // fmod keeps the sign of the dividend: -7 and 3 give -1.
    case 84: return std::fabs(t) < kTiny ? std::nullopt : std::optional<double>(std::fmod(s, t));
    case 110: return s == 0.0 && t == 0.0 ? std::nullopt : std::optional<double>(std::atan2(s, t));
    case 126:
      if (s <= 0.0 || t <= 0.0 || t == 1.0) return std::nullopt;
      // Logarithm of s to base t: 8 and 2 give 3. Base 1 is refused above because its logarithm,
      // the divisor, is 0.
      return std::log(s) / std::log(t);
    default: known = false; return std::nullopt;
  }
}

// A function result from an all-constant fold, or 2 (unclassifiable) when the
// classifier does not fold this function.
LinSlot folded(LinRun& r, const std::optional<double>& v, bool known) {
  // Lenient mode goes on with NaN; otherwise the run ends and the returned slot no longer matters.
  if (!known && r.lenient) return nanConstant();
  if (!known) {
    r.end(kClassUnknown);
    return {};
  }
  return v ? LinSlot{kLinConstant, *v, 0.0} : LinSlot{kLinUndefined, 0.0, 0.0};
}

LinSlot unary(LinRun& r, std::int32_t c, const LinSlot& x) {
  if (unknownConstant(r, x)) return x;
  if (x.type == kLinConstant) {
    bool known = false;
    const auto v = foldUnary(r.st, c, x.value, known);
    return folded(r, v, known);
  }
  if (x.type == kLinAffine || x.type == kLinMixed || x.type == kLinNonlinear) {
    // Signs multiply through nested functions: acos of a falling argument rises, as -1 times -1 is
    // 1.
    return monotone(unaryDirection(c) * linDirection(x));
  }
  return x;
}

LinSlot binary(LinRun& r, std::int32_t c, LinFamily f, const LinSlot& s, const LinSlot& t) {
  if (s.type == kLinConstant && t.type == kLinConstant) {
    bool known = false;
    const auto v = foldBinary(c, s.value, t.value, known);
    return folded(r, v, known);
  }
  const bool raised = f == LinFamily::kCompare  ? between(s.type, 3, 5) || between(t.type, 3, 5)
                      : f == LinFamily::kBinary ? t.type == kLinAffine || t.type == kLinMixed ||
                                                      s.type == kLinAffine
                      : f == LinFamily::kExpoInv ? s.type == kLinAffine
                                                 : false;
  if (raised) return {kLinNonlinear, 0.0, 0.0};
  return combine(s, t);
}

// The many-argument rule over the top n slots (their result replaces the first).
void many(LinRun& r, std::int32_t c, int n) {
  if (r.depth < n) return r.end(kClassUnknown);
  const int first = r.depth - n + 1;
  std::array<std::int32_t, kLinStackSlots> types{};
  bool constant = true;
  for (int k = 0; k < n; ++k) {
    types[static_cast<std::size_t>(k)] = r.slot(first + k).type;
    constant = constant && r.slot(first + k).type == kLinConstant;
  }
  int largest = 0, smallest = 0, depends = 0;
  const int combined = check_symbolic_stack_(n, types.data(), n, largest, smallest, depends);
  if (combined < 0) {
    r.status = kLincheckCorruptStack;
    return r.end(kClassUnknown);
  }
  LinSlot result{combined, 0.0, 0.0};
  bool unknown = false;
  for (int k = 0; k < n; ++k) unknown = unknown || unknownConstant(r, r.slot(first + k));
  // In lenient mode only max (75) and min (76) of known constants go on to be folded; other
  // all-constant calls become NaN.
  if (r.lenient && constant && (unknown || (c != 75 && c != 76))) {
    result = nanConstant();
  } else if (n > 0 && constant) {
    if (c != 75 && c != 76) return r.end(kClassUnknown);  // no fold of this function here
    double v = r.slot(first).value;
    for (int k = 1; k < n; ++k) {
      v = c == 75 ? std::max(v, r.slot(first + k).value) : std::min(v, r.slot(first + k).value);
    }
    result = {kLinConstant, v, 0.0};
  } else if (between(combined, 3, 5)) {
    // Affine arguments give nonlinear too: the larger of two lines, for example, can have a bend.
    result.type = kLinNonlinear;
  } else if (n == 0) {
    return r.end(kClassUnknown);  // @STMNOW is not folded here
  }
  // For n = 3 at depth 5 the result lands in slot 3. With n = 0 first is one above the old top, so
  // the result is pushed, into the room that run has checked for.
  r.depth = first;
  r.slot(first) = result;
}

void unifInv(LinRun& r) {
  if (r.depth < 3) return r.end(kClassUnknown);
  const int first = r.depth - 2;
  const LinSlot p = r.slot(first), lo = r.slot(first + 1), hi = r.slot(first + 2);
  LinSlot result;
  if (p.type == kLinConstant && lo.type == kLinConstant && hi.type == kLinConstant) {
    const bool bad = p.value < 0.0 || p.value > 1.0 || lo.value > hi.value;
    // Linear interpolation: p = 0.25 between 10 and 30 gives 15. A p outside 0 to 1 or reversed
    // limits give the undefined type.
    result = bad ? LinSlot{kLinUndefined, 0.0, 0.0}
                 : LinSlot{kLinConstant, lo.value + p.value * (hi.value - lo.value), 0.0};
  } else if (between(p.type, 3, 5) && (between(lo.type, 3, 5) || between(hi.type, 3, 5))) {
    result = {kLinNonlinear, 0.0, 0.0};
  } else if (p.type == kLinAffine && lo.type == kLinConstant && hi.type == kLinConstant) {
    // lo + p (hi - lo): affine in the candidate when p is.
    result = affine(lo.value + p.value * (hi.value - lo.value), p.coefficient * (hi.value - lo.value));
  } else {
    result = combine(combine(p, lo), hi);
  }
  r.depth = first;
  r.slot(first) = result;
}

// IF(condition, then, else).
void choose(LinRun& r) {
  if (r.depth < 3) return r.end(kClassUnknown);
  const int first = r.depth - 2;
  const LinSlot c = r.slot(first), a = r.slot(first + 1), b = r.slot(first + 2);
  if (unknownConstant(r, c)) return r.end(kClassUnknown);
  LinSlot result;
  if (c.type == kLinConstant) {
    // Both branches have been evaluated by now; a known condition keeps the whole slot of one,
    // with its coefficient and direction.
    result = c.value != 0.0 ? a : b;
  } else if (c.type == kLinUndefined) {
    result = {kLinUndefined, 0.0, 0.0};
  } else if (between(c.type, 3, 5)) {
    result = {kLinNonlinear, 0.0, 0.0};
  } else {
    result = {std::max(std::min(a.type, b.type), kLinOther), 0.0, 0.0};
  }
  r.depth = first;
  r.slot(first) = result;
}

void twoOperands(LinRun& r, std::int32_t c, LinFamily f) {
  if (r.depth < 2) return r.end(kClassUnknown);
  // The right operand is copied off the stack, and s then refers to the slot left on top, which
  // receives the result.
  const LinSlot t = r.slot(r.depth--);
  LinSlot& s = r.slot(r.depth);
  if (s.type == kLinConstant && t.type == kLinConstant && (unknownConstant(r, s) || unknownConstant(r, t))) {
    s = nanConstant();
    return;
  }
  switch (c) {
    case 31: s = add(s, t); return;
    // Subtraction reuses add, so cancelled coefficients and directions follow the same rules: x -
    // x becomes the constant 0.
    case 32: s = add(s, negate(t)); return;
    case 33: s = multiply(r, s, t); return;
    case 34: s = divide(r.st, s, t); return;
    case 35:
    case 82: s = raise(r, s, t); return;
    case 126:
      if (s.type == kLinConstant && t.type == kLinConstant) {
        bool known = false;
        const auto v = foldBinary(c, s.value, t.value, known);
        s = folded(r, v, known);
      } else {
        s = combine(s, t);
      }
      return;
    default: s = binary(r, c, f, s, t); return;
  }
}

}  // namespace

int linDirection(const LinSlot& s) {
  // An infinite or NaN coefficient proves no direction, and a mixed slot has none either.
  if (s.type == kLinAffine) return std::isfinite(s.coefficient) ? signOf(s.coefficient) : 0;
  return s.type == kLinNonlinear ? s.direction : 0;
}

void linOperate(LinRun& r, std::int32_t c, std::int32_t& ip) {
  const LinOp op = kLinOps[static_cast<std::size_t>(c)];
  switch (op.family) {
    case LinFamily::kNoEffect: return;
    case LinFamily::kUnary:
      if (r.depth < 1) return r.end(kClassUnknown);
      r.slot(r.depth) = unary(r, c, r.slot(r.depth));
      return;
    case LinFamily::kCounted: many(r, c, r.word(++ip)); return;
    case LinFamily::kMany:
      if (op.arguments == 0 && c != 288) return r.end(kClassUnknown);  // distribution functions
      many(r, c, op.arguments);
      return;
    case LinFamily::kUnifInv: unifInv(r); return;
    default: break;
  }
  switch (c) {
    case 21:
      if (r.depth >= 1) r.slot(r.depth) = negate(r.slot(r.depth));
      return;
    case 22: {
      if (r.depth < 1) return r.end(kClassUnknown);
      LinSlot& x = r.slot(r.depth);
      if (unknownConstant(r, x)) return;
      if (x.type == kLinConstant) x.value = x.value == 0.0 ? 1.0 : 0.0;
      if (x.type == kLinAffine || x.type == kLinMixed) x = {kLinNonlinear, 0.0, 0.0};
      // The result is a step between 0 and 1, so a direction inherited from the operand no longer
      // holds.
      x.direction = 0;
      return;
    }
    case 83:
      if (r.depth < 1) return r.end(kClassUnknown);
      // Squaring as a product of the slot with itself lets productDirection judge x^2 over the
      // candidate's bounds.
      r.slot(r.depth) = multiply(r, r.slot(r.depth), r.slot(r.depth));
      return;
    case 80: choose(r); return;
    default: twoOperands(r, c, op.family); return;
  }
}

}  // namespace zolma
