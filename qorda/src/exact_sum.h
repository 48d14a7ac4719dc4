// A sum of products kept with the rounding error of each addition and product, as
// accurate as if formed in twice the precision: rows checked by their own coefficients
// at points whose columns are far larger than the rows' sides.
#ifndef QORDA_EXACT_SUM_H
#define QORDA_EXACT_SUM_H

#include <cmath>

namespace qorda {

// A sum kept with the rounding error of each addition and product (Ogita, Rump and
// Oishi's Dot2): as accurate as if formed in twice the precision. size is the sum of
// the terms' magnitudes.
class ExactSum {
 public:
  void add(double v, double err = 0.0) {
    const double s = sum_ + v;
    const double z = s - sum_;
    err_ += (sum_ - (s - z)) + (v - z) + err;
    sum_ = s;
    size_ += std::fabs(v);
  }
  void addProduct(double a, double b, double err = 0.0) {
    const double p = a * b;
    add(p, std::fma(a, b, -p) + err);
  }
  // a times another sum's value, that sum's error carried (a double-double times a double).
  void addScaled(double a, const ExactSum& s) { addProduct(a, s.sum_, a * s.err_); }
  double value() const { return sum_ + err_; }
  double size() const { return size_; }

 private:
  double sum_ = 0.0, err_ = 0.0, size_ = 0.0;
};

}  // namespace qorda

#endif
