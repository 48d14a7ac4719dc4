// The part of a matrix multiplier below the semidefinite cone (the multiplier less it
// being the nearest matrix of the cone), against eigenvalues worked by hand.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/sdp_cone_part.h"

namespace sdpbound_cone_test {

struct Case {
  const char* what;
  int n;
  std::vector<double> z, below;  // row-major
};

// By hand: [[1, 2], [2, 1]] has eigenvalues 3 and -1, the latter along (1, -1) / sqrt 2,
// so its part below the cone is -1/2 [[1, -1], [-1, 1]]; [[0, e], [e, d]] with e = 1,
// d = 0 has eigenvalues 1 and -1 along (1, 1) and (1, -1) over sqrt 2; a diagonal's part
// is its negative entries; a matrix of the cone has none; [[0, e], [e, 1]] with e = 1e-14
// has -e^2 = -1e-28 along (1, -e) nearly, so its part is -1e-28 at (1, 1), the others
// below 1e-41.
const Case kCases[] = {
    {"one eigenvalue below", 2, {1, 2, 2, 1}, {-0.5, 0.5, 0.5, -0.5}},
    {"zero diagonal beside an off-diagonal entry", 2, {0, 1, 1, 0}, {-0.5, 0.5, 0.5, -0.5}},
    {"diagonal", 3, {1, 0, 0, 0, -2, 0, 0, 0, -3}, {0, 0, 0, 0, -2, 0, 0, 0, -3}},
    {"in the cone", 2, {2, 1, 1, 2}, {0, 0, 0, 0}},
    {"rounding below the cone is its own size",
     2,
     {0, 1e-14, 1e-14, 1},
     {-1e-28, 0, 0, 0}},
};

TEST(SdpboundCone, PartBelowConeMatchesHandEigenvalues) {
  for (const Case& c : kCases) {
    std::vector<double> d;
    ASSERT_TRUE(qorda::partBelowCone(c.n, c.z, d)) << c.what;
    ASSERT_EQ(d.size(), c.below.size()) << c.what;
    double size = 0.0;
    for (double v : c.below) size = std::max(size, std::fabs(v));
    for (size_t k = 0; k < d.size(); ++k)
      EXPECT_NEAR(d[k], c.below[k], 1e-10 * size) << c.what << " entry " << k;
  }
}

TEST(SdpboundCone, RefusesWhatIsNoMatrix) {
  std::vector<double> d;
  EXPECT_FALSE(qorda::partBelowCone(2, {1, 2, 2}, d));
  EXPECT_FALSE(qorda::partBelowCone(2, {1, NAN, NAN, 1}, d));
  EXPECT_FALSE(qorda::partBelowCone(0, {}, d));
}

}  // namespace sdpbound_cone_test
