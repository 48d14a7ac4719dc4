// Generation statements on hand-made CodeStreams: rows recorded once per
// instance and pass, CALC assignments, bounds and domains, the declaration
// lists, @WARN, @BLOCKROW and row references.
#include "executor/gen_stmts.h"

#include <functional>

#include "core/names.h"
#include "executor/gen_internal.h"
#include "executor/xecutes.h"
#include "services/param_format.h"
#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

// Bounds of this size count as infinite and larger ones are refused. An upper bound of minus this
// value marks a free variable.
constexpr double kInf = 1e307;

// Builds small programs word by word and runs them either through gen(), in generation mode for a
// chosen pass, or through run(true) as a calculation. The recorded rows end up in blocks, while
// bounds and declaration lists go into st.
class GenTest : public ExecutorTest {
 protected:
  // The row buffers and the declaration lists are released first, while the state they belong to
  // still exists; the base class is torn down last.
  void TearDown() override {
    releaseWorkingBlocks(blocks);
    clearDeclarationLists(st);
    ExecutorTest::TearDown();
  }

  // Variables 1..n (see variables()) with default bounds 0..1e307, not integer.
  void vars(const std::vector<std::int32_t>& statuses) {
    variables(statuses);
    const auto n = static_cast<std::int32_t>(statuses.size());
    for (std::int32_t v = 1; v <= n; ++v) {
      BlockRef(ws, st, st.model.vars.lower, 6).putDouble(v, 0.0);
      BlockRef(ws, st, st.model.vars.upper, 6).putDouble(v, kInf);
      BlockRef(ws, st, st.model.vars.integerFlag, 2).putInt(v, 0);
    }
  }
  // Dates the moment a variable's value became known. Rows and declarations that read it take
  // effect in the pass after this one.
  void fixPass(std::int32_t v, std::int32_t pass) {
    BlockRef(ws, st, st.model.vars.firstReference, 2).putInt(v, pass);
  }
  double lower(std::int32_t v) { return BlockRef(ws, st, st.model.vars.lower, 6).getDouble(v); }
  double upper(std::int32_t v) { return BlockRef(ws, st, st.model.vars.upper, 6).getDouble(v); }
  double value(std::int32_t v) { return BlockRef(ws, st, st.model.vars.value, 6).getDouble(v); }
  std::int32_t status(std::int32_t v) {
    return BlockRef(ws, st, st.model.vars.status, 2).getInt(v);
  }
  std::int32_t integer(std::int32_t v) {
    return BlockRef(ws, st, st.model.vars.integerFlag, 2).getInt(v);
  }
  // Row names 1..n with the given subscript counts.
  void rowNames(const std::vector<std::int32_t>& counts) {
    std::int32_t n = static_cast<std::int32_t>(counts.size()) + 1;
    int s = 0;
    setblk_(ws, st, 2, n, st.model.rows.nameIndexCounts, s);
    ASSERT_EQ(s, 0);
    for (std::size_t k = 0; k < counts.size(); ++k) {
      BlockRef(ws, st, st.model.rows.nameIndexCounts, 2)
          .putInt(static_cast<std::int64_t>(k) + 1, counts[k]);
    }
  }

  // A generation run over the whole CodeStream in pass `ipass`.
  std::int32_t gen(std::int32_t ipass = 1) {
    loadCode();
    // Lets a test call gen() repeatedly: the rows of the run before are released, and the work
    // arrays start from zero.
    releaseWorkingBlocks(blocks);
    marks.assign(64, 0);
    list.assign(64, 0);
    std::int32_t ierr = 0;
    clearerr_(eerr);
    xecutes_p_(ws, st, 1, static_cast<std::int32_t>(code.size()), false, notDone, numdef,
               marks.data(), list.data(), nobjrow, warnDefer, ipass, result, blocks, eerr, ierr);
    return ierr;
  }
  static std::vector<std::int32_t> ints(const void* buffer, std::int64_t from, std::int64_t to) {
    std::vector<std::int32_t> out;
    for (std::int64_t k = from; k <= to; ++k) {
      std::int32_t v = 0;
      _IGETCM(buffer, k, v);
      out.push_back(v);
    }
    return out;
  }
  std::int32_t at(const void* buffer, std::int64_t k) { return ints(buffer, k, k)[0]; }

