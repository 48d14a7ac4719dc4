// The monotonicity test of a row in one variable: a row proven strictly monotone
// has at most one root, so the root the generator solves it for is the only one.
#include <array>
#include <string>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/dispnames.h"
#include "core/params.h"
#include "generator/analyzer.h"
#include "generator/classify.h"
#include "generator/compact.h"
#include "generator/compile_step.h"
#include "generator_fixture.h"
#include "services/param_table.h"

namespace zolma {
namespace monotone_rows_test {

class MonotoneRowTest : public GeneratorFixture {
 protected:
};

TEST_F(MonotoneRowTest, OnlyRowsBuiltOfStrictlyMonotonePiecesHaveOneRoot) {
  struct Case {
    const char* row;
    bool monotone;
    double lower = -10.0, upper = 10.0;
  };
  const std::vector<Case> cases = {
      // Linear rows: monotone unless the coefficient is 0.
      {"2 * X + 3 = 0;", true},
      {"X - X + 5 = 0;", false},
      {"A * X = 1;", true},
      // Squares, periodic functions and cubics with turning points have several roots.
      {"X ^ 2 = 4;", false},
      {"3 * A - 2 * X ^ 2 = 7;", false},
      {"@SIN( X) = 0.5;", false},
      {"X ^ 3 - 3 * X = 0;", false},
      {"@ABS( X) = 1;", false},
      {"X ^ -1 = 3;", false},
      // A square of a piece that keeps one sign over the bounds is monotone there.
      {"X ^ 2 = 4;", true, 0.0, 10.0},
      {"(1 - X) ^ 2 = 4;", true, -10.0, 1.0},
      {"(1 - X) ^ 2 = 4;", false, -10.0, 1.5},
      {"X * X - 4 = 0;", true, 0.0, 10.0},
      {"X * (3 - X) = 1;", true, 1.5, 10.0},
      {"X * (3 - X) = 1;", false, 1.0, 10.0},
      {"X ^ 4 = 16;", true, -10.0, -1.0},
      // Sums, scalings and compositions of increasing pieces, and their negations.
      {"X ^ 3 + @EXP( X) - 2 * A = 0;", true},
      {"-@LOG( X) + 1 = 0;", true},
      {"@EXP( -2 * X) = A;", true},
      {"X ^ 0.5 = 3;", true},
      {"X ^ -0.5 = 3;", true},
      {"2 ^ X = 8;", true},
      {"0.5 ^ X + @EXP( X) = 3;", false},
      {"0.5 ^ X - X = 0;", true},
      {"@SQRT( X ^ 3 + X) = 2;", true},
      {"@ATAN( X) / -A = 0.1;", true},
      // An increasing piece plus a decreasing one proves nothing.
      {"@EXP( X) + @EXP( -X) = 3;", false},
      // A function of constants the test does not fold is a constant of unknown
      // value: it may shift the row, not scale it or decide a branch.
      {"X = @PSN( A) + @PEB( 3, A);", true},
      {"@PSN( A) * X = 1;", false},
      {"@IF( @PSN( A) #GT# 0.5, X, -X) = 1;", false},
      // Another open variable in the row.
      {"@EXP( X) + Y = 3;", false},
  };
  std::vector<std::string> rows = {"DATA:", "A = 2;", "ENDDATA"};
  for (const Case& c : cases) rows.push_back(c.row);
  generateOpen(rows);
  ASSERT_EQ(st_->model.rowCount, static_cast<std::int32_t>(cases.size()));
  const std::int32_t x = variable("X");
  ASSERT_GT(x, 0);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(rowStrictlyMonotone(ws_, *st_, static_cast<std::int32_t>(k + 1), x, cases[k].lower,
                                  cases[k].upper),
              cases[k].monotone)
        << cases[k].row;
  }
}

}  // namespace monotone_rows_test
}  // namespace zolma
