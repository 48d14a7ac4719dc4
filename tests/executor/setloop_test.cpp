// Set loops, jumps and conditions on hand-made CodeStreams.
#include "executor/setloop.h"

#include <cmath>
#include <functional>
#include <limits>

#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

// Assembles CodeStreams that contain jumps, runs them and compares the result. Jumps are emitted
// with an offset of 0 and patched once their target is known; loop() builds on this and can be
// nested through its body. The procedure tests further down inherit these helpers and put a second
// code block beside the main one, while the membership tests need only the plain executor fixture
// and a set with named members.
class SetLoopTest : public ExecutorTest {
 protected:
  // The 1-based position that the next emitted word will take.
  std::int32_t here() const { return static_cast<std::int32_t>(code.size()) + 1; }
  // A jump instruction whose offset is patched later; returns the offset word.
  std::int32_t jumpFrom(std::int32_t op) {
    // In empty code the opcode takes word 1 and the offset word 2; here() is then 3, so 2 is
    // returned.
    emit({op, 0});
    return here() - 1;
  }
  void patch(std::int32_t offsetWord, std::int32_t target) {
    // An offset counts from its own word, neither from the opcode nor from the next instruction:
    // word 5 with target 9 holds 4, and a jump back is negative. The index is one lower because
    // the vector counts from 0.
    code[static_cast<std::size_t>(offsetWord - 1)] = target - offsetWord;
  }
  // SETUP s; loop head: GETNEXT; body; GOTO head; POPSET.
  template <class Body>
  void loop(std::int32_t s, Body body) {
    emit({kOpSetup, s});
    // The head lies after SETUP, so the jump back fetches the next member without opening the set
    // again.
    const std::int32_t head = here();
    const std::int32_t exit = jumpFrom(kOpGetNext);
    body();
    patch(jumpFrom(kOpGoto), head);
    // Patched only after the GOTO is in place, so the exit lands on POPSET. An empty set takes
    // this way at its first GETNEXT and still closes its loop.
    patch(exit, here());
    emit({kOpPopSet});
  }
};