  // Position of the next word to be emitted, counted from 1 as in the CodeStream.
  std::int32_t here() const { return static_cast<std::int32_t>(code.size()) + 1; }
  // Emits a jump with an empty offset and returns the position of the offset word, to be filled in
  // by patch() once the target is known.
  std::int32_t jumpFrom(std::int32_t op) {
    emit({op, 0});
    return here() - 1;
  }
  // Offsets count from the offset word itself, not from the opcode. In the first test below,
  // GETNEXT has its offset at word 5 and leaves the loop for word 24, so 19 is stored; the GOTO at
  // the end has its offset at word 23 and returns to word 4 with -19.
  void patch(std::int32_t offsetWord, std::int32_t target) {
    code[static_cast<std::size_t>(offsetWord - 1)] = target - offsetWord;
  }
  // BEGFOR SETUP s; head: GETNEXT; body; GOTO head; POPSET ENDFOR.
  void forLoop(std::int32_t s, const std::function<void()>& body) {
    emit({kOpBegFor, kOpSetup, s});
    const std::int32_t head = here();
    const std::int32_t exit = jumpFrom(kOpGetNext);
    body();
    patch(jumpFrom(kOpGoto), head);
    patch(exit, here());
    emit({kOpPopSet, kOpEndFor});
  }
  // A declaration statement: BEGROW, its arguments, the opcode, ENDROW type.
  void declare(std::int32_t op, const std::function<void()>& args, std::int32_t type = 3) {
    emit({kOpBegRow, kOpLinemark, 5});
    args();
    emit({op, kOpLinemark, 6, kOpEndRow, type});
  }

  // Work arrays with 64 entries, handed to each run. The entry of a variable in marks must be back
  // at 0 when the run ends, whether it succeeded or failed.
  std::vector<std::int32_t> marks, list;
  std::int32_t numdef = 0;
  std::int32_t nobjrow = 0;
  bool warnDefer = false;
};

