// Operators: arithmetic domains, comparisons, logic, texts, pending errors and
// the capture of a CALC assignment.
#include <cmath>
#include <limits>

#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {


// One binary operation with both operands, and the value, type and deferred error expected on top
// of the stack afterwards.
struct NumberCase {
  const char* what;
  std::int32_t op;
  double a;
  std::int32_t aType;
  double b;
  std::int32_t bType;
  double expected;      // NaN: expect NaN
  std::int32_t domain;  // -1 none, else the stop flag of the deferred error 5
  std::int32_t type;    // result type when computed
};

// A domain error leaves the left operand as the value, so 10^400 expects 10 and the cube root of
// -8 expects -8. The stop flag of a division follows the divisor alone: an unfixed divisor gives
// 0, while an unfixed 7 over a known 0 still gives 1. For a power, an unfixed base gives 0.
// Underflow is no error and yields 0, and 0/0 yields NaN without a deferred error.
constexpr NumberCase kNumberCases[] = {
    {"7/0 known divisor", kOpDiv, 7, N, 0, N, 7, 1, N},
    {"7/0 unfixed divisor", kOpDiv, 7, N, 0, U, 7, 0, N},
    {"unfixed 7/0 known divisor", kOpDiv, 7, U, 0, N, 7, 1, U},
    {"0/0", kOpDiv, 0, N, 0, N, kNaN, -1, N},
    {"tiny quotient", kOpDiv, 1e-300, N, 1e-10, N, 1e-290, -1, N},
    {"ordinary quotient", kOpDiv, 7, N, 2, U, 3.5, -1, U},
    {"negative cube root", kOpPow, -8, N, 1.0 / 3, N, -8, 1, N},
    {"negative odd power", kOpPow, -2, N, 3, N, -8, -1, N},
    {"negative even power", kOpPow, -2, N, 2, N, 4, -1, N},
    {"negative exponent", kOpPow, 2, N, -2, N, 0.25, -1, N},
    {"0^0", kOpPow, 0, N, 0, N, 0, 1, N},
    {"0^-1", kOpPow, 0, N, -1, N, 0, 1, N},
    {"0^NaN", kOpPow, 0, N, kNaN, N, 0, 1, N},
    {"0^2 keeps the base's type", kOpPow, 0, U, 2, N, 0, -1, U},
    {"10^400 overflows", kOpPow, 10, N, 400, N, 10, 1, N},
    {"10^-400 underflows to 0", kOpPow, 10, N, -400, N, 0, -1, N},
    {"0.1^-400 overflows", kOpPow, 0.1, N, -400, N, 0.1, 1, N},
    {"0.1^400 underflows to 0", kOpPow, 0.1, N, 400, N, 0, -1, N},
    {"unfixed base out of domain", kOpPow, -8, U, 0.5, N, -8, 0, U},
    {"sum", kOpAdd, 2, N, 3, N, 5, -1, N},
    {"difference", kOpSub, 2, N, 3, U, -1, -1, U},
    {"product", kOpMul, 4, N, 2.5, N, 10, -1, N},
    {"2 = 2", kOpCmpEq, 2, N, 2, N, 1, -1, N},
    {"unfixed comparison", kOpCmpLt, 1, U, 2, U, 1, -1, U},
    {"NaN = NaN", kOpCmpEq, kNaN, N, kNaN, N, 0, -1, N},
    {"NaN <> 1", kOpCmpNe, kNaN, N, 1, N, 1, -1, N},
    {"NaN <= 1", kOpCmpLe, kNaN, N, 1, N, 0, -1, N},
    {"1 >= NaN", kOpCmpGe, 1, N, kNaN, N, 0, -1, N},
    {"NaN > 1", kOpCmpGt, kNaN, N, 1, N, 0, -1, N},
    {"3 > 1", kOpCmpGt, 3, N, 1, N, 1, -1, N},
    {"NaN and 1", kOpAnd, kNaN, N, 1, N, 1, -1, N},
    {"0 and NaN", kOpAnd, 0, N, kNaN, N, 0, -1, N},
    {"0 or 0", kOpOr, 0, N, 0, N, 0, -1, N},
    {"0 or -2", kOpOr, 0, N, -2, N, 1, -1, N},
    {"max", kOpMax, 3, N, 1, N, 3, -1, N},
    {"max NaN left gives right", kOpMax, kNaN, N, 1, N, 1, -1, N},
    {"max NaN right gives right", kOpMax, 1, N, kNaN, N, kNaN, -1, N},
    {"min", kOpMin, 1, N, 3, N, 1, -1, N},
};

class OperatorTest : public ExecutorTest {};

