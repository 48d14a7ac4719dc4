// The executor frame on hand-made CodeStreams, and executor error messages.
#include "executor/xecutes_table.h"

#include <cmath>
#include <limits>

#include "services/param_format.h"
#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

class FrameTest : public ExecutorTest {};

TEST_F(FrameTest, RunsPushesAndOperatorsToAResult) {
  emitNumber(2);
  emitNumber(3);
  emit({kOpLinemark, 9, kOpAdd, 1070, 12345});
  emitNumber(4);
  emit({kOpMul});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(result, 20);
  EXPECT_EQ(blocks.lineno, 9);
  EXPECT_FALSE(notDone);
}

TEST_F(FrameTest, ResultIsTheFirstEntryNotTheTop) {
  emitNumber(1);
  emitNumber(2);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(result, 1);
}

TEST_F(FrameTest, EmptyRangeCompletes) {
  EXPECT_EQ(run(false), 0);
  EXPECT_FALSE(notDone);
  // Only the variable list is left, holding room for one entry.
  EXPECT_NE(blocks.rowvar, nullptr);
  EXPECT_EQ(blocks.rowip, nullptr);
  EXPECT_EQ(blocks.frmwrd, nullptr);
  releaseWorkingBlocks(blocks);
}

TEST_F(FrameTest, InvalidOpcodesStopTheRun) {
  for (std::int32_t bad : {300, 305, 310, 12, -9, 311, -67}) {
    SCOPED_TRACE(bad);
    code.clear();
    emitNumber(1);
    emit({bad});
    EXPECT_EQ(run(), 58);
    EXPECT_TRUE(notDone);
  }
  char line[64];
  std::snprintf(line, sizeof line, " Unsupported function code: %10d\n", 300);
  EXPECT_NE(output().find(line), std::string::npos);
}

