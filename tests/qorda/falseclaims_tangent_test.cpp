// The tangent bound of a convex Lagrangian at a kink: a point next to a customer, where
// each distance's curvature is 1e13 on its diagonal and none along the line to the
// customer, gives no bound above the optimum; the optimum itself is still bounded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../qorda/src/convex_rules.h"
#include "../../qorda/src/store.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace falseclaims_tangent_test {

using qtest::Nlp;

class TangentKinkTest : public qtest::ModelFixture {};

// One facility (x0, x1), free, and five weighted customers, under x0 + x1 <= -0.3.
// Optimum by cvxopt's cone program refined on a shrinking grid in numpy:
// 1.4787831523510793 at (-0.05841859523451202, -0.2607322224536079), the row not met.
// Customer 3 (weight 1.811) is no optimum: the others pull at it with 1.8287.
Nlp facility() {
  const char* px[] = {"0.10505625382985129", "0.17645024381278829", "-0.059686532811812465", "-0.097501701896018367",
                      "0.46782805104882141"};
  const char* py[] = {"0.13799658078833221", "-0.3492119808316313", "-0.26043603817047667", "-0.40329590606825438",
                      "-0.28499596264411997"};
  const char* w[] = {"1.508", "0.951", "1.811", "1.493", "0.697"};
  Nlp p;
  for (int i = 0; i < 5; ++i) {
    p.objective += std::string("x0 ") + px[i] + " - sqr x1 " + py[i] + " - sqr + sqrt " + w[i] + " *";
    if (i > 0) p.objective += " +";
    p.objective += " ";
  }
  p.nVars = 2;
  p.lower.assign(2, -1e30);
  p.upper.assign(2, 1e30);
  p.row("x0 x1 + 0.3 +", 'L');
  return p;
}

TEST_F(TangentKinkTest, NoBoundAboveTheOptimumNearAKink) {
  constexpr double kOptimum = 1.4787831523510793;
  ASSERT_EQ(facility().load(model), 0);
  const qorda::Model& m = model->m;
  struct Case {
    std::vector<double> x, y;
    bool atOptimum;
  } cases[] = {
      // Where the local solver stopped: 7e-14 from customer 3, the row's multiplier 0.
      {{-0.059686532811742646, -0.26043603817049316}, {0.0}, false},
      // The same point with a multiplier the row does not earn there.
      {{-0.059686532811742646, -0.26043603817049316}, {-0.68}, false},
      {{-0.05841859523451202, -0.2607322224536079}, {0.0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x[0]);
    double bound = 0.0, size = 0.0;
    const bool found = qorda::tangentBound(m, c.x, c.y, bound, size);
    if (c.atOptimum) {
      ASSERT_TRUE(found);
      EXPECT_NEAR(bound, kOptimum, 1e-9);
    }
    if (found) EXPECT_LE(bound, kOptimum + 1e-12);
  }
}

}  // namespace falseclaims_tangent_test