TEST_F(OperatorTest, NumberOperationsFollowTheirDomainsAndTypes) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.what);
    // A new frame per case keeps stack entries and error records from leaking into the next one.
    // It also replaces the eerr pointer, which has to be set again before an operation can report
    // through it.
    f = ExecutorFrame{};
    f.eerr = &eerr;
    // An arbitrary position that must come back in eerr.i[0] and eerr.i[2] when the operation
    // defers an error.
    f.ip = 17;
    num(99);  // an entry below the operands stays untouched
    num(c.a, c.aType);
    num(c.b, c.bType);
    ASSERT_EQ(op(c.op), Step::kNext);
    ASSERT_EQ(f.stack.depth, 2);
    EXPECT_EQ(f.stack.value[1], 99);
    // NaN differs from itself, so an equality check could never pass here.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(top()));
    } else {
      EXPECT_DOUBLE_EQ(top(), c.expected);
    }
    if (c.domain < 0) {
      EXPECT_EQ(topPending(), 0);
      EXPECT_EQ(topType(), c.type);
    } else {
      ASSERT_GT(topPending(), 0);
      std::int32_t stop = -1;
      EXPECT_EQ(topRecord(stop), kErrDomain);
      EXPECT_EQ(stop, c.domain);
      // The failed operation keeps the left operand's type as well as its value, whatever the
      // right operand was.
      EXPECT_EQ(topType(), c.aType);
      EXPECT_EQ(eerr.i[0], 17);
      EXPECT_EQ(eerr.i[2], 17);
    }
    // This has to happen before the next round overwrites the frame, and with it the list that
    // holds the records.
    releasePending(st, f.pend);
  }
}

TEST_F(OperatorTest, OneOperandOperations) {
  struct {
    std::int32_t op;
    double a;
    double expected;
  } cases[] = {{kOpNegate, 2, -2}, {kOpNot, 0, 1}, {kOpNot, -3, 0}, {kOpNot, kNaN, 0}};
  for (const auto& c : cases) {
    f.stack.depth = 0;
    num(c.a, U);
    ASSERT_EQ(op(c.op), Step::kNext);
    EXPECT_EQ(f.stack.depth, 1);
    EXPECT_EQ(top(), c.expected);
    EXPECT_EQ(topType(), U);
  }
}

// Variable 1 has status 2 and counts as unfixed, variable 2 has status 6 and counts as fixed.
// Their values are 10 and 20. One unfixed operand is enough to make the sum unfixed, and the
// result no longer refers to a variable.
TEST_F(OperatorTest, VariableOfUnfixedStatusMakesTheResultUnfixed) {
  variables({2, 6});
  num(10, kTypeVariable, 1);
  num(20, kTypeVariable, 2);
  ASSERT_EQ(op(kOpAdd), Step::kNext);
  EXPECT_EQ(top(), 30);
  EXPECT_EQ(topType(), U);
  EXPECT_EQ(f.stack.ref[1], -1);
  num(20, kTypeVariable, 2);
  num(3);
  ASSERT_EQ(op(kOpMul), Step::kNext);
  EXPECT_EQ(topType(), N);
}

TEST_F(OperatorTest, TextsJoinAndRepeat) {
  text("AB");
  text("CD");
  ASSERT_EQ(op(kOpAdd), Step::kNext);
  EXPECT_EQ(topType(), kTypeText);
  EXPECT_EQ(top(), 4);
  EXPECT_EQ(textOf(f.stack.ref[1]), "ABCD");
  EXPECT_EQ(f.textCount, 1);  // the consumed newest text is released

  // Both operands now share one handle, so the join must read the text for both sides before
  // releasing it, and must not release it twice.
  num(f.stack.value[1], kTypeText, f.stack.ref[1]);  // the same text twice
  ASSERT_EQ(op(kOpAdd), Step::kNext);
  EXPECT_EQ(textOf(f.stack.ref[1]), "ABCDABCD");
  EXPECT_EQ(f.textCount, 1);

  // The factor stands on the left and loses its fraction, so 2.9 repeats the text twice. Zero and
  // negative factors give an empty text.
  struct {
    double k;
    const char* expected;
  } repeats[] = {{3, "ABABAB"}, {2.9, "ABAB"}, {1, "AB"}, {0, ""}, {-2, ""}};
  for (const auto& r : repeats) {
    f.stack.depth = 0;
    num(r.k);
    text("AB");
    ASSERT_EQ(op(kOpMul), Step::kNext);
    EXPECT_EQ(f.stack.depth, 1);
    EXPECT_EQ(textOf(f.stack.ref[1]), r.expected);
    EXPECT_EQ(top(), static_cast<double>(std::strlen(r.expected)));
  }
}

