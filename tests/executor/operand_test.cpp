// Push instructions: numbers, texts, placeholders and variable references with
// their dependency bookkeeping.
#include <array>

#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

class OperandTest : public ExecutorTest {
 protected:
  // Runs the one push instruction held in `code` on the frame.
  Step pushOnce() {
    loadCode();
    return xecutePush(ws, st, f, code[0]);
  }
  void pushVariable(std::int32_t v) {
    code = {kOpPushV, v};
    ASSERT_EQ(pushOnce(), Step::kNext);
    EXPECT_EQ(f.ip, 2);
  }
  std::array<std::int32_t, 8> marks{};
  std::array<std::int32_t, 8> list{};
};

TEST_F(OperandTest, NumbersAndPlaceholders) {
  emitNumber(-2.5e-300);
  emit({kOpPushInf, kOpPushSubm, 3, kOpPushDefArg, kOpPushX, 2});
  f.frame[2] = 7;
  loadCode();
  struct {
    double value;
    std::int32_t type;
    std::int32_t ref;
  } expected[] = {{-2.5e-300, kTypeNumber, -1}, {1e307, kTypeNumber, -1},
                  {0, kTypeSubmodel, 3},       {0, kTypeDefaultArg, -1},
                  {7, kTypeNumber, -1}};
  for (const auto& e : expected) {
    ASSERT_EQ(xecutePush(ws, st, f, codeAt(ws, f, f.ip)), Step::kNext);
    ++f.ip;
    if (e.type != kTypeDefaultArg) {
      EXPECT_EQ(top(), e.value);
    }
    EXPECT_EQ(topType(), e.type);
    EXPECT_EQ(f.stack.ref[f.stack.depth], e.ref);
    EXPECT_EQ(topPending(), 0);
  }
  EXPECT_EQ(f.ip, static_cast<std::int32_t>(code.size()) + 1);
}

TEST_F(OperandTest, TextsOfAnyLength) {
  for (const std::string t : {"", "ABCD", "Hello", "a b c d e f g"}) {
    SCOPED_TRACE(t);
    code.clear();
    emitText(t);
    f.stack.depth = 0;
    ASSERT_EQ(pushOnce(), Step::kNext);
    EXPECT_EQ(f.ip, 2 + static_cast<std::int32_t>(t.size() + 3) / 4);
    EXPECT_EQ(topType(), kTypeText);
    EXPECT_EQ(top(), static_cast<double>(t.size()));
    EXPECT_EQ(textOf(f.stack.ref[1]), t);
  }
}

TEST_F(OperandTest, UnfixedReferenceMarksTheRunInCalcMode) {
  variables({2, 6});
  f.calcMode = true;
  pushVariable(1);
  EXPECT_EQ(top(), 10);
  EXPECT_EQ(topType(), kTypeVariable);
  EXPECT_EQ(f.ierr, -1);
  // Once a model was generated in this operation, references outside rows don't mark.
  f.ierr = 0;
  st.exec.modelGenerations = 1;
  pushVariable(1);
  EXPECT_EQ(f.ierr, 0);
  // Inside a row a fixed variable marks too, until the row holds a mark.
  f.inRow = true;
  f.rowUnfixedRef = false;
  pushVariable(2);
  EXPECT_EQ(f.ierr, -1);
  EXPECT_TRUE(f.rowUnfixedRef);
  f.ierr = 0;
  pushVariable(2);
  EXPECT_EQ(f.ierr, 0);
}

TEST_F(OperandTest, RowListsEachUnfixedVariableOnce) {
  variables({2, 6, 1});
  f.varmark = marks.data();
  f.varlist = list.data();
  f.inRow = true;
  for (std::int32_t v : {1, 2, 1, 3}) pushVariable(v);
  EXPECT_EQ(f.markCount, 2);
  EXPECT_EQ(list[1], 1);
  EXPECT_EQ(list[2], 3);
  EXPECT_EQ(marks[1], 1);
  EXPECT_EQ(marks[2], 0);
}

TEST_F(OperandTest, GenerationPassesFollowTheFixPasses) {
  variables({6, 6});
  BlockRef(ws, st, st.model.vars.firstReference, 2).putInt(1, 3);
  pushVariable(1);  // outside a row: the loop level's data are known since pass 3
  EXPECT_EQ(f.knownSince[1], 3);
  f.inRow = true;
  f.condDepth = 1;
  f.knownSince[1] = 0;
  pushVariable(1);  // in a row's condition
  EXPECT_EQ(f.nailrw, 3);
  EXPECT_EQ(f.knownSince[1], 0);
  EXPECT_FALSE(f.notdfl);
  f.rownam = 4;
  pushVariable(2);  // never fixed
  EXPECT_TRUE(f.notdfl);
  EXPECT_EQ(eerr.i[1], 4);
  EXPECT_EQ(eerr.i[2], 1);
}

}  // namespace
}  // namespace zolma::testing_exec

