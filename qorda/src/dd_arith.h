// Double-double numbers (an unevaluated sum hi + lo, about 32 significant digits): a
// row read as written keeps (X - 1E6)^2 + (Y - 1E-4)^2 - 1E-12 to its last digits at
// points where the same row expanded cancels terms of 1e12.
#ifndef QORDA_DD_ARITH_H
#define QORDA_DD_ARITH_H

#include <cmath>

namespace qorda {

struct DD {
  double hi = 0.0, lo = 0.0;
  double value() const { return hi + lo; }
};

// a + b exactly as hi + lo (Knuth's two-sum).
inline DD twoSum(double a, double b) {
  const double s = a + b, z = s - a;
  return {s, (a - (s - z)) + (b - z)};
}

inline DD normalized(double hi, double lo) {
  const double s = hi + lo;
  return {s, lo - (s - hi)};
}

inline DD operator+(const DD& a, const DD& b) {
  const DD s = twoSum(a.hi, b.hi), t = twoSum(a.lo, b.lo);
  const DD u = normalized(s.hi, s.lo + t.hi);
  return normalized(u.hi, u.lo + t.lo);
}

inline DD operator-(const DD& a) { return {-a.hi, -a.lo}; }
inline DD operator-(const DD& a, const DD& b) { return a + (-b); }

inline DD operator*(const DD& a, const DD& b) {
  const double p = a.hi * b.hi;
  const double e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
  return normalized(p, e);
}

// a / b by one correction of the double quotient (b.hi nonzero).
inline DD operator/(const DD& a, const DD& b) {
  const double q = a.hi / b.hi;
  const DD r = a - DD{q, 0.0} * b;
  return normalized(q, r.hi / b.hi);
}

}  // namespace qorda

#endif
