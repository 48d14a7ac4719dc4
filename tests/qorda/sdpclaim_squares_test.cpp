// Convex quadratic forms as sums of squares for semidefinite blocks: forms whose columns
// are in unlike units keep every square (a square of 1e-4 beside one of 1e10 is no
// rounding), the squares add up to the form entry by entry in its own proportions, the
// rank is the form's (by hand), and an indefinite form is refused.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/sdp_quad.h"
#include "../../qorda/src/store.h"

namespace sdpclaim_squares_test {

using qorda::QTerm;
using qorda::QuadSquares;

struct FormCase {
  const char* name;
  std::vector<QTerm> quad;  // over columns 0 and 1
  double sign;
  bool convex;
  int rank;  // by hand
};

std::vector<FormCase> cases() {
  return {
      // (1e5 X)^2 + (1e-2 Y)^2: the plain eigenvalue cut dropped Y's square.
      {"unlike units", {{0, 0, 1e10}, {1, 1, 1e-4}}, 1.0, true, 2},
      // (1e4 Y + 1e-2 X)^2 + (1e-2 X)^2 = 1e8 Y^2 + 200 X Y + 2e-4 X^2.
      {"unlike units, coupled", {{1, 1, 1e8}, {0, 1, 200.0}, {0, 0, 2e-4}}, 1.0, true, 2},
      // (X - Y)^2: one square.
      {"difference", {{0, 0, 1.0}, {0, 1, -2.0}, {1, 1, 1.0}}, 1.0, true, 1},
      // (1e-3 X - 1e3 Y)^2 written under G as -(...)^2 >= ...: sign -1.
      {"concave as written", {{0, 0, -1e-6}, {0, 1, 2.0}, {1, 1, -1e6}}, -1.0, true, 1},
      // ordinary plain squares
      {"plain", {{0, 0, 3.0}, {1, 1, 0.5}}, 1.0, true, 2},
      // X Y is indefinite.
      {"indefinite", {{0, 1, 1.0}}, 1.0, false, 0},
  };
}

// sign * H, the form's symmetric matrix over columns 0 and 1.
std::vector<double> formMatrix(const FormCase& c) {
  std::vector<double> h(4, 0.0);
  for (const QTerm& t : c.quad) {
    if (t.a == t.b) {
      h[t.a * 2 + t.a] += c.sign * t.coef;
    } else {
      h[t.a * 2 + t.b] += 0.5 * c.sign * t.coef;
      h[t.b * 2 + t.a] += 0.5 * c.sign * t.coef;
    }
  }
  return h;
}

TEST(SdpclaimSquares, SquaresAddUpToTheFormInItsOwnProportions) {
  for (const FormCase& c : cases()) {
    QuadSquares q;
    const bool convex = qorda::squaresOf(c.quad, c.sign, q);
    ASSERT_EQ(convex, c.convex) << c.name;
    if (!convex) continue;
    EXPECT_EQ(static_cast<int>(q.rows.size()), c.rank) << c.name;
    ASSERT_EQ(q.cols.size(), 2u) << c.name;
    const std::vector<double> h = formMatrix(c);
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b) {
        double sum = 0.0;
        for (const std::vector<double>& l : q.rows) sum += l[a] * l[b];
        // Each entry against the geometric mean of its diagonal: the form's own proportions.
        const double scale = std::sqrt(std::fabs(h[a * 2 + a] * h[b * 2 + b]));
        EXPECT_NEAR(sum, h[a * 2 + b], 1e-9 * scale) << c.name << " entry " << a << b;
      }
  }
}

}  // namespace sdpclaim_squares_test
