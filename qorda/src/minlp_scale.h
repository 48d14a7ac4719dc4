// The size of the objective a search over whole numbers judges its nodes by.
#ifndef QORDA_MINLP_SCALE_H
#define QORDA_MINLP_SCALE_H

#include <vector>

#include "store.h"

namespace qorda {

// The largest entry of the objective's gradient at x0 (moved inside the box [lo, up] as
// the local solver moves a start) and, where that is below 1, of its Hessian; 0 where
// the objective has no derivatives there.
double objectiveDerivativeSize(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                               const std::vector<double>& x0);

// A power of 2 at most 1: the size of the objective's first derivatives at x0 (moved
// inside the box [lo, up] as the local solver moves a start), or of its second where the
// first are below 1; 1 when that size is 1e-3 or more, or the objective has none there.
// The nodes' runs scale the objective by its inverse and the search's absolute gap is
// taken of it: under MIN = 1E-12 * ( X - @LOG( X)) a gradient of 1e-12 passed for 0
// and a gap of 1e-8 closed any node.
double searchObjectiveSize(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                           const std::vector<double>& x0);

}  // namespace qorda

#endif
