// The units an integer convex quadratic model is searched in: each continuous column
// divided by a power of two near the size of the coefficients it is written with (worked
// out by hand below), integer columns kept whole; and a model of columns 1e-6 and 1e6
// searched so, its answer taken back to the model's columns and checked by hand.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "qorda_fixture.h"
#include "../../qorda/src/minlp_column_units.h"
#include "../../qorda/src/store.h"

namespace minlp_column_units_test {

struct UnitsCase {
  const char* name;
  std::string objective;
  std::vector<std::string> rows;  // each <= 0
  std::vector<char> types;
  std::vector<double> units;      // expected; empty: like sizes
};

std::vector<UnitsCase> unitsCases() {
  const double k10 = std::ldexp(1.0, 10);
  return {
      // Coefficients 2 and 3: like sizes, no copy.
      {"like sizes", "x0 2 * x1 3 * + 2 ^", {}, {'C', 'C'}, {}},
      // log2 of the coefficients: the objective gives x0 0, x1 21.52; the row (x0 1, x1
      // 19.93) has its mean 10.47 at 2^8 or more, so is taken about it: x0 -9.47, x1
      // 9.47. Means: x0 -4.73 (2^5), x1 15.49 (2^-15).
      {"one column in millions", "x0 1 * 3000000 x1 * + 2 ^", {"x0 2 * x1 1000000 * + 5 -"}, {'C', 'C'},
       {32.0, std::ldexp(1.0, -15)}},
      // The integer column x0 is written with 1e6 and stays whole; x1, read alone, has no
      // coefficient: no copy.
      {"large integer column", "1000000 x0 * x1 + 2 ^", {}, {'I', 'C'}, {}},
      // x1 written with 1e-6 in the objective (-19.93) and alone with 1e-6 in the row (a
      // row small as a whole: 0 about its mean): -9.97, so 2^10.
      {"small coefficients", "x0 0.000001 x1 * + 2 ^", {"x0 0.000001 x1 * + 3 -"}, {'I', 'C'}, {1.0, k10}},
      // A row small as a whole tells nothing of its columns: 1E-11 X + 1E-11 Y <= 1E-11
      // beside (X - 3)^2 + (Y - 4)^2 leaves both columns as they are.
      {"small row", "x0 3 - 2 ^ x1 4 - 2 ^ +", {"1E-11 x0 * 1E-11 x1 * + 1E-11 -"}, {'I', 'C'}, {}},
      // 1E-3 X + 2E-3 Y <= 1 (log2 -9.97 and -8.97, mean -9.47: taken about it, -0.5
      // and 0.5) beside X^2 + 4096 Y (12): Y (12 + 0.5) / 2 = 6.25, 2^-6, within 2^8 as
      // X is: no copy.
      {"row of like coefficients", "x0 2 ^ 4096 x1 * +", {"0.001 x0 * 0.002 x1 * + 1 -"}, {'C', 'C'}, {}},
  };
}

class ColumnUnits : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(ColumnUnits, PowersOfTwoAsWorkedOut) {
  const UnitsCase c = unitsCases()[GetParam()];
  qtest::Nlp nlp;
  nlp.objective = c.objective;
  nlp.nVars = static_cast<int>(c.types.size());
  nlp.varTypes = c.types;
  nlp.lower.assign(c.types.size(), -1e30);
  nlp.upper.assign(c.types.size(), 1e30);
  for (const std::string& r : c.rows) nlp.row(r, 'L');
  ASSERT_EQ(nlp.load(model), 0);
  EXPECT_EQ(qorda::columnUnits(model->m), c.units) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, ColumnUnits, ::testing::Range<size_t>(0, unitsCases().size()));

// MIN (1e6 x1 - 2.5)^2 + (x0 - 1.3)^2 + (1e-6 x2 - 4)^2 with 1e6 x1 + 1e-6 x2 <= 5, x0
// whole in [-3, 3]. In a = 1e6 x1, b = 1e-6 x2 the row cuts the point (2.5, 4) off: its
// nearest point on a + b = 5 is (1.75, 3.25), costing 2 * 0.75^2 = 1.125, and x0 = 1
// adds 0.09: 1.215 at x1 = 1.75e-6, x2 = 3.25e6. The answer comes back in the
// model's columns, its row measured in the model's own list.
class SolveInUnits : public qtest::ModelFixture {};

TEST_F(SolveInUnits, UnlikeColumnsSolvedAndTakenBack) {
  qtest::Nlp nlp;
  nlp.objective = "1000000 x1 * 2.5 - 2 ^ x0 1.3 - 2 ^ + 0.000001 x2 * 4 - 2 ^ +";
  nlp.row("1000000 x1 * 0.000001 x2 * + 5 -", 'L');
  nlp.nVars = 3;
  nlp.varTypes = {'I', 'C', 'C'};
  nlp.lower = {-3, -1e30, -1e30};
  nlp.upper = {3, 1e30, 1e30};
  ASSERT_EQ(nlp.load(model), 0);
  ASSERT_EQ(KXcheckConvexity(model), 0);
  int status = 0;
  EXPECT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  const qorda::Model& m = model->m;
  ASSERT_TRUE(m.sol.haveMip);
  ASSERT_EQ(m.sol.mx.size(), 3u);
  EXPECT_EQ(m.sol.mx[0], 1.0);
  EXPECT_NEAR(m.sol.mx[1], 1.75e-6, 1e-13);
  EXPECT_NEAR(m.sol.mx[2], 3.25e6, 1e-2);
  EXPECT_NEAR(m.sol.mipObjective, 1.215, 1e-9);
  EXPECT_LE(m.sol.mipBound, m.sol.mipObjective);
  EXPECT_GE(m.sol.mipBound, 1.215 - 1e-7);
  // The row measured in the model's own list: held at its side.
  ASSERT_EQ(m.sol.mslack.size(), 1u);
  EXPECT_NEAR(m.sol.mslack[0], 0.0, 1e-9);
}

}  // namespace minlp_column_units_test