// Code that is missing or cut short stops the run with code 58 rather than
// reading words outside its block (the sanitized build sees any such read).
TEST_F(FrameTest, CodeOutsideItsBlockStopsTheRun) {
  std::int32_t ierr = 0;
  st.comp.codeBlock = 0;  // no CodeStream at all
  execcalc_(ws, st, 1, 3, ierr);
  EXPECT_EQ(ierr, 58);

  // Line marks, then a PUSH STR whose length word is the block's last word: its
  // characters would lie past the block.
  struct {
    std::int32_t length;
    std::int32_t expected;
  } cases[] = {{0, 0}, {-1, 0}, {1, 58}, {1 << 30, 58}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::int64_t n = 6;  // a whole number of 8-byte units: the block holds exactly these
    int status = 0;
    setblk_(ws, st, 2, n, st.comp.codeBlock, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(n, 6);
    const BlockRef b(ws, st, st.comp.codeBlock, 2);
    std::int64_t p = 1;
    for (std::int32_t w : {kOpLinemark, 7, kOpLinemark, 8, kOpPushStr, c.length}) b.putInt(p++, w);
    execcalc_(ws, st, 1, 6, ierr);
    EXPECT_EQ(ierr, c.expected);
    execcalc_(ws, st, 1, 9, ierr);  // a range past the block's end
    EXPECT_EQ(ierr, 58);
  }
}

TEST_F(FrameTest, StackDepthLimit) {
  emit({kOpPushZ, 509, kOpPushZ, 0, kOpPushZ, 1});
  EXPECT_EQ(run(), 0);  // 510 entries may be pushed
  code.clear();
  emit({kOpPushZ, 510, kOpNegate});
  EXPECT_EQ(run(), 100);  // ...but no instruction runs on a stack that deep
  EXPECT_NE(output().find("Stack overflow. Expression too complex."), std::string::npos);
  code.clear();
  emit({kOpPushZ, 511});
  EXPECT_EQ(run(), 100);
}

TEST_F(FrameTest, TextsAreReleasedAtTheEnd) {
  const std::int64_t freeBefore = st.mem.freeWords;
  emitText("hello");
  emitText("");
  emitText(" world");
  emit({kOpAdd, kOpAdd});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(result, 11);
  // Only the code block remains.
  EXPECT_EQ(st.mem.freeWords, freeBefore - st.mem.blockSize[static_cast<std::size_t>(st.comp.codeBlock)]);
}

TEST_F(FrameTest, TheTextHandleLimit) {
  for (int k = 0; k < MXTEXTHAND; ++k) emitText("x");
  EXPECT_EQ(run(), 0);
  emitText("y");
  EXPECT_EQ(run(), 21);
  EXPECT_EQ(eerr.i[0], static_cast<std::int32_t>(code.size()) - 2);  // at the 129th PUSH STR
}

TEST_F(FrameTest, UnfixedReferenceMarkIsNotReturned) {
  variables({2});
  st.core.traceLevel = 3;
  emit({kOpPushV, 1});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(result, 10);
  EXPECT_EQ(output(), "      XECUTES: IP, IEND=" + formatListInt(0) + formatListInt(2) + "\n");
}

TEST_F(FrameTest, DeferredErrorDoesNotStopTheRun) {
  emitNumber(7);
  emitNumber(0);
  emit({kOpDiv});
  emitNumber(1);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(result, 7);
}

TEST_F(FrameTest, TheDispatchTable) {
  struct {
    std::int32_t op;
    Handler h;
  } cases[] = {{-16, Handler::kLinemark}, {-15, Handler::kSkipOperand}, {-17, Handler::kNone},
               {251, Handler::kNone},     {35, Handler::kOperator},     {13, Handler::kPush},
               {46, Handler::kInvalid},   {-66, Handler::kStochastic},  {311, Handler::kInvalid},
               {253, Handler::kStochastic}, {-60, Handler::kStochastic}, {130, Handler::kScenario},
               {304, Handler::kScenario}};
  for (const auto& c : cases) EXPECT_EQ(handlerOf(c.op), c.h) << c.op;
}

TEST_F(FrameTest, FailingCalcSectionMergesItsErrorAndLine) {
  st.err.i = {1, 2, 3, 4};
  emit({kOpLinemark, 4});
  emitText("a");
  emit({kOpLinemark, 5});
  emitNumber(1);
  emit({kOpAdd, kOpLinemark, 6});
  loadCode();
  std::int32_t ierr = 0;
  execcalc_(ws, st, 1, static_cast<std::int32_t>(code.size()), ierr);
  EXPECT_EQ(ierr, kErrText);
  EXPECT_EQ(st.msg.errorSourceLine, 5);
  EXPECT_EQ(st.err.i[1], 2);  // fields the run did not set survive
}

// Executor error records and messages.
TEST(ExecutorErrors, CodesToMessages) {
  struct {
    std::int32_t code;
    int message;
  } cases[] = {{1, 65},  {2, 70},    {4, 67},    {5, 69},    {6, 172},   {14, 172},
               {21, 221}, {22, 0},   {58, 142},  {100, 85},  {106, 149}, {115, 247},
               {121, 191}, {0, 172}, {122, 172}, {-1, 172}};
  for (const auto& c : cases) EXPECT_EQ(executorMessageNumber(c.code), c.message) << c.code;
}

TEST(ExecutorErrors, MergeCopiesOnlySetFields) {
  EnvState st{};
  st.err.i = {1, 2, 3, 4};
  st.err.d = {1, 2, 3, 4, 5};
  st.err.t1.fill('x');
  st.err.t2.fill('y');
  const EnvState before = st;
  ErrorRecord r;
  clearerr_(r);
  Workspace ws;
  eerrtolerrconditional_(ws, st, r);
  EXPECT_EQ(st.err.i, before.err.i);
  EXPECT_EQ(st.err.d, before.err.d);
  EXPECT_EQ(st.err.t1, before.err.t1);
  EXPECT_EQ(st.err.t2, before.err.t2);
  r.i[1] = 9;
  r.d[2] = std::numeric_limits<double>::quiet_NaN();
  r.t2[0] = 'F';
  eerrtolerrconditional_(ws, st, r);
  EXPECT_EQ(st.err.i, (std::array<std::int32_t, 4>{1, 9, 3, 4}));
  EXPECT_TRUE(std::isnan(st.err.d[2]));
  EXPECT_EQ(st.err.d[1], 2);
  EXPECT_EQ(st.err.t1, before.err.t1);
  EXPECT_EQ(st.err.t2[0], 'F');
  EXPECT_EQ(st.err.t2[1], ' ');
}

TEST_F(FrameTest, MessagePrintsAndResetsTheCalcFlag) {
  symxec_emess_(ws, st, 5);
  EXPECT_NE(output().find("Undefined arithmetic operation."), std::string::npos);
  EXPECT_EQ(st.msg.sourceLineFlag, 0);
}

}  // namespace
}  // namespace zolma::testing_exec
