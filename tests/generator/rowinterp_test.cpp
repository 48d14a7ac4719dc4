// The row interpreter's folding of constant parts: one table of operators and
// functions with their arguments and the value or status they fold to.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "base/element.h"
#include "core/mem.h"
#include "generator/compile_step.h"
#include "generator/generate_step.h"
#include "generator/rowinterp_run.h"
#include "generator/rowinterp_table.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

// Collects a row's words and constants without any memory of its own.
class ListSink : public RowSink {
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

struct FoldCase {
  const char* what;
  std::int32_t op;
  std::vector<double> args;
  int status;
  double value;
};

class RowFoldTest : public GeneratorFixture {
 protected:
  // Folds op over the arguments inside a folded region.
  int fold(const FoldCase& c, double& value) {
    ListSink sink;
    RowRun r(ws_, *st_, sink);
    r.level = 1;
    for (double a : c.args) rowPush(r, a);
    const RowOpEntry e = rowOpEntry(c.op);
    int status = rowFold(r, c.op, e.args, e.dist, e.distKind);
    // A failure shows where the value is used.
    if (status == kRowOk) status = rowUsePending(r, 1);
    value = r.depth >= 1 ? r.value[static_cast<std::size_t>(r.depth)] : 0.0;
    if (status == kRowOk) {
      EXPECT_EQ(r.depth, 1) << c.what;
    }
    return status;
  }
};

TEST_F(RowFoldTest, FoldingRules) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<FoldCase> cases = {
      {"(-3)^2", 35, {-3, 2}, kRowOk, 9},
      {"(-2)^3", 35, {-2, 3}, kRowOk, -8},
      {"(-2)^0.5", 35, {-2, 0.5}, kRowArithmetic, 0},
      {"0^0", 35, {0, 0}, kRowArithmetic, 0},
      {"0^2", 35, {0, 2}, kRowOk, 0},
      {"0^-1", 35, {0, -1}, kRowArithmetic, 0},
      {"10^400 overflows", 35, {10, 400}, kRowArithmetic, 0},
      {"0.1^400 underflows to 0", 35, {0.1, 400}, kRowOk, 0},
      {"@POW(-2,2) is POW", 82, {-2, 2}, kRowOk, 4},
      {"1/0", 34, {1, 0}, kRowArithmetic, 0},
      {"0/0 is no NaN constant", 34, {0, 0}, kRowArithmetic, 0},
      {"1/0.5", 34, {1, 0.5}, kRowOk, 2},
      {"@FLOOR(-2.5)", 72, {-2.5}, kRowOk, -2},
      {"@FLOOR(2.7)", 72, {2.7}, kRowOk, 2},
      {"@FLOOR within the tolerance of 3", 72, {2.99999999999999}, kRowOk, 3},
      {"@INT(-2.5)", 296, {-2.5}, kRowOk, -3},
      {"@INT(-3)", 296, {-3}, kRowOk, -3},
      {"@INT(2.7)", 296, {2.7}, kRowOk, 2},
      {"@INT(3e9)", 296, {3e9}, kRowArithmetic, 0},
      {"@INT(NaN)", 296, {nan}, kRowArithmetic, 0},
      {"@LOG(0)", 55, {0}, kRowArithmetic, 0},
      {"@EXP(-800) is 0", 56, {-800}, kRowOk, 0},
      {"@EXP(800)", 56, {800}, kRowArithmetic, 0},
      {"@SQRT(-1)", 81, {-1}, kRowArithmetic, 0},
      {"@MOD(-7,3)", 84, {-7, 3}, kRowOk, -1},
      {"@WRAP(0,3)", 74, {0, 3}, kRowOk, 3},
      {"@SIGN(-4)", 71, {-4}, kRowOk, -1},
      {"@IF(0,1,2)", 80, {0, 1, 2}, kRowOk, 2},
      {"@LOGB(8,2)", 126, {8, 2}, kRowOk, 3},
      {"@LOGB(8,1)", 126, {8, 1}, kRowArithmetic, 0},
      {"@ATAN2(0,0)", 110, {0, 0}, kRowArithmetic, 0},
      {"@NORMINV with a negative deviation", 115, {0.5, 0, -1}, kRowArithmetic, 0},
      {"@UNIFINV(0.5,0,4)", 118, {0.5, 0, 4}, kRowOk, 2},
      {"@TRIAINV with lower above mode", 116, {0.5, 2, 1, 3}, kRowArithmetic, 0},
      {"@EXPOINV with p below 0", 117, {-0.1, 1}, kRowArithmetic, 0},
      {"@FPL(0,5)", 58, {0, 5}, kRowOk, 1},
      {"@FPA(0,5)", 57, {0, 5}, kRowOk, 5},
      {"@FPA(-0.1,5)", 57, {-0.1, 5}, kRowArithmetic, 0},
      {"2 #GT# 1", 41, {2, 1}, kRowOk, 1},
      {"0 #OR# 0", 43, {0, 0}, kRowOk, 0},
      {"#NOT# 3", 22, {3}, kRowOk, 0},
      {"@SQR(-3)", 83, {-3}, kRowOk, 9},
      {"normal cumulative at the mean", 225, {0, 1, 0}, kRowOk, 0.5},
      {"normal cumulative with a negative deviation", 225, {0, -1, 0}, kRowArithmetic, 0},
      {"uniform inverse", 207, {0, 4, 0.25}, kRowOk, 1},
  };
  for (const FoldCase& c : cases) {
    double v = 0.0;
    const int status = fold(c, v);
    EXPECT_EQ(status, c.status) << c.what;
    if (status == kRowOk && c.status == kRowOk) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.what;
    }
  }
}

