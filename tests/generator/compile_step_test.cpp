// The compile step: expressions recorded, CALC sections run and dropped,
// procedures stored apart, sets checked, unchanged text not compiled again.
#include <array>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "services/param_table.h"
#include "core/params.h"
#include "generator/compile_step.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

class CompileStepTest : public GeneratorFixture {
 protected:
  int compile(const std::vector<std::string>& lines) {
    model(lines);
    const int mode = 0;
    return compile_(ws_, *st_, mode);
  }
  std::int32_t variable(std::string_view name) {
    for (std::int32_t v = 1; v <= st_->model.variableCount; ++v) {
      std::array<char, kTextWidth> text{};
      std::int32_t length = 20;
      vdx2nh_(ws_, *st_, v, text, length);
      if (std::string_view(text.data(), static_cast<std::size_t>(length)) == name) return v;
    }
    return 0;
  }
  std::int32_t start(std::int32_t k) {
    return BlockRef(ws_, *st_, st_->comp.expressionStarts, 2).getInt(k);
  }
};

TEST_F(CompileStepTest, CalcSectionRunsAndLeavesNoCode) {
  ASSERT_EQ(compile({"MAX = Y;", "CALC:", "X = 3;", "ENDCALC", "Y <= X;"}), kTrue);
  EXPECT_EQ(st_->comp.numexp, 2);
  EXPECT_EQ(start(3), st_->comp.numins + 1);
  // No equality row (the section's assignment) is left in the code.
  const BlockRef code(ws_, *st_, st_->comp.codeBlock, 2);
  for (std::int32_t p = start(1); p + 1 < start(3); ++p) {
    EXPECT_FALSE(code.getInt(p) == 0 && code.getInt(p + 1) == 0) << p;
  }
  const std::int32_t x = variable("X");
  ASSERT_GT(x, 0);
  EXPECT_EQ(BlockRef(ws_, *st_, st_->model.vars.value, 6).getDouble(x), 3.0);
  EXPECT_GT(st_->text.compileCopy.block, 0);
}

TEST_F(CompileStepTest, ProceduresLiveInTheProcedureStore) {
  ASSERT_EQ(compile({"PROCEDURE P:", "X = 1;", "ENDPROCEDURE", "PROCEDURE Q:", "X = 2;",
                     "ENDPROCEDURE", "MAX = X;"}),
            kTrue);
  EXPECT_EQ(st_->comp.numexp, 1);
  const ProcedureTable& p = st_->exec.procedures;
  ASSERT_EQ(p.count, 2);
  const BlockRef starts(ws_, *st_, p.starts, 2);
  EXPECT_EQ(starts.getInt(1), 1);
  EXPECT_LT(starts.getInt(1), starts.getInt(2));
  EXPECT_LT(starts.getInt(2), starts.getInt(3));
  // The procedure's code begins with its first statement's marks.
  EXPECT_LT(BlockRef(ws_, *st_, p.code, 2).getInt(1), 0);
}

TEST_F(CompileStepTest, FailuresAreReportedAndLeaveNoCompiledCopy) {
  struct Case {
    const char* name;
    std::vector<std::string> model;
    int message;
  };
  const std::vector<Case> cases = {
      {"syntax error", {"A >= 1;", "A = 1 = 2;"}, 22},
      {"duplicate member", {"SETS:", "S /A B A/: X;", "ENDSETS", "MAX = X(1);"}, 315},
      {"open submodel", {"SUBMODEL M:", "MAX = A;"}, 251},
      {"CALC section error", {"MAX = X;", "CALC:", "X = @LOG(-1);", "ENDCALC", "X <= 4;"}, -1},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(compile(c.model), kFalse) << c.name;
    if (c.message >= 0) {
      EXPECT_EQ(st_->msg.lastMessage, c.message) << c.name;
    }
    EXPECT_NE(st_->msg.lastMessage, 0) << c.name;
    EXPECT_LT(st_->text.compileCopy.block, 1) << c.name;
    EXPECT_EQ(st_->msg.compileCaretFlag, 0) << c.name;
  }
}

TEST_F(CompileStepTest, DuplicateMemberIsNamed) {
  ASSERT_EQ(compile({"SETS:", "S /A B C B/: X;", "ENDSETS", "MAX = X(1);"}), kFalse);
  EXPECT_EQ(std::string(st_->err.t1.data(), 1), "B");
  EXPECT_EQ(st_->err.i[1], 1);
}

TEST_F(CompileStepTest, UnchangedTextIsNotCompiledAgain) {
  storeIntParam(*st_, param::MREGEN, 1);  // 2 would compile on every request
  savecriticalgenopts_(ws_, *st_);         // as the generation driver does first
  st_->core.traceLevel = 2;
  std::string first = captured([&] { EXPECT_EQ(compile({"MAX = X;", "X <= 4;"}), kTrue); });
  EXPECT_NE(first.find(" COMPILATION COMPLETE..."), std::string::npos);
  const int mode = 0;
  std::string second = captured([&] { EXPECT_EQ(compile_(ws_, *st_, mode), kTrue); });
  EXPECT_EQ(second, "");
  EXPECT_EQ(st_->comp.numexp, 2);
  EXPECT_EQ(st_->comp.codeCapacity, 1000);  // a small model keeps 1000 words
}

TEST_F(CompileStepTest, NoModelTextIsNoFailure) {
  ASSERT_TRUE(startModel(ws_, *st_));
  const int mode = 0;
  EXPECT_EQ(compile_(ws_, *st_, mode), kTrue);
  EXPECT_EQ(st_->msg.lastMessage, 5);
}

// With the row syntax in force every row and declaration is an expression of
// its own; a trailing END and blank lines end the text cleanly.
TEST_F(CompileStepTest, RowSyntaxRowsAreExpressions) {
  model({"MAX 2X + 3Y", "ST", "R1) X + Y <= 4", "X <= 3", "END", "INT X", ""});
  st_->solver.rowSyntaxFlag = 1;
  const int mode = 0;
  ASSERT_EQ(compile_(ws_, *st_, mode), kTrue);
  EXPECT_EQ(st_->comp.numexp, 4);
  EXPECT_EQ(st_->model.scalarVariableCount, 2);
  EXPECT_EQ(st_->model.rowNames.nameCount, 1);
  EXPECT_GT(st_->text.compileCopy.block, 0);
}

// A row-syntax error is message 10 + error with the caret at the token read.
TEST_F(CompileStepTest, RowSyntaxErrorsPointAtTheirToken) {
  model({"MAX 2X + 3Y", "ST", "X + Y <= 4", "X) X <= 3"});
  st_->solver.rowSyntaxFlag = 1;
  const int mode = 0;
  EXPECT_EQ(compile_(ws_, *st_, mode), kFalse);
  EXPECT_EQ(st_->msg.lastMessage, 37);
  EXPECT_EQ(st_->comp.window.characters[static_cast<std::size_t>(st_->err.i[0] - 1)], 'X');
  EXPECT_LT(st_->text.compileCopy.block, 1);
}

}  // namespace
}  // namespace zolma