// @FOR(S(i): R(i): x1 + x1 + x2 <= i) with x2 fixed by data: three rows, each
// listing x1 once, in the named row's frame the set and then the index.
TEST_F(GenTest, RowsAreRecordedWithFramesAndVariables) {
  vars({0, 6});
  primitiveSets({3});
  rowNames({1});
  forLoop(1, [&] {
    emit({kOpBegRow, kOpRowName, 1, kOpPushV, 1, kOpPushV, 1, kOpAdd, kOpPushV, 2, kOpAdd,
          kOpPushX, 1, kOpSub, kOpEndRow, 1});
  });
  emit({kOpBegRow, kOpPushV, 2, kOpPushV, 1, kOpSub, kOpEndRow, -2});  // an unnamed objective
  ASSERT_EQ(gen(), 0);
  ASSERT_EQ(numdef, 4);
  EXPECT_EQ(nobjrow, 4);
  EXPECT_FALSE(notDone);
  const std::int32_t rowName = 7;  // BEGFOR SETUP s GETNEXT off BEGROW ROWNAME r
  // A named row is recorded at the word after its name, here 9, and all three instances share it.
  // The unnamed objective is recorded at its BEGROW, the eighth word from the end.
  EXPECT_EQ(ints(blocks.rowip, 1, 4),
            (std::vector<std::int32_t>{rowName + 2, rowName + 2, rowName + 2,
                                       static_cast<std::int32_t>(code.size()) - 7}));
  EXPECT_EQ(ints(blocks.rownm, 1, 4), (std::vector<std::int32_t>{1, 1, 1, 0}));
  EXPECT_EQ(ints(blocks.rowtyp, 1, 4), (std::vector<std::int32_t>{1, 1, 1, -2}));
  // Running totals over the frame words: each named row adds two, the set and its index, and the
  // objective adds none, so the last total stays at 6.
  EXPECT_EQ(ints(blocks.frmend, 1, 4), (std::vector<std::int32_t>{2, 4, 6, 6}));
  EXPECT_EQ(ints(blocks.frmwrd, 1, 6), (std::vector<std::int32_t>{1, 1, 1, 2, 1, 3}));
  // Also running totals. Every row lists one variable, since x1 appears once despite being used
  // twice and x2 counts as data.
  EXPECT_EQ(ints(blocks.varend, 1, 4), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(ints(blocks.rowvar, 1, 4), (std::vector<std::int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(marks[1], 0);
}

TEST_F(GenTest, EmptyRunLeavesOnlyRoomInTheVariableList) {
  ASSERT_EQ(gen(), 0);
  EXPECT_EQ(numdef, 0);
  EXPECT_NE(blocks.rowvar, nullptr);
  for (void* p : {blocks.rowip, blocks.rownm, blocks.rowtyp, blocks.frmwrd, blocks.frmend,
                  blocks.varend, blocks.blkrow}) {
    EXPECT_EQ(p, nullptr);
  }
}

// A row whose loop condition reads a variable fixed in pass 2 is recorded by
// the run of pass 3 and by no other; before that the run is not finished.
TEST_F(GenTest, RowIsRecordedInThePassAfterItsDataBecameKnown) {
  vars({0, 4});
  fixPass(2, 2);
  primitiveSets({2});
  forLoop(1, [&] {
    emit({kOpBegCnd, kOpPushV, 2, kOpEndCnd});
    const std::int32_t skip = jumpFrom(kOpIfGoto);
    emit({kOpBegRow, kOpPushV, 1, kOpPushX, 1, kOpSub, kOpEndRow, 0});
    patch(skip, here());
  });
  for (std::int32_t pass : {1, 2, 3, 4}) {
    SCOPED_TRACE(pass);
    ASSERT_EQ(gen(pass), 0);
    EXPECT_EQ(numdef, pass == 3 ? 2 : 0);
  }
  // Without a known value the condition cannot be decided, so not even the first pass records a
  // row.
  BlockRef(ws, st, st.model.vars.status, 2).putInt(2, 0);  // not fixed yet
  fixPass(2, kUnsetMark);
  ASSERT_EQ(gen(1), 0);
  EXPECT_EQ(numdef, 0);
}

// Here the undecided condition sits inside the row, after its BEGROW. Which terms belong to the
// row is unknown, so it is not recorded and notDone asks for another pass.
TEST_F(GenTest, ConditionOnUnfixedVariableLeavesTheRunUnfinished) {
  vars({0, 0});
  fixPass(2, 3);
  emit({kOpBegRow, kOpBegCnd, kOpPushV, 2, kOpEndCnd});
  const std::int32_t skip = jumpFrom(kOpIfGoto);
  emit({kOpPushV, 1});
  patch(skip, here());
  emit({kOpEndRow, 0});
  ASSERT_EQ(gen(1), 0);
  EXPECT_EQ(numdef, 0);
  EXPECT_TRUE(notDone);
}

TEST_F(GenTest, TraceLinesOfARecordedRow) {
  vars({0});
  emit({kOpBegRow, kOpPushV, 1, kOpEndRow, 1});
  // At this level each recorded row is traced. In the second line the 1 is the pass given to
  // gen(), and the count in the third line is the one row found.
  st.core.traceLevel = 3;
  ASSERT_EQ(gen(1), 0);
  const std::string out = output();
  EXPECT_NE(out.find("      END OF CON IN XECUTES, NUROW= T\n"), std::string::npos);
  EXPECT_NE(out.find("      NAILRW, IPASS, NOTDFL=" + formatListInt(0) + formatListInt(1) + " F\n"),
            std::string::npos);
  EXPECT_NE(out.find("      HAVE A NEW ROW, NUMDEF FOR THIS EXPRESSION=" + formatListInt(1)),
            std::string::npos);
}

TEST_F(GenTest, SecondObjectiveEndsTheRunAndDropsTheRows) {
  vars({0});
  emit({kOpBegRow, kOpPushV, 1, kOpEndRow, -2});
  const std::int32_t second = here();
  emit({kOpBegRow, kOpPushV, 1, kOpEndRow, 2});
  // Types -2 and 2 are both objectives. The error gives the position of the second one's BEGROW,
  // and the row already recorded is released together with its buffers, so the caller gets no
  // partial result.
  ASSERT_EQ(gen(), 15);
  EXPECT_EQ(eerr.i[2], second);
  EXPECT_EQ(numdef, 0);
  EXPECT_TRUE(notDone);
  EXPECT_EQ(blocks.rowip, nullptr);
  EXPECT_EQ(blocks.rowvar, nullptr);
  EXPECT_EQ(marks[1], 0);
}

TEST_F(GenTest, ManyRowsGrowTheBuffers) {
  vars({0, 0, 0});
  primitiveSets({100});
  forLoop(1, [&] {
    emit({kOpBegRow, kOpRowName, 1, kOpPushV, 1, kOpPushV, 2, kOpAdd, kOpPushV, 3, kOpAdd,
          kOpEndRow, 0});
  });
  // Each row brings two frame words and three variables, so the totals after 100 rows are 200 and
  // 300. Checking the last entries shows that earlier contents and positions survive the growth.
  ASSERT_EQ(gen(), 0);
  ASSERT_EQ(numdef, 100);
  EXPECT_EQ(at(blocks.frmend, 100), 200);
  EXPECT_EQ(at(blocks.frmwrd, 200), 100);
  EXPECT_EQ(at(blocks.varend, 100), 300);
  EXPECT_EQ(at(blocks.rowvar, 300), 3);
}

// CALC mode: "X = 5" stores the value; other rows are refused.
TEST_F(GenTest, CalcAssignmentStoresTheValue) {
  vars({0});
  // An assignment is compiled as left side minus right side with row type 0, so "X = 5" arrives as
  // x1 - 5.
  emit({kOpBegRow, kOpLinemark, 3, kOpPushV, 1});
  emitNumber(5);
  emit({kOpSub, kOpEndRow, 0});
  EXPECT_EQ(run(true), 0);
  EXPECT_EQ(value(1), 5);
  EXPECT_EQ(status(1), 6);
  EXPECT_EQ(BlockRef(ws, st, st.model.vars.firstReference, 2).getInt(1), 0);
  EXPECT_EQ(st.exec.calcAssignments, 1);
  // With the number on the left there is no variable to assign to, so even the equality, type 0,
  // is refused.
  for (std::int32_t type : {0, 1, -2}) {
    SCOPED_TRACE(type);
    code.clear();
    emit({kOpBegRow});
    emitNumber(5);
    emit({kOpPushV, 1, kOpSub, kOpEndRow, type});
    EXPECT_EQ(run(true), 18);
  }
}

// x1 - 1 / d with d = 0: a known divisor stops the run, an unfixed one does not.
TEST_F(GenTest, RowValueErrorStopsOnlyWhenItsDataAreKnown) {
  vars({0, 0});
  // Overwrites the value that vars() gave x2, so that both variants divide by the same 0 and
  // differ only in whether the divisor is known.
  BlockRef(ws, st, st.model.vars.value, 6).putDouble(2, 0.0);
  for (bool known : {true, false}) {
    SCOPED_TRACE(known);
    code.clear();
    emit({kOpBegRow, kOpPushV, 1});
    emitNumber(1);
    if (known) {
      emitNumber(0);
    } else {
      emit({kOpPushV, 2});
    }
    emit({kOpDiv, kOpSub, kOpEndRow, 0});
    // With an unfixed divisor the present 0 is just a trial value that may still change, so the
    // row is kept.
    EXPECT_EQ(gen(), known ? 5 : 0);
    EXPECT_EQ(numdef, known ? 0 : 1);
  }
}

// bounds_ as a request against stored bounds.
TEST_F(GenTest, BoundsRequests) {
  // Status 0 means stored, 1 a bound beyond the infinity and 2 an empty intersection; in the last
  // two cases the old bounds must remain. Stored bounds 0..8 with a request for -5..10 stay 0..8,
  // while 9..10 has nothing in common with them and gives 2.
  struct {
    double l0, u0, lower, upper;
    std::int32_t status;
    double l1, u1;
  } cases[] = {
      {0, kInf, -5, 10, 0, -5, 10},         // default bounds are replaced
      {0, 8, -5, 10, 0, 0, 8},              // others are intersected
      {0, -kInf, -kInf, kInf, 0, 0, -kInf},  // free stays free
      {0, kInf, 0, -kInf, 0, 0, -kInf},      // the free request
      {0, -kInf, 2, kInf, 0, 2, kInf},       // free intersected
      {0, 8, 9, 10, 2, 0, 8},                // empty: nothing stored
      {0, kInf, 0, 2e307, 1, 0, kInf},       // beyond the infinity
  };
  vars({0});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l0 << " " << c.u0 << " " << c.lower << " " << c.upper);
    BlockRef(ws, st, st.model.vars.lower, 6).putDouble(1, c.l0);
    BlockRef(ws, st, st.model.vars.upper, 6).putDouble(1, c.u0);
    std::int32_t s = -1;
    // The variable number is passed negated here, and it is still the bounds of variable 1 that
    // change. The next test passes it with its plain sign.
    bounds_(ws, st, -1, c.lower, c.upper, s);
    EXPECT_EQ(s, c.status);
    EXPECT_EQ(lower(1), c.l1);
    EXPECT_EQ(upper(1), c.u1);
  }
}

TEST_F(GenTest, BoundsClipTheValueOfUnfixedVariablesAndFreeThem) {
  vars({0, 6});  // values 10 and 20
  std::int32_t s = 0;
  bounds_(ws, st, 1, 0, 4, s);
  bounds_(ws, st, 2, 0, 4, s);
  // The unfixed x1 is moved from 10 to the new upper bound. The known x2 keeps its 20 although
  // that lies outside 0..4, because data are not altered by a bound.
  EXPECT_EQ(value(1), 4);
  EXPECT_EQ(value(2), 20);
  bounds_(ws, st, 1, 0, -kInf, s);
  EXPECT_EQ(status(1), 0);  // bounds 0..4 intersected with free stay 0..4
  // Puts the default upper bound back. Default bounds are replaced instead of intersected, so this
  // time the same kind of request does make the variable free.
  BlockRef(ws, st, st.model.vars.upper, 6).putDouble(1, kInf);
  bounds_(ws, st, 1, -kInf, kInf, s);
  EXPECT_EQ(status(1), 1);
  EXPECT_EQ(upper(1), -kInf);
}

TEST_F(GenTest, DomainDeclarations) {
  vars({0, 0, 0, 0});
  declare(kOpBnd, [&] { emitNumber(-5); emit({kOpPushV, 1}); emitNumber(10); });
  declare(kOpBin, [&] { emit({kOpPushV, 2}); });
  declare(kOpGin, [&] { emit({kOpPushV, 3}); });
  declare(kOpFree, [&] { emit({kOpPushV, 4}); });
  // An infinite range on a variable that is already free leaves it free.
  declare(kOpBnd, [&] { emitNumber(-kInf); emit({kOpPushV, 4}); emitNumber(kInf); });
  ASSERT_EQ(gen(), 0);
  // Declarations change the variables but are not counted as rows.
  EXPECT_EQ(numdef, 0);
  EXPECT_EQ(lower(1), -5);
  EXPECT_EQ(upper(1), 10);
  EXPECT_EQ(integer(2), 1);
  EXPECT_EQ(upper(2), 1);
  EXPECT_EQ(integer(3), 1);
  EXPECT_EQ(upper(3), kInf);
  EXPECT_EQ(lower(4), 0);
  EXPECT_EQ(upper(4), -kInf);
  EXPECT_EQ(status(4), 1);
  // The line number comes from the LINEMARK that declare() places after the opcode.
  EXPECT_EQ(blocks.lineno, 6);
}

TEST_F(GenTest, DeclarationErrors) {
  struct {
    const char* what;
    std::function<void()> code;
    std::int32_t ierr;
  } cases[] = {
      {"lower above upper",
       [&] { declare(kOpBnd, [&] { emitNumber(3); emit({kOpPushV, 1}); emitNumber(1); }); }, 12},
      {"text bound",
       [&] { declare(kOpBnd, [&] { emitText("a"); emit({kOpPushV, 1}); emitNumber(1); }); }, 4},
      {"number for a variable",
       [&] { declare(kOpBnd, [&] { emitNumber(0); emitNumber(1); emitNumber(1); }); }, 8},
      {"bound on a variable fixed in an earlier pass but not known",
       [&] {
         // A first reference of 0 together with an unknown value is an error, whereas an unset
         // mark would make the declaration wait for a later pass.
         fixPass(2, 0);
         declare(kOpBnd, [&] { emit({kOpPushV, 2, kOpPushV, 1}); emitNumber(1); });
       },
       8},
      {"two arguments",
       [&] { declare(kOpBnd, [&] { emit({kOpPushV, 1}); emitNumber(1); }); }, 8},
      {"bound too large",
       [&] { declare(kOpBnd, [&] { emitNumber(0); emit({kOpPushV, 1}); emitNumber(2e307); }); },
       11},
      {"conflicting with stored",
       [&] {
         // Either range would be accepted alone, but 0..2 and 3..4 have no common value, so the
         // second declaration fails.
         declare(kOpBnd, [&] { emitNumber(0); emit({kOpPushV, 1}); emitNumber(2); });
         declare(kOpBnd, [&] { emitNumber(3); emit({kOpPushV, 1}); emitNumber(4); });
       },
       12},
      {"BIN of a number", [&] { declare(kOpBin, [&] { emitNumber(1); }); }, 8},
      {"BIN not followed by ENDROW",
       [&] { emit({kOpBegRow, kOpPushV, 1, kOpBin, kOpPushZ, 0}); }, 8},
      {"bound carrying an error",
       [&] {
         // The upper bound is 1 / 0. The division defers its error, and the declaration reports it
         // when it takes the argument.
         declare(kOpBnd, [&] {
           emitNumber(0);
           emit({kOpPushV, 1});
           emitNumber(1);
           emitNumber(0);
           emit({kOpDiv});
         });
       },
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Variables are set up before the case's code is built, because building it may also change a
    // first reference.
    vars({0, 0});
    code.clear();
    c.code();
    EXPECT_EQ(gen(), c.ierr);
  }
  // The conflict is reported with the variable and the instruction's position.
  vars({0, 0});
  code.clear();
  declare(kOpBnd, [&] { emitNumber(3); emit({kOpPushV, 2}); emitNumber(1); });
  ASSERT_EQ(gen(), 12);
  EXPECT_EQ(eerr.i[0], 2);
  // Four words follow the declaration's opcode: LINEMARK and its number, ENDROW and its type. The
  // reported position is therefore the opcode itself.
  EXPECT_EQ(eerr.i[2], static_cast<std::int32_t>(code.size()) - 4);
  EXPECT_EQ(upper(2), kInf);
}

// A bound read from a variable that no pass has fixed yet leaves the run
// unfinished and the bounds as they were; once a pass fixes the variable, the
// declaration acts in the next pass, and only then.
TEST_F(GenTest, DeclarationWaitsForThePassThatFixesItsValues) {
  // x2 serves as the lower bound, so once it is known, its value 20 must show up as the lower
  // bound of x1.
  vars({0, 0});
  declare(kOpBnd, [&] { emit({kOpPushV, 2, kOpPushV, 1}); emitNumber(50); });
  ASSERT_EQ(gen(1), 0);
  EXPECT_TRUE(notDone);
  EXPECT_EQ(eerr.i[1], kDeclarationAwaitsValue);
  EXPECT_EQ(upper(1), kInf);
  BlockRef(ws, st, st.model.vars.status, 2).putInt(2, 4);
  fixPass(2, 1);
  ASSERT_EQ(gen(2), 0);
  EXPECT_FALSE(notDone);
  EXPECT_EQ(lower(1), 20.0);
  EXPECT_EQ(upper(1), 50.0);
  // Starts again with x2 known since pass 1 but runs pass 3. The declaration was due in pass 2, so
  // the bounds stay at their defaults.
  vars({0, 4});
  fixPass(2, 1);
  ASSERT_EQ(gen(3), 0);
  EXPECT_EQ(upper(1), kInf);
}

TEST_F(GenTest, DeclarationsActOnlyWhenTheirRowIsNew) {
  vars({0});
  declare(kOpBnd, [&] { emitNumber(-5); emit({kOpPushV, 1}); emitNumber(10); });
  declare(kOpBin, [&] { emit({kOpPushV, 1}); });
  // These arguments are constants, known from the start, so the declarations belong to pass 1 and
  // pass 2 must not apply them again.
  ASSERT_EQ(gen(2), 0);
  EXPECT_EQ(lower(1), 0);
  EXPECT_EQ(integer(1), 0);
}

TEST_F(GenTest, DeclarationsInCalcSections) {
  vars({0});
  for (std::int32_t op : {kOpBnd, kOpBin, kOpSemic, kOpSos1, kOpPriority, kOpWarn, kOpBlockRow}) {
    SCOPED_TRACE(op);
    code.clear();
    // The opcodes are given no arguments, and the answer is still 18: in a calculation the
    // statement is refused for its mode, not for what is missing. Setting a single lower or upper
    // bound, tested below, is permitted.
    emit({kOpBegRow, op, kOpEndRow, 3});
    EXPECT_EQ(run(true), 18);
  }
  code.clear();
  declare(kOpSlbnd, [&] { emit({kOpPushV, 1}); emitNumber(-3); });
  declare(kOpSubnd, [&] { emit({kOpPushV, 1}); emitNumber(7); });
  EXPECT_EQ(run(true), 0);
  EXPECT_EQ(lower(1), -3);
  EXPECT_EQ(upper(1), 7);
}

TEST_F(GenTest, SemicontinuousAndPriorityLists) {
  vars({0, 0, 5});
  declare(kOpSemic, [&] { emitNumber(2); emit({kOpPushV, 1}); emitNumber(9); });
  // Priorities are whole numbers from 0 up: 7.9 is cut to 7 and -4 raised to 0. Declarations are
  // appended to the list, so x2 appears twice, the second time with the value 30 read from x3.
  declare(kOpPriority, [&] { emit({kOpPushV, 1}); emitNumber(7.9); });
  declare(kOpPriority, [&] { emit({kOpPushV, 2}); emitNumber(-4); });
  declare(kOpPriority, [&] { emit({kOpPushV, 2, kOpPushV, 3}); });  // priority from data
  ASSERT_EQ(gen(), 0);
  const SemicontinuousList& s = st.exec.semicontinuous;
  ASSERT_EQ(s.count, 1);
  EXPECT_EQ(BlockRef(ws, st, s.variable, 2).getInt(1), 1);
  EXPECT_EQ(BlockRef(ws, st, s.lower, 6).getDouble(1), 2);
  EXPECT_EQ(BlockRef(ws, st, s.upper, 6).getDouble(1), 9);
  const PriorityList& p = st.exec.priorities;
  ASSERT_EQ(p.count, 3);
  EXPECT_EQ(BlockRef(ws, st, p.priority, 2).getInt(1), 7);
  EXPECT_EQ(BlockRef(ws, st, p.priority, 2).getInt(2), 0);
  EXPECT_EQ(BlockRef(ws, st, p.variable, 2).getInt(3), 2);
  EXPECT_EQ(BlockRef(ws, st, p.priority, 2).getInt(3), 30);
}

TEST_F(GenTest, SosSetsAndCardinality) {
  vars({0, 0, 4});
  // Labels are normalized before the lookup: the leading blank goes, letters become capitals and
  // the inner blanks turn into one comma. Both spellings give "BIG,SET", so x2 joins the set that
  // x1 opened.
  declare(kOpSos1, [&] { emitText(" big  set"); emit({kOpPushV, 1}); });
  declare(kOpSos1, [&] { emitText("BIG SET"); emit({kOpPushV, 2}); });
  declare(kOpCard, [&] { emitText("c"); emit({kOpPushV, 2}); });
  // For a cardinality set, a variable becomes a member while a number sets the limit, here 2.
  declare(kOpCard, [&] { emitText("c"); emitNumber(2); });
  declare(kOpCard, [&] { emitText("d"); emit({kOpPushV, 3}); });  // fixed: defines only
  ASSERT_EQ(gen(), 0);
  const SosSets& s = st.exec.sos;
  ASSERT_EQ(s.count, 3);
  std::array<char, kNameWidth> name{};
  std::int32_t length = 0;
  getnam_(blockBase(ws, st, st.model.sosSetNames.nameBlock), 1, name, length);
  EXPECT_EQ(std::string(name.data(), static_cast<std::size_t>(length)), "BIG,SET");
  EXPECT_EQ(BlockRef(ws, st, s.type, 2).getInt(1), 1);
  EXPECT_EQ(BlockRef(ws, st, s.type, 2).getInt(2), 4);
  EXPECT_EQ(BlockRef(ws, st, s.cardinality, 2).getInt(1), -1);
  EXPECT_EQ(BlockRef(ws, st, s.cardinality, 2).getInt(2), 2);
  EXPECT_EQ(BlockRef(ws, st, s.cardinality, 2).getInt(3), 30);  // the fixed value
  // Two members of the first set and one of "c". The fixed x3 supplied the cardinality 30 for "d"
  // and is no member.
  ASSERT_EQ(s.entryCount, 3);
  EXPECT_EQ(BlockRef(ws, st, s.entrySet, 2).getInt(2), 1);
  EXPECT_EQ(BlockRef(ws, st, s.entryVariable, 2).getInt(2), 2);
  EXPECT_EQ(BlockRef(ws, st, s.entrySet, 2).getInt(3), 2);
}

TEST_F(GenTest, SosErrors) {
  struct {
    const char* what;
    std::function<void()> code;
    std::int32_t ierr;
  } cases[] = {
      {"label not a text", [&] { declare(kOpSos2, [&] { emitNumber(1); emit({kOpPushV, 1}); }); },
       3},
      {"number for SOS", [&] { declare(kOpSos2, [&] { emitText("s"); emitNumber(1); }); }, 8},
      {"label too long",
       [&] { declare(kOpSos3, [&] { emitText(std::string(65, 'x')); emit({kOpPushV, 1}); }); },
       35},
      {"label of another object",
       [&] { declare(kOpSos1, [&] { emitText("x1"); emit({kOpPushV, 1}); }); }, 35},
      {"label of another type",
       [&] {
         declare(kOpSos1, [&] { emitText("s"); emit({kOpPushV, 1}); });
         declare(kOpSos2, [&] { emitText("S"); emit({kOpPushV, 1}); });
       },
       36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vars({0});
    // Each case has to start without sets, or a label left from one case could clash with the type
    // used in another.
    clearDeclarationLists(st);
    NameStore& n = st.model.scalarVariableNames;
    int status = 0;
    // The label "x1" must collide with a scalar variable's name. The name store outlives the
    // loop's rounds, so X1 is added only the first time.
    if (n.nameCount == 0) {
      add_name_hash_(ws, st, n.nameBlock, n.nameCount, n.nameCapacity, "X1", 2, n.hashBlock,
                     n.hashSize, status);
    }
    code.clear();
    c.code();
    EXPECT_EQ(gen(), c.ierr);
  }
}

TEST_F(GenTest, WarnPrintsWhenItsConditionHolds) {
  vars({0, 5});
  fixPass(2, 1);
  declare(kOpWarn, [&] { emitText("first"); emitNumber(1); });
  declare(kOpWarn, [&] { emitText("second"); emitNumber(0); });
  declare(kOpWarn, [&] { emitText("third"); emit({kOpPushV, 2}); });  // fixed in pass 1
  // In pass 1 the first message is printed, the second has a false condition, and the third reads
  // a value that only became known in this pass. It is held back, warnDefer reports that, and pass
  // 2 prints it.
  ASSERT_EQ(gen(1), 0);
  EXPECT_TRUE(warnDefer);
  EXPECT_EQ(output(), " \n first\n \n");
  ASSERT_EQ(gen(2), 0);
  EXPECT_FALSE(warnDefer);
  EXPECT_NE(output().find(" third"), std::string::npos);
  // A warning without its text is an error, even though the condition is present.
  code.clear();
  declare(kOpWarn, [&] { emitNumber(1); });
  EXPECT_EQ(gen(), 1);
}

// The compiler may leave a no-op "-15 n" pair between @WARN and its ENDROW.
TEST_F(GenTest, WarnStepsOverNoOpPairs) {
  emit({kOpBegRow});
  emitText("paren");
  emitNumber(1);
  emit({kOpWarn, kOpNopParen, 265, kOpLinemark, 4, kOpEndRow, 3});
  ASSERT_EQ(gen(), 0);
  EXPECT_EQ(output(), " \n paren\n \n");
  // The line mark behind the no-op pair is still executed, so stepping over the pair must not
  // swallow the words that follow.
  EXPECT_EQ(blocks.lineno, 4);
}

TEST_F(GenTest, BlockRowRecordsAreTerminated) {
  rowNames({2});
  for (double id : {4.0, 7.0}) {
    declare(kOpBlockRow, [&] {
      emitNumber(id);
      emitNumber(3);
      emitNumber(1);
      emit({kOpPushSR, 1});
    });
  }
  ASSERT_EQ(gen(), 0);
  // Each record has five words: the row name, the block number, the two subscripts 3 and 1, and a
  // last word. The two records differ only in the block number, 4 or 7, and a single 0 after them
  // ends the list.
  EXPECT_EQ(ints(blocks.blkrow, 1, 11),
            (std::vector<std::int32_t>{1, 4, 3, 1, 5, 1, 7, 3, 1, 5, 0}));
  // Block numbers and subscripts must be whole: 1.5 and 2.5 are refused, as are a negative number
  // and 3e9, which does not fit a 32-bit integer.
  struct {
    double id, index;
  } bad[] = {{-1, 1}, {1.5, 1}, {1, 2.5}, {3e9, 1}};
  for (const auto& b : bad) {
    SCOPED_TRACE(testing::Message() << b.id << " " << b.index);
    code.clear();
    declare(kOpBlockRow, [&] {
      emitNumber(b.id);
      emitNumber(b.index);
      emitNumber(1);
      emit({kOpPushSR, 1});
    });
    EXPECT_EQ(gen(), 119);
  }
  code.clear();
  // The row name takes two subscripts, which uses up both numbers and leaves none for the block.
  declare(kOpBlockRow, [&] { emitNumber(1); emitNumber(1); emit({kOpPushSR, 1}); });
  EXPECT_EQ(gen(), 119);
}

TEST_F(GenTest, RowReferenceInGenerationMode) {
  rowNames({1, 0});
  vars({0});
  emitNumber(2);
  emit({kOpPushSR, 1});
  ASSERT_EQ(gen(), 0);
  code.clear();
  emit({kOpPushV, 1, kOpPushSR, 1});  // a subscript that depends on x1 collapses
  loadCode();
  f.stack.depth = 0;
  // The two instructions are executed one by one, with f.ip set by hand, so that the stack can be
  // examined after the row reference.
  f.ip = 1;
  ASSERT_EQ(xecutePush(ws, st, f, kOpPushV), Step::kNext);
  f.ip = 3;
  ASSERT_EQ(xecuteGeneration(ws, st, f, kOpPushSR), Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_EQ(topType(), kTypeUnfixed);
  // The vector counts from 0, so this is word 4, the operand of the row reference. Row name 2 has
  // no subscripts, so the 9 below it is not consumed.
  code[3] = 2;  // a scalar row name: pushed on an unchanged stack
  loadCode();
  f.stack.depth = 0;
  num(9);
  f.ip = 3;
  ASSERT_EQ(xecuteGeneration(ws, st, f, kOpPushSR), Step::kNext);
  EXPECT_EQ(f.stack.depth, 2);
  EXPECT_EQ(topType(), kTypeRowRef);
  EXPECT_EQ(f.stack.ref[2], 2);
}

// Stochastic statements without their arguments: each its own usage error.
TEST_F(GenTest, StochasticStatementsCheckTheirArguments) {
  struct {
    std::vector<std::int32_t> words;
    std::int32_t ierr;
  } cases[] = {
      {{-23}, 80},      // @SPSTGVAR
      {{-31}, 80},      // @SPSTGROW
      {{-30}, 95},      // @SPSAMPSIZE
      {{-29}, 83},      // @SPDISTNORM
      {{-60, 2}, 103},  // @SPDISTTABLE
      {{253, 1}, 8},    // @SPCHANCE with one argument
      {{253, 2}, 111},  // @SPCHANCE without its row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.front());
    code.clear();
    // Nothing is pushed before the opcode, so its own argument check has to fail. For the opcodes
    // given with a second word, that word is the argument count.
    emit({kOpBegRow});
    for (std::int32_t w : c.words) emit({w});
    emit({kOpEndRow, 3});
    EXPECT_EQ(gen(), c.ierr);
  }
}

// An attribute reference resolved at the loop's current member, and the cases
// that leave the entry alone or fail.
TEST_F(GenTest, ResolveImplicitReferences) {
  vars({0, 0, 0});
  primitiveSets({3});
  std::int32_t n = 2;
  int s = 0;
  setblk_(ws, st, 2, n, st.model.sets.idownr, s);
  // Makes set 1 the owner of attribute 1, so that the attribute's variable for member m is simply
  // variable m.
  BlockRef(ws, st, st.model.sets.idownr, 2).putInt(1, 1);
  num(7);
  num(0, kTypeAttribute, 1);
  std::int32_t status = -1;
  resolveimp_(ws, st, f, 1, status);  // a number: unchanged
  EXPECT_EQ(status, 0);
  EXPECT_EQ(f.stack.value[1], 7);
  resolveimp_(ws, st, f, 2, status);  // no loop running
  EXPECT_EQ(status, 2);
  EXPECT_EQ(st.err.i[0], 1);
  EXPECT_EQ(st.err.i[1], 1);
  // Opens one frame whose current member is 2. The reference then becomes the value of variable 2,
  // which is 20.
  f.frameTop = 1;
  f.frame[1] = 2;
  resolveimp_(ws, st, f, 2, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(top(), 20);
  EXPECT_EQ(topType(), kTypeNumber);
  // The set has three members, so member 4 is reported instead of being looked up among the
  // variables.
  f.frame[1] = 4;  // no such member
  num(0, kTypeAttribute, 1);
  resolveimp_(ws, st, f, 3, status);
  EXPECT_EQ(status, 58);
}

// The result is -1 for a match and 0 otherwise. The length counts in full, so "NONE" with a
// trailing blank is a different word.
TEST(GenIsNone, MatchesNoneInAnyCase) {
  EXPECT_EQ(isnone_("none", 4), -1);
  EXPECT_EQ(isnone_("NoNe", 4), -1);
  EXPECT_EQ(isnone_("NONE ", 5), 0);
  EXPECT_EQ(isnone_("NONX", 4), 0);
}

}  // namespace
}  // namespace zolma::testing_exec
