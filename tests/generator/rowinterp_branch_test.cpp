// The row interpreter's @IF with a condition known during generation: the list
// keeps the code of the branch taken only, so a branch that cannot be computed
// (1 / 0) never reaches the solver; an unknown condition keeps both branches.
#include <cstdint>
#include <memory>
#include <vector>

#include "generator/rowinterp_run.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

constexpr std::int32_t kPushVar = 1063, kDivide = 1004, kIf = 1034, kEqual = 1006;
constexpr std::int32_t kOpDivide = 34, kOpIf = 80, kOpEqual = 36;

class WordSink : public RowSink {
 public:
  std::vector<std::int32_t> words;
  std::vector<double> constants;
  int room() override { return kRowOk; }
  void word(std::int32_t w) override { words.push_back(w); }
  int constant(double v) override {
    words.push_back(1062);
    words.push_back(static_cast<std::int32_t>(constants.size()));
    constants.push_back(v);
    return kRowOk;
  }
  std::int64_t size() const override { return static_cast<std::int64_t>(words.size()); }
  std::int32_t at(std::int64_t k) const override { return words[static_cast<std::size_t>(k)]; }
  void truncate(std::int64_t n) override { words.resize(static_cast<std::size_t>(n)); }
};

// Builds the level-0 list of a row piece by piece, as the interpreter does.
class RowBranchTest : public GeneratorFixture {
 protected:
  void SetUp() override {
    GeneratorFixture::SetUp();
    run = std::make_unique<RowRun>(ws_, *st_, sink);
  }

  WordSink sink;
  std::unique_ptr<RowRun> run;

  void number(double v) { ASSERT_EQ(rowNumber(*run, v), kRowOk); }
  void column(std::int32_t c) {
    rowNoteValue(*run, sink.size(), false, 0.0);
    sink.word(kPushVar);
    sink.word(c);
  }
  void code(std::int32_t op, std::int32_t solverCode, int args) {
    const std::int64_t start = sink.size();
    sink.word(solverCode);
    rowNoteFunction(*run, op, args, start);
  }
  // @IF( c, column 0, 1 / 0 ) with the condition built by `condition`.
  template <typename F>
  void ifOverDivision(F condition) {
    condition();
    column(0);
    number(1.0);
    number(0.0);
    code(kOpDivide, kDivide, 2);
    code(kOpIf, kIf, 3);
  }
};

TEST_F(RowBranchTest, KnownConditionKeepsTheBranchTaken) {
  ifOverDivision([&] { number(1.0); });
  EXPECT_EQ(sink.words, (std::vector<std::int32_t>{kPushVar, 0}));
  ASSERT_EQ(run->operandCount, 1);
  EXPECT_FALSE(run->operands[1].known);
}

TEST_F(RowBranchTest, ComputedConditionOfNumbersChoosesTheElseBranch) {
  // @IF( 2 #EQ# 0, column 0, 7 ): the value 7, known in turn.
  number(2.0);
  number(0.0);
  code(kOpEqual, kEqual, 2);
  column(0);
  number(7.0);
  code(kOpIf, kIf, 3);
  EXPECT_EQ(sink.words, (std::vector<std::int32_t>{1062, 2}));
  EXPECT_EQ(sink.constants[2], 7.0);
  ASSERT_EQ(run->operandCount, 1);
  EXPECT_TRUE(run->operands[1].known);
  EXPECT_EQ(run->operands[1].value, 7.0);
}

TEST_F(RowBranchTest, ConditionOnAColumnKeepsBothBranches) {
  ifOverDivision([&] { column(1); });
  EXPECT_EQ(sink.words, (std::vector<std::int32_t>{kPushVar, 1, kPushVar, 0, 1062, 0, 1062, 1,
                                                   kDivide, kIf}));
}

TEST_F(RowBranchTest, ListNoLongerFollowedIsLeftAsEmitted) {
  code(kOpDivide, kDivide, 2);  // two operands that were never emitted
  EXPECT_FALSE(run->operandsFollowed);
  ifOverDivision([&] { number(1.0); });
  EXPECT_EQ(sink.words.size(), 11u);
}

}  // namespace
}  // namespace zolma