// A text is accepted only in text + text and number * text. The reversed product is refused, and
// so is comparing two texts.
TEST_F(OperatorTest, TextsAreRefusedElsewhere) {
  struct {
    const char* what;
    std::int32_t op;
    bool leftText;
    bool rightText;
  } cases[] = {
      {"text * 3", kOpMul, true, false},  {"text + 1", kOpAdd, true, false},
      {"1 + text", kOpAdd, false, true},  {"text - text", kOpSub, true, true},
      {"1 - text", kOpSub, false, true},   {"text < text", kOpCmpLt, true, true},
      {"text / 2", kOpDiv, true, false},  {"max with text", kOpMax, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f.stack.depth = 0;
    // Without this reset, the code left by the previous case could satisfy the check below.
    f.ierr = 0;
    if (c.leftText) text("AB"); else num(3);
    if (c.rightText) text("CD"); else num(3);
    EXPECT_EQ(op(c.op), Step::kStop);
    EXPECT_EQ(f.ierr, kErrText);
  }
  f.stack.depth = 0;
  text("AB");
  EXPECT_EQ(op(kOpNegate), Step::kStop);
  EXPECT_EQ(f.ierr, kErrText);
}

TEST_F(OperatorTest, PendingErrorsRideThroughOperations) {
  // The right operand's error skips the addition before the text test.
  text("AB");
  pendingNum(1);
  ASSERT_EQ(op(kOpAdd), Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_EQ(topPending(), 1);
  EXPECT_EQ(topType(), kTypePending);
  EXPECT_EQ(f.stack.ref[1], -1);

  // The largest record number wins; a division leaves its first operand's fields.
  f.stack.depth = 0;
  // Resetting the depth did not release record 1, so these two entries carry records 2 and 3.
  pendingNum(1);
  pendingNum(2);
  num(5, U, -1);
  // Entry 3 carries no record, so the 3 expected after the division can only come from entry 2.
  f.stack.pending[3] = 0;
  ASSERT_EQ(op(kOpDiv), Step::kNext);  // skipped: keeps its left operand and record 3
  EXPECT_EQ(topPending(), 3);
  EXPECT_EQ(topType(), N);
  // The entries now carry records 2 and 3, and the larger number survives.
  ASSERT_EQ(op(kOpCmpEq), Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_EQ(topPending(), 3);

  // One operand: the entry stays as it was.
  num(4);
  // The record number is written straight into the entry, which keeps its ordinary type and value.
  f.stack.pending[2] = 2;
  ASSERT_EQ(op(kOpNegate), Step::kNext);
  EXPECT_EQ(top(), 4);
  EXPECT_EQ(topPending(), 2);
}

// A CALC statement "X = value" ends in SUB, LINEMARK, ENDROW 0.
class CaptureTest : public ExecutorTest {
 protected:
  // The instructions take positions 1 to 5, with SUB at 1, LINEMARK at 2 and its operand 7 at 3. A
  // capture depends on what follows the SUB, so the code must be loaded before an operation runs.
  void SetUp() override {
    ExecutorTest::SetUp();
    variables({2});
    emit({kOpSub, kOpLinemark, 7, kOpEndRow, 0});
    loadCode();
    f.calcMode = true;
  }
};

// The capture needs calc mode, a variable as left operand and nothing else below the two operands.
// It takes the right operand as the value and reads the line number from the LINEMARK.
TEST_F(CaptureTest, VariableOnTheLeftIsCaptured) {
  num(10, kTypeVariable, 1);
  num(5);
  ASSERT_EQ(op(kOpSub), Step::kNext);
  EXPECT_TRUE(f.captured);
  EXPECT_EQ(f.captureVariable, 1);
  EXPECT_EQ(f.captureValue, 5);
  EXPECT_EQ(f.lineno, 7);
  EXPECT_EQ(f.ip, 3);  // on the LINEMARK's operand
  EXPECT_EQ(top(), 5);  // the residual 10 - 5
}

TEST_F(CaptureTest, NumberOnTheLeftOrDeeperStackCapturesNothing) {
  num(5);
  num(10, kTypeVariable, 1);
  ASSERT_EQ(op(kOpSub), Step::kNext);
  EXPECT_FALSE(f.captured);
  // Back on the SUB, so that the extra entry below the operands is the only reason left for not
  // capturing.
  f.ip = 1;
  f.stack.depth = 0;
  num(1);
  num(10, kTypeVariable, 1);
  num(5);
  ASSERT_EQ(op(kOpSub), Step::kNext);
  EXPECT_FALSE(f.captured);
}

// A pending error rides through an addition, but here the right operand is the value to assign, so
// its error ends the run at once.
TEST_F(CaptureTest, PendingValueStopsWithItsError) {
  num(10, kTypeVariable, 1);
  pendingNum(-1);
  EXPECT_EQ(op(kOpSub), Step::kStop);
  EXPECT_EQ(f.ierr, kErrDomain);
  EXPECT_FALSE(f.captured);
}

TEST_F(CaptureTest, SubmodelOperandIsRefused) {
  num(10, kTypeVariable, 1);
  num(0, kTypeSubmodel, 1);
  EXPECT_EQ(op(kOpSub), Step::kStop);
  EXPECT_EQ(f.ierr, kErrSubmodelUse);
}

// Same code and operands as in the capturing case. With calc mode off, SUB is a plain subtraction
// and the position stays on it.
TEST_F(CaptureTest, GenerationModeCapturesNothing) {
  f.calcMode = false;
  num(10, kTypeVariable, 1);
  num(5);
  ASSERT_EQ(op(kOpSub), Step::kNext);
  EXPECT_FALSE(f.captured);
  EXPECT_EQ(f.ip, 1);
}

}  // namespace
}  // namespace zolma::testing_exec
