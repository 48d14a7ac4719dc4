// A model's objective replaced, for a while, by the squared distance to a point: the
// integer search's hunt for a whole point of the rows. Internal to libqorda.
#ifndef QORDA_MINLP_NEAR_H
#define QORDA_MINLP_NEAR_H

#include <cstddef>
#include <vector>

#include "store.h"

namespace qorda {

// While it lives, the model minimises sum_j ((x_j - c_j) / max(1, |c_j|))^2 over its
// rows and bounds, c a point of its columns, and reports no incumbents; its objective,
// sense and instruction lists come back after. Without an objective a local solve over
// rows whose barrier has no centre (a quadratic row and open columns) drifts to columns
// of 1e10 and breaks the rows there; the distance keeps each run's optimum where it is,
// and near c. ok() is false when the list could not be read (the objective is then the
// model's own).
class QORDA_INTERNAL ObjectiveNear {
 public:
  ObjectiveNear(Model& m, const std::vector<double>& c);
  ~ObjectiveNear();
  ObjectiveNear(const ObjectiveNear&) = delete;
  ObjectiveNear& operator=(const ObjectiveNear&) = delete;
  bool ok() const { return ok_; }

 private:
  void restore();

  Model& m_;
  std::size_t codeSize_, numbersSize_;
  int begin_, length_, sense_;
  RowParts parts_;
  LibraryMipCallback mip_;
  bool ok_ = false;
};

}  // namespace qorda

#endif
