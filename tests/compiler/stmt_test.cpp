// Statement framing, limits and compile errors of the statement compiler.
#include <string>

#include "base/element.h"
#include "generator/compile_step.h"
#include "stmt_fixture.h"

namespace zolma {
namespace {

class StatementTest : public StatementFixture {};

struct StmtErrorCase {
  const char* text;
  int error;
};

class CompileErrorTest : public StatementFixture,
                         public ::testing::WithParamInterface<StmtErrorCase> {};

TEST_P(CompileErrorTest, GivesTheErrorNumber) {
  EXPECT_EQ(compile({GetParam().text}), GetParam().error) << GetParam().text;
}

// S is a primitive set with attribute X, D(S, S) a derived set with attribute C.
constexpr StmtErrorCase kErrors[] = {
    {"A + ;", 1},                              // token not allowed
    {"A + B) >= 1;", 197},                     // ")" without "("
    {"A;", 5},                                 // no relation
    {"A = 1 = 2;", 12},                        // second relation
    {"MAX = A >= 1;", 12},
    {"@ABS() = A;", 13},                       // argument counts
    {"@POW(A) = B;", 13},
    {"@PI(A) = B;", 13},
    {"@ABS(A, B) = E;", 13},
    {"@SMAX() = A;", 1},                       // needs one argument
    {"X = 1;", 11},                            // attribute outside any loop
    {"@SUM(A: 1) = 1;", 14},                   // not a set
    {"@SUM(S(I, J): 1) = 1;", 16},             // index lists of the wrong length
    {"@SUM(D(I): 1) = 1;", 16},
    {"@SUM(S(X): 1) = 1;", 151},               // index name that names an attribute
    {"@SUM(S(I)| X(I) #GT# 0) = 1;", 34},      // condition still open at ")"
    {"@SUM(S(I): @FOR(S(J): X(J) >= 1)) = 1;", 40},
    {"@FOR(S(I): X(I) >= 1) + 1;", 1},         // "@FOR(" ends with ")" or ";"
    {"[R] A >= 1; [R] B >= 1;", 1},            // row name in use
    {"[S] A >= 1;", 1},
    {"[R] A >= 1; R >= 2;", 18},               // row name as an operand
    {"@SIZE(A) = 1;", 14},
    {"CALC: X = 1; ENDCALC", 11},              // an attribute needs a loop in CALC too
    {"A >= 1 + @STATUS();", 73},               // not a function of the model part
    {"A >= @FILE('/nonexistent/zolma.ldt');", 38},  // include failure 3, plus 35
    {"@WARN('X', A) >= 1;", 12},               // a declaration holds no relation
    {"@WARN('X');", 1},                        // the condition is missing
    {"@WARN('X', A, B);", 13},
    {"A >= &1;", 1},                           // "&" only in a set condition
    {"@IN(A, 1) >= 1;", 42},                   // "@IN(" of a non-set
    {"@IN(1, 1) >= 1;", 42},
    {"@IN(S) >= 1;", 1},                       // index values missing
    {"@IN(D, 1) >= 1;", 13},
    {"@IN(S, 1, 2) >= 1;", 13},
    {"A >= 1; @INSERT(S, 1);", 73},            // CALC only
    {"@INDEX(D, M1) = A;", 9},                 // fewer members than the set needs
    {"@INDEX(S, M1, M2) = A;", 9},             // more
    {"@INDEX(S, Q) = A;", 9},                  // not a member of the set
    {"@INDEX(M1, M2) = A;", 9},                // a member takes no more arguments
    {"@INDEX(D, M1, M2 = A;", 9},              // ")" missing after the member
    {"@INDEX(M1 = A;", 9},
};

INSTANTIATE_TEST_SUITE_P(Table, CompileErrorTest, ::testing::ValuesIn(kErrors));

TEST_F(StatementTest, TextEndingInsideParenthesisIsError2) {
  EXPECT_EQ(compile({"(A + B"}, false), 2);
  TearDown();
  SetUp();
  EXPECT_EQ(compile({"A >= 1;", "@SUM(S: X"}, false), 2);
}

TEST_F(StatementTest, EmptyStatementAndModelHeadLeaveNoCode) {
  ASSERT_EQ(compile({"MODEL:", ";", ";"}), 0);
  EXPECT_EQ(st_->comp.numins, 0);
}

TEST_F(StatementTest, StatesBetweenCalls) {
  model({"MODEL:", "A >= 1;", "END"});
  defineSets();
  std::int32_t state = kStartState, arg = 0, exec = 0, proc = 0, sub = 0, outline = 0, safe = 0,
               error = 0;
  std::vector<std::int32_t> states;
  for (int k = 0; k < 3; ++k) {
    cmpexpzlm_(ws_, *st_, state, arg, exec, proc, sub, outline, safe, error);
    ASSERT_EQ(error, 0);
    states.push_back(state);
  }
  EXPECT_EQ(states, (std::vector<std::int32_t>{129, 1, kEndState}));
}

TEST_F(StatementTest, TraceShowsStatesFromLevel2AndTokensFromLevel4) {
  st_->core.traceLevel = 2;
  std::string out = captured([&] { ASSERT_EQ(compile({"A >= 1;"}), 0); });
  EXPECT_NE(out.find("NEXT COMPILER STATE=6"), std::string::npos) << out;
  EXPECT_EQ(out.find(" NEW STATE:"), std::string::npos);
  TearDown();
  SetUp();
  st_->core.traceLevel = 4;
  out = captured([&] { ASSERT_EQ(compile({"A >= 1;"}), 0); });
  EXPECT_NE(out.find(" NEW STATE:6"), std::string::npos);
  EXPECT_NE(out.find(" BACK FROM GETSYM: SYM INDEX, VAL8, KWRK200B, NERR="), std::string::npos);
}

TEST_F(StatementTest, QuotedTextMakesStatementNotThreadSafe) {
  ASSERT_EQ(compile({"A >= B;"}), 0);
  EXPECT_EQ(threadSafe_, 1);
  TearDown();
  SetUp();
  ASSERT_EQ(compile({"A >= B + 'ABCDE';"}), 0);
  EXPECT_EQ(threadSafe_, 0);
  EXPECT_EQ(listing(), "BEGROW | LINEMARK 1 | PUSHV A | PUSHV B | PUSH STR 5 | ADD | SUB | ENDROW GT");
}

// Nested "@SUM(S: ..." n deep around the constant 1.
std::string nestedSums(int n, const char* set) {
  std::string text;
  for (int k = 0; k < n; ++k) text += std::string("@SUM(") + set + ": ";
  text += "1";
  for (int k = 0; k < n; ++k) text += ")";
  return text + " >= 1;";
}

TEST_F(StatementTest, ThirtyOneLoopsCompileAndThirtyTwoDoNot) {
  EXPECT_EQ(compile({nestedSums(31, "S")}), 0);
  TearDown();
  SetUp();
  EXPECT_EQ(compile({nestedSums(32, "S")}), 8);
}

TEST_F(StatementTest, IndexStackHoldsFortyEightIndices) {
  EXPECT_EQ(compile({nestedSums(24, "D")}), 0);
  TearDown();
  SetUp();
  EXPECT_EQ(compile({nestedSums(25, "D")}), 7);
}

// A statement far longer than the CodeStream's first allocation and its
// headroom: every word lands inside the block and the code stays whole.
TEST_F(StatementTest, LongStatementGrowsTheCodeStream) {
  std::string text = "A0";
  for (int k = 1; k < 900; ++k) text += " + A" + std::to_string(k);
  ASSERT_EQ(compile({text + " >= 1;"}), 0);
  EXPECT_GE(st_->comp.codeCapacity, st_->comp.numins);
  const std::string code = listing();
  EXPECT_NE(code.find("PUSHV A899 | ADD | PUSHN 0.10000000E+01 | SUB | ENDROW GT"),
            std::string::npos);
  EXPECT_EQ(st_->model.scalarVariableCount, 900);
}

TEST_F(StatementTest, LoopOption1LoopsOverTheUnboundPositionAlone) {
  option(param::LOOPOP, 1);
  ASSERT_EQ(compile({"@SUM(S(I): @SUM(D(I,J): C(I,J))) = 1;"}), 0);
  // The inner loop runs over S (J's primitive set), I keeps the outer slot 1.
  EXPECT_EQ(listing(),
            "BEGROW | LINEMARK 1 | PUSHZ 1 | SETUP S | GETNEXT 41 | LINEMARK 1 | PUSHZ 1 | "
            "SETUP S | GETNEXT 27 | LINEMARK 1 | BEGCND | STOPGEN | PUSHX 1 | PUSHX 2 | BEGINGEN | "
            "IN D | ENDCND | IFGOTO -15 | BEGSUBSCR | PUSHX 1 | PUSHX 2 | ENDSUBSCR | PUSHS C | "
            "ADD | GOTO -27 | POPSET | NOP ) 44 | ADD | GOTO -41 | POPSET | NOP ) 44 | "
            "PUSHN 0.10000000E+01 | SUB | ENDROW EQ");
}

TEST_F(StatementTest, LoopOption1OpensALevelPerFurtherUnboundPosition) {
  option(param::LOOPOP, 1);
  ASSERT_EQ(compile({"@FOR(S(I): @FOR(T(J, I, K): A >= 1););"}), 0);
  // J reuses the loop opened for T, K gets a loop of its own; the innermost
  // level tests (J, I, K) in T and jumps back to its own GETNEXT.
  EXPECT_EQ(listing(),
            "BEGFOR | SETUP S | GETNEXT 50 | LINEMARK 1 | BEGFOR | SETUP S | GETNEXT 39 | "
            "LINEMARK 1 | BEGFOR | SETUP S | GETNEXT 28 | BEGCND | STOPGEN | PUSHX 2 | PUSHX 1 | "
            "PUSHX 3 | BEGINGEN | IN T | ENDCND | IFGOTO -15 | BEGROW | LINEMARK 1 | PUSHV A | "
            "PUSHN 0.10000000E+01 | SUB | ENDROW GT | GOTO -28 | POPSET | ENDFOR | GOTO -39 | "
            "POPSET | ENDFOR | GOTO -50 | POPSET | ENDFOR");
}

TEST_F(StatementTest, RowNameRecordsTheDimensionOfItsLoops) {
  ASSERT_EQ(compile({"[R0] A >= 1;", "@FOR(S(I): @FOR(D(I, J): [R3] C(I, J) >= 1););"}), 0);
  const BlockRef counts(ws_, *st_, st_->model.rows.nameIndexCounts, 2);
  EXPECT_EQ(counts.getInt(1), 0);
  EXPECT_EQ(counts.getInt(2), 3);
  // R3's index sets: S, then D's parents S and S.
  EXPECT_EQ(st_->comp.rowIndexSetCount, 3);
}

TEST_F(StatementTest, CompileStepRecordsOneExpressionPerStatement) {
  model({"MODEL:", "MAX = A;", "", "A <= 4;", "END"});
  int status = -1;
  compilestatements_(ws_, *st_, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(st_->comp.numexp, 2);
  const auto start = [&](int k) {
    return BlockRef(ws_, *st_, st_->comp.expressionStarts, 2).getInt(k);
  };
  EXPECT_EQ(start(1), 1);
  EXPECT_EQ(start(3), st_->comp.numins + 1);
  // The second expression opens with its BEGROW and the LINEMARK of line 4.
  EXPECT_EQ(BlockRef(ws_, *st_, st_->comp.codeBlock, 2).getInt(start(2) + 2), 4);
}

TEST_F(StatementTest, CompileStepReportsErrorPlusTen) {
  model({"A >= 1;", "A = 1 = 2;"});
  int status = -1;
  compilestatements_(ws_, *st_, status);
  EXPECT_EQ(status, 12);
  EXPECT_EQ(st_->msg.lastMessage, 22);
  EXPECT_EQ(st_->msg.compileCaretFlag, 0);
}

TEST_F(StatementTest, CompileStepStopsAtTheEndOfTextWithoutEnd) {
  model({"A >= 1;", "B <= 2;  "});
  int status = -1;
  compilestatements_(ws_, *st_, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(st_->comp.numexp, 2);
}

}  // namespace
}  // namespace zolma
