// The model class revision after a solve: the library's model type of a quadratic or
// nonlinear model, with or without integer columns, revises ModelClass and the
// convexity flag; a model without quadratic terms keeps its class.
#include <gtest/gtest.h>

#include "solver_fixture.h"
#include "solverapi/model_class.h"
#include "solverapi/solver_objects.h"

namespace zolma::solvertest {
namespace {

// Each test here starts with an empty library model in the handle; the tests load their own
// instruction lists into it.
class ModelClassTest : public SolverFixture {
 protected:
  // The base step must come first, because it creates the library environment in which
  // createmodel_ makes the model.
  void SetUp() override {
    SolverFixture::SetUp();
    ASSERT_EQ(createmodel_(*st), 0);
  }
};

struct ClassCase {
  const char* name;
  std::vector<int> objective;  // over x (column 0) and y (column 1)
  const char* varTypes;
  int quadraticCount;
  int wantClass;
  int wantConvex;
};

// Numbers: 0 -> -1, 1 -> 1 (the row x + y >= 1).
const std::vector<int> kSquarePlusY = {PVAR, 0, PVAR, 0, MULT, PVAR, 1, PLUS};
// Postfix trace: push -1, x and x, multiply to x*x, multiply again to -x*x, then add y. Minimising
// this is not convex, so the flag has to stay 0.
const std::vector<int> kMinusSquarePlusY = {PNUM, 0, PVAR, 0, PVAR, 0, MULT, MULT, PVAR, 1, PLUS};
const std::vector<int> kExpPlusY = {PVAR, 0, EXP, PVAR, 1, PLUS};

class ModelClassTable : public ModelClassTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ModelClassTable, RevisesFromTheLibrarysModelType) {
  const ClassCase& c = GetParam();
  ListModel m;
  m.columns = 2;
  m.sense = 1;
  m.numbers = {-1, 1};
  m.objective = c.objective;
  m.rows = {{PVAR, 0, PVAR, 1, PLUS, PNUM, 1, MINUS}};
  m.rowTypes = "G";
  m.varTypes = c.varTypes;
  ASSERT_EQ(load(m), 0);
  _FKXCHECKCONVEXITY(st->solver.handles.model);
  // Set by hand, since the model was loaded straight from lists. The last case loads the same
  // convex objective as the first but with a count of 0, so class 1 and flag 0 must survive.
  st->gen.scalar.figures.quadraticCount = c.quadraticCount;
  // Class 1 is none of the revised classes 4 to 8, so a skipped revision shows up at once.
  st->solver.modelClass = 1;
  st->solver.convexProvenFlag = 0;
  EXPECT_EQ(checkforsocpandqpandnlp_(*st), 0);
  EXPECT_EQ(st->solver.modelClass, c.wantClass);
  EXPECT_EQ(st->solver.convexProvenFlag, c.wantConvex);
  // Item 15 of the status record repeats the revised class; nothing is claimed about it when the
  // class is kept.
  if (c.quadraticCount > 0) {
    EXPECT_EQ(st->solver.status.ints[14], c.wantClass);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelClassTable,
    ::testing::Values(
        ClassCase{"ConvexQp", kSquarePlusY, "CC", 1, 4, kTrue},
        ClassCase{"QpNotProven", kMinusSquarePlusY, "CC", 1, 4, 0},
        ClassCase{"PureIntegerConvexQp", kSquarePlusY, "II", 1, 5, kTrue},
        ClassCase{"MixedIntegerQp", kMinusSquarePlusY, "IC", 1, 6, 0},
        ClassCase{"Nonlinear", kExpPlusY, "CC", 1, 7, 0},
        ClassCase{"PureIntegerNonlinear", kExpPlusY, "BI", 1, 8, 0},
        ClassCase{"NoQuadraticTermsKeepsTheClass", kSquarePlusY, "CC", 0, 1, 0}),
    [](const ::testing::TestParamInfo<ClassCase>& i) { return std::string(i.param.name); });

TEST_F(ModelClassTest, PureTestCountsIntegerAndBinaryColumns) {
  ListModel m = textbookLp();
  m.varTypes = "BI";
  ASSERT_EQ(load(m), 0);
  // Starts at -1 so that the 0 expected below proves ispure_ wrote it.
  int status = -1;
  EXPECT_TRUE(ispure_(*st, status));
  EXPECT_EQ(status, 0);
  // A reload into the same model replaces the first one. A single continuous column is enough to
  // make the answer false, while the status still reports success.
  m.varTypes = "IC";
  ASSERT_EQ(load(m), 0);
  EXPECT_FALSE(ispure_(*st, status));
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace zolma::solvertest
