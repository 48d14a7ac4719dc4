// Interval arithmetic of the global solver. Ends may be infinite; a product of a zero
// end and an infinite end is zero (the interval holds no infinite value). Images of the
// univariate functions follow the evaluator's domains: a logarithm needs at least
// 1e-30, a square root and a fractional power a non-negative operand.
#include "gop_interval.h"

#include <algorithm>
#include <cmath>

#include "opcodes.h"

namespace qorda::gop {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLogFloor = 1e-30;
const double kExpCeiling = std::log(1e307);

double prod(double a, double b) { return (a == 0.0 || b == 0.0) ? 0.0 : a * b; }

Interval ordered(double a, double b) { return a <= b ? Interval{a, b} : Interval{b, a}; }

bool isInteger(double p) { return std::fabs(p) < 1e9 && p == std::trunc(p); }
bool isEven(double p) { return isInteger(p) && std::fmod(p, 2.0) == 0.0; }

// Smallest v >= lo with v = base + 2 k pi for an integer k; true when v <= hi.
bool periodPointIn(double base, double lo, double hi) {
  const double k = std::ceil((lo - base) / (2.0 * kPi));
  return base + 2.0 * kPi * k <= hi;
}

Interval sinImage(const Interval& x) {
  if (!x.bounded() || x.width() >= 2.0 * kPi) return {-1.0, 1.0};
  Interval r = ordered(std::sin(x.lo), std::sin(x.hi));
  if (periodPointIn(kPi / 2.0, x.lo, x.hi)) r.hi = 1.0;
  if (periodPointIn(-kPi / 2.0, x.lo, x.hi)) r.lo = -1.0;
  return r;
}

Interval cosImage(const Interval& x) { return sinImage({x.lo + kPi / 2.0, x.hi + kPi / 2.0}); }

// An even function increasing in |x|, given by g on [0, inf).
template <class G>
Interval evenImage(const Interval& x, G g) {
  if (x.lo >= 0.0) return {g(x.lo), g(x.hi)};
  if (x.hi <= 0.0) return {g(-x.hi), g(-x.lo)};
  return {g(0.0), g(std::max(-x.lo, x.hi))};
}

// Preimage within x of r under an even function increasing in |x| with inverse gi on
// its range (gi of a value below the range is 0).
template <class Gi>
Interval evenPreimage(const Interval& r, const Interval& x, Gi gi) {
  if (r.hi < 0.0) return kEmpty;
  const double outer = r.hi == kInfinity ? kInfinity : gi(r.hi);
  const double inner = r.lo > 0.0 ? gi(r.lo) : 0.0;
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
  return up ? Interval{f(x.lo), f(x.hi)} : Interval{f(x.hi), f(x.lo)};
}

double powAt(double x, double p) {
  if (x == kInfinity) return p > 0 ? kInfinity : 0.0;
  if (x == -kInfinity) return p > 0 ? (isEven(p) ? kInfinity : -kInfinity) : 0.0;
  return std::pow(x, p);
}

Interval powImage(double p, const Interval& x) {
  if (p == 0.0) return {1.0, 1.0};
  if (!isInteger(p)) return monotoneImage(x, [p](double v) { return powAt(v, p); }, p > 0);
  if (p > 0) {
    if (isEven(p)) return evenImage(x, [p](double v) { return powAt(v, p); });
    return {powAt(x.lo, p), powAt(x.hi, p)};
  }
  // Negative integer powers: decreasing in |x| on each side of 0, undefined at 0.
  if (x.lo > 0.0 || x.hi < 0.0) {
    const Interval r = ordered(powAt(x.lo, p), powAt(x.hi, p));
    return r;
  }
  if (x.lo == 0.0 && x.hi == 0.0) return kEmpty;
  if (x.lo == 0.0) return {powAt(x.hi, p), kInfinity};
  if (x.hi == 0.0) {
    if (isEven(p)) return {powAt(x.lo, p), kInfinity};
    return {-kInfinity, powAt(x.lo, p)};
  }
  if (isEven(p)) return {powAt(std::max(-x.lo, x.hi), p), kInfinity};
  return kEntire;
}

}  // namespace

