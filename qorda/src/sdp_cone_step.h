// A matrix short of its cone by rounding moved into it along the least eigenvalue's
// gradient, the linear equality rows kept (sdp_cone_step.cpp). Internal to libqorda.
#ifndef QORDA_SDP_CONE_STEP_H
#define QORDA_SDP_CONE_STEP_H

#include <vector>

#include "sdp.h"

namespace qorda {

// x moved so that the matrix of row holds test: along the gradient of its least
// eigenvalue in the continuous columns free in [lo, up] that no quadratic equality row
// reads, projected so that every linear equality row keeps its value; inside the box.
// False, x unchanged, when no such step repairs it. Other rows and matrices are the
// caller's to check again.
bool stepIntoCone(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  const PosdRow& row, bool (*test)(const PosdRow&, const std::vector<double>&),
                  std::vector<double>& x);

}  // namespace qorda

#endif
