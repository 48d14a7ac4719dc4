// The test of a ray's 2 x 2 and 3 x 3 matrices against their own diagonals: directions
// decided by hand, among them (M11, M21, M22) = (0, a, 1), which a test against the
// largest entry alone passed for a small a although M11 M22 >= M21^2 bounds the column
// that moves them.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/sdp_ray_cone.h"

namespace sdpint3_ray_cone_test {

struct Case {
  const char* name;
  int n;
  std::vector<double> lower;  // the lower triangle by rows: (1,1), (2,1), (2,2), (3,1) ...
  bool kept;                  // by hand
};

qorda::PosdRow rowOf(int n) {
  qorda::PosdRow row;
  row.n = n;
  int col = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) {
      row.cols.push_back(col++);
      row.r.push_back(i);
      row.c.push_back(j);
    }
  return row;
}

TEST(SdpRayCone, EachEntryAgainstItsOwnDiagonals) {
  const std::vector<Case> cases = {
      {"zero diagonal beside an entry of 1e-4", 2, {0.0, 1e-4, 1.0}, false},
      {"zero diagonal beside an entry of 1e-9", 2, {0.0, 1e-9, 1.0}, false},
      {"zero diagonal, its entries 0", 2, {0.0, 0.0, 1.0}, true},
      {"rank one, unlike sizes", 2, {1e-6, 1e-3 * (1.0 - 1e-12), 1.0}, true},
      {"a minor short by 1e-6 of unlike sizes", 2, {1e-6, 1e-3 * (1.0 + 1e-6), 1.0}, false},
      {"diagonal below 0 beside 1e6", 2, {-1e-3, 0.0, 1e6}, false},
      {"diagonal at the rounding of 0 beside 1", 2, {-1e-16, 0.0, 1.0}, true},
      {"diagonal of ones", 3, {1.0, 0.0, 1.0, 0.0, 0.0, 1.0}, true},
      {"eigenvalues 3, 0, 0 (all ones)", 3, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, true},
      {"entries 2 beside unit diagonals", 3, {1.0, 2.0, 1.0, 0.0, 0.0, 1.0}, false},
      {"nothing moves", 3, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, true},
      {"an entry moves, no diagonal does", 2, {0.0, 1.0, 0.0}, false},
  };
  for (const Case& c : cases) {
    const double miss = qorda::rayConeMiss(rowOf(c.n), c.lower);
    EXPECT_EQ(miss <= 1e-7, c.kept) << c.name << ": miss " << miss;
  }
}

// (0, a, 1) misses by a / sqrt(1e-14) scaled to its diagonals: far past any tolerance for
// the a of 1e-5 the bounded model had, and no tolerance below 1 takes it.
TEST(SdpRayCone, BoundedModelsDirectionIsNoRay) {
  const double miss = qorda::rayConeMiss(rowOf(2), {0.0, 1e-5, 1.0});
  EXPECT_GT(miss, 1.0);
  EXPECT_TRUE(std::isfinite(miss));
}

}  // namespace sdpint3_ray_cone_test
