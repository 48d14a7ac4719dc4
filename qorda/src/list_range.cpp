// Interval evaluation of an instruction list: each stack value is an interval that
// holds every value the part can take while the columns stay in their box. Ends are
// exact where the function is monotone on the interval and cover its extremes
// otherwise (the even powers, absolute value, cosh, sine and cosine); a function is
// taken over the part of the interval where the evaluator defines it, since a list
// that fails to evaluate has no value to bound. Codes outside this arithmetic make the
// range unknown.
#include "list_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "opcodes.h"

namespace qorda {

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr double kInfiniteBound = 1e30;
constexpr double kLogFloor = 1e-30;  // the evaluator's smallest logarithm argument
constexpr double kPi = 3.141592653589793;

struct Iv {
  double lo, hi;
};

constexpr Iv kEntire{-kEndless, kEndless};

Iv point(double v) { return {v, v}; }
Iv hull(Iv a, Iv b) { return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)}; }
Iv neg(Iv a) { return {-a.hi, -a.lo}; }
Iv add(Iv a, Iv b) { return {a.lo + b.lo, a.hi + b.hi}; }
Iv sub(Iv a, Iv b) { return add(a, neg(b)); }

// A product end where 0 times an infinite end counts as 0: the zero factor is exact.
double times(double a, double b) { return a == 0.0 || b == 0.0 ? 0.0 : a * b; }

Iv mul(Iv a, Iv b) {
  const double p[4] = {times(a.lo, b.lo), times(a.lo, b.hi), times(a.hi, b.lo), times(a.hi, b.hi)};
  return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}

Iv div(Iv a, Iv b) {
  if (b.lo <= 0.0 && b.hi >= 0.0) return kEntire;
  return mul(a, {1.0 / b.hi, 1.0 / b.lo});
}

// |x| over the interval.
Iv magnitude(Iv a) {
  const double far = std::max(std::fabs(a.lo), std::fabs(a.hi));
  if (a.lo >= 0.0) return a;
  if (a.hi <= 0.0) return neg(a);
  return {0.0, far};
}

template <class F>
Iv rising(Iv a, F f) {
  return {f(a.lo), f(a.hi)};
}

double powEnd(double x, double p) { return std::isinf(x) ? (x > 0 ? kEndless : -kEndless) : std::pow(x, p); }

// x^n for a whole n other than 0.
Iv wholePower(Iv a, double n) {
  if (n < 0.0) return div(point(1.0), wholePower(a, -n));
  if (std::fmod(n, 2.0) == 0.0) {
    const Iv m = magnitude(a);
    return {std::pow(m.lo, n), m.hi == kEndless ? kEndless : std::pow(m.hi, n)};
  }
  return {powEnd(a.lo, n), powEnd(a.hi, n)};
}

// x^p for a constant p: a fractional power is defined for x >= 0 only (x > 0 when p < 0).
bool constantPower(Iv a, double p, Iv& out) {
  if (p == 0.0) return out = point(1.0), true;
  if (p == std::trunc(p)) return out = wholePower(a, p), true;
  a.lo = std::max(a.lo, 0.0);
  if (a.hi < a.lo) return false;
  if (p > 0.0) return out = {std::pow(a.lo, p), std::pow(a.hi, p)}, true;
  out = {std::pow(a.hi, p), a.lo == 0.0 ? kEndless : std::pow(a.lo, p)};
  return true;
}

double expEnd(double x) { return x == -kEndless ? 0.0 : std::exp(x); }

bool logarithm(Iv a, double scale, Iv& out) {
  a.lo = std::max(a.lo, kLogFloor);
  if (a.hi < a.lo) return false;
  out = {std::log(a.lo) / scale, std::log(a.hi) / scale};
  return true;
}

// x^y with both varying: exp(y ln x) where the base is positive.
bool generalPower(Iv x, Iv y, Iv& out) {
  if (y.lo == y.hi) return constantPower(x, y.lo, out);
  if (x.lo <= 0.0) return false;
  Iv l;
  if (!logarithm(x, 1.0, l)) return false;
  out = rising(mul(y, l), expEnd);
  return true;
}

// The sine over the interval: its ends, widened to 1 or -1 where a peak or a trough lies
// inside.
Iv sine(Iv a) {
  if (!std::isfinite(a.lo) || !std::isfinite(a.hi) || a.hi - a.lo >= 2.0 * kPi) return {-1.0, 1.0};
  Iv r{std::min(std::sin(a.lo), std::sin(a.hi)), std::max(std::sin(a.lo), std::sin(a.hi))};
  // Peaks at pi/2 + 2 k pi, troughs at -pi/2 + 2 k pi.
  const double peak = std::ceil((a.lo - kPi / 2.0) / (2.0 * kPi)) * 2.0 * kPi + kPi / 2.0;
  const double trough = std::ceil((a.lo + kPi / 2.0) / (2.0 * kPi)) * 2.0 * kPi - kPi / 2.0;
  if (peak <= a.hi) r.hi = 1.0;
  if (trough <= a.hi) r.lo = -1.0;
  return r;
}

