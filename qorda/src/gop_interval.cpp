// Interval arithmetic of the global solver. Ends may be infinite; a product of a zero
// end and an infinite end is zero (the interval holds no infinite value). Every end is
// rounded outwards: sums, products and quotients are widened by one unit in the last
// place only when the rounded result differs from the exact one (found by fused
// multiply-add), the functions of the library by two units always; an overflow leaves
// an infinite end, and an end that is not a number becomes the infinity on its side.
// Images of the univariate functions follow the evaluator's domains: a logarithm needs
// at least 1e-30, a square root and a fractional power a non-negative operand. Where
// the evaluator refuses a value for its size (an exponential past log(1e307), sinh
// past 710.48) the image runs on to infinity: the model then falls or grows without
// end as far as intervals tell, and a search over such a box stays without a proof.
#include "gop_interval.h"

#include <algorithm>
#include <cmath>

#include "opcodes.h"

namespace qorda::gop {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLogFloor = 1e-30;
constexpr double kTiny = 1e-280;  // below this, products may have lost digits to underflow

double below(double v) { return std::isnan(v) ? -kInfinity : std::nextafter(v, -kInfinity); }
double above(double v) { return std::isnan(v) ? kInfinity : std::nextafter(v, kInfinity); }

// A library function's value rounded down or up (its error is below two units).
double fnDown(double v) { return std::isnan(v) ? -kInfinity : below(below(v)); }
double fnUp(double v) { return std::isnan(v) ? kInfinity : above(above(v)); }

// a + b rounded down (up when up is true): the exact error of the sum decides.
double sumRounded(double a, double b, bool up) {
  const double s = a + b;
  if (std::isnan(s)) return up ? kInfinity : -kInfinity;
  if (!std::isfinite(s)) return s;
  const double bb = s - a;
  const double err = (a - (s - bb)) + (b - bb);
  if (up) return err > 0.0 ? above(s) : s;
  return err < 0.0 ? below(s) : s;
}

// a * b rounded down or up; zero times anything is zero.
double prodRounded(double a, double b, bool up) {
  if (a == 0.0 || b == 0.0) return 0.0;
  const double p = a * b;
  if (std::isnan(p)) return up ? kInfinity : -kInfinity;
  if (!std::isfinite(p)) return p;
  if (std::fabs(p) < kTiny) return up ? above(p) : below(p);
  const double err = std::fma(a, b, -p);
  if (up) return err > 0.0 ? above(p) : p;
  return err < 0.0 ? below(p) : p;
}

// a / b (b not zero) rounded down or up.
double quotRounded(double a, double b, bool up) {
  if (a == 0.0) return 0.0;
  const double q = a / b;
  if (std::isnan(q)) return up ? kInfinity : -kInfinity;
  if (!std::isfinite(q) || q == 0.0) return up ? above(q) : below(q);
  if (std::fabs(q) < kTiny || std::fabs(b) < kTiny) return up ? above(q) : below(q);
  const double r = std::fma(-q, b, a);  // a - q b exactly: the sign of the error times b's
  const double err = b > 0.0 ? r : -r;
  if (up) return err > 0.0 ? above(q) : q;
  return err < 0.0 ? below(q) : q;
}

Interval ordered(double a, double b) { return a <= b ? Interval{a, b} : Interval{b, a}; }

// A function's values at two ends as an interval widened for the library's error; a
// lower end that overflowed is the largest finite number (the value is finite).
Interval fnInterval(double lo, double hi) {
  Interval r{fnDown(lo), fnUp(hi)};
  if (r.lo == kInfinity) r.lo = std::numeric_limits<double>::max();
  if (r.hi == -kInfinity) r.hi = -std::numeric_limits<double>::max();
  return r;
}

Interval fnOrdered(double a, double b) {
  const Interval o = ordered(a, b);
  return fnInterval(o.lo, o.hi);
}

// Whole exponents of any size: the evaluator takes a negative base to every one of them
// (every double past 2^53 is whole and even).
bool isInteger(double p) { return std::isfinite(p) && p == std::trunc(p); }
bool isEven(double p) { return isInteger(p) && std::fmod(p, 2.0) == 0.0; }

// Smallest v >= lo with v = base + 2 k pi for an integer k; true when v <= hi (with a
// margin for the rounding of v: a point just outside counts as inside, which only
// widens the image).
bool periodPointIn(double base, double lo, double hi) {
  const double k = std::ceil((lo - base) / (2.0 * kPi) - 1e-9);
  return base + 2.0 * kPi * k <= hi + 1e-9 * (1.0 + std::fabs(hi));
}

Interval sinImage(const Interval& x) {
  // Beyond 1e8 the period's points are not placed reliably: the whole range.
  if (!x.bounded() || x.width() >= 2.0 * kPi || std::fabs(x.lo) > 1e8 || std::fabs(x.hi) > 1e8)
    return {-1.0, 1.0};
  Interval r = fnOrdered(std::sin(x.lo), std::sin(x.hi));
  if (periodPointIn(kPi / 2.0, x.lo, x.hi)) r.hi = 1.0;
  if (periodPointIn(-kPi / 2.0, x.lo, x.hi)) r.lo = -1.0;
  return meet(r, {-1.0, 1.0});
}

Interval cosImage(const Interval& x) {
  if (!x.bounded() || x.width() >= 2.0 * kPi || std::fabs(x.lo) > 1e8 || std::fabs(x.hi) > 1e8)
    return {-1.0, 1.0};
  Interval r = fnOrdered(std::cos(x.lo), std::cos(x.hi));
  if (periodPointIn(0.0, x.lo, x.hi)) r.hi = 1.0;
  if (periodPointIn(kPi, x.lo, x.hi)) r.lo = -1.0;
  return meet(r, {-1.0, 1.0});
}

// An even function increasing in |x|, given by g on [0, inf).
template <class G>
Interval evenImage(const Interval& x, G g) {
  if (x.lo >= 0.0) return fnInterval(g(x.lo), g(x.hi));
  if (x.hi <= 0.0) return fnInterval(g(-x.hi), g(-x.lo));
  return fnInterval(g(0.0), g(std::max(-x.lo, x.hi)));
}

// v moved outwards by a relative amount (and two units) for an inverse whose error grows
// with the operand, as x^(1/p) does with log x.
double spreadDown(double v, double rel) {
  return std::isfinite(v) ? fnDown(v - std::fabs(v) * rel) : v;
}
double spreadUp(double v, double rel) { return std::isfinite(v) ? fnUp(v + std::fabs(v) * rel) : v; }

// Relative error of pow(v, q) with q a rounded reciprocal.
double powError(double v, double q) {
  return v > 0.0 && std::isfinite(v) ? 4e-16 * (2.0 + std::fabs(q * std::log(v))) : 4e-16;
}

// Preimage within x of r under an even function increasing in |x| with inverse gi on
// its range (gi of a value below the range is 0), q the exponent of a power's inverse
// (0 for the other functions).
template <class Gi>
Interval evenPreimage(const Interval& r, const Interval& x, Gi gi, double q = 0.0) {
  if (r.hi < 0.0) return kEmpty;
  const double outer = r.hi == kInfinity ? kInfinity : spreadUp(gi(r.hi), powError(r.hi, q));
  const double inner = r.lo > 0.0 ? std::max(0.0, spreadDown(gi(r.lo), powError(r.lo, q))) : 0.0;
  Interval out{-outer, outer};
  if (inner > 0.0) {
    if (x.lo > -inner) out.lo = std::max(out.lo, inner);  // the left branch is outside x
    if (x.hi < inner) out.hi = std::min(out.hi, -inner);  // the right branch is outside x
  }
  return out;
}

// A monotone function of x given by f: increasing (or decreasing when up is false).
template <class F>
Interval monotoneImage(const Interval& x, F f, bool up) {
  return up ? fnInterval(f(x.lo), f(x.hi)) : fnInterval(f(x.hi), f(x.lo));
}

double powAt(double x, double p) {
  if (x == kInfinity) return p > 0 ? kInfinity : 0.0;
  if (x == -kInfinity) return p > 0 ? (isEven(p) ? kInfinity : -kInfinity) : 0.0;
  return std::pow(x, p);
}

// x^p for an integer p > 0 where the result is a whole number below 2^53 is exact.
Interval powPoint(double x, double p) {
  const double v = powAt(x, p);
  if (isInteger(p) && p > 0 && x == std::trunc(x) && std::fabs(v) < 9007199254740992.0)
    return {v, v};
  return fnInterval(v, v);
}

Interval powImage(double p, const Interval& x) {
  if (p == 0.0) return {1.0, 1.0};
  if (p == 1.0) return x;
  if (x.point() && std::isfinite(x.lo)) {
    if (x.lo == 0.0 && p < 0) return kEmpty;
    return powPoint(x.lo, p);
  }
  if (!isInteger(p)) return monotoneImage(x, [p](double v) { return powAt(v, p); }, p > 0);
  if (p > 0) {
    if (isEven(p)) return evenImage(x, [p](double v) { return powAt(v, p); });
    return fnInterval(powAt(x.lo, p), powAt(x.hi, p));
  }
  // Negative integer powers: decreasing in |x| on each side of 0, undefined at 0.
  if (x.lo > 0.0 || x.hi < 0.0) return fnOrdered(powAt(x.lo, p), powAt(x.hi, p));
  if (x.lo == 0.0 && x.hi == 0.0) return kEmpty;
  if (x.lo == 0.0) return {fnDown(powAt(x.hi, p)), kInfinity};
  if (x.hi == 0.0) {
    if (isEven(p)) return {fnDown(powAt(x.lo, p)), kInfinity};
    return {-kInfinity, fnUp(powAt(x.lo, p))};
  }
  if (isEven(p)) return {fnDown(powAt(std::max(-x.lo, x.hi), p)), kInfinity};
  return kEntire;
}

}  // namespace

