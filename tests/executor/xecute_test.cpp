// The single-expression evaluator on hand-made CodeStreams: values, domain
// distances, texts compared with wildcards, errors direct and deferred, the
// WriteList, set loops, the end markers, and @USER keeping its first answer.
#include <cmath>
#include <cstring>
#include <utility>

#include "executor/fn_user.h"
#include "executor/xecute.h"
#include "executor/xecute_state.h"
#include "executor/xecute_table.h"
#include "solverapi/solver_objects.h"
#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

// Instruction codes used below.
constexpr std::int32_t ADD = 31, SUB = 32, MUL = 33, DIV = 34, POW = 35, EQ = 36, NEG = 21,
                       LOG = 55, SQRT = 81, MOD = 84, NORMSINV = 107, ATANH = 125, LOGB = 126,
                       MULTINV = 119, PNORMINV = 203, PNORMPDF = 181, SOLVE = 17, USER = 78,
                       WRITE = 94;

// Loads hand-made words, runs them through xecute_ and keeps its three answers in the fixture: the
// returned flag, the end position and the value. The error code is what eval() returns, so a test
// calls eval() first and then looks at the members or at st.err. The position endPos goes into the
// run as well as out of it and is not reset between runs. The code also stays until a test clears
// or assigns it.
class EvaluatorTest : public ExecutorTest {
 protected:
  // Runs the CodeStream as the evaluator does; returns the evaluator's code.
  std::int32_t eval(std::vector<std::int32_t> index = {}, const std::int32_t* atx = nullptr,
                    std::int32_t last = -1) {
    loadCode();
    // Fetched after loadCode(), which is what puts the words into the block.
    const std::int32_t* words = BlockRef(ws, st, st.comp.codeBlock, 2).base();
    const std::int32_t first = 1;
    // A negative last stands for the whole code. With 0 the range is empty, and with a huge value
    // the run must find its end in the code.
    const std::int32_t end = last < 0 ? static_cast<std::int32_t>(code.size()) : last;
    const auto n = static_cast<std::int32_t>(index.size());
    // Starting values that no successful run gives, so an answer left unwritten is noticed.
    std::int32_t ierr = -1;
    double scratch = -1.0;
    flag = xecute_(ws, st, words, first, end, index.data(), n, atx, endPos, 0, ierr, scratch,
                   value);
    EXPECT_EQ(scratch, 0.0);
    return ierr;
  }
  void number(double v) { emitNumber(v); }
  std::int32_t flag = 0;
  std::int32_t endPos = 0;
  double value = 0.0;
};

// Arguments are pushed in order and the operators run afterwards: 2, 3, 4 with MUL and ADD
// computes 3 * 4 = 12 and then 2 + 12 = 14.
struct DistanceCase {
  const char* what;
  std::vector<double> args;
  std::vector<std::int32_t> ops;  // run after the arguments are pushed
  double result;                  // the value, or with code 5 the distance
  std::int32_t code;
};

TEST_F(EvaluatorTest, ValuesAndDomainDistances) {
  const DistanceCase cases[] = {
      {"2 + 3 * 4", {2, 3, 4}, {MUL, ADD}, 14, 0},
      {"2 - -3", {2, 3}, {NEG, SUB}, 5, 0},
      {"@LOG(0)", {0}, {LOG}, -1, 5},
      {"1 / 0", {1, 0}, {DIV}, -1, 5},
      {"@SQRT(-4)", {-4}, {SQRT}, -5, 5},
      {"@NORMSINV(1.5)", {1.5}, {NORMSINV}, -1, 5},
      {"@NORMSINV(-0.5)", {-0.5}, {NORMSINV}, -1, 5},
      {"@ATANH(2)", {2}, {ATANH}, -2, 5},
      {"0 ^ -1", {0, -1}, {POW}, -3, 5},
      {"(-8) ^ 0.5", {-8, 0.5}, {POW}, -7.5, 5},
      {"10 ^ 400", {10, 400}, {POW}, -798, 5},
      {"2 ^ 10", {2, 10}, {POW}, 1024, 0},
      {"@MOD(5, 0)", {5, 0}, {MOD}, -1, 5},
      {"@LOGB(8, 1)", {8, 1}, {LOGB}, -1, 5},
      {"@LOGB(0, 2): distance 0", {0, 2}, {LOGB}, 0, 5},
      {"@LOG(@SQRT(-1)): the first error stands", {-1}, {SQRT, LOG}, -2, 5},
  };
  for (const auto& c : cases) {
    code.clear();
    for (double a : c.args) number(a);
    for (std::int32_t op : c.ops) emit({op});
    // Only the code tells a failure from a value: @LOGB(0, 2) fails with distance 0. The distance
    // takes the place of the value, as @SQRT(-4) gives -4 - 1 = -5, and later operators pass it
    // on: @LOG of the failed @SQRT(-1) keeps -2.
    EXPECT_EQ(eval(), c.code) << c.what;
    EXPECT_DOUBLE_EQ(value, c.result) << c.what;
    if (c.code == 5) {
      // The same distance is also left in the session's error record.
      EXPECT_DOUBLE_EQ(st.err.d[0], c.result) << c.what;
    }
  }
}