TEST_F(RowFoldTest, DatesAreComputedFromTheStack) {
  ListSink sink;
  RowRun r(ws_, *st_, sink);
  r.level = 1;
  for (double v : {2020.0, 3.0, 14.0, 0.0, 0.0, 0.0}) rowPush(r, v);
  ASSERT_EQ(rowDate(r, 280), kRowOk);
  ASSERT_EQ(r.depth, 1);
  r.level = 0;
  ASSERT_EQ(rowDate(r, 282), kRowOk);
  EXPECT_EQ(sink.constants, (std::vector<double>{3.0}));
  r.level = 1;
  for (double v : {2020.0, 3.5, 14.0, 0.0, 0.0, 0.0}) rowPush(r, v);
  EXPECT_EQ(rowDate(r, 280), kRowArithmetic);
  rowPush(r, 1.0, kEvalText, 0);
  EXPECT_EQ(rowDate(r, 281), kRowDateArgument);
}

TEST_F(RowFoldTest, ArithmeticErrorLeavesThePosition) {
  ListSink sink;
  RowRun r(ws_, *st_, sink);
  r.level = 1;
  r.ip = 77;
  rowPush(r, 1.0);
  rowPush(r, 0.0);
  EXPECT_EQ(rowFold(r, 34, 2, 0, 0), kRowOk);
  r.ip = 80;
  rowPush(r, 2.0);
  EXPECT_EQ(rowFold(r, 31, 2, 0, 0), kRowOk);  // 1 / 0 + 2 carries the failure on
  EXPECT_EQ(rowUsePending(r, 1), kRowArithmetic);
  EXPECT_EQ(st_->err.i[2], 77);
}

// @IF( c, 1 / 0, 5 ): the failing branch raises nothing unless it is taken.
TEST_F(RowFoldTest, FailureInTheIfBranchNotTakenIsDropped) {
  ListSink sink;
  RowRun r(ws_, *st_, sink);
  r.level = 1;
  r.ip = 40;
  for (double c : {0.0, 1.0}) {
    r.depth = 0;
    rowPush(r, c);
    rowPush(r, 1.0);
    rowPush(r, 0.0);
    ASSERT_EQ(rowFold(r, 34, 2, 0, 0), kRowOk);
    rowPush(r, 5.0);
    ASSERT_EQ(rowFold(r, 80, 3, 0, 0), kRowOk);
    ASSERT_EQ(r.depth, 1);
    if (c == 0.0) {
      EXPECT_EQ(rowUsePending(r, 1), kRowOk);
      EXPECT_EQ(r.value[1], 5.0);
    } else {
      EXPECT_EQ(rowUsePending(r, 1), kRowArithmetic);
    }
  }
}

