// A local solve keeps each constant Hessian either as (slot, value) pairs or as a value
// per slot of the pattern, whichever takes less room: one model with a row of each
// kind, against its answer by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace constant_hessian_forms_test {

class ConstantHessianFormsTest : public qtest::ModelFixture {};

// min sum_{j<10} (x_j - a_j)^2 + sum_{k<30} y_k  s.t.  sum_k y_k^2 <= 1. The pattern
// holds 40 diagonal slots: the objective's 10 entries are kept as pairs, the row's 30 as
// a value per slot. The optimum: x_j = a_j, and the linear part's least value on the
// unit ball, y_k = -1/sqrt(30), objective -sqrt(30).
TEST_F(ConstantHessianFormsTest, PairsAndPerSlotValuesInOneSolve) {
  const int nx = 10, ny = 30, n = nx + ny;
  std::vector<double> a(nx);
  std::string obj, ball;
  for (int j = 0; j < nx; ++j) {
    a[j] = 0.5 * j - 1.25;
    obj += "x" + std::to_string(j) + " " + std::to_string(a[j]) + " - sqr" + (j > 0 ? " + " : " ");
  }
  for (int k = 0; k < ny; ++k) {
    const std::string y = "x" + std::to_string(nx + k);
    obj += y + " + ";
    ball += y + " sqr" + (k > 0 ? " + " : " ");
  }
  qtest::Nlp p;
  p.objective = obj;
  p.row(ball + "1 -", 'L');
  p.nVars = n;
  p.lower.assign(n, -1e30);
  p.upper.assign(n, 1e30);
  p.start.assign(n, 0.0);
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_LOCAL_OPT) << status;
  std::vector<double> x(n);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  double f = 0.0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &f), 0);
  for (int j = 0; j < nx; ++j) EXPECT_NEAR(x[j], a[j], 1e-7) << j;
  for (int k = 0; k < ny; ++k) EXPECT_NEAR(x[nx + k], -1.0 / std::sqrt(30.0), 1e-7) << k;
  EXPECT_NEAR(f, -std::sqrt(30.0), 1e-7);
}

}  // namespace constant_hessian_forms_test