TEST_F(EvaluatorTest, MultinvWalksWithDistances) {
  // The arguments are a probability, then the weights, then as many values. In the first case the
  // weights add up to 0.2 and then 0.5, which reaches the probability 0.5 at the second value, 20.
  const struct {
    std::vector<double> args;
    double result;
    std::int32_t code;
  } cases[] = {
      {{0.5, 0.2, 0.3, 0.5, 10, 20, 30}, 20, 0},
      {{0, 0.2, 0.3, 0.5, 10, 20, 30}, 10, 0},
      {{1.5, 0.5, 0.5, 1, 2}, -1, 5},
      {{0.9, 0.5, 1.25, 1, 2}, -0.75, 5},
  };
  for (const auto& c : cases) {
    code.clear();
    for (double a : c.args) number(a);
    // The argument count follows the opcode; nothing else tells the function how many entries
    // belong to it.
    emit({MULTINV, static_cast<std::int32_t>(c.args.size())});
    EXPECT_EQ(eval(), c.code);
    EXPECT_DOUBLE_EQ(value, c.result);
  }
  code.clear();  // one argument: refused, nothing read below the stack
  number(0.5);
  emit({MULTINV, 1});
  EXPECT_EQ(eval(), kEvalRefusedCode);
}

TEST_F(EvaluatorTest, TextsCompareWithWildcardsAndFailElsewhere) {
  const struct {
    const char* left;
    std::int32_t op;
    const char* right;
    double result;
    std::int32_t code;
  } cases[] = {
      {"NAME", EQ, "n*", 1, 0},   {"name", EQ, "N%M*", 1, 0}, {"NAME", EQ, "M*", 0, 0},
      {"ABC", 40, "abd", 1, 0},   {"ABC", 41, "abd", 0, 0},   {"ABC", 38, "ABC", 1, 0},
      {"A", SUB, "B", 0, 15},
  };
  for (const auto& c : cases) {
    code.clear();
    emitText(c.left);
    emitText(c.right);
    emit({c.op});
    EXPECT_EQ(eval(), c.code) << c.left << " " << c.op << " " << c.right;
    // After an error the result column has no meaning, so the value is not compared.
    if (c.code == 0) {
      EXPECT_EQ(value, c.result) << c.left << " " << c.op << " " << c.right;
    }
  }
  code.clear();  // a text and a number in a comparison: deferred code 15
  emitText("A");
  number(1);
  emit({EQ});
  EXPECT_EQ(eval(), kEvalTextOperation);
  code.clear();  // a numeric function of a text: code 4 at once
  emitText("A");
  emit({LOG});
  EXPECT_EQ(eval(), kEvalTextToNumber);
}

TEST_F(EvaluatorTest, UnfixedVariablesSetTheFlagAndKeepTheirValues) {
  variables({0, 6});
  emit({kOpPushV, 1, kOpPushV, 2, ADD});
  EXPECT_EQ(eval(), 0);
  // One unfixed variable is enough to set the flag, but the sum 10 + 20 is still computed from the
  // current values.
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(value, 30.0);
  code.assign({kOpPushV, 2});
  EXPECT_EQ(eval(), 0);
  // The second variable is fixed, and the flag of the earlier run does not linger.
  EXPECT_EQ(flag, 0);
}

