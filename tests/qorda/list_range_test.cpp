// The interval range of instruction lists over a box: on a table of lists and boxes,
// every value the evaluator gives on a fine grid of the box lies inside the range, and
// the ends are the ones worked out by hand in each case; lists whose range has no
// finite end, or holds a code the arithmetic does not follow, say so.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../../qorda/src/eval.h"
#include "../../qorda/src/list_range.h"

namespace list_range_test {

constexpr double kOpen = INFINITY;

// A list in postfix words: numbers as "n:VALUE", columns as "x0", "x1", codes as numbers.
struct List {
  std::vector<int> code;
  std::vector<double> numbers;
};

List parse(const std::vector<std::string>& words) {
  List l;
  for (const std::string& w : words) {
    if (w.rfind("n:", 0) == 0) {
      l.code.insert(l.code.end(), {1062, static_cast<int>(l.numbers.size())});
      l.numbers.push_back(std::stod(w.substr(2)));
    } else if (w[0] == 'x') {
      l.code.insert(l.code.end(), {1063, std::stoi(w.substr(1))});
    } else {
      l.code.push_back(std::stoi(w));
    }
  }
  return l;
}

struct Case {
  const char* what;
  std::vector<std::string> list;
  std::vector<double> lower, upper;
  double lo, hi;  // expected ends, by hand
};

// Codes: 1001 +, 1002 -, 1003 *, 1004 /, 1005 ^, 1017 negate, 1018 abs, 1019 sqrt,
// 1021 ln, 1023 sin, 1024 cos, 1030 exp, 1057/1058 min/max with their count.
const Case kCases[] = {
    // [-1, 2] x [-3, 1]: the products of the ends 3, -1, -6, 2.
    {"product across zero", {"x0", "x1", "1003"}, {-1, -3}, {2, 1}, -6, 3},
    // x^2 over [-2, 3]: 0 at x = 0 inside, 9 at 3.
    {"even power across zero", {"x0", "n:2", "1005"}, {-2}, {3}, 0, 9},
    {"odd power", {"x0", "n:3", "1005"}, {-2}, {3}, -8, 27},
    // 1 / x over [0.5, 4]: 0.25 .. 2.
    {"reciprocal of a positive box", {"n:1", "x0", "1004"}, {0.5}, {4}, 0.25, 2},
    // sqrt(x) over [-1, 9]: the evaluator defines it on [0, 9] only.
    {"root where defined", {"x0", "1019"}, {-1}, {9}, 0, 3},
    // ln(1 + x) over [0, e - 1]: 0 .. 1.
    {"logarithm", {"n:1", "x0", "1001", "1021"}, {0}, {M_E - 1}, 0, 1},
    {"exponential", {"x0", "1030"}, {-1}, {2}, std::exp(-1.0), std::exp(2.0)},
    // sin over [0, 2]: 0 at 0, the peak 1 at pi/2 inside.
    {"sine with its peak inside", {"x0", "1023"}, {0}, {2}, 0, 1},
    // cos over [1, 4]: cos(1) = 0.5403, the trough -1 at pi inside.
    {"cosine with its trough inside", {"x0", "1024"}, {1}, {4}, -1, std::cos(1.0)},
    {"absolute value", {"x0", "n:1", "1002", "1018"}, {-2}, {0}, 1, 3},
    // min(x0, x1) over x0 in [0, 4], x1 in [1, 2]: 0 .. 2; max: 1 .. 4.
    {"minimum", {"x0", "x1", "1057", "2"}, {0, 1}, {4, 2}, 0, 2},
    {"maximum", {"x0", "x1", "1058", "2"}, {0, 1}, {4, 2}, 1, 4},
    // 25 ln(1 + x) - 90 over [0, 300]: -90 .. 25 ln 301 - 90 = 52.6.
    {"a chance row", {"n:25", "n:1", "x0", "1001", "1021", "1003", "n:90", "1002"}, {0}, {300},
     -90, 25 * std::log(301.0) - 90},
    // x y - 5 with x free below: no lower end; 2 y with y >= 0 unbounded above.
    {"an open column", {"x0", "x1", "1003", "n:5", "1002"}, {-1e30, 1}, {3, 2}, -kOpen, 1},
    // 1 / x over [0, 4] where defined (x > 0): 0.25 and more, without end; x^-2 over
    // [-1, 1] without 0: 1 and more.
    {"division by a box holding zero", {"n:1", "x0", "1004"}, {0}, {4}, 0.25, kOpen},
    {"a negative power of a box holding zero", {"x0", "n:-2", "1005"}, {-1}, {1}, 1, kOpen},
};

TEST(ListRange, EnclosesEveryValueOnTheBoxAndHasTheHandEnds) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const List l = parse(c.list);
    double lo = 0.0, hi = 0.0;
    ASSERT_TRUE(qorda::listRange(l.code.data(), static_cast<int>(l.code.size()), l.numbers, c.lower,
                                 c.upper, lo, hi));
    for (const auto& [got, want] : {std::pair{lo, c.lo}, std::pair{hi, c.hi}}) {
      if (std::isinf(want)) {
        EXPECT_EQ(got, want);
      } else {
        EXPECT_NEAR(got, want, 1e-9 * (1 + std::fabs(want)));
      }
    }
    // A 41 x 41 grid of the box (open ends cut at 1e3): every defined value inside.
    const std::size_t n = c.lower.size();
    std::vector<double> x(n);
    for (int a = 0; a <= 40; ++a) {
      for (int b = 0; b <= (n > 1 ? 40 : 0); ++b) {
        for (std::size_t k = 0; k < n; ++k) {
          const double l0 = std::max(c.lower[k], -1e3), u0 = std::min(c.upper[k], 1e3);
          x[k] = l0 + (u0 - l0) * (k == 0 ? a : b) / 40.0;
        }
        double v = 0.0;
        if (qorda::evalListAt(l.code, l.numbers, static_cast<int>(n), x.data(), v, nullptr, nullptr) != 0)
          continue;
        EXPECT_GE(v, lo - 1e-9 * (1 + std::fabs(v)));
        EXPECT_LE(v, hi + 1e-9 * (1 + std::fabs(v)));
      }
    }
  }
}

TEST(ListRange, CodesOutsideTheArithmeticLeaveTheRangeUnknown) {
  double lo = 0.0, hi = 0.0;
  const std::vector<double> lower{0}, upper{1};
  // tan (1025), a user function (1054 with one argument), a matrix row (1174).
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"x0", "1025"}, {"x0", "1054", "1"}, {"1174", "0", "0"}}) {
    const List l = parse(words);
    EXPECT_FALSE(qorda::listRange(l.code.data(), static_cast<int>(l.code.size()), l.numbers, lower,
                                  upper, lo, hi));
  }
  // A column outside the box given.
  const List l = parse({"x3"});
  EXPECT_FALSE(qorda::listRange(l.code.data(), static_cast<int>(l.code.size()), l.numbers, lower,
                                upper, lo, hi));
}

}  // namespace list_range_test
