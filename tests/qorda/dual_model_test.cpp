// The dual of a linear program: on several LPs (both senses, all row types, free,
// nonpositive and boxed columns, an objective constant) the dual solves to the primal
// optimum, and that optimum is glpsol's for the primal (strong duality, checked against
// an answer that does not come from libqorda).
#include <gtest/gtest.h>

#include <vector>

#include "glpk_check.h"

namespace dual_model_test {

using qtest::Lp;

class DualModelTest : public qtest::ModelFixture {};

double optimum(KXmodel m) {
  int status = -1;
  EXPECT_EQ(KXoptimize(m, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double obj = 0;
  EXPECT_EQ(KXgetInfo(m, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
  return obj;
}

std::vector<Lp> programs() {
  std::vector<Lp> out;
  {  // max 3x + 5y + z: x <= 4, 2y <= 12, 3x + 2y + 3z <= 18 (optimum 36)
    Lp lp;
    lp.sense = -1;
    lp.nVars = 3;
    lp.objective = {{0, 3}, {1, 5}, {2, 1}};
    lp.row({{0, 1}}, 'L', 4);
    lp.row({{1, 2}}, 'L', 12);
    lp.row({{0, 3}, {1, 2}, {2, 3}}, 'L', 18);
    out.push_back(lp);
  }
  {  // min 2a + 3b + 10: a + b >= 4, a <= 3 (optimum 19)
    Lp lp;
    lp.nVars = 2;
    lp.objective = {{0, 2}, {1, 3}};
    lp.objConst = 10;
    lp.row({{0, 1}, {1, 1}}, 'G', 4);
    lp.row({{0, 1}}, 'L', 3);
    out.push_back(lp);
  }
  {  // min x - 2y + z with an equality, a free, a nonpositive and a boxed column
    Lp lp;
    lp.nVars = 3;
    lp.lower = {-1e30, -1e30, -2};
    lp.upper = {1e30, 0, 5};
    lp.objective = {{0, 1}, {1, -2}, {2, 1}};
    lp.row({{0, 1}, {1, 1}, {2, 1}}, 'E', 1);
    lp.row({{0, 1}, {1, -1}}, 'G', -3);
    lp.row({{0, 2}, {2, -1}}, 'L', 8);
    out.push_back(lp);
  }
  {  // max 4p + q - r: p, q in [1, 6], r >= 2; p + q + r <= 10, p - q >= -1, free row
    Lp lp;
    lp.sense = -1;
    lp.nVars = 3;
    lp.lower = {1, 1, 2};
    lp.upper = {6, 6, 1e30};
    lp.objective = {{0, 4}, {1, 1}, {2, -1}};
    lp.objConst = -7;
    lp.row({{0, 1}, {1, 1}, {2, 1}}, 'L', 10);
    lp.row({{0, 1}, {1, -1}}, 'G', -1);
    lp.row({{0, 1}, {2, 5}}, 'N', 0);
    out.push_back(lp);
  }
  return out;
}

TEST_F(DualModelTest, DualSolvesToThePrimalOptimum) {
  const bool glpk = qtest::haveGlpsol();
  int err = 0;
  KXmodel dual = KXcreateModel(env, &err);
  ASSERT_EQ(err, 0);
  int k = 0;
  for (const Lp& lp : programs()) {
    SCOPED_TRACE(k++);
    ASSERT_EQ(lp.load(model), 0);
    const double primal = optimum(model);
    ASSERT_EQ(KXgetDualModel(model, dual), 0);
    int sense = 0;
    ASSERT_EQ(KXgetLPData(dual, &sense, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(sense, -lp.sense);
    EXPECT_NEAR(optimum(dual), primal, 1e-7);
    if (glpk) {
      const qtest::GlpAnswer g = qtest::glpsolve(lp, qtest::Keep::all(lp), true);
      ASSERT_TRUE(g.feasible());
      EXPECT_NEAR(g.objective + lp.objConst, primal, 1e-6);
    }
  }
}

TEST_F(DualModelTest, NamesAndRefusals) {
  int err = 0;
  KXmodel dual = KXcreateModel(env, &err);
  Lp lp = programs()[2];
  ASSERT_EQ(lp.load(model), 0);
  ASSERT_EQ(KXgetDualModel(model, dual), 0);
  int nVars = 0, nCons = 0;
  ASSERT_EQ(KXgetDimensions(dual, &nVars, &nCons, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr), 0);
  // Three rows, and the boxed column's two bounds as rows of their own.
  EXPECT_EQ(nVars, 5);
  EXPECT_EQ(nCons, 3);
  char name[1000];
  ASSERT_EQ(KXgetVariableNamej(dual, 3, name), 0);
  EXPECT_STREQ(name, "LO_C3");
  ASSERT_EQ(KXgetConstraintNamei(dual, 0, name), 0);
  EXPECT_STREQ(name, "C1");
  EXPECT_EQ(KXgetDualModel(model, model), QORDA_ERR_BAD_ARGUMENT);
  EXPECT_EQ(KXgetDualModel(nullptr, dual), QORDA_ERR_BAD_HANDLE);
  lp.varTypes = {'I', 'C', 'C'};
  ASSERT_EQ(lp.load(model), 0);
  EXPECT_EQ(KXgetDualModel(model, dual), QORDA_ERR_NOT_SUPPORTED);
}

}  // namespace dual_model_test