namespace zolma::testing_exec {
namespace {

// PUSHS on attribute 1 of a primitive set of three members (variables 1..3).
class ElementTest : public ExecutorTest {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    primitiveSets({3});
    variables({6, 2, 6});
  }
  Step pushElement() {
    code = {kOpPushS, 1, 1};
    loadCode();
    return xecutePush(ws, st, f, kOpPushS);
  }
};

TEST_F(ElementTest, SubscriptAddressesTheVariable) {
  num(2);
  ASSERT_EQ(pushElement(), Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_EQ(top(), 20);
  EXPECT_EQ(topType(), kTypeVariable);
  EXPECT_EQ(f.stack.ref[1], 2);
  EXPECT_EQ(f.ip, 3);
}

TEST_F(ElementTest, SubscriptOutsideTheSetDefersError2) {
  num(4);
  ASSERT_EQ(pushElement(), Step::kNext);
  EXPECT_EQ(topType(), kTypePending);
  std::int32_t stop = 0;
  EXPECT_EQ(topRecord(stop), kErrAttributeSubscript);
  EXPECT_EQ(stop, 1);
  EXPECT_EQ(eerr.i[0], 1);  // set
  EXPECT_EQ(eerr.i[1], 1);  // attribute
  EXPECT_EQ(eerr.i[2], 1);  // instruction position
}

// BEGSUBSCR PUSHX 1 ENDSUBSCR PUSHS run as one step leave what the four
// instructions leave: the variable of member 2 (value 20), or for member 4 the
// deferred error 2 at the PUSHS (position 5); other code is left to dispatch.
TEST_F(ElementTest, IndexSlotSubscriptsRunAtOnce) {
  code = {kOpBegSubscr, kOpPushX, 1, kOpEndSubscr, kOpPushS, 1, 1};
  loadCode();
  Step step = Step::kStop;
  f.frame[1] = 2;
  ASSERT_TRUE(xecuteFrameElement(ws, st, f, step));
  EXPECT_EQ(step, Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_EQ(top(), 20);
  EXPECT_EQ(f.stack.ref[1], 2);
  EXPECT_EQ(f.ip, 7);
  f.stack.depth = 0;
  f.ip = 1;
  f.frame[1] = 4;
  ASSERT_TRUE(xecuteFrameElement(ws, st, f, step));
  EXPECT_EQ(topType(), kTypePending);
  EXPECT_EQ(eerr.i[2], 5);
  for (const std::vector<std::int32_t>& other :
       {std::vector<std::int32_t>{kOpBegSubscr, kOpPushX, 1, kOpPushZ, 1, kOpAdd, kOpEndSubscr,
                                  kOpPushS, 1, 1},
        std::vector<std::int32_t>{kOpBegSubscr, kOpPushX, 1, kOpEndSubscr, kOpPushS, 1}}) {
    code = other;
    loadCode();
    f.stack.depth = 0;
    EXPECT_FALSE(xecuteFrameElement(ws, st, f, step));
    EXPECT_EQ(f.ip, 1);
    EXPECT_EQ(f.stack.depth, 0);
  }
}

TEST_F(ElementTest, ErroneousSubscriptPassesItsErrorOn) {
  num(1);
  pendingNum(2);  // a subscript that carries error 5, with a valid-looking value
  ASSERT_EQ(pushElement(), Step::kNext);
  EXPECT_EQ(f.stack.depth, 2);
  EXPECT_EQ(topType(), kTypePending);
  std::int32_t stop = 0;
  EXPECT_EQ(topRecord(stop), kErrDomain);
  EXPECT_EQ(f.pend.count, 1);  // no lookup, no new record
}

TEST_F(ElementTest, UnfixedSubscriptGivesAnUnfixedEntry) {
  num(2, kTypeUnfixed);
  ASSERT_EQ(pushElement(), Step::kNext);
  EXPECT_EQ(topType(), kTypeUnfixed);
  EXPECT_EQ(top(), 2);
}

}  // namespace
}  // namespace zolma::testing_exec

namespace zolma::testing_exec {
namespace {

// PUSHSETN on a primitive set whose members are named NY and LA.
class MemberNameTest : public ExecutorTest {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    primitiveSets({2});
    NameStore& names = st.model.kpname;
    for (std::string_view m : {"NY", "LA"}) {
      int status = 0;
      add_name_hash_(ws, st, names.nameBlock, names.nameCount, names.nameCapacity, m,
                     static_cast<std::int32_t>(m.size()), names.hashBlock, names.hashSize, status);
      ASSERT_EQ(status, 0);
    }
    BlockRef(ws, st, st.model.sets.inxntr, 2).putInt(1, 1);
  }
  Step pushName() {
    code = {kOpPushSetN, 1};
    loadCode();
    return xecutePush(ws, st, f, kOpPushSetN);
  }
};

TEST_F(MemberNameTest, NameOfTheAddressedMember) {
  num(2);
  ASSERT_EQ(pushName(), Step::kNext);
  EXPECT_EQ(topType(), kTypeText);
  EXPECT_EQ(top(), 2);
  EXPECT_EQ(textOf(f.stack.ref[1]), "LA");
  EXPECT_EQ(f.textCount, 1);
}

TEST_F(MemberNameTest, NoSuchMemberDefersError28) {
  num(3);
  ASSERT_EQ(pushName(), Step::kNext);
  EXPECT_EQ(topType(), kTypePending);
  std::int32_t stop = 0;
  EXPECT_EQ(topRecord(stop), kErrSetNameSubscript);
  EXPECT_EQ(stop, 1);
  EXPECT_EQ(eerr.i[0], 1);
}

TEST_F(MemberNameTest, PendingSubscriptIsCarried) {
  pendingNum(1);
  ASSERT_EQ(pushName(), Step::kNext);
  EXPECT_EQ(topPending(), 1);
  EXPECT_EQ(topType(), kTypePending);
  EXPECT_EQ(f.textCount, 0);
}

}  // namespace
}  // namespace zolma::testing_exec