TEST_F(RowFoldTest, TextsJoinUnderAddAndAreRefusedElsewhere) {
  ListSink sink;
  RowRun r(ws_, *st_, sink);
  r.level = 1;
  r.texts = {"AB", "CDE"};
  r.liveTexts = 2;
  rowPush(r, 2, kEvalText, 1);
  rowPush(r, 3, kEvalText, 2);
  ASSERT_EQ(rowFold(r, 31, 2, 0, 0), kRowOk);
  EXPECT_EQ(r.texts[0], "ABCDE");
  EXPECT_EQ(r.value[1], 5.0);
  EXPECT_EQ(r.liveTexts, 1);
  rowPush(r, 1.0);
  EXPECT_EQ(rowFold(r, 31, 2, 0, 0), kRowText);
}

TEST_F(RowFoldTest, MaxAndMinFoldAndMultinvPicksItsValue) {
  ListSink sink;
  RowRun r(ws_, *st_, sink);
  r.level = 1;
  for (double v : {3.0, -1.0, 7.0, 2.0}) rowPush(r, v);
  ASSERT_EQ(rowFoldExtreme(r, 3, true), kRowOk);
  EXPECT_EQ(r.depth, 2);
  EXPECT_EQ(r.value[2], 7.0);
  ASSERT_EQ(rowFoldExtreme(r, 2, false), kRowOk);
  EXPECT_EQ(r.value[1], 3.0);
  r.depth = 0;
  // p = 0.6 over probabilities 0.5, 0.3, 0.2 and values 10, 20, 30.
  for (double v : {0.6, 0.5, 0.3, 0.2, 10.0, 20.0, 30.0}) rowPush(r, v);
  ASSERT_EQ(rowFoldCounted(r, 119, 7), kRowOk);
  EXPECT_EQ(r.value[1], 20.0);
}

}  // namespace
}  // namespace zolma

namespace zolma {
namespace {

// Runs hand-made model code on a model with set S /1..3/ and attribute X.
class RowCodeTest : public GeneratorFixture {
 protected:
  void SetUp() override {
    GeneratorFixture::SetUp();
    model({"MODEL:", "SETS: S /1..3/: X; ENDSETS", "MIN = @SUM(S(I): X(I)); END"});
    const int mode = 0;
    ASSERT_EQ(compile_(ws_, *st_, mode), kTrue);
    std::int32_t none = 0;
    ASSERT_EQ(generate_(ws_, *st_, none, nullptr), kTrue);
  }

  // The code: a subscript folded from `subscript`, then X of it, then ENDROW.
  int run(double subscript, std::vector<std::int32_t>& list, std::vector<double>& constants,
          std::int32_t frameLength = 0) {
    std::int32_t w[2];
    std::memcpy(w, &subscript, sizeof subscript);
    const std::vector<std::int32_t> code = {-59, 1, w[0], w[1], -58, 3, 1, 1, 0, 1};
    return runCode(code, std::vector<std::int32_t>(static_cast<std::size_t>(frameLength), 1),
                   list, constants);
  }

  // rowFastCondition on the code's first word, a BEGCND, with the frame; ip is
  // where it leaves the run.
  bool fastCondition(const std::vector<std::int32_t>& code, const std::vector<std::int32_t>& frame,
                     std::int64_t& ip, int depth = 0) {
    std::int32_t n = static_cast<std::int32_t>(code.size());
    int status = 0;
    BlockHandle h = 0;
    setblk_(ws_, *st_, 2, n, h, status);
    const BlockRef b(ws_, *st_, h, 2);
    for (std::size_t k = 0; k < code.size(); ++k) b.putInt(static_cast<std::int64_t>(k) + 1, code[k]);
    const BlockHandle saved = st_->comp.codeBlock;
    st_->comp.codeBlock = h;
    ListSink sink;
    RowRun r(ws_, *st_, sink);
    for (std::size_t k = 0; k < frame.size(); ++k) r.frame[k + 1] = frame[k];
    r.frameTop = static_cast<std::int32_t>(frame.size());
    r.ip = 1;
    r.depth = depth;  // values below the condition's, never read by it
    const bool fast = rowFastCondition(r);
    ip = r.ip;
    st_->comp.codeBlock = saved;
    rlsblk_(*st_, h);
    return fast;
  }