TEST_F(SetLoopTest, LoopsWalkTheMembersIntoTheIndexFrame) {
  struct {
    std::int32_t outer, inner;
    // 3 x 2 gives 6 * 3 = 18. With an empty set on either level the body never runs and the 0
    // pushed first remains.
    double expected;
  } cases[] = {{3, 2, (1 + 2 + 3) * (1 + 2)}, {3, 0, 0}, {0, 2, 0}, {1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outer << " x " << c.inner);
    primitiveSets({c.outer, c.inner});
    code.clear();
    emitNumber(0);
    loop(1, [&] {
      loop(2, [&] {
        // Slot 1 holds the outer member and slot 2 the inner one, in the order in which the loops
        // were opened.
        emit({kOpPushX, 1, kOpPushX, 2, kOpMul, kOpAdd});
      });
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(result, c.expected);
  }
}

// Two index slots and an operator, run at once by the executor when the
// operator has a plain value: every operator agrees with the sum enumerated
// here over members 1..4 and 1..2 (sets of two sizes, so that operands taken
// in the wrong order change the sum; DIV and POW take the full path).
TEST_F(SetLoopTest, IndexPairsAndTheirOperator) {
  struct {
    std::int32_t op;
    double (*value)(double, double);
  } cases[] = {
      {kOpAdd, [](double i, double j) { return i + j; }},
      {kOpSub, [](double i, double j) { return i - j; }},
      {kOpMul, [](double i, double j) { return i * j; }},
      {kOpDiv, [](double i, double j) { return i / j; }},
      {kOpPow, [](double i, double j) { return std::pow(i, j); }},
      {kOpCmpEq, [](double i, double j) { return i == j ? 1.0 : 0.0; }},
      {kOpCmpNe, [](double i, double j) { return i != j ? 1.0 : 0.0; }},
      {kOpCmpLe, [](double i, double j) { return i <= j ? 1.0 : 0.0; }},
      {kOpCmpGe, [](double i, double j) { return i >= j ? 1.0 : 0.0; }},
      {kOpCmpLt, [](double i, double j) { return i < j ? 1.0 : 0.0; }},
      {kOpCmpGt, [](double i, double j) { return i > j ? 1.0 : 0.0; }},
      {kOpAnd, [](double i, double j) { return i != 0 && j != 0 ? 1.0 : 0.0; }},
      {kOpOr, [](double i, double j) { return i != 0 || j != 0 ? 1.0 : 0.0; }},
  };
  primitiveSets({4, 2});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    double expected = 0.0;
    for (int i = 1; i <= 4; ++i) {
      // For SUB the differences add up to 20 - 12 = 8 and the j to 12, so 92 is expected; swapped
      // operands would give -68.
      for (int j = 1; j <= 2; ++j) expected += 10.0 * c.value(i, j) + j;
    }
    for (bool calcMode : {true, false}) {
      code.clear();
      emitNumber(0);
      // Each body adds 10 * (i op j) and then j: the stack goes on from the
      // folded pair as it does from the three instructions.
      loop(1, [&] {
        loop(2, [&] {
          emit({kOpPushX, 1, kOpPushX, 2, c.op});
          emitNumber(10);
          emit({kOpMul, kOpAdd, kOpPushX, 2, kOpAdd});
        });
      });
      EXPECT_EQ(run(calcMode), 0);
      EXPECT_DOUBLE_EQ(result, expected);
      if (!calcMode) releaseWorkingBlocks(blocks);
    }
  }
}

TEST_F(SetLoopTest, ConditionalJumps) {
  // IF 0 THEN 5 ELSE 7, then a true condition that falls through.
  emitNumber(0);
  // IFGOTO jumps when its condition is false, so the 0 leads past the 5 and the GOTO to the 7.
  const std::int32_t toElse = jumpFrom(kOpIfGoto);
  emitNumber(5);
  const std::int32_t toEnd = jumpFrom(kOpGoto);
  patch(toElse, here());
  emitNumber(7);
  patch(toEnd, here());
  emitNumber(std::numeric_limits<double>::quiet_NaN());
  const std::int32_t skip = jumpFrom(kOpIfGoto);
  emitNumber(8);
  patch(skip, here());
  EXPECT_EQ(run(), 0);
  // The result is the lowest value left on the stack, so later pushes lie above the 7 and do not
  // replace it.
  EXPECT_EQ(result, 7);
}

TEST_F(SetLoopTest, ConditionsThatCannotBeUsed) {
  struct {
    const char* what;
    std::function<void()> condition;
    // The division by zero raises only a pending error; it becomes the run's error when the
    // condition is used.
    std::int32_t ierr;
  } cases[] = {
      {"text", [&] { emitText("yes"); }, kErrText},
      {"text condition", [&] { emit({kOpBegCnd}); emitText("yes"); emit({kOpEndCnd}); }, kErrText},
      {"pending division", [&] { emitNumber(7); emitNumber(0); emit({kOpDiv}); }, kErrDomain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    code.clear();
    c.condition();
    patch(jumpFrom(kOpIfGoto), here());
    EXPECT_EQ(run(), c.ierr);
  }
}

TEST_F(SetLoopTest, UndecidedConditionMakesLaterTrueConditionsJumpInGeneration) {
  variables({2});
  emit({kOpBegCnd, kOpPushV, 1, kOpEndCnd});
  const std::int32_t first = jumpFrom(kOpIfGoto);
  emitNumber(5);
  patch(first, here());
  emitNumber(1);
  const std::int32_t second = jumpFrom(kOpIfGoto);
  emitNumber(6);
  patch(second, here());
  emitNumber(9);
  // The undecided variable makes the first jump skip the 5. From then on the true condition 1
  // jumps as well and skips the 6, so the 9 is the only value pushed.
  EXPECT_EQ(run(false), 0);
  EXPECT_EQ(result, 9);
  EXPECT_TRUE(notDone);
  // In CALC mode the same condition is used with its value (10: true).
  EXPECT_EQ(run(true), 0);
  // Both conditions hold and nothing is skipped: 5, 6 and 9 are pushed, and the lowest of them is
  // the result.
  EXPECT_EQ(result, 5);
}

TEST_F(SetLoopTest, NestingLimits) {
  for (int k = 0; k < MXFRST - 1; ++k) emit({kOpBegFor});
  // Loops still open at the end of the code are no error, so the limit can be filled without
  // closing any.
  EXPECT_EQ(run(), 0);
  emit({kOpBegFor});
  EXPECT_EQ(run(), kErrLoopLevels);
  // BEGFOR is a single word, so the last word of the code is the position of the one that failed.
  EXPECT_EQ(eerr.i[2], here() - 1);

  primitiveSets({2});
  code.clear();
  // Without POPSET each SETUP keeps its loop entry. Running out of entries is reported as a stack
  // overflow, unlike the BEGFOR limit above.
  for (int k = 0; k < kLoopEntries; ++k) emit({kOpSetup, 1});
  EXPECT_EQ(run(), 0);
  emit({kOpSetup, 1});
  EXPECT_EQ(run(), kErrStackOverflow);
}

TEST_F(SetLoopTest, SizeAndReferencePushes) {
  primitiveSets({4});
  emit({kOpSize, 1, kOpDupeTos, kOpAdd, kOpRowVec, 3, kOpProcPtr, 2});
  loadCode();
  // Stepped by hand so that the types and references on the stack can be examined afterwards.
  for (f.ip = 1; f.ip <= f.iend; ++f.ip) {
    const std::int32_t op = codeAt(ws, f, f.ip);
    ASSERT_EQ(op == kOpAdd ? xecuteOperator(ws, st, f, op) : xecuteControl(ws, st, f, op),
              Step::kNext);
  }
  EXPECT_EQ(f.stack.depth, 3);
  // The set's size 4, duplicated and added: 4 + 4 = 8, in one entry.
  EXPECT_EQ(f.stack.value[1], 8);
  EXPECT_EQ(f.stack.type[2], kTypeRowFamily);
  EXPECT_EQ(f.stack.ref[2], 3);
  EXPECT_EQ(f.stack.type[3], kTypeProcedure);
  EXPECT_EQ(f.stack.ref[3], 2);
}

}  // namespace
}  // namespace zolma::testing_exec

