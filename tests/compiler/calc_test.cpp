// CALC sections, procedures, submodels, declarations and CALC commands: the
// code each compiles to and the ranges handed to the caller.
#include <string>

#include "calc_fixture.h"
#include "compiler/opcodes.h"
#include "compiler/support.h"
#include "base/element.h"

namespace zolma {
namespace {

// These tests compile short models through run(), which keeps one Call per pass of the statement
// compiler, and then compare the listed code, the call's flags or the tables left in the session.
// A whole CALC section or procedure is one call, while outside them each statement is its own.
// Faulty models go the other way: run() returns the compiler's error and message() must follow in
// the same session, because it reads the position and argument that the error left.
class CalcTest : public CalcFixture {};

// The listing prints constants as a fraction with an exponent, so 1 appears as 0.1E+01.
constexpr const char* kOne = "PUSHN 0.10000000E+01";
constexpr const char* kTwo = "PUSHN 0.20000000E+01";

TEST_F(CalcTest, CalcSectionIsOneExecutableRangeWithoutTrailingMarkers) {
  ASSERT_EQ(run({"CALC:", "Y = 1;", "Z = Y;", "ENDCALC", "A >= 1;"}), 0);
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[0].state, 100);
  EXPECT_EQ(calls_[0].executable, 1);
  EXPECT_EQ(calls_[0].procedure, 0);
  // An assignment compiles as left side minus right side, closed by an equality row. The line mark
  // of the second statement appears before and after its BEGROW, but none follows the last ENDROW.
  EXPECT_EQ(listCall(0), std::string("BEGROW | LINEMARK 2 | PUSHV Y | ") + kOne +
                             " | SUB | ENDROW EQ | LINEMARK 3 | BEGROW | LINEMARK 3 | PUSHV Z | "
                             "PUSHV Y | SUB | ENDROW EQ");
  // With the flag at 0, run() counts the row as a model expression, which it does not do for an
  // executable range.
  EXPECT_EQ(calls_[1].executable, 0);
}

TEST_F(CalcTest, ProceduresAreNumberedAndCalled) {
  ASSERT_EQ(run({"PROCEDURE P:", "Y = 1;", "ENDPROCEDURE", "PROCEDURE Q:", "Y = 2;",
                 "ENDPROCEDURE", "CALC:", "Q;", "P", "ENDCALC"}),
            0);
  // Numbers follow the order of declaration and EXECPROC carries them, so calling Q first gives
  // EXECPROC 2 and then P gives EXECPROC 1. The section itself belongs to no procedure and reports
  // 0.
  EXPECT_EQ(calls_[0].procedure, 1);
  EXPECT_EQ(calls_[1].procedure, 2);
  EXPECT_EQ(calls_[1].executable, 1);
  EXPECT_EQ(calls_[1].state, 100);
  EXPECT_EQ(calls_[2].procedure, 0);
  EXPECT_EQ(listCall(2), "BEGROW | LINEMARK 8 | EXECPROC 2 | LINEMARK 9 | BEGROW | LINEMARK 9 | EXECPROC 1");
}

// The jumps of "@IFC(" .. "@ELSE" and of "@WHILE(" with "@BREAK", checked at
// the words they land on.
TEST_F(CalcTest, IfcElseJumpsPastEachBranch) {
  ASSERT_EQ(run({"CALC:", "@IFC(Y #GT# 1: Z = 1; @ELSE Z = 2;);", "ENDCALC"}), 0);
  // PUSHN fills three words, and LINEMARK, PUSHV, ENDROW and both jumps fill two. Counting from 1,
  // IFGOTO is at 11 with its operand at 12, and GOTO is at 24 with its operand at 25.
  EXPECT_EQ(listCall(0),
            std::string("BEGCND | LINEMARK 2 | PUSHV Y | ") + kOne +
                " | CMPGT | ENDCND | IFGOTO 14 | BEGROW | LINEMARK 2 | PUSHV Z | " + kOne +
                " | SUB | ENDROW EQ | GOTO 12 | BEGROW | LINEMARK 2 | PUSHV Z | " + kTwo +
                " | SUB | ENDROW EQ");
  // IFGOTO's operand at 12 lands on the BEGROW of the "@ELSE" part (26), the
  // GOTO's at 25 on the first word after the statement (37).
  const BlockRef code(ws_, *st_, st_->comp.codeBlock, 2);
  // A jump operand is relative to its own word, so the target is the operand's position plus its
  // value.
  EXPECT_EQ(code.getInt(12 + 14), kOpBegRow);
  // The code ends at word 36, so the GOTO's target of 37 is the first word past the section.
  EXPECT_EQ(st_->comp.numins, 36);
}

TEST_F(CalcTest, WhileLoopsBackToItsConditionAndBreakLeavesIt) {
  ASSERT_EQ(run({"CALC:", "@WHILE(Y #LT# 5:", "Y = Y + 1;", "@IFC(Y #EQ# 3: @BREAK;);", ");",
                 "ENDCALC"}),
            0);
  const BlockRef code(ws_, *st_, st_->comp.codeBlock, 2);
  const std::int32_t n = st_->comp.numins;
  // The loop ends with GOTO back to its BEGCND (word 1).
  ASSERT_EQ(code.getInt(n - 1), kOpGoto);
  // The last word is the operand, and it must be 1 - n for the jump to reach word 1.
  EXPECT_EQ(n + code.getInt(n), 1);
  EXPECT_EQ(code.getInt(1), kOpBegCnd);
  // Every forward jump (the loop's IFGOTO, the "@IFC"'s IFGOTO and "@BREAK")
  // lands inside the code or on the word after the loop.
  int exits = 0;
  // Stopping before n keeps the operand at p + 1 inside the code.
  for (std::int32_t p = 1; p < n; ++p) {
    const std::int32_t w = code.getInt(p);
    // Asking for a positive operand leaves out the closing GOTO, which jumps backwards.
    if ((w == kOpGoto || w == 9) && code.getInt(p + 1) > 0) {
      EXPECT_LE(p + 1 + code.getInt(p + 1), n + 1);
      if (p + 1 + code.getInt(p + 1) == n + 1) ++exits;
    }
  }
  // The jump of the inner "@IFC" lands before the end of the loop and is therefore not counted.
  EXPECT_EQ(exits, 2);  // the condition's IFGOTO and the "@BREAK"
}

// Nested "@IFC(" around one assignment, n deep.
std::string nestedIfcs(int n) {
  // The inner assignment has no semicolon of its own; one semicolon ends the whole nest. For n = 2
  // the text is "@IFC(Y #EQ# 1: @IFC(Y #EQ# 1: Y = 2));".
  std::string text;
  for (int k = 0; k < n; ++k) text += "@IFC(Y #EQ# 1: ";
  text += "Y = 2";
  for (int k = 0; k < n; ++k) text += ")";
  return text + ";";
}

TEST_F(CalcTest, SixtyThreeIfcLevelsCompileAndSixtyFourDoNot) {
  EXPECT_EQ(run({"CALC:", nestedIfcs(63), "ENDCALC"}), 0);
  // The fixture is rebuilt by hand so that the second compile starts from a new session rather
  // than from the code and counters of the first.
  TearDown();
  SetUp();
  EXPECT_EQ(run({"CALC:", nestedIfcs(64), "ENDCALC"}), 231);
  // The error's argument is the deepest level allowed, not the level that was tried.
  EXPECT_EQ(argument_, 63);
}

TEST_F(CalcTest, SolveNamesItsSubmodelsAndSubmodelsKeepTheirExpressions) {
  ASSERT_EQ(run({"A >= 1;", "SUBMODEL M:", "MAX = A;", "A <= 3;", "ENDSUBMODEL", "CALC:",
                 "@SOLVE(M);", "@GEN();", "ENDCALC"}),
            0);
  // Call 0 is the row before the submodel, call 1 its header, calls 2 and 3 its rows and call 4
  // its end, where the submodel number returns to 0.
  EXPECT_EQ(calls_[1].submodel, 1);
  EXPECT_EQ(calls_[4].submodel, 0);
  const BlockRef records(ws_, *st_, st_->comp.submodelExpressions, 2);
  // The record holds the first and last expression of the submodel. "A >= 1" is expression 1, so
  // the objective and the row inside are 2 and 3.
  EXPECT_EQ(records.getInt(1), 2);
  EXPECT_EQ(records.getInt(2), 3);
  EXPECT_EQ(listCall(5), "LINEMARK 7 | SOLVE | M | LINEMARK 8 | GEN | ENDROW ST");
}

TEST_F(CalcTest, CommandsEndTheirRowAsCalcCommands) {
  ASSERT_EQ(run({"CALC:", "@SET('TERSEO', 1);", "@CHART('C', , Y);", "@SMPS('M.MPS');", "ENDCALC"}),
            0);
  const std::string code = listCall(0);
  // "@SMPS(" writes MPS (SMPS), not MPI (SMPI).
  EXPECT_NE(code.find("PUSH STR 5 | SMPS 1 | ENDROW ST"), std::string::npos) << code;
  // The number after a command is its argument count: SET has 2. After PUSH STR it is the string's
  // length, 5 for 'M.MPS'.
  EXPECT_NE(code.find("SET 2 | ENDROW ST"), std::string::npos) << code;
  // An omitted argument is pushed as a default and still counts, which makes this CHART 3.
  EXPECT_NE(code.find("PUSHDEFARG | PUSHV Y | CHART 3 | ENDROW ST"), std::string::npos) << code;
}

// A chart takes attributes (and in "@CHART(" sets and row families) whole,
// before "," or ")", and a procedure chart its procedure as a reference.
TEST_F(CalcTest, ChartArgumentsAreWholeObjects) {
  ASSERT_EQ(run({"PROCEDURE P:", "Y = A;", "ENDPROCEDURE", "CALC:",
                 "@CHARTSCATTER( 'T', , , 'L', X, C);", "@CHART( X, 'BAR', 'H', S, S);",
                 "@CHARTPCURVE( 'T', , , P, A, 0, 1, 'L', Y);", "ENDCALC"}),
            0);
  // The procedure is compiled by an earlier call, so the CALC section is the last one.
  const std::string code = listCall(calls_.size() - 1);
  // The two empty places count here too: 'T', two defaults, 'L', X and C make 6.
  EXPECT_NE(code.find("PSHATREF | X | PSHATREF | C | CHARTSCATTER 6"), std::string::npos) << code;
  EXPECT_NE(code.find("PSHATREF | X | PUSH STR 3"), std::string::npos) << code;
  EXPECT_NE(code.find("PSHSTREF | S | PSHSTREF | S | CHART 5"), std::string::npos) << code;
  EXPECT_NE(code.find("PROCPTR 1 | PUSHV A"), std::string::npos) << code;
}

// An output statement no longer leaves the statements after it in output.
TEST_F(CalcTest, StatementsAfterAnOutputStatementAreRows) {
  ASSERT_EQ(run({"CALC:", "@WRITE('X');", "Y = 1;", "ENDCALC"}), 0);
  // Only the assignment ends with ENDROW EQ; the output statement ends at its WRITE.
  EXPECT_EQ(listCall(0), std::string("BEGROW | LINEMARK 2 | PUSH STR 1 | WRITE 1 | LINEMARK 3 | "
                                     "BEGROW | LINEMARK 3 | PUSHV Y | ") +
                             kOne + " | SUB | ENDROW EQ");
}

TEST_F(CalcTest, LinksInCalcCarryTheirCountsAndSources) {
  ASSERT_EQ(run({"CALC:", "Y = 1;", "X = @TEXT('in.txt');", "@TEXT('out.txt') = Y, X, S;",
                 "ENDCALC"}),
            0);
  const std::string code = listCall(0);
  // LHS and RHS count the objects on each side, and the output link is followed by one OBJ/MOD
  // entry for each of its three sources, in written order.
  EXPECT_NE(code.find("BEGROW | LINEMARK 3 | PSHATREF | X | PUSH STR 6 | TEXT INPUT LHS= 1 RHS= 1 | "
                      "LINEMARK 4 | BEGROW | LINEMARK 4 | PUSH STR 7 | TEXT OUTPUT LHS= 1 RHS= 3 | "
                      "OBJ=1 MOD=0 | OBJ=1 MOD=4 | OBJ=1 MOD=12"),
            std::string::npos)
      << code;
  // The section has two links, but this count rises by only one.
  EXPECT_EQ(st_->comp.externalDataCount, 1);
}

// A written source keeps its code after the source count word, which stays 0.
TEST_F(CalcTest, WrittenSourceFollowsTheCountWord) {
  ASSERT_EQ(run({"CALC:", "@TEXT('out.txt') = @WRITEFOR(S: X);", "ENDCALC"}), 0);
  const std::string code = listCall(0);
  EXPECT_NE(code.find("TEXT OUTPUT LHS= 1 RHS= 0 | SETUP S"), std::string::npos) << code;
  EXPECT_NE(code.find("WRITEFOR 1 | GOTO"), std::string::npos) << code;
}

TEST_F(CalcTest, RankTakesAttributesOfTheTargetsSet) {
  ASSERT_EQ(run({"CALC:", "X = @RANK(X);", "ENDCALC"}), 0);
  // The target is pushed as a reference and the ranked attribute follows RANK, so no subtraction
  // or equality row is made.
  EXPECT_EQ(listCall(0), "BEGROW | LINEMARK 2 | PSHATREF | X | RANK | X");
}

TEST_F(CalcTest, DeclarationsCloseWithTheirOpcodeAndRowType3) {
  ASSERT_EQ(run({"@BIN(A);", "@BND(0, B, 5);", "@SPDISTTABLE(C, B);", "@FREE(A);"}), 0);
  EXPECT_EQ(listCall(0), "BEGROW | LINEMARK 1 | PUSHV A | BIN | ENDROW VT");
  // The bounds and the variable are pushed in the order written: lower bound, variable, upper
  // bound.
  EXPECT_EQ(listCall(1), "BEGROW | LINEMARK 2 | PUSHN 0.00000000E+00 | PUSHV B | "
                         "PUSHN 0.50000000E+01 | BND | ENDROW VT");
  EXPECT_EQ(listCall(2), "BEGROW | LINEMARK 3 | PSHATREF | C | PUSHV B | SPDISTTABLE 2 | ENDROW VT");
  EXPECT_EQ(listCall(3), "BEGROW | LINEMARK 4 | PUSHV A | FREE | ENDROW VT");
}

TEST_F(CalcTest, PosdRecordsTheMatrixAndEmitsNothing) {
  ASSERT_EQ(run({"@POSD(C);", "A >= 1;"}), 0);
  EXPECT_EQ(calls_[0].state, 149);
  // No code was kept, so the range is empty: it starts at word 1 and ends at 0.
  EXPECT_EQ(calls_[0].last, 0);
  ASSERT_EQ(st_->comp.posdCount, 1);
  EXPECT_EQ(BlockRef(ws_, *st_, st_->comp.posdAttributes, 2).getInt(1), 2);
}

TEST_F(CalcTest, TitleIsStoredAndLeavesNoCode) {
  ASSERT_EQ(run({"TITLE My model;", "A >= 1;"}), 0);
  EXPECT_EQ(calls_[0].last, 0);
  // The title still counts as a call, although it leaves no code.
  EXPECT_EQ(calls_.size(), 2u);
}

TEST_F(CalcTest, RowDimensionListsTheIndexSets) {
  // This test calls getrowdim_ directly, so it must define the sets that run() would otherwise
  // define.
  defineSets();
  const std::int32_t sets[] = {3, 0, 1};
  std::int32_t dimension = 0;
  int status = -1;
  getrowdim_(ws_, *st_, 3, sets, dimension, status);
  ASSERT_EQ(status, 0);
  // Three sets go in but the result has four entries, so the dimension is not simply the number
  // passed.
  EXPECT_EQ(dimension, 4);
  EXPECT_EQ(st_->comp.rowIndexSetCount, 4);
  EXPECT_EQ(BlockRef(ws_, *st_, st_->comp.rowIndexSets, 2).getInt(4), 1);
}

// Faulty models and the message the compile step shows for each.
struct MessageCase {
  // Lines up to the first error matter, because run() stops there.
  std::vector<std::string> lines;
  int error;
  const char* text;  // a line of the message
};

class CompileMessageTest : public CalcFixture,
                       public ::testing::WithParamInterface<MessageCase> {};

TEST_P(CompileMessageTest, ShowsTheMessage) {
  const MessageCase& c = GetParam();
  // A wrong error number ends the test here, before a message for some other error is compared.
  ASSERT_EQ(run(c.lines), c.error) << c.lines.front();
  const std::string shown = message();
  char code[32];
  // The number is padded to five places: error 342 is shown as 352 with two blanks before it.
  std::snprintf(code, sizeof code, "[Error Code:%5d]", c.error + 10);
  EXPECT_NE(shown.find(code), std::string::npos) << shown;
  EXPECT_NE(shown.find(c.text), std::string::npos) << shown;
}

TEST_F(CalcTest, MessageShowsTheLineAndTheCaret) {
  ASSERT_EQ(run({"A >= 1;", "CALC:", "  @BREAK;"}), 250);
  const std::string shown = message();
  EXPECT_NE(shown.find("@BREAK;"), std::string::npos) << shown;
  EXPECT_NE(shown.find("^"), std::string::npos) << shown;
}

TEST_F(CalcTest, BreakWithParenthesesLeavesTheLoop) {
  ASSERT_EQ(run({"CALC:", "@FOR(S: @BREAK());", "ENDCALC"}), 0);
  const std::string code = listCall(0);
  // The break's operand is followed by the two words of the loop's closing GOTO, so a distance of
  // 3 lands just past the loop.
  EXPECT_NE(code.find("GOTO 3 | GOTO"), std::string::npos) << code;
}

// The numbers are those the compiler returns, before 10 is added for display. Similar rows
// separate neighbouring checks: "Y = @RANK(X)" is refused with 275, but "X = @RANK(C)" with 6 for
// the parent set.
const MessageCase kMessages[] = {
    {{"A + ;"}, 1, "A syntax error has occurred."},
    {{"A >= (B + 1"}, 2, "Missing right parenthesis."},
    {{"CALC:", "CALC:"}, 342, "Nested CALC and/or PROCEDURE sections not allowed."},
    {{"CALC:", "PROCEDURE P:"}, 342, "Nested CALC and/or PROCEDURE sections not allowed."},
    {{"CALC:", "END"}, 1, "A syntax error has occurred."},
    {{"ENDCALC"}, 1, "A syntax error has occurred."},
    {{"PROCEDURE S:"}, 238, "Submodel names must be unique."},
    {{"SUBMODEL S:"}, 238, "Submodel names must be unique."},
    {{"SUBMODEL M:", "SUBMODEL N:"}, 239, "Submodel not valid here."},
    {{"SUBMODEL M:", "A >= 1;", "END"}, 1, "A syntax error has occurred."},
    {{"ENDSUBMODEL"}, 1, "A syntax error has occurred."},
    {{"@SOLVE();"}, 236, "The @SOLVE() function is only valid in CALC sections."},
    {{"CALC:", "@SOLVE(NOSUCH);"}, 240, "Submodel not defined yet."},
    {{"A >= 1;", "@SET('TERSEO', 1);"}, 243, "This operation allowed only in CALC sections"},
    {{"CALC:", "@SET();"}, 245, "Improper usage of a CALC command function"},
    {{"CALC:", "@APISET(1, 2, 3, 4);"}, 245, "Improper usage of a CALC command function"},
    {{"CALC:", "@SOLU(1, 2, 3, 4);"}, 276, "Incorrect usage of @SOLU."},
    {{"@IFC(A #GT# 1: B = 1);"}, 234, "@IFC control structure only allowed in CALC sections."},
    {{"@WHILE(A #GT# 1: B = 1);"}, 246, "@WHILE() allowed only in CALC sections."},
    {{"CALC:", "@IFC(A #GT# 1: B = 1; @ELSE B = 2; @ELSE B = 3;);"}, 232,
     "Invalid use of @IFC construct."},
    {{"CALC:", "@ELSE"}, 232, "Invalid use of @IFC construct."},
    {{"CALC:", "@IFC(A #GT# 1: B = 1;", "ENDCALC"}, 235, "An unterminated @IFC structure was found."},
    {{"CALC:", "@BREAK;"}, 250, "@BREAK() may only appear in @WHILE() and @FOR() loops"},
    {{"CALC:", "MAX = A;"}, 215, "Invalid format for a CALC expression."},
    {{"CALC:", "A <= 1;"}, 215, "Invalid format for a CALC expression."},
    {{"CALC:", "@SPDISTTABLE(C, B);"}, 215, "Invalid format for a CALC expression."},
    {{"CALC:", "Y = @RANK(X);"}, 275, "Incorrect usage of @RANK."},
    {{"CALC:", "X = @RANK(C);"}, 6, "must have the same parent set"},
    {{"A >= 1;", "@TEXT('F') = A;"}, 271, "I/O operations may only appear in CALC, DATA and INIT sections."},
    {{"CALC:", "@OLE('F') = A;"}, 138, "@OLE() function not supported on this platform."},
    // The program has the database link: its sources are checked as any link's.
    {{"CALC:", "@ODBC('F') = NOSUCH;"}, 25, "Unrecognized name in an output function."},
    {{"CALC:", "@TEXT('F') = NOSUCH;"}, 25, "Unrecognized name in an output function."},
    {{"CALC:", "@TEXT('F') = @DUAL(S);"}, 158, "Output modifiers not allowed on text data."},
    {{"PROCEDURE P:", "Y = 1;", "ENDPROCEDURE", "CALC:", "Y = P;"}, 350,
     "Invalid procedure reference."},
    {{"@POSD(X);"}, 352, "Invalid use of @POSD."},
    {{"CALC:", "@POSD(C);"}, 352, "Invalid use of @POSD."},
    {{"@SPCHANCE(A);"}, 325, "Invalid @SPCHANCE usage."},
    {{"A <= @ABS(@GIN(B));"}, 12, "Too many inequality or equality relations."},
    {{"@BIN(A, B);"}, 13, "Improper number of arguments."},
    {{"A >= 1;", "@WRITEFOR(S: X);"}, 198, "@WRITEFOR() may only appear in DATA and CALC sections."},
    {{"SUBMODEL M:", "ENDSUBMODEL", "A >= M;"}, 237, "Invalid use of a submodel name."},
};

// Each row runs as a test of its own with a new fixture, so no error state carries over to the
// next.
INSTANTIATE_TEST_SUITE_P(Table, CompileMessageTest, ::testing::ValuesIn(kMessages));

}  // namespace
}  // namespace zolma