bool unary(int op, Iv a, Iv& r) {
  switch (op) {
    case OP_POSATE: r = a; return true;
    case OP_NEGATE: r = neg(a); return true;
    case OP_ABS: r = magnitude(a); return true;
    case OP_SQR: r = wholePower(a, 2.0); return true;
    case OP_SQRT: return constantPower(a, 0.5, r);
    case OP_EXP: r = rising(a, expEnd); return true;
    case OP_LN: return logarithm(a, 1.0, r);
    case OP_LOG10: return logarithm(a, std::log(10.0), r);
    case OP_SIN: r = sine(a); return true;
    case OP_COS: r = sine(add(a, point(kPi / 2.0))); return true;
    case OP_ATAN: r = rising(a, [](double x) { return std::atan(x); }); return true;
    case OP_TANH: r = rising(a, [](double x) { return std::tanh(x); }); return true;
    case OP_SINH: r = rising(a, [](double x) { return std::sinh(x); }); return true;
    case OP_COSH: {
      const Iv m = magnitude(a);
      r = {std::cosh(m.lo), std::cosh(m.hi)};
      return true;
    }
    case OP_SIGN: r = {a.lo > 0.0 ? 1.0 : a.lo < 0.0 ? -1.0 : 0.0, a.hi > 0.0 ? 1.0 : a.hi < 0.0 ? -1.0 : 0.0}; return true;
    case OP_FLOOR: case OP_INT: r = {std::floor(a.lo) - 1.0, std::floor(a.hi) + 1.0}; return true;
    case OP_NOT: r = {0.0, 1.0}; return true;
    default: return false;
  }
}

bool binary(int op, Iv a, Iv b, Iv& r) {
  switch (op) {
    case OP_PLUS: r = add(a, b); return true;
    case OP_MINUS: r = sub(a, b); return true;
    case OP_MULTIPLY: r = mul(a, b); return true;
    case OP_DIVIDE: r = div(a, b); return true;
    case OP_POWER: return generalPower(a, b, r);
    case OP_EQUAL: case OP_NOTEQUAL: case OP_LTOREQ: case OP_GTOREQ: case OP_LTHAN:
    case OP_GTHAN: case OP_AND: case OP_OR:
      r = {0.0, 1.0};
      return true;
    default: return false;
  }
}

// The operation on the top n stack values; false when it is not followed.
bool apply(int op, int n, std::vector<Iv>& stack) {
  const std::size_t first = stack.size() - static_cast<std::size_t>(n);
  const Iv* a = stack.data() + first;
  Iv r{};
  bool known = false;
  if (op == OP_MIN || op == OP_MAX) {
    if (n < 1) return false;
    r = a[0];
    for (int k = 1; k < n; ++k)
      r = op == OP_MIN ? Iv{std::min(r.lo, a[k].lo), std::min(r.hi, a[k].hi)}
                       : Iv{std::max(r.lo, a[k].lo), std::max(r.hi, a[k].hi)};
    known = true;
  } else if (op == OP_IF && n == 3) {
    r = hull(a[1], a[2]);
    known = true;
  } else if (n == 0) {
    known = op == OP_PI || op == OP_E || op == OP_TRUE;
    r = point(op == OP_PI ? kPi : op == OP_E ? std::exp(1.0) : 1.0);
  } else if (n == 1) {
    known = unary(op, a[0], r);
  } else if (n == 2) {
    known = binary(op, a[0], a[1], r);
  }
  if (!known || std::isnan(r.lo) || std::isnan(r.hi)) return false;
  stack.resize(first);
  stack.push_back(r);
  return true;
}

Iv columnBox(double lower, double upper) {
  return {lower <= -kInfiniteBound ? -kEndless : lower, upper >= kInfiniteBound ? kEndless : upper};
}

}  // namespace

bool listRange(const int* code, int length, const std::vector<double>& numbers,
               const std::vector<double>& lower, const std::vector<double>& upper, double& lo,
               double& hi) {
  std::vector<Iv> stack;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_NOOP) continue;
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR) {
      if (ip + 1 >= length) return false;
      const int k = code[++ip];
      if (op == OP_PUSHNUM) {
        if (k < 0 || static_cast<std::size_t>(k) >= numbers.size()) return false;
        stack.push_back(point(numbers[static_cast<std::size_t>(k)]));
      } else if (op == OP_PUSHVAR) {
        if (k < 0 || static_cast<std::size_t>(k) >= lower.size() || static_cast<std::size_t>(k) >= upper.size())
          return false;
        stack.push_back(columnBox(lower[static_cast<std::size_t>(k)], upper[static_cast<std::size_t>(k)]));
      }
      continue;
    }
    int n = arityOf(op);
    if (n == kArityUnsupported) return false;
    if (n == kArityOperand) {
      if (ip + 1 >= length) return false;
      n = code[++ip];
    }
    if (n < 0 || static_cast<std::size_t>(n) > stack.size() || !apply(op, n, stack)) return false;
  }
  if (stack.size() > 1) return false;
  const Iv r = stack.empty() ? point(0.0) : stack.back();
  lo = r.lo;
  hi = r.hi;
  return true;
}

}  // namespace qorda
