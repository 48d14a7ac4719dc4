// The starting points a semidefinite run is tried from once more when every run of the
// usual cascade ended without a proof.
#ifndef QORDA_SDP_START_H
#define QORDA_SDP_START_H

#include <vector>

namespace qorda {

// The sizes of SDPA's starting point (X = Y = size * I) to try, in order.
const std::vector<double>& otherStarts();

}  // namespace qorda

#endif