Interval meet(const Interval& a, const Interval& b) {
  return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

Interval meetNear(const Interval& bounds, const Interval& values) {
  constexpr double kRoundingMiss = 1e-9;
  const Interval both = meet(bounds, values);
  if (!both.empty() || bounds.empty() || values.empty()) return both;
  double size = 1.0;
  for (double v : {bounds.lo, bounds.hi, values.lo, values.hi})
    if (std::isfinite(v)) size = std::max(size, std::fabs(v));
  const double slack = kRoundingMiss * size;
  if (values.lo > bounds.hi && values.lo - bounds.hi <= slack) return {bounds.hi, bounds.hi};
  if (values.hi < bounds.lo && bounds.lo - values.hi <= slack) return {bounds.lo, bounds.lo};
  return both;
}

Interval hull(const Interval& a, const Interval& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

Interval add(const Interval& a, const Interval& b) {
  if (a.empty() || b.empty()) return kEmpty;
  return {sumRounded(a.lo, b.lo, false), sumRounded(a.hi, b.hi, true)};
}

Interval neg(const Interval& a) { return a.empty() ? kEmpty : Interval{-a.hi, -a.lo}; }

Interval sub(const Interval& a, const Interval& b) { return add(a, neg(b)); }

Interval mul(const Interval& a, const Interval& b) {
  if (a.empty() || b.empty()) return kEmpty;
  const double ends[4][2] = {{a.lo, b.lo}, {a.lo, b.hi}, {a.hi, b.lo}, {a.hi, b.hi}};
  Interval r{kInfinity, -kInfinity};
  for (const auto& e : ends) {
    r.lo = std::min(r.lo, prodRounded(e[0], e[1], false));
    r.hi = std::max(r.hi, prodRounded(e[0], e[1], true));
  }
  return r;
}

namespace {

// a times the reciprocals of b's ends, b on one side of 0 (an end may be 0 or infinite:
// its reciprocal is the infinity or 0 on b's side).
Interval divOneSide(const Interval& a, const Interval& b) {
  Interval r{kInfinity, -kInfinity};
  const auto at = [&](double x, double y, bool up) {
    if (x == 0.0) return 0.0;
    if (std::isinf(y)) return std::isinf(x) ? (up ? kInfinity : -kInfinity) : 0.0;
    if (y == 0.0) {
      const bool pos = (x > 0.0) == (b.lo >= 0.0);  // y approaches 0 from b's side
      return pos ? kInfinity : -kInfinity;
    }
    if (std::isinf(x)) return (x > 0.0) == (y > 0.0) ? kInfinity : -kInfinity;
    return quotRounded(x, y, up);
  };
  for (double x : {a.lo, a.hi})
    for (double y : {b.lo, b.hi}) {
      r.lo = std::min(r.lo, at(x, y, false));
      r.hi = std::max(r.hi, at(x, y, true));
    }
  return r;
}

}  // namespace

Interval div(const Interval& a, const Interval& b) {
  if (a.empty() || b.empty()) return kEmpty;
  if (b.lo > 0.0 || b.hi < 0.0) return divOneSide(a, b);
  if (b.lo == 0.0 && b.hi == 0.0) return kEmpty;
  if (a.lo == 0.0 && a.hi == 0.0) return {0.0, 0.0};
  if (b.lo == 0.0 || b.hi == 0.0) return divOneSide(a, b);
  return kEntire;
}

Interval divRelation(const Interval& r, const Interval& b) {
  if (r.empty() || b.empty()) return kEmpty;
  const bool zeroInR = r.contains(0.0), zeroInB = b.contains(0.0);
  if (zeroInR && zeroInB) return kEntire;  // the factor 0 makes any x give 0
  if (b.lo == 0.0 && b.hi == 0.0) return kEmpty;
  if (!zeroInB || b.lo == 0.0 || b.hi == 0.0) return divOneSide(r, b);
  return kEntire;  // both sides of 0 and r away from it: two rays, their hull
}

Interval scale(const Interval& a, double k) { return mul(a, {k, k}); }

bool knownUnivariate(int code) {
  switch (code) {
    case kUniPow: case kUniBasePow: case OP_SQR: case OP_SQRT: case OP_EXP: case OP_LN:
    case OP_LOG10: case OP_SIN: case OP_COS: case OP_ABS: case OP_ATAN: case OP_SINH:
    case OP_COSH: case OP_TANH:
      return true;
    default: return false;
  }
}

Interval domainOf(const Univariate& f) {
  switch (f.kind) {
    case OP_LN: case OP_LOG10: return {kLogFloor, kInfinity};
    case OP_SQRT: return {0.0, kInfinity};
    case kUniPow:
      if (isInteger(f.p)) return kEntire;
      // A negative fractional power is defined at every positive number, subnormal too.
      return {f.p > 0 ? 0.0 : std::numeric_limits<double>::denorm_min(), kInfinity};
    default: return kEntire;
  }
}

Interval image(const Univariate& f, const Interval& in) {
  const Interval x = meet(in, domainOf(f));
  if (x.empty()) return kEmpty;
  switch (f.kind) {
    case OP_SQR: return powImage(2.0, x);
    case kUniPow: return powImage(f.p, x);
    case kUniBasePow:
      return monotoneImage(x, [&f](double v) { return std::pow(f.p, v); }, f.p >= 1.0);
    case OP_EXP: return meet(fnInterval(std::exp(x.lo), std::exp(x.hi)), {0.0, kInfinity});
    case OP_LN: return fnInterval(std::log(x.lo), std::log(x.hi));
    case OP_LOG10: return fnInterval(std::log10(x.lo), std::log10(x.hi));
    case OP_SQRT: return meet(fnInterval(std::sqrt(x.lo), std::sqrt(x.hi)), {0.0, kInfinity});
    case OP_SIN: return sinImage(x);
    case OP_COS: return cosImage(x);
    case OP_ABS:
      if (x.lo >= 0.0) return x;
      if (x.hi <= 0.0) return neg(x);
      return {0.0, std::max(-x.lo, x.hi)};
    case OP_COSH:
      return meet(evenImage(x, [](double v) { return std::cosh(v); }), {1.0, kInfinity});
    case OP_ATAN:
      return meet(fnInterval(std::atan(x.lo), std::atan(x.hi)), {-kPi / 2.0 - 1e-15, kPi / 2.0 + 1e-15});
    case OP_SINH: return fnInterval(std::sinh(x.lo), std::sinh(x.hi));
    case OP_TANH: return meet(fnInterval(std::tanh(x.lo), std::tanh(x.hi)), {-1.0, 1.0});
    default: return kEntire;
  }
}

namespace {

// The operand end of an exponential (e^x, or a^x with ln a = logBase > 0) for a value
// end v <= 0: none below (every operand gives at least 0), and above, where v is 0, the
// operands whose value underflows to 0 (up to ln(4.9e-324) / ln a, a little beyond the
// last of them): the evaluator's 10^-400 is 0 and holds 10^x <= 0. Below 0 nothing.
double belowZero(double v, bool low, double logBase) {
  if (low || v < 0.0) return -kInfinity;
  return std::log(std::numeric_limits<double>::denorm_min()) / logBase;
}

// Operands past which the evaluator's tanh and atan round to their limits (+-1, and the
// double nearest pi/2) exactly, taken a little nearer 0 so that the ranges below widen:
// tanh(x) == -1 holds for x <= -19.06154746540, atan(x) == pi/2 for x >= 5.80535877554e15.
constexpr double kTanhSaturates = 19.06154746;
constexpr double kAtanSaturates = 5.805358775e15;

// Inverse at a value end v of an odd increasing function bounded by +-limit, which the
// evaluator reaches exactly from the operand +-saturates on: a row such as
// tanh(x) <= -1 holds there, so the ends map to those operands, not to infinities; past
// the limit no operand gives the value.
template <typename Inverse>
double saturatedInverse(double v, bool low, double limit, double saturates, Inverse inverse) {
  if (v > limit || (v == limit && !low)) return kInfinity;
  if (v < -limit || (v == -limit && low)) return -kInfinity;
  if (v == limit) return saturates;
  if (v == -limit) return -saturates;
  return inverse(v);
}

// Preimage of the monotone increasing functions through their inverse, rounded
// outwards; an inverse that overflows gives the infinity on its side.
Interval increasingPreimage(const Univariate& f, const Interval& r) {
  auto inv = [&f](double v, bool low) -> double {
    switch (f.kind) {
      case OP_EXP: return v <= 0.0 ? belowZero(v, low, 1.0) : std::log(v);
      case OP_LN: return std::exp(v);
      case OP_LOG10: return std::pow(10.0, v);
      case OP_SQRT: return v <= 0.0 ? 0.0 : v * v;
      case OP_ATAN: return saturatedInverse(v, low, kPi / 2.0, kAtanSaturates, [](double w) { return std::tan(w); });
      case OP_SINH: return std::asinh(v);
      case OP_TANH: return saturatedInverse(v, low, 1.0, kTanhSaturates, [](double w) { return std::atanh(w); });
      case kUniPow: return v < 0.0 ? -std::pow(-v, 1.0 / f.p) : std::pow(v, 1.0 / f.p);
      case kUniBasePow: return v <= 0.0 ? belowZero(v, low, std::log(f.p)) : std::log(v) / std::log(f.p);
      default: return low ? -kInfinity : kInfinity;
    }
  };
  // Ends of r that are infinite map to the ends of the whole line.
  const double lo = r.lo == -kInfinity ? -kInfinity : inv(r.lo, true);
  const double hi = r.hi == kInfinity ? kInfinity : inv(r.hi, false);
  // The inverse's own error, and for powers that of 1/p or log(p) inside it.
  const double q = f.kind == kUniPow ? 1.0 / f.p : (f.kind == kUniBasePow ? 1.0 : 0.0);
  const double relLo = std::isfinite(lo) ? powError(std::fabs(r.lo), q) : 0.0;
  const double relHi = std::isfinite(hi) ? powError(std::fabs(r.hi), q) : 0.0;
  return {spreadDown(lo, relLo), spreadUp(hi, relHi)};
}

// Preimage of a^x with 0 < a < 1, which falls as x grows: x = ln v / ln a, the value's
// high end giving the operand's low end. A value end of 0 is reached by the operands
// whose value underflows to 0 (from ln(4.9e-324) / ln a on), one below 0 by none; the
// ends are rounded outwards by the error of the logarithms.
Interval decreasingBasePreimage(const Univariate& f, const Interval& r) {
  const double logBase = std::log(f.p);
  auto inv = [&](double v) { return std::log(v) / logBase; };
  if (r.hi < 0.0) return kEmpty;
  const double lo = r.hi == kInfinity ? -kInfinity
                    : r.hi == 0.0     ? std::log(std::numeric_limits<double>::denorm_min()) / logBase
                                      : inv(r.hi);
  const double hi = r.lo <= 0.0 ? kInfinity : inv(r.lo);
  const double relLo = std::isfinite(lo) ? powError(r.hi, 1.0) : 0.0;
  const double relHi = std::isfinite(hi) ? powError(r.lo, 1.0) : 0.0;
  // The evaluator's a^x is off by a unit in its last place, which moves the operand that
  // gives a value by that unit over ln a: a base near 1 spreads even an operand near 0.
  const double moved = 4e-16 / std::fabs(logBase);
  return {std::isfinite(lo) ? fnDown(spreadDown(lo, relLo) - moved) : lo,
          std::isfinite(hi) ? fnUp(spreadUp(hi, relHi) + moved) : hi};
}

}  // namespace

Interval preimage(const Univariate& f, const Interval& r, const Interval& x) {
  if (r.empty()) return kEmpty;
  switch (f.kind) {
    case OP_EXP: case OP_LN: case OP_LOG10: case OP_SQRT: case OP_ATAN: case OP_SINH:
    case OP_TANH:
      return increasingPreimage(f, r);
    case kUniBasePow:
      if (f.p > 1.0) return increasingPreimage(f, r);
      if (f.p > 0.0 && f.p < 1.0) return decreasingBasePreimage(f, r);
      return kEntire;
    case OP_SQR: return evenPreimage(r, x, [](double v) { return std::sqrt(std::max(v, 0.0)); });
    case OP_ABS: return evenPreimage(r, x, [](double v) { return std::max(v, 0.0); });
    case OP_COSH:
      return evenPreimage(r, x, [](double v) { return v <= 1.0 ? 0.0 : std::acosh(v); });
    case kUniPow:
      if (!isInteger(f.p) && f.p > 0) return increasingPreimage(f, {std::max(r.lo, 0.0), r.hi});
      if (!isInteger(f.p) || f.p <= 0) return kEntire;
      if (isEven(f.p)) {
        const double q = 1.0 / f.p;
        return evenPreimage(r, x, [q](double v) { return std::pow(std::max(v, 0.0), q); }, q);
      }
      return increasingPreimage(f, r);
    default: return kEntire;
  }
}

bool valueSlope(const Univariate& f, double x, double& v, double& s) {
  if (!domainOf(f).contains(x)) return false;
  switch (f.kind) {
    case OP_SQR: v = x * x; s = 2.0 * x; break;
    case kUniPow:
      if (!isInteger(f.p) && x == 0.0 && f.p < 1.0) return false;
      if (isInteger(f.p) && f.p < 0.0 && x == 0.0) return false;
      v = std::pow(x, f.p);
      s = f.p * std::pow(x, f.p - 1.0);
      break;
    case kUniBasePow: v = std::pow(f.p, x); s = v * std::log(f.p); break;
    case OP_EXP: v = s = std::exp(x); break;
    case OP_LN: v = std::log(x); s = 1.0 / x; break;
    case OP_LOG10: v = std::log10(x); s = 1.0 / (x * std::log(10.0)); break;
    case OP_SQRT:
      if (x <= 0.0) return false;
      v = std::sqrt(x);
      s = 0.5 / v;
      break;
    case OP_SIN: v = std::sin(x); s = std::cos(x); break;
    case OP_COS: v = std::cos(x); s = -std::sin(x); break;
    case OP_ABS: v = std::fabs(x); s = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); break;
    case OP_ATAN: v = std::atan(x); s = 1.0 / (1.0 + x * x); break;
    case OP_SINH: v = std::sinh(x); s = std::cosh(x); break;
    case OP_COSH: v = std::cosh(x); s = std::sinh(x); break;
    case OP_TANH: v = std::tanh(x); s = 1.0 - v * v; break;
    default: return false;
  }
  return std::isfinite(v) && std::isfinite(s);
}

int curvature(const Univariate& f, const Interval& in) {
  const Interval x = meet(in, domainOf(f));
  if (x.empty()) return 0;
  auto bySign = [](const Interval& second) {  // the sign of the second derivative
    if (second.lo >= 0.0) return 1;
    return second.hi <= 0.0 ? -1 : 0;
  };
  switch (f.kind) {
    case OP_SQR: case OP_EXP: case kUniBasePow: case OP_ABS: case OP_COSH: return 1;
    case OP_LN: case OP_LOG10: case OP_SQRT: return -1;
    case OP_SIN: return bySign(neg(sinImage(x)));
    case OP_COS: return bySign(neg(cosImage(x)));
    case OP_SINH: return bySign(x);
    case OP_TANH: case OP_ATAN: return bySign(neg(x));
    case kUniPow: {
      const double p = f.p;
      if (!isInteger(p)) return p > 1.0 || p < 0.0 ? 1 : -1;
      if (p >= 0.0 && p <= 1.0) return 1;  // constant or linear
      if (isEven(p)) return p > 0.0 || x.lo > 0.0 || x.hi < 0.0 ? 1 : 0;
      if (x.lo >= 0.0) return 1;
      return x.hi <= 0.0 ? -1 : 0;
    }
    default: return 0;
  }
}

}  // namespace qorda::gop