  int runCode(const std::vector<std::int32_t>& code, std::vector<std::int32_t> frame,
              std::vector<std::int32_t>& list, std::vector<double>& constants) {
    const auto frameLength = static_cast<std::int32_t>(frame.size());
    frame.push_back(1);  // never empty
    std::int32_t n = static_cast<std::int32_t>(code.size());
    int status = 0;
    BlockHandle h = 0;
    setblk_(ws_, *st_, 2, n, h, status);
    const BlockRef b(ws_, *st_, h, 2);
    for (std::size_t k = 0; k < code.size(); ++k) b.putInt(static_cast<std::int64_t>(k) + 1, code[k]);
    const BlockHandle saved = st_->comp.codeBlock;
    st_->comp.codeBlock = h;
    std::int32_t convex = 0, random = 0;
    void* codeList = nullptr;
    void* constList = nullptr;
    std::int64_t codeCount = 0, constCount = 0;
    exec_p_(ws_, *st_, 1, frame.data(), frameLength, convex, random, codeList, codeCount,
            constList, constCount, status);
    st_->comp.codeBlock = saved;
    rlsblk_(*st_, h);
    const auto* c = static_cast<const std::int32_t*>(codeList);
    list.assign(c, c + codeCount);
    const auto* d = static_cast<const double*>(constList);
    constants.assign(d, d + constCount);
    rlsblkcm_(codeList);
    rlsblkcm_(constList);
    return status;
  }
};

TEST_F(RowCodeTest, VariablesBecomeColumnsOrTheirFixedValues) {
  std::vector<std::int32_t> list;
  std::vector<double> constants;
  ASSERT_EQ(run(2.0, list, constants), kRowOk);
  EXPECT_EQ(list, (std::vector<std::int32_t>{1070, -101, 1063, 1}));
  // X(2) fixed by data: its value is a constant.
  const std::int32_t v = BlockRef(ws_, *st_, st_->gen.variableOrder, 2).getInt(2);
  BlockRef(ws_, *st_, st_->model.vars.status, 2).putInt(v, 5);
  BlockRef(ws_, *st_, st_->model.vars.value, 6).putDouble(v, 7.5);
  ASSERT_EQ(run(2.0, list, constants), kRowOk);
  EXPECT_EQ(list, (std::vector<std::int32_t>{1070, -101, 1062, 0}));
  EXPECT_EQ(constants, (std::vector<double>{7.5}));
}

// The generation pass refuses every out-of-range element a row uses; one that
// reaches the interpreter is never used (an @IF branch not taken) and is 0.0.
TEST_F(RowCodeTest, SubscriptOutsideTheSetIsTheConstantZero) {
  std::vector<std::int32_t> list;
  std::vector<double> constants;
  ASSERT_EQ(run(4.0, list, constants), kRowOk);
  EXPECT_EQ(list, (std::vector<std::int32_t>{1070, -101, 1062, 0}));
  EXPECT_EQ(constants, (std::vector<double>{0.0}));
}

// A subscript computed from two frame values and an operator (folded at once
// when the operator has a plain value): frame {3, 1} gives X(3 - 1), X(3 * 1)
// and so on, by hand; a subscript outside 1..3 is the constant 0.
TEST_F(RowCodeTest, SubscriptsFromTwoFrameValues) {
  struct {
    std::int32_t op;
    std::int32_t left, right;
    std::int32_t column;  // -1: the constant 0
  } cases[] = {{31, 1, 2, -1}, {31, 2, 2, 1}, {32, 1, 2, 1}, {32, 2, 1, -1}, {33, 1, 2, 2}, {34, 1, 2, 2},
               {41, 1, 2, 0}, {40, 1, 2, -1}, {44, 1, 2, 2}, {45, 1, 2, 0}, {42, 1, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.op << " " << c.left << " " << c.right);
    const std::vector<std::int32_t> code = {-59, 4, c.left, 4, c.right, c.op, -58, 3, 1, 1, 0, 1};
    std::vector<std::int32_t> list;
    std::vector<double> constants;
    ASSERT_EQ(runCode(code, {3, 1}, list, constants), kRowOk);
    if (c.column < 0) {
      EXPECT_EQ(list, (std::vector<std::int32_t>{1070, -101, 1062, 0}));
    } else {
      EXPECT_EQ(list, (std::vector<std::int32_t>{1070, -101, 1063, c.column}));
    }
  }
}

// A condition block (BEGCND, the condition, ENDCND, IFGOTO) with frame {3, 1}
// and X(1) fixed at 7.5: the row is X(3) when the condition holds, else the
// constant 0. Truths by hand; `fast` tells whether the compact form runs the
// block (plain operators, index values, numbers, fixed element values) or leaves
// it to the interpreter (division, an element that is a column).
TEST_F(RowCodeTest, ConditionBlocksRunAtOnceOrByTheInterpreter) {
  const std::int32_t v = BlockRef(ws_, *st_, st_->gen.variableOrder, 2).getInt(1);
  BlockRef(ws_, *st_, st_->model.vars.status, 2).putInt(v, 5);
  BlockRef(ws_, *st_, st_->model.vars.value, 6).putDouble(v, 7.5);
  auto num = [](double x) {
    std::int32_t w[2];
    std::memcpy(w, &x, sizeof x);
    return std::vector<std::int32_t>{1, w[0], w[1]};
  };
  auto cat = [](std::initializer_list<std::vector<std::int32_t>> parts) {
    std::vector<std::int32_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const std::vector<std::int32_t> x1 = {-59, 4, 2, -58, 3, 1, 1};  // X(slot 2) = X(1)
  struct {
    const char* what;
    std::vector<std::int32_t> cond;
    int truth;  // -1: not run (a column in a condition)
    bool fast;
  } cases[] = {
      {"3 > 1", {4, 1, 4, 2, 41}, 1, true},
      {"3 <= 1", {4, 1, 4, 2, 38}, 0, true},
      {"3 >= 2.5 and 1 = 1", cat({{4, 1}, num(2.5), {39, 4, 2}, num(1), {36, 42}}), 1, true},
      {"1 > 2 or 3 = 3", cat({{4, 2}, num(2), {41, 4, 1}, num(3), {36, 43}}), 1, true},
      {"3 - 1 * 3 = 0", cat({{4, 1, 4, 2}, num(3), {33, 32}, num(0), {36}}), 1, true},
      {"X(1) > 7", cat({x1, num(7), {41}}), 1, true},
      {"X(1) < 7, with a line mark", cat({{-16, 12}, x1, num(7), {40}}), 0, true},
      {"X(4) = 0", cat({{-59}, num(4), {-58, 3, 1, 1}, num(0), {36}}), 1, true},
      {"3 / 1 = 3", cat({{4, 1, 4, 2, 34}, num(3), {36}}), 1, false},
      {"X(3) > 0", cat({{-59, 4, 1, -58, 3, 1, 1}, num(0), {41}}), -1, false},
      {"two values left", {4, 1, 4, 2}, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto e = static_cast<std::int32_t>(c.cond.size()) + 2;  // ENDCND's position
    const std::vector<std::int32_t> code = cat({{-5}, c.cond, {-4, 9, 10},
                                                {-59, 4, 1, -58, 3, 1, 1, 0, 1}, {5, 1, 0, 1}});
    std::int64_t ip = 0;
    EXPECT_EQ(fastCondition(code, {3, 1}, ip), c.fast);
    if (c.fast) {
      EXPECT_EQ(ip, c.truth == 1 ? e + 2 : e + 11);
    }
    if (c.truth < 0) continue;
    std::vector<std::int32_t> list;
    std::vector<double> constants;
    ASSERT_EQ(runCode(code, {3, 1}, list, constants), kRowOk);
    if (c.truth == 1) {
      EXPECT_EQ(list, (std::vector<std::int32_t>{1070, -101, 1063, 2}));
    } else {
      EXPECT_EQ(list, (std::vector<std::int32_t>{1070, -101, 1062, 0}));
    }
  }
  // Two values on top of a stack of 510 fit its 512 entries; on 511 they do
  // not, and the interpreter reports the full stack.
  const std::vector<std::int32_t> code = {-5, 4, 1, 4, 2, 41, -4, 9, 10};
  std::int64_t ip = 0;
  EXPECT_TRUE(fastCondition(code, {3, 1}, ip, kEvalStackDepth - 2));
  EXPECT_FALSE(fastCondition(code, {3, 1}, ip, kEvalStackDepth - 1));
}

TEST_F(RowCodeTest, FrameOf61ValuesIsRefusedAnd60Pass) {
  std::vector<std::int32_t> list;
  std::vector<double> constants;
  EXPECT_EQ(run(1.0, list, constants, 61), kRowFrameTooLong);
  EXPECT_EQ(run(1.0, list, constants, 60), kRowOk);
}

}  // namespace
}  // namespace zolma
