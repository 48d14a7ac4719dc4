// The small fraction nearest a double, as the ray proofs read an LP's direction: the
// convergents worked by hand in the table (1/3 = [0; 3], pi = [3; 7, 15, 1, ...] with
// convergents 3, 22/7, 333/106, 355/113), and none where no small fraction is near.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "../../qorda/src/near_fraction.h"

namespace near_fraction_test {

struct Case {
  double v;
  long long largest;
  double slack;
  bool found;
  long long num, den;
};

TEST(NearFraction, ConvergentsWithinSlackAndDenominator) {
  const Case cases[] = {
      {0.5, 1000000, 1e-9, true, 1, 2},
      {-1.0 / 3.0, 1000000, 1e-9, true, -1, 3},
      {0.1, 1000000, 1e-9, true, 1, 10},
      {1.0, 1000000, 1e-9, true, 1, 1},
      {0.0, 1000000, 1e-9, true, 0, 1},
      {2.0 / 7.0 + 1e-12, 1000000, 1e-9, true, 2, 7},
      {std::numbers::pi, 1000000, 1e-6, true, 355, 113},
      {std::numbers::pi, 100, 1e-6, false, 0, 1},   // 355/113 needs a denominator of 113
      {std::numbers::pi, 1000, 1e-2, true, 22, 7},  // the first convergent within 1e-2
      {std::sqrt(2.0) - 1.0, 1000000, 1e-15, false, 0, 1},
      {NAN, 1000000, 1e-9, false, 0, 1},
      {INFINITY, 1000000, 1e-9, false, 0, 1},
      {1e300, 1000000, 1e-9, false, 0, 1},
  };
  for (const Case& c : cases) {
    const auto f = qorda::nearFraction(c.v, c.largest, c.slack);
    ASSERT_EQ(f.has_value(), c.found) << c.v;
    if (!c.found) continue;
    EXPECT_EQ(f->num, c.num) << c.v;
    EXPECT_EQ(f->den, c.den) << c.v;
  }
}

}  // namespace near_fraction_test
