// Maximum, minimum and absolute-value terms that the sense of the objective or of a row
// makes tight: solved in a few local iterations to the optimum, with the model's own
// objective, slacks and duals reported; kinks elsewhere keep the local solve.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../qorda/src/eval.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlp_epigraph_test {

using qtest::Nlp;

constexpr int kParLinearize = 2514;  // 1: no linearization, so linear arguments reach the NLP

class EpigraphTest : public qtest::ModelFixture {
 protected:
  void SetUp() override {
    qtest::ModelFixture::SetUp();
    ASSERT_EQ(KXsetModelIntParameter(model, kParLinearize, 1), 0);
  }
  int iterations() {
    int n = 0;
    EXPECT_EQ(KXgetInfo(model, QORDA_INFO_BARRIER_ITERS, &n), 0);
    return n;
  }
};

constexpr double kFree = 1e30;

// Optima by hand:
//  min |x|, x >= -1: 0 at x = 0.
//  min max(x^2, (x - 2)^2): left of 1 the second piece is the larger and falls, right of 1
//    the first is the larger and rises; both are 1 at x = 1.
//  max min(4 - x^2, x + 2), x >= 0: 4 - x^2 = x + 2 at x = 1; left of it x + 2 is the
//    smaller and rises, right of it 4 - x^2 is the smaller and falls: 3.
//  max 5 - 3 |x - 1|: 5 at x = 1 (a negative weight on the absolute value).
//  min 2 max(x, -x / 2) + 1 over [-4, 4]: both pieces 0 at x = 0: 1.
//  max x + y with |x - 3| + |y| <= 1: the L1 ball about (3, 0); x + y <= 3 + 1 = 4, met
//    along its edge from (4, 0) to (3, 1); the row is tight there.
//  min x - y / 2 with max(x^2, y) <= 4 and y <= 3: x = -2 (x^2 <= 4), y = 3: -3.5.
TEST_F(EpigraphTest, TightKinksReachTheOptimumInFewIterations) {
  struct Case {
    const char* name;
    int sense;
    const char* objective;
    const char* row;
    char type;
    double objectiveValue, x0;
  } cases[] = {
      {"abs", 1, "x0 abs", "x0 1 +", 'G', 0.0, 0.0},
      {"smax", 1, "x0 sqr x0 2 - sqr #1058:2", nullptr, 'G', 1.0, 1.0},
      {"smin", -1, "4 x0 sqr - x0 2 + #1057:2", "x0", 'G', 3.0, 1.0},
      {"negative weight", -1, "5 3 x0 1 - abs * -", nullptr, 'G', 5.0, 1.0},
      {"scaled", 1, "2 x0 x0 neg 2 / #1058:2 * 1 +", "x0 4 -", 'L', 1.0, 0.0},
      {"row", -1, "x0 x1 +", "x0 3 - abs x1 abs + 1 -", 'L', 4.0, NAN},
      {"row max", 1, "x0 x1 2 / -", "x0 sqr x1 #1058:2 4 -", 'L', -3.5, -2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.sense = c.sense;
    p.objective = c.objective;
    if (c.row) p.row(c.row, c.type);
    p.nVars = 2;
    p.lower = {-4, -kFree};
    p.upper = {4, 3};
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);  // the rewritten models are convex
    double value = 0.0;
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &value), 0);
    EXPECT_NEAR(value, c.objectiveValue, 1e-6);
    std::vector<double> x(2);
    ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
    if (!std::isnan(c.x0)) {
      EXPECT_NEAR(x[0], c.x0, 1e-5);
    }
    EXPECT_LT(iterations(), 60);
    if (c.row) {
      double slack = 0.0;
      ASSERT_EQ(KXgetSlacks(model, &slack), 0);
      std::vector<int> code;
      std::vector<double> numbers;
      qtest::appendRpn(c.row, code, numbers);
      double own = 0.0;  // the row's own value at the point reported
      ASSERT_EQ(qorda::evalListAt(code, numbers, 2, x.data(), own, nullptr, nullptr), 0);
      EXPECT_NEAR(slack, -own, 1e-9);
    }
  }
}

// max x + y, |x - 3| + |y| <= 1: the row's dual is the objective's rate per unit of its
// right-hand side, 1 (the ball's radius grows x + y one for one).
TEST_F(EpigraphTest, DualOfARowWithKinks) {
  Nlp p;
  p.sense = -1;
  p.objective = "x0 x1 +";
  p.row("x0 3 - abs x1 abs + 1 -", 'L');
  p.nVars = 2;
  p.lower = {-kFree, -kFree};
  p.upper = {kFree, kFree};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  double y = 0.0;
  ASSERT_EQ(KXgetDualSolution(model, &y), 0);
  EXPECT_NEAR(std::fabs(y), 1.0, 1e-6);
  std::vector<double> d(2);
  ASSERT_EQ(KXgetReducedCosts(model, d.data()), 0);
}

// min |x - 2.6| + |y + 0.3|, x integer in [0, 5], y free: x = 3, y = -0.3, 0.4; the duals
// with x fixed come from the same rewritten model.
TEST_F(EpigraphTest, IntegerSearchOverKinks) {
  Nlp p;
  p.objective = "x0 2.6 - abs x1 0.3 + abs +";
  p.nVars = 2;
  p.varTypes = {'I', 'C'};
  p.lower = {0, -kFree};
  p.upper = {5, kFree};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double obj = 0.0, x[2];
  ASSERT_EQ(KXgetMIPSolution(model, &obj, x), 0);
  EXPECT_NEAR(obj, 0.4, 1e-6);
  EXPECT_EQ(x[0], 3.0);
  EXPECT_NEAR(x[1], -0.3, 1e-6);
  double rc[2];
  EXPECT_EQ(KXgetDualMIPsolution(model, nullptr, nullptr, rc, nullptr, nullptr), 0);
  EXPECT_NEAR(rc[1], 0.0, 1e-6);
}

// A kink the sense does not make tight stays as it is: max |x| over [-1, 2] is found
// from a start on the right at x = 2, and an equality row keeps its absolute value.
TEST_F(EpigraphTest, OtherKinksAreLeftAsTheyAre) {
  Nlp p;
  p.sense = -1;
  p.objective = "x0 abs";
  p.row("x1 abs 1 -", 'E');
  p.nVars = 2;
  p.lower = {-1, 0.5};
  p.upper = {2, 3};
  p.start = {1.5, 2};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  std::vector<double> x(2);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  EXPECT_NEAR(x[0], 2.0, 1e-6);
  EXPECT_NEAR(x[1], 1.0, 1e-6);
}

}  // namespace nlp_epigraph_test