// A run whose range holds nothing gives 0, whatever an earlier run left on its
// stack (frames clear only their stack's bottom entries).
TEST_F(EvaluatorTest, EmptyRunGivesZeroAfterADeepRun) {
  for (int k = 1; k <= 40; ++k) number(k);
  for (int k = 1; k < 40; ++k) emit({ADD});
  ASSERT_EQ(eval(), 0);
  EXPECT_DOUBLE_EQ(value, 820.0);  // 1 + 2 + ... + 40 = 40 * 41 / 2
  ASSERT_EQ(eval({}, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(value, 0.0);
}

// The refused codes at the edges of their ranges, and beyond the highest code.
TEST(EvalRefusesTest, EdgesOfTheRefusedRanges) {
  // Each edge stands beside its neighbour on the other side, such as 16 and 17 or 20 and 21, so a
  // bound moved by one fails here.
  const std::pair<std::int32_t, bool> cases[] = {
      {-16, false}, {0, false},   {16, false},  {17, true},   {20, true},  {21, false},
      {106, true},  {107, false}, {279, true},  {280, false}, {295, true}, {296, false},
      {299, false}, {300, true},  {2000, true},
  };
  for (const auto& [code, refused] : cases) EXPECT_EQ(evalRefuses(code), refused) << code;
}

TEST_F(EvaluatorTest, RefusedCodeIsAnErrorNotAStop) {
  number(1);
  emit({SOLVE, 0});
  EXPECT_EQ(eval(), kEvalRefusedCode);
  // The number takes words 1 to 3, so the refused code stands at 4.
  EXPECT_EQ(endPos, 4);
  EXPECT_NE(output().find("UNSUPPORTED FUNCTION: 17"), std::string::npos);
}

TEST_F(EvaluatorTest, PositionsOutsideTheCodeAreRefused) {
  number(1);
  loadCode();
  const std::int32_t* words = BlockRef(ws, st, st.comp.codeBlock, 2).base();
  std::int32_t ierr = 0;
  double scratch = 0.0;
  const std::int32_t* none = nullptr;
  const std::int32_t last = 2147483640, count = 0, unused = 0;
  // Position 0 lies before the first word, since positions count from 1, and the other far beyond
  // the last.
  for (const std::int32_t first : {0, 1 << 30}) {
    xecute_(ws, st, words, first, last, none, count, none, endPos, unused, ierr, scratch, value);
    EXPECT_EQ(ierr, kEvalRefusedCode) << first;
  }
  code.assign({kOpPushStr, 400, 0x41414141});  // a text longer than the code
  // The huge end position gives no protection here, so the length of the text has to be held
  // against the code itself.
  EXPECT_EQ(eval({}, nullptr, 2147483640), kEvalRefusedCode);
}

TEST_F(EvaluatorTest, TooManyIndexValuesBeforeAnythingRuns) {
  number(1);
  // Sixty index values are the most that a run takes; 61 are refused although the code uses none
  // of them.
  EXPECT_EQ(eval(std::vector<std::int32_t>(61, 1)), kEvalTooComplex);
  EXPECT_NE(output().find("85"), std::string::npos);
  EXPECT_EQ(eval(std::vector<std::int32_t>(60, 1)), 0);
}

TEST_F(EvaluatorTest, IndexValuesCandidateIndicesAndALoop) {
  // PUSHX 2 + PUSH ATX 1, then @SUM over the 3 members of set 1 of their index.
  primitiveSets({3});
  emit({kOpPushX, 2, kOpPushAtx, 1, ADD});       // 1..5
  emit({kOpPushZ, 1, kOpSetup, 1});              // 6..9
  // Offsets count from their own word: 17 - 11 = 6 leads on to POPSET, and the GOTO's 10 - 16 = -6
  // leads back to GETNEXT.
  emit({kOpGetNext, 17 - 11});                   // 10, 11 -> POPSET at 17
  // The loop's member takes the slot after the two index values passed in, hence slot 3.
  emit({kOpPushX, 3, ADD, kOpGoto, 10 - 16});    // 12..16
  emit({kOpPopSet, ADD});                        // 17, 18
  const std::int32_t atx[] = {100};
  EXPECT_EQ(eval({7, 8}, atx), 0);
  // Index value 2 is 8, the candidate index is 100 and the members add 1 + 2 + 3 = 6, together
  // 114.
  EXPECT_EQ(value, 8 + 100 + 6);
}

TEST_F(EvaluatorTest, EndMarkers) {
  number(4);
  emit({kOpLinemark, 77, kOpEndRow, 0});
  number(9);
  // The end position lies far behind the code, so ENDROW alone ends the run, before the 9 is
  // pushed.
  EXPECT_EQ(eval({}, nullptr, 2147483640), 0);
  EXPECT_EQ(value, 4);
  // ENDROW stands at word 6 after the number (1 to 3) and LINEMARK (4 and 5); with its operand it
  // takes two words, so the run ends at 8.
  EXPECT_EQ(endPos, 6 + 2);
  EXPECT_EQ(st.msg.errorSourceLine, 77);
  // The endPos passed in decides what BEGROW does, so it is set before each run; otherwise the 8
  // of the run above would go in.
  code.assign({kOpBegRow});
  number(5);
  endPos = 0;  // BEGROW does nothing
  EXPECT_EQ(eval(), 0);
  EXPECT_EQ(value, 5);
  endPos = 1;  // BEGROW ends the run
  EXPECT_EQ(eval(), 0);
  EXPECT_EQ(endPos, 1);
}

TEST_F(EvaluatorTest, WriteCollectsItsItems) {
  number(2.5);
  emitText("AB");
  emitText("C");
  emit({WRITE, 3});
  EXPECT_EQ(eval(), 0);
  const WriteList& w = writeListOf(st);
  ASSERT_EQ(w.itemsUsed, 3);
  EXPECT_EQ(w.lastItemCount, 3);
  const BlockRef kinds(ws, st, w.kinds, 2), positions(ws, st, w.positions, 2);
  EXPECT_EQ(kinds.getInt(1), kWriteItemNumber);
  // Numbers and texts lie in blocks of their own and are counted separately, so the number 2.5 and
  // the text "AB" are both at position 1.
  EXPECT_EQ(positions.getInt(1), 1);
  EXPECT_EQ(BlockRef(ws, st, w.numbers, 6).getDouble(1), 2.5);
  EXPECT_EQ(kinds.getInt(2), kWriteItemText);
  EXPECT_EQ(positions.getInt(2), 1);
  EXPECT_EQ(positions.getInt(3), 5);  // texts start at 1 + a multiple of 4
  const BlockRef chars(ws, st, w.characters, 1);
  EXPECT_EQ(std::string({chars.getChar(1), chars.getChar(2)}), "AB");
  EXPECT_EQ(chars.getChar(3), '\0');
  EXPECT_EQ(chars.getChar(5), 'C');

  // An item carrying a deferred error ends the run; the items before it stay.
  code.clear();
  number(7);
  number(0);
  emit({LOG});
  number(8);
  emit({WRITE, 3});
  EXPECT_EQ(eval(), kEvalDomain);
  EXPECT_EQ(value, -1);
  // The counts start afresh with the run instead of adding to the three items before. The failed
  // item is counted too, but its number is not stored: two items, one number.
  EXPECT_EQ(writeListOf(st).itemsUsed, 2);
  EXPECT_EQ(writeListOf(st).numbersUsed, 1);

  code.assign({WRITE, 0});  // nothing to write
  EXPECT_EQ(eval(), 0);
  EXPECT_EQ(writeListOf(st).lastItemCount, 0);
  EXPECT_EQ(writeListOf(st).itemsUsed, 0);
}

TEST_F(EvaluatorTest, DistributionsThroughTheSampler) {
  // The distributions need the solver environment, so it is created before the first case and
  // deleted after the last.
  ASSERT_EQ(createqorda_(st), 1);
  const struct {
    std::int32_t op;
    std::vector<double> args;
    double result;
    std::int32_t code;
  } cases[] = {
      {225, {0, 1, 0}, 0.5, 0},                      // @PNORMCDF
      {PNORMINV, {0, 1, 1.5}, -1, 5},                // x outside [0, 1]
      {PNORMINV, {0, -2, 0.5}, -3, 5},               // a negative sigma
      {PNORMPDF, {0, -1, 1}, -(0.5 + 1.5 + 0.5), 5},  // refused by the sampler
  };
  for (const auto& c : cases) {
    code.clear();
    for (double a : c.args) number(a);
    emit({c.op});
    EXPECT_EQ(eval(), c.code) << c.op;
    EXPECT_NEAR(value, c.result, 1e-12) << c.op;
  }
  // The code of the last case is still in place and runs again without an environment. The pointer
  // is put back before deleteqorda_, which would otherwise have nothing to delete.
  void* env = st.solver.handles.env;
  st.solver.handles.env = nullptr;
  EXPECT_EQ(eval(), kEvalSamplerMemory);
  st.solver.handles.env = env;
  deleteqorda_(st);
}

TEST_F(EvaluatorTest, TextFunctions) {
  constexpr std::int32_t FORMAT = 89, STRLEN = 90, NAME = 93;
  number(3.14159);  // @STRLEN(@FORMAT(3.14159, '%.2f'))
  emitText("%.2f");
  emit({FORMAT, STRLEN});
  EXPECT_EQ(eval(), 0);
  // "3.14" has four characters.
  EXPECT_EQ(value, 4);
  code.clear();
  number(1);
  emit({STRLEN});
  // The evaluator refuses a number here, while the executor's @STRLEN counts the characters of its
  // printed form.
  EXPECT_EQ(eval(), kEvalNumberToText);
  code.clear();
  number(1);
  number(2);
  emit({FORMAT});
  EXPECT_EQ(eval(), kEvalFormat);
  code.clear();
  number(1);
  emit({NAME});
  EXPECT_EQ(eval(), kEvalReference);
  EXPECT_EQ(st.err.i[0], 4);
}

TEST_F(EvaluatorTest, SolutionQueries) {
  constexpr std::int32_t DUAL = 85, STATUS = 86, RANGEU = 87;
  emit({STATUS});
  EXPECT_EQ(eval(), 0);
  EXPECT_EQ(value, 3);  // no solve yet: "any other status"
  variables({6});
  code.assign({kOpPushV, 1, DUAL});
  st.params.dualco = 0;
  EXPECT_EQ(eval(), kEvalDualsOff);
  st.params.dualco = 1;
  code.assign({kOpPushV, 1, RANGEU});
  // Level 1 is not enough for ranges, and the setting is checked before the query can answer.
  EXPECT_EQ(eval(), kEvalRangesOff);
  st.params.dualco = 2;
  code.clear();
  number(1);
  emit({RANGEU});
  // Level 2 passes that check, and only then does the plain number fail, because it refers to no
  // variable or row.
  EXPECT_EQ(eval(), kEvalReference);
  EXPECT_EQ(st.err.i[0], 2);
  code.assign({kOpPushSR, 7});  // a scalar row name without a generated row
  EXPECT_EQ(eval(), kEvalNoRow);
  EXPECT_EQ(st.err.i[0], 7);
}

// The first answer is kept for the session: the second call, with other
// arguments, neither explains itself nor asks, and returns -2.5 again.
TEST_F(EvaluatorTest, UserKeepsTheFirstAnswer) {
  // The session's input is replaced for the test, so the old values are kept for the end.
  const auto savedInput = st.con.currentInput;
  const auto savedDepth = st.con.takeDepth;
  std::FILE* answers = std::tmpfile();
  // Blanks around the sign are allowed, so the first line reads as -2.5. The second would be taken
  // as the next answer if the function asked again.
  std::fputs(" - 2.5\nlots\n", answers);
  // Writing leaves the position at the end of the file; without the rewind there would be nothing
  // to read.
  std::rewind(answers);
  st.con.takeStack[0] = answers;
  st.con.takeDepth = 1;
  st.con.currentInput = answers;
  number(3);
  number(4);
  emit({USER, 2});
  EXPECT_EQ(eval(), 0);
  EXPECT_EQ(value, -2.5);
  std::string shown = output();
  EXPECT_NE(shown.find("   Call To @USER Function"), std::string::npos);
  EXPECT_NE(shown.find("   Number of arguments:   2"), std::string::npos);
  code.assign({USER, 0});
  EXPECT_EQ(eval(), 0);
  EXPECT_EQ(value, -2.5);
  shown = output();
  EXPECT_EQ(shown.find("   Number of arguments:   0"), std::string::npos);
  // output() holds everything shown since the start of the test, so one explanation in all means
  // that the second call added none.
  std::size_t explained = 0;
  for (std::size_t at = 0; (at = shown.find("Call To @USER Function", at)) != std::string::npos;
       ++at) {
    ++explained;
  }
  EXPECT_EQ(explained, 1u);
  // Restored before the file is closed, so that the session does not go on reading from a closed
  // stream.
  st.con.currentInput = savedInput;
  st.con.takeDepth = savedDepth;
  std::fclose(answers);
}

}  // namespace
}  // namespace zolma::testing_exec
