// Proportionality of two columns in the decimals they were written as: a copy of a column
// in other units is a multiple only where its digits say so, whatever its doubles do.
#include <gtest/gtest.h>

#include <vector>

#include "../../qorda/src/qp_decimal_pair.h"

namespace qp_decimal_pair_test {

struct Case {
  const char* what;
  std::vector<double> a, b;
  bool proportional;
};

TEST(ProportionalAsWritten, CopiesInOtherUnits) {
  const std::vector<Case> cases = {
      {"times 3, eight digits", {1.2345678, -0.5, 42.0}, {3.7037034, -1.5, 126.0}, true},
      // 1000 * 0.6715302 is 671.5301999999999 in doubles, 671.5302 in the decimals.
      {"times 1e3, doubles off a multiple", {-0.0091298, 0.6715302, -0.9957879}, {-9.1298, 671.5302, -995.7879}, true},
      {"times -2e-5", {171.1979336114, -205.113203925831}, {-0.003423958672228, 0.00410226407851662}, true},
      // The copy rounded to 12 decimal places: 1.5 units in the last place off 0.03 times.
      {"times 0.03 rounded to 12 places", {798329.1469448888, 2336706.9488295685}, {23949.87440834666, 70101.20846488705}, false},
      {"12 digits, 1e-12 off", {-5319.794771110005, -11527.652821728458}, {-0.265989738556, -0.576382641086}, false},
      {"a zero against a number", {1.0, 0.0, 2.0}, {2.0, 1e-300, 4.0}, false},
      {"zeros alike", {0.0, 1.5, -3.0}, {0.0, 4.5, -9.0}, true},
      {"a column of zeros", {0.0, 0.0}, {0.0, 0.0}, false},
      {"sizes apart", {1e-300, 1e300}, {2e-300, 2e300}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(qorda::proportionalAsWritten(c.a, c.b), c.proportional) << c.what;
}

}  // namespace qp_decimal_pair_test