namespace zolma::testing_exec {
namespace {

// Procedures in a code block of their own: 1 calls itself, 2 adds 1 to a CALC
// line marker and fails on a text, 3 computes and returns.
class ProcedureTest : public SetLoopTest {
 protected:
  void SetUp() override {
    // Must come first, since store() needs the workspace and state.
    SetLoopTest::SetUp();
    const std::vector<std::int32_t> procs = {kOpExecProc, 1,                       // 1: 1..2
                                             kOpLinemark, 3, kOpPushStr, 1, 'x', kOpNegate,  // 2: 3..8
                                             kOpPushZ, 2, kOpAdd};              // 3: 9..11
    store(st.exec.procedures.code, procs);
    // Procedure p runs from its own start to the word before the next one. The fourth entry, 12,
    // is one past the last word and closes procedure 3.
    store(st.exec.procedures.starts, {1, 3, 9, 12});
    st.exec.procedures.count = 3;
  }
  // The handle is taken by reference, so the new block is known to the procedure table itself. A
  // failed assertion leaves only this function; SetUp goes on.
  void store(BlockHandle& h, const std::vector<std::int32_t>& words) {
    std::int32_t n = static_cast<std::int32_t>(words.size());
    int status = 0;
    setblk_(ws, st, 2, n, h, status);
    ASSERT_EQ(status, 0);
    for (std::size_t i = 0; i < words.size(); ++i) {
      BlockRef(ws, st, h, 2).putInt(static_cast<std::int64_t>(i) + 1, words[i]);
    }
  }
};

TEST_F(ProcedureTest, CallsRunAndReturn) {
  emitNumber(4);
  emit({kOpExecProc, 3});
  emitNumber(5);
  emit({kOpAdd});
  EXPECT_EQ(run(), 0);
  // 4 + 5: the procedure leaves nothing on the caller's stack, or the 5 would be added to that
  // instead of the 4.
  EXPECT_EQ(result, 9);
  EXPECT_EQ(st.exec.procedureDepth, 0);
}

TEST_F(ProcedureTest, RecursionLimitAndFailuresLowerTheDepth) {
  emit({kOpExecProc, 1});
  EXPECT_EQ(run(), kErrProcedureDepth);
  // Each level of the recursion lowers the depth on its way out, also after an error; otherwise
  // later calls would start nearer the limit.
  EXPECT_EQ(st.exec.procedureDepth, 0);
  EXPECT_EQ(st.err.i[0], kMaxProcedureDepth);

  code = {kOpExecProc, 2};
  const BlockHandle mainCode = st.comp.codeBlock;
  EXPECT_EQ(run(), kErrText);
  EXPECT_EQ(st.exec.procedureDepth, 0);
  EXPECT_EQ(st.msg.errorSourceLine, 3);  // the procedure's line
  // The procedure's code lies in another block, so the main one has to be current again even after
  // a failure.
  EXPECT_EQ(st.comp.codeBlock, mainCode);
}

}  // namespace
}  // namespace zolma::testing_exec

