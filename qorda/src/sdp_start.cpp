// The starting points a semidefinite run is tried from once more. SDPA starts from a
// multiple of the identity (100 by default); on small models whose optimum has no
// interior point beside it, or lies on a curved face, the path from there stalls
// with a gap of about 1e-6 whatever the tolerance asked (MAX 2 M21 - M22 with
// M11 = 1E5 stopped at 11 iterations, 1.5e-6 apart, in every form and scaling),
// while a start of another size reaches the optimum and its proof.
#include "sdp_start.h"

namespace qorda {

const std::vector<double>& otherStarts() {
  static const std::vector<double> starts{1e3, 1e4, 1.0};
  return starts;
}

}  // namespace qorda
