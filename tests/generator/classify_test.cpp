// The dependence classifier on generated rows: how each row depends on one
// candidate variable, and faults that become statuses.
#include <array>
#include <string>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "services/param_table.h"
#include "core/params.h"
#include "generator/analyzer.h"
#include "generator/classify.h"
#include "generator/compact.h"
#include "generator/compile_step.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

class ClassifyTest : public GeneratorFixture {
 protected:
  int classify(std::int32_t row, std::string_view candidate, int& status) {
    int cls = -1;
    const std::int32_t v = variable(candidate);
    status = xecute_lincheck_(ws_, *st_, row, v, BlockRef(ws_, *st_, st_->comp.codeBlock, 2).base(),
                              cls);
    return cls;
  }
  BlockRef code() { return BlockRef(ws_, *st_, st_->comp.codeBlock, 2); }
  std::int32_t rowStart(std::int32_t row) {
    return BlockRef(ws_, *st_, st_->model.rows.rowInt1, 2).getInt(row);
  }
};

TEST_F(ClassifyTest, RowsAreClassifiedByTheirDependenceOnTheCandidate) {
  struct Case {
    const char* row;
    const char* candidate;
    int cls;
  };
  const std::vector<Case> cases = {
      {"X - Y = 0;", "X", kClassLinearMixed},
      {"2 * X + 3 = 0;", "X", kClassAffine},
      {"X - X + 5 = 0;", "X", kClassIndependent},
      {"X * X = 4;", "X", kClassNonlinear},
      {"X / Y = 1;", "Y", kClassNonlinear},
      {"X ^ 1 = 2;", "X", kClassAffine},
      {"2 ^ X = 8;", "X", kClassNonlinear},
      {"X + 1 / Z = 0;", "X", kClassUndefined},
      {"X * 0 + Y = 0;", "X", kClassIndependent},
      {"Y = 3;", "X", kClassIndependent},
      {"@LOGB(100, 10) * X = 1;", "X", kClassAffine},
      {"@LOGB(Z, 10) + X = 1;", "X", kClassUndefined},
      {"@LOGB(X, 10) = 1;", "X", kClassAffine},
      {"@UNIFINV(X, 0, 10) = 1;", "X", kClassAffine},
      {"@UNIFINV(X, X, 10) = 1;", "X", kClassNonlinear},
      {"@SIN(X) = 0;", "X", kClassNonlinear},
  };
  // Z is fixed at 0 by data: a constant for the classifier, which finds the
  // failures the generation passes leave to the row's evaluation.
  std::vector<std::string> rows = {"DATA:", "Z = 0;", "ENDDATA"};
  for (const Case& c : cases) rows.push_back(c.row);
  generateOpen(rows);
  ASSERT_EQ(st_->model.rowCount, static_cast<std::int32_t>(cases.size()));
  for (std::size_t k = 0; k < cases.size(); ++k) {
    int status = -1;
    EXPECT_EQ(classify(static_cast<std::int32_t>(k + 1), cases[k].candidate, status), cases[k].cls)
        << cases[k].row;
    EXPECT_EQ(status, kLincheckDone) << cases[k].row;
  }
}

TEST_F(ClassifyTest, UnreadableInstructionIsAStatusNotAStop) {
  generateOpen({"X - Y = 0;"});
  // The row opens with BEGROW and LINEMARK n; a 1070 marker word with its operand
  // in place of the LINEMARK is skipped as the interpreters skip it.
  const std::int32_t p = rowStart(1);
  ASSERT_EQ(code().getInt(p + 1), -16);
  code().putInt(p + 1, 1070);
  int status = -1;
  EXPECT_EQ(classify(1, "X", status), kClassLinearMixed);
  EXPECT_EQ(status, kLincheckDone);
  // An opcode the classifier has no rule for ends the run with a status.
  code().putInt(p + 1, 300);
  EXPECT_EQ(classify(1, "X", status), kClassUnknown);
  EXPECT_EQ(status, kLincheckInvalidCode);
  EXPECT_EQ(st_->err.i[1], 300);
}

TEST(SymbolicStackTest, CombinesTypesAndRefusesCorruptOnes) {
  struct Case {
    std::vector<std::int32_t> types;
    int result, depends;
  };
  const std::vector<Case> cases = {
      {{1, 1, 1}, 1, 0}, {{1, 3, 1}, 3, -1}, {{3, 2}, 4, -1}, {{2, 1}, 2, 0},
      {{5, 6}, 6, 0},    {{}, 0, 0},          {{1, 7}, -1, 0}, {{-1, 1}, -1, 0},
  };
  for (const Case& c : cases) {
    int largest = 0, smallest = 0, depends = 0;
    const int n = static_cast<int>(c.types.size());
    EXPECT_EQ(check_symbolic_stack_(n, c.types.data(), n, largest, smallest, depends), c.result);
    EXPECT_EQ(depends, c.depends);
  }
}

}  // namespace
}  // namespace zolma