namespace zolma::testing_exec {
namespace {

// @IN and @INDEX over a primitive set with members NY, LA and SF.
class MembershipTest : public ExecutorTest {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    primitiveSets({3});
    NameStore& names = st.model.kpname;
    // The order matters: it gives NY, LA and SF the numbers 1, 2 and 3 that the table below
    // expects.
    for (std::string_view m : {"NY", "LA", "SF"}) {
      int status = 0;
      add_name_hash_(ws, st, names.nameBlock, names.nameCount, names.nameCapacity, m,
                     static_cast<std::int32_t>(m.size()), names.hashBlock, names.hashSize, status);
      ASSERT_EQ(status, 0);
    }
    BlockRef(ws, st, st.model.sets.inxntr, 2).putInt(1, 1);
  }
};

TEST_F(MembershipTest, InAndIndexTable) {
  struct {
    const char* what;
    std::function<void()> argument;
    // Set 0 looks the name up without a set; @IN then gives the index as well, 3 for SF, and not
    // just 1.
    std::int32_t set;
    double in;
    double index;
  } cases[] = {
      {"2.5 rounds to member 3", [&] { emitNumber(2.5); }, 1, 1, 3},
      {"-0.5 rounds to -1", [&] { emitNumber(-0.5); }, 1, 0, 0},
      {"beyond the members", [&] { emitNumber(4); }, 1, 0, 0},
      {"member name", [&] { emitText("LA"); }, 1, 1, 2},
      {"unknown name", [&] { emitText("XX"); }, 1, 0, 0},
      {"bare name", [&] { emitText("SF"); }, 0, 3, 3},
      {"bare unknown name", [&] { emitText("XX"); }, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (std::int32_t op : {kOpIn, kOpIndex}) {
      code.clear();
      c.argument();
      emit({op, c.set});
      EXPECT_EQ(run(), 0);
      EXPECT_EQ(result, op == kOpIn ? c.in : c.index);
    }
  }
}

TEST_F(MembershipTest, UnfixedArgumentGivesZeroUnfixed) {
  // The 2 would be a member, but an argument that is not fixed yet gives no answer: the result is
  // 0 and stays unfixed.
  num(2, kTypeUnfixed);
  code = {kOpIndex, 1};
  loadCode();
  ASSERT_EQ(xecuteControl(ws, st, f, kOpIndex), Step::kNext);
  EXPECT_EQ(top(), 0);
  EXPECT_EQ(topType(), kTypeUnfixed);
}

}  // namespace
}  // namespace zolma::testing_exec