Interval meet(const Interval& a, const Interval& b) {
  return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

Interval hull(const Interval& a, const Interval& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

Interval add(const Interval& a, const Interval& b) {
  if (a.empty() || b.empty()) return kEmpty;
  return {a.lo + b.lo, a.hi + b.hi};
}

Interval neg(const Interval& a) { return a.empty() ? kEmpty : Interval{-a.hi, -a.lo}; }

Interval sub(const Interval& a, const Interval& b) { return add(a, neg(b)); }

Interval mul(const Interval& a, const Interval& b) {
  if (a.empty() || b.empty()) return kEmpty;
  const double v[4] = {prod(a.lo, b.lo), prod(a.lo, b.hi), prod(a.hi, b.lo), prod(a.hi, b.hi)};
  return {*std::min_element(v, v + 4), *std::max_element(v, v + 4)};
}

Interval div(const Interval& a, const Interval& b) {
  if (a.empty() || b.empty()) return kEmpty;
  if (b.lo > 0.0 || b.hi < 0.0) return mul(a, {1.0 / b.hi, 1.0 / b.lo});
  if (b.lo == 0.0 && b.hi == 0.0) return kEmpty;
  if (a.lo == 0.0 && a.hi == 0.0) return {0.0, 0.0};
  if (b.lo == 0.0) return mul(a, {1.0 / b.hi, kInfinity});
  if (b.hi == 0.0) return mul(a, {-kInfinity, 1.0 / b.lo});
  return kEntire;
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
    case OP_EXP: return {-kInfinity, kExpCeiling};
    case kUniPow:
      if (isInteger(f.p)) return kEntire;
      return {f.p > 0 ? 0.0 : std::numeric_limits<double>::min(), kInfinity};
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
    case OP_EXP: return {std::exp(x.lo), std::exp(x.hi)};
    case OP_LN: return {std::log(x.lo), std::log(x.hi)};
    case OP_LOG10: return {std::log10(x.lo), std::log10(x.hi)};
    case OP_SQRT: return {std::sqrt(x.lo), std::sqrt(x.hi)};
    case OP_SIN: return sinImage(x);
    case OP_COS: return cosImage(x);
    case OP_ABS: return evenImage(x, [](double v) { return v; });
    case OP_COSH: return evenImage(x, [](double v) { return std::cosh(v); });
    case OP_ATAN: return {std::atan(x.lo), std::atan(x.hi)};
    case OP_SINH: return {std::sinh(x.lo), std::sinh(x.hi)};
    case OP_TANH: return {std::tanh(x.lo), std::tanh(x.hi)};
    default: return kEntire;
  }
}

namespace {

// Preimage of the monotone increasing functions through their inverse, clipped to the
// range the inverse accepts.
Interval increasingPreimage(const Univariate& f, const Interval& r) {
  auto inv = [&f](double v, bool low) -> double {
    switch (f.kind) {
      case OP_EXP: return v <= 0.0 ? -kInfinity : std::log(v);
      case OP_LN: return std::exp(std::min(v, 709.0));
      case OP_LOG10: return std::pow(10.0, std::min(v, 308.0));
      case OP_SQRT: return v <= 0.0 ? 0.0 : v * v;
      case OP_ATAN:
        if (v >= kPi / 2.0) return kInfinity;
        return v <= -kPi / 2.0 ? -kInfinity : std::tan(v);
      case OP_SINH: return std::asinh(v);
      case OP_TANH:
        if (v >= 1.0) return kInfinity;
        return v <= -1.0 ? -kInfinity : std::atanh(v);
      case kUniPow: return v < 0.0 ? -std::pow(-v, 1.0 / f.p) : std::pow(v, 1.0 / f.p);
      case kUniBasePow: return v <= 0.0 ? -kInfinity : std::log(v) / std::log(f.p);
      default: return low ? -kInfinity : kInfinity;
    }
  };
  return {inv(r.lo, true), inv(r.hi, false)};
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
        return evenPreimage(r, x, [q](double v) { return std::pow(std::max(v, 0.0), q); });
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
