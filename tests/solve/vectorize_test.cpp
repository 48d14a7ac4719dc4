// VECTOR's listing of a loaded linear model: the data lines of each column, row and
// nonzero, the codes of the column and row types, and the refusal of a model that is
// not linear.
#include <string>

#include "../solverapi/solver_fixture.h"
#include "solve/vectorize.h"

namespace zolma::solvertest {
namespace {

class VectorizeTest : public SolverFixture {
 protected:
  void SetUp() override {
    SolverFixture::SetUp();
    ASSERT_EQ(createmodel_(*st), 0);
    st->params.rcmpsn = 1;  // numbered names: C1.., R1..
    st->model.variableNameWidth = 1;
    st->model.rowNameWidth = 1;
    captureOutput();
  }
};

// min x0 + 2 x1 - x2 over rows of every library type:
// x0 + x1 <= 4 (L), x1 - x2 = 1 (E), x0 + x2 >= -2 (G), x0 - x1 free (N); x1 integer,
// x2 binary.
ListModel everyRowType() {
  ListModel m;
  m.columns = 3;
  m.numbers = {1, 2, -1, 4, 1, -2, 0};
  m.objective = {PVAR, 0, PNUM, 1, PVAR, 1, MULT, PLUS, PNUM, 2, PVAR, 2, MULT, PLUS};
  m.rows = {{PVAR, 0, PVAR, 1, PLUS, PNUM, 3, MINUS},
            {PVAR, 1, PVAR, 2, MINUS, PNUM, 4, MINUS},
            {PVAR, 0, PVAR, 2, PLUS, PNUM, 5, MINUS},
            {PVAR, 0, PVAR, 1, MINUS, PNUM, 6, MINUS}};
  m.rowTypes = "LEGN";
  m.varTypes = "CIB";
  return m;
}

TEST_F(VectorizeTest, EveryRowTypeGetsItsCode) {
  ASSERT_EQ(load(everyRowType()), 0);
  EXPECT_EQ(vectorize_(ws, *st), kTrue);
  const std::string text = output();
  for (const char* line : {
           "        C1, 1, 0, 1e+30, 3\n", "        C2, 2, 0, 1e+30, 2\n", "        C3, -1, 0, 1, 1\n",
           "        R1, 4, 1\n", "        R2, 1, 0\n", "        R3, -2, -1\n",
           // The free row keeps its coefficients and is listed as a '<=' row that never binds.
           "        R4, 1e+30, 1\n", "        R4, C2, -1\n",
           " MIN = @SUM( COL( J): OBJ( J) * X( J));\n", " END\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(VectorizeTest, AModelThatIsNotLinearIsRefusedWithoutOutput) {
  ListModel m = everyRowType();
  m.rows[0] = {PVAR, 0, PVAR, 1, MULT, PNUM, 3, MINUS};  // x0 * x1 <= 4
  ASSERT_EQ(load(m), 0);
  EXPECT_EQ(vectorize_(ws, *st), kFalse);
  EXPECT_EQ(output(), "");
}

}  // namespace
}  // namespace zolma::solvertest
