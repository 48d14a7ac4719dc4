// A local solve's optimum that rests on an exponential taken for 0 is only a feasible
// point, wherever the exponential sits in the objective; an objective without one (the
// check then reads its list alone, building no trees) keeps its proven optimum. The
// answers are worked by hand in the tables.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/gop_ray.h"
#include "../../qorda/src/store.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace speed_underflow_test {

constexpr double kFree = 1e30;

struct Case {
  const char* name;
  qtest::Nlp model;
  bool optimal;    // whether the optimum is reached (and claimed)
  double optimum;  // when it is
};

std::vector<Case> cases() {
  return {
      // e^-x0 + x1^2 falls towards 0 as x0 grows without end and never reaches it.
      {"an exponential of a free column", qtest::makeNlp(1, "x0 neg exp x1 sqr +", {}, {-kFree, -kFree}, {kFree, kFree}),
       false, 0.0},
      // The same infimum 0 with the exponential inside a product and beside a square:
      // 2 e^-x0 + (x1 - 1)^2.
      {"an exponential within a product",
       qtest::makeNlp(1, "2 x0 neg exp * x1 1 - sqr +", {}, {-kFree, -kFree}, {kFree, kFree}), false, 0.0},
      // x0 <= 5 stops the fall: e^-5 = 0.006737947 at x0 = 5, x1 = 0.
      {"an exponential of a bounded column", qtest::makeNlp(1, "x0 neg exp x1 sqr +", {}, {-kFree, -kFree}, {5, kFree}),
       true, std::exp(-5.0)},
      // No exponential: (x0 - 1)^2 + (x1 - 2)^2 + 3 has its least value 3 at (1, 2).
      {"a quadratic without one", qtest::makeNlp(1, "x0 1 - sqr x1 2 - sqr + 3 +", {}, {-kFree, -kFree}, {kFree, kFree}),
       true, 3.0},
  };
}

class UnderflowCheck : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(UnderflowCheck, OptimumOnlyWhereReached) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.model.load(model), 0);
  int status = 0;
  const int rc = KXoptimize(model, 0, &status);
  if (!c.optimal) {
    // An infimum only approached: a feasible point, with or without the code that says
    // it is not proven optimal, never an optimal status.
    EXPECT_TRUE(rc == 0 || rc == QORDA_ERR_STEP_LIMIT) << "rc " << rc;
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
    return;
  }
  ASSERT_EQ(rc, 0);
  ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
  double v = 0.0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &v), 0);
  EXPECT_NEAR(v, c.optimum, 1e-7 * std::max(1.0, std::fabs(c.optimum)));
}

INSTANTIATE_TEST_SUITE_P(Table, UnderflowCheck, ::testing::Range<size_t>(0, cases().size()));

struct PointCase {
  const char* name;
  qtest::Nlp model;
  std::vector<double> x;
  bool underflows;
};

// The evaluator takes e^t for 0 at t <= -ln(1e307) = -706.89.
std::vector<PointCase> pointCases() {
  const auto free2 = [](const char* objective, double up0) {
    return qtest::makeNlp(1, objective, {}, {-kFree, -kFree}, {up0, kFree});
  };
  return {
      {"e^-800 of a free column", free2("x0 neg exp x1 sqr +", kFree), {800, 0}, true},
      {"e^-10 is no underflow", free2("x0 neg exp x1 sqr +", kFree), {10, 0}, false},
      {"e^-800 within a product and a sum", free2("x1 sqr 2 x0 neg exp * +", kFree), {800, 3}, true},
      {"e^-800 of a column bounded on both sides",
       qtest::makeNlp(1, "x0 neg exp x1 sqr +", {}, {0, -kFree}, {900, kFree}), {800, 0}, false},
      {"no exponential at all", free2("x0 1 - sqr x1 -800 * +", kFree), {800, 0}, false},
  };
}

class UnderflowPoint : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(UnderflowPoint, SeenWhereverTheExponentialSits) {
  const PointCase c = pointCases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.model.load(model), 0);
  EXPECT_EQ(qorda::gop::objectiveUnderflowsAt(model->m, c.x), c.underflows);
}

INSTANTIATE_TEST_SUITE_P(Table, UnderflowPoint, ::testing::Range<size_t>(0, pointCases().size()));

}  // namespace speed_underflow_test
