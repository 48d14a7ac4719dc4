// A sum of products of doubles carried in two doubles (the rounding of each step kept
// by fma and the two-sum), so that a certificate's combination of rows is known to
// about 1e-32 of its terms rather than to the unit roundoff. Internal to libqorda.
#ifndef QORDA_SDP_EXACT_SUM_H
#define QORDA_SDP_EXACT_SUM_H

#include <cmath>

namespace qorda {

struct ExactSum {
  double hi = 0.0, lo = 0.0;
  void add(double a) {
    const double s = hi + a, v = s - hi;
    lo += (hi - (s - v)) + (a - v);
    hi = s;
  }
  void addProduct(double a, double b) {
    const double p = a * b;
    add(p);
    lo += std::fma(a, b, -p);
  }
  // a times this sum's value (a double-double times a double, to about 1e-32).
  void addScaled(double a, const ExactSum& s) {
    addProduct(a, s.hi);
    lo += a * s.lo;
  }
  double value() const { return hi + lo; }
};

}  // namespace qorda

#endif
