// Set conditions in generation runs: the compact form, the guard of a loop's
// body stepped over inside GETNEXT, and what their reads of fixed values do to
// the rows, on hand-made CodeStreams.
#include "executor/xecutes_cond.h"

#include <functional>

#include "executor/setloop.h"
#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

class CompactConditionTest : public ExecutorTest {
 protected:
  std::int32_t here() const { return static_cast<std::int32_t>(code.size()) + 1; }
  std::int32_t jumpFrom(std::int32_t op) {
    emit({op, 0});
    return here() - 1;
  }
  void patch(std::int32_t offsetWord, std::int32_t target) {
    code[static_cast<std::size_t>(offsetWord - 1)] = target - offsetWord;
  }
  // Sets 1 (4 members) and 2 (5 members); the attribute of set 1 is E(i) =
  // 10 i, fixed by data since pass `fixPass`, that of set 2 F(j) = 10 (4 + j),
  // fixed since pass 0.
  void model(std::int32_t status = 5, std::int32_t fixPass = 0) {
    primitiveSets({4, 5});
    std::vector<std::int32_t> statuses(9, 5);
    for (int v = 0; v < 4; ++v) statuses[static_cast<std::size_t>(v)] = status;
    variables(statuses);
    for (std::int32_t v = 1; v <= 9; ++v) {
      BlockRef(ws, st, st.model.vars.firstReference, 2).putInt(v, v <= 4 ? fixPass : 0);
    }
  }
  // E(slot value) for set 1, F(slot value) for set 2.
  void element(std::int32_t slot, std::int32_t set = 1) {
    emit({kOpBegSubscr, kOpPushX, slot, kOpEndSubscr, kOpPushS, 1, set});
  }
  // Runs the code in generation mode; IERR, with the rows recorded.
  std::int32_t generate(std::int32_t& rows) {
    loadCode();
    std::int32_t ierr = 0;
    std::int32_t nobjrow = 0;
    bool warn = false;
    xecutes_p_(ws, st, 1, static_cast<std::int32_t>(code.size()), false, notDone, rows, nullptr,
               nullptr, nobjrow, warn, 1, result, blocks, eerr, ierr);
    releaseWorkingBlocks(blocks);
    return ierr;
  }
};

