// Interval arithmetic of the global solver: closed intervals with infinite ends, the
// arithmetic operators, and the univariate functions the solver relaxes (their values,
// slopes, curvature over an interval and inverse images). Internal to libqorda.
#ifndef QORDA_GOP_INTERVAL_H
#define QORDA_GOP_INTERVAL_H

#include <limits>

#include "eval.h"  // QORDA_INTERNAL

namespace qorda::gop {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Interval {
  double lo = -kInfinity, hi = kInfinity;
  bool empty() const { return lo > hi; }
  bool bounded() const { return lo > -kInfinity && hi < kInfinity; }
  bool point() const { return lo == hi; }
  double width() const { return hi - lo; }
  bool contains(double v) const { return lo <= v && v <= hi; }
};

constexpr Interval kEntire{};
constexpr Interval kEmpty{kInfinity, -kInfinity};

Interval meet(const Interval& a, const Interval& b);
// The meet of `values` pushed onto `bounds`, where a miss of no more than a rounding
// error of their size counts as touching (the end of `bounds` nearest): numbers folded
// from fixed columns by rounding to the nearest (0.6 + 0.8 - 1.4 is 2.2e-16) miss by
// that much, and such a miss proves no box empty.
QORDA_INTERNAL Interval meetNear(const Interval& bounds, const Interval& values);
Interval hull(const Interval& a, const Interval& b);
Interval add(const Interval& a, const Interval& b);
Interval sub(const Interval& a, const Interval& b);
Interval neg(const Interval& a);
QORDA_INTERNAL Interval mul(const Interval& a, const Interval& b);
QORDA_INTERNAL Interval div(const Interval& a, const Interval& b);
// Values x with x * y in r for some y of b (the hull): what a product's factor can be.
// Unlike a quotient's values, a factor b that may be 0 lets x be anything when r holds 0.
QORDA_INTERNAL Interval divRelation(const Interval& r, const Interval& b);
Interval scale(const Interval& a, double k);

// A univariate function of one operand: its code (an instruction code, or one of the
// kinds below for powers) and, for powers, the constant exponent or base.
enum UniKind : int {
  kUniPow = -1,      // x^p, p constant
  kUniBasePow = -2,  // a^x, a constant > 0
};

struct Univariate {
  int kind = 0;  // instruction code or UniKind
  double p = 0.0;
};

// True when the solver knows how to bound and relax the function.
bool knownUnivariate(int code);
// The domain on which the function is defined (the evaluator's rules).
Interval domainOf(const Univariate& f);
// Image of an interval (the operand clipped to the domain first).
QORDA_INTERNAL Interval image(const Univariate& f, const Interval& x);
// Operand values whose image can lie in r; kEntire when the function is not inverted.
QORDA_INTERNAL Interval preimage(const Univariate& f, const Interval& r, const Interval& x);
// Value and slope at a point of the domain; false when either is not finite there.
bool valueSlope(const Univariate& f, double x, double& value, double& slope);
// +1 convex, -1 concave, 0 neither (or unknown) over the interval.
QORDA_INTERNAL int curvature(const Univariate& f, const Interval& x);

}  // namespace qorda::gop

#endif
