// The local nonlinear solve reads a product with a factor 0 as 0: written out, such a
// product has no value where its other factor overflows (e^(x/4) past x = 2839), and the
// solve stopped at that wall or spun against it. Answers worked by hand in the comments.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlp_zero_product_test {

using qtest::Nlp;

constexpr double kFree = 1e30;

class ZeroProductTest : public qtest::ModelFixture {};

// -x0 + sin(0 e^(x0/4) (x1 - e^(x0/4))) is -x0: with x0 >= 0 it falls without end as
// x0 grows (x1 in [1, 2] moves nothing).
TEST_F(ZeroProductTest, FactorZeroDoesNotHideAnUnboundedModel) {
  Nlp p;
  p.objective = "x0 neg 0 x0 4 / exp * x1 x1 - x0 4 / exp - * sin +";
  p.row("x0", 'G');
  p.nVars = 2;
  p.lower = {-kFree, 1};
  p.upper = {kFree, 2};
  ASSERT_EQ(p.load(model), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, 2521, 5), 0);  // five starts, as for small models
  int status = 0;
  ASSERT_EQ(KXoptimizeQP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_UNBOUNDED);
}

// (x0 - 3000)^2 with the row 0 e^(x0/4) + x0 >= 0: the row is x0 >= 0, the optimum
// x0 = 3000, objective 0; e^(3000/4) overflows, so the row written out has no value there.
TEST_F(ZeroProductTest, OptimumBeyondTheOverflowOfAZeroTerm) {
  Nlp p;
  p.objective = "x0 3000 - sqr";
  p.row("0 x0 4 / exp * x0 +", 'G');
  p.nVars = 1;
  p.lower = {0};
  p.upper = {kFree};
  p.start = {1};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimizeQP(model, &status), 0);
  EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_LOCAL_OPT) << status;
  std::vector<double> x(1);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  EXPECT_NEAR(x[0], 3000.0, 1e-3);
}

}  // namespace nlp_zero_product_test