// Conditions over i in 1..4 (slot 1) and j in 1..5 (slot 2), each summing
// 10 i + j over the pairs it keeps, as the guard of the inner loop's body and
// as a condition inside it; the sums are enumerated here. DIV takes the full
// path, and so does every member of a condition on an unfixed element.
TEST_F(CompactConditionTest, ConditionsKeepThePairsTheyEnumerate) {
  struct {
    const char* what;
    std::function<void()> emitCondition;
    std::function<bool(int, int)> keeps;
  } cases[] = {
      {"j <= i", [this] { emit({kOpPushX, 2, kOpPushX, 1, kOpCmpLe}); },
       [](int i, int j) { return j <= i; }},
      {"10 j <= E(i) and j > 1",
       [this] {
         emit({kOpPushX, 2});
         emitNumber(10);
         emit({kOpMul});
         element(1);
         emit({kOpCmpLe, kOpPushX, 2});
         emitNumber(1);
         emit({kOpCmpGt, kOpAnd});
       },
       [](int i, int j) { return 10 * j <= 10 * i && j > 1; }},
      {"F(j) = E(i) + 20",
       [this] {
         element(2, 2);
         element(1);
         emitNumber(20);
         emit({kOpAdd, kOpCmpEq});
       },
       [](int i, int j) { return 10 * (4 + j) == 10 * i + 20; }},
      {"not j = 3 or i = 2",
       [this] {
         emit({kOpPushX, 2});
         emitNumber(3);
         emit({kOpCmpEq, kOpNot, kOpPushX, 1});
         emitNumber(2);
         emit({kOpCmpEq, kOpOr});
       },
       [](int i, int j) { return j != 3 || i == 2; }},
      {"-j >= -2, max(i, j) < 4",
       [this] {
         emit({kOpPushX, 2, kOpNegate});
         emitNumber(-2);
         emit({kOpCmpGe, kOpPushX, 1, kOpPushX, 2, kOpMax});
         emitNumber(4);
         emit({kOpCmpLt, kOpAnd});
       },
       [](int i, int j) { return -j >= -2 && (i > j ? i : j) < 4; }},
      {"j / 2 <= 1 (full path)",
       [this] {
         emit({kOpPushX, 2});
         emitNumber(2);
         emit({kOpDiv});
         emitNumber(1);
         emit({kOpCmpLe});
       },
       [](int, int j) { return j / 2.0 <= 1; }},
  };
  for (const auto& c : cases) {
    double expected = 0.0;
    for (int i = 1; i <= 4; ++i) {
      for (int j = 1; j <= 5; ++j) expected += c.keeps(i, j) ? 10 * i + j : 0;
    }
    for (bool guard : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (guard ? ", guard" : ", inside the body"));
      model();
      code.clear();
      emitNumber(0);
      emit({kOpSetup, 1});
      const std::int32_t outer = here();
      const std::int32_t outerExit = jumpFrom(kOpGetNext);
      emit({kOpSetup, 2});
      const std::int32_t inner = here();
      const std::int32_t innerExit = jumpFrom(kOpGetNext);
      if (!guard) emit({kOpNopParen, 44});  // the body no longer opens with the condition
      emit({kOpLinemark, 7, kOpBegCnd});
      c.emitCondition();
      emit({kOpEndCnd});
      const std::int32_t skip = jumpFrom(kOpIfGoto);
      emit({kOpPushX, 1});
      emitNumber(10);
      emit({kOpMul, kOpPushX, 2, kOpAdd, kOpAdd});
      patch(skip, guard ? inner : here());
      patch(jumpFrom(kOpGoto), inner);
      patch(innerExit, here());
      emit({kOpPopSet});
      patch(jumpFrom(kOpGoto), outer);
      patch(outerExit, here());
      emit({kOpPopSet});
      std::int32_t rows = 0;
      EXPECT_EQ(generate(rows), 0);
      EXPECT_EQ(result, expected);
      EXPECT_EQ(blocks.lineno, 7);
      EXPECT_FALSE(notDone);
    }
  }
}

// A row whose guard reads E(i): recorded in the pass after E's fix pass, not
// in E's own pass; a value never fixed, or not fixed at all, leaves the row
// undetermined. The same with the condition inside the loop's body.
TEST_F(CompactConditionTest, ReadsOfFixedValuesDateTheRow) {
  struct {
    const char* what;
    std::int32_t status, fixPass;
    std::int32_t rows;
    bool notDone;
  } cases[] = {
      {"fixed in pass 0", 5, 0, 1, false},
      {"fixed in pass 1", 5, 1, 0, false},
      {"never fixed", 5, kUnsetMark, 0, true},
      {"not fixed", 2, 0, 0, true},
  };
  for (const auto& c : cases) {
    for (bool guard : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (guard ? ", guard" : ", inside the body"));
      model(c.status, c.fixPass);
      code.clear();
      emit({kOpBegRow, kOpPushZ, 1, kOpSetup, 1});
      const std::int32_t head = here();
      const std::int32_t exit = jumpFrom(kOpGetNext);
      if (!guard) emit({kOpNopParen, 44});
      emit({kOpBegCnd});
      element(1);
      emitNumber(15);
      emit({kOpCmpGt, kOpEndCnd});
      const std::int32_t skip = jumpFrom(kOpIfGoto);
      emit({kOpPushX, 1, kOpAdd});
      patch(skip, guard ? head : here());
      patch(jumpFrom(kOpGoto), head);
      patch(exit, here());
      emit({kOpPopSet, kOpEndRow, kRowLess});
      std::int32_t rows = -1;
      EXPECT_EQ(generate(rows), 0);
      EXPECT_EQ(rows, c.rows);
      EXPECT_EQ(notDone, c.notDone);
    }
  }
}

}  // namespace
}  // namespace zolma::testing_exec
