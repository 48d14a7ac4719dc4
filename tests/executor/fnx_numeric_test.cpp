// Numeric functions on the operand stack: values, domain errors with their stop
// flags, result types, and the functions with rules of their own.
#include <cmath>
#include <limits>

#include "numeric/fn_random.h"
#include "executor/fnx_numeric.h"
#include "executor/xecute_state.h"
#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {


// One row of the value table. The test pushes args from left to right, runs op and compares the
// single entry that remains. After a domain error that entry is still the first argument, so
// expected repeats it: "mod by an unfixed 0" takes 7 and 0 and expects 7, together with a deferred
// record whose stop flag is in domain.
struct FunctionCase {
  const char* what;
  std::int32_t op;
  std::vector<double> args;
  std::vector<std::int32_t> types;  // missing entries are known numbers
  double expected;                  // NaN: expect NaN; with a domain error the kept value
  std::int32_t domain;              // -1 none, else the stop flag of the deferred error 5
  double tolerance = 1e-12;         // relative; the normal quantile is an approximation
};

// The stop flag follows the arguments that cause the failure, not just any unfixed argument in the
// call. For @UNIFINV with low 2 and high 1, an unfixed high gives flag 0, while a known high below
// an unfixed low gives 1. The logarithm of a known 0 stays at 1 even though its base is unfixed,
// and atan2 at the origin drops to 0 only when both coordinates are unfixed.
const FunctionCase kCases[] = {
    {"log of 1e-30", 55, {1e-30}, {}, std::log(1e-30), -1},
    {"log of 0", 55, {0}, {}, 0, 1},
    {"log of an unfixed -1", 55, {-1}, {U}, -1, 0},
    {"log10 of 1000", 108, {1000}, {}, 3, -1},
    {"exp at the limit", 56, {706.9}, {}, 706.9, 1},
    {"exp far below", 56, {-706.9}, {}, 0, -1},
    {"exp of NaN", 56, {kNaN}, {}, 0, -1},
    {"sqrt of -0", 81, {-0.0}, {}, 0, -1},
    {"sqrt of -1", 81, {-1}, {}, -1, 1},
    {"mod -7, 3", 84, {-7, 3}, {}, -1, -1},
    {"mod 7, -3", 84, {7, -3}, {}, 1, -1},
    {"mod by an unfixed 0", 84, {7, 0}, {N, U}, 7, 0},
    {"wrap 0 into 3", 74, {0, 3}, {}, 3, -1},
    {"wrap 4 into 3", 74, {4, 3}, {}, 1, -1},
    {"wrap -1 into 3", 74, {-1, 3}, {}, 2, -1},
    {"wrap into 0", 74, {2, 0}, {}, 2, 1},
    {"annuity at rate 0", 57, {0, 10}, {}, 10, -1},
    {"annuity at 10% for 2", 57, {0.1, 2}, {}, (1 - 1 / 1.21) / 0.1, -1},
    {"annuity of -1 periods", 57, {0.1, -1}, {}, 0.1, 1},
    {"lump sum at 10% for 2", 58, {0.1, 2}, {}, 1 / 1.21, -1},
    {"lump sum, unfixed negative rate", 58, {-0.1, 2}, {U, N}, -0.1, 0},
    {"sign of 0", 71, {0}, {}, 0, -1},
    {"sign of NaN", 71, {kNaN}, {}, -1, -1},
    {"sign of 3", 71, {3}, {}, 1, -1},
    {"int of -3", 296, {-3}, {}, -3, -1},
    {"int of -2.5", 296, {-2.5}, {}, -3, -1},
    {"int of 2.9", 296, {2.9}, {}, 2, -1},
    {"int of 1e15", 296, {1e15}, {}, 1e15, -1},
    {"atan2 of abscissa 1, ordinate 0", 110, {1, 0}, {}, 0, -1},
    {"atan2 of abscissa 0, ordinate 1", 110, {0, 1}, {}, std::acos(0.0), -1},
    {"atan2 at the origin", 110, {0, 0}, {}, 0, 1},
    {"atan2 at the origin, one unfixed", 110, {0, 0}, {U, N}, 0, 1},
    {"atan2 at the origin, both unfixed", 110, {0, 0}, {U, U}, 0, 0},
    {"log base 2 of 8", 126, {8, 2}, {}, 3, -1},
    {"log base 1", 126, {8, 1}, {}, 8, 1},
    {"log of 0 to an unfixed base", 126, {0, 2}, {N, U}, 0, 1},
    {"acosh below 1", 124, {0.5}, {}, 0.5, 1},
    {"atanh of 1", 125, {1}, {}, 1, 1},
    {"atanh of 0.5", 125, {0.5}, {}, std::atanh(0.5), -1},
    {"normsinv of 1.5", 107, {1.5}, {}, 1.5, 1},
    {"normsinv of 0.5", 107, {0.5}, {}, 0, -1, 1e-7},
    {"norminv with p above 1", 115, {1.5, 0, 1}, {}, 1.5, 1},
    {"norminv with a negative unfixed sd", 115, {0.5, 0, -1}, {N, N, U}, 0.5, 0},
    {"norminv of the median", 115, {0.5, 3, 2}, {}, 3, -1, 1e-7},
    {"triainv with high below low", 116, {0.5, 4, 4, 2}, {}, 0.5, 1},
    {"triainv low above mode, mode unfixed", 116, {0.5, 4, 3, 5}, {N, N, U, N}, 0.5, 0},
    {"expoinv with a negative rate", 117, {0.5, -1}, {}, 0.5, 1},
    {"unifinv of the midpoint", 118, {0.5, 2, 4}, {}, 3, -1},
    {"unifinv, known high below an unfixed low", 118, {0.5, 2, 1}, {N, U, N}, 0.5, 1},
    {"unifinv, unfixed high below low", 118, {0.5, 2, 1}, {N, N, U}, 0.5, 0},
    {"round 2.675 to 2 digits", 297, {2.675, 2}, {}, 2.68, -1},
    {"abs of -2", 51, {-2}, {}, 2, -1},
    {"acos beyond 1 is NaN", 113, {2}, {}, kNaN, -1},
};

// Runs one function at a time on a stack the test fills itself, without a surrounding statement.
// The stack, f.ierr and the pending records live as long as the test, so a test that makes several
// calls has to clear what it does not want carried over.
class FunctionTest : public ExecutorTest {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    variables({4});
  }
  // Writes a code of two words, the opcode and a count word, and puts f.ip on the opcode.
  // Functions with a variable number of arguments take that number from the second word, so it
  // must match what was pushed. Stack and f.ierr are left as they are. @RANK needs four words and
  // therefore builds its code itself.
  Step call(std::int32_t op, std::int32_t countWord = 0) {
    code.assign({op, countWord});
    loadCode();
    f.ip = 1;
    return xecuteFunction(ws, st, f, op);
  }
};

TEST_F(FunctionTest, TableOfValuesAndDomains) {
  for (const FunctionCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Resetting the depth does not drop the error records of the case before, so they are released
    // here; otherwise they would pile up over the whole table.
    releasePending(st, f.pend);
    f.stack.depth = 0;
    f.ierr = 0;
    // Remembers whether some argument was unfixed, since one such argument is enough to make a
    // computed result unfixed.
    bool unfixed = false;
    for (std::size_t k = 0; k < c.args.size(); ++k) {
      const std::int32_t t = k < c.types.size() ? c.types[k] : N;
      unfixed = unfixed || t == U;
      num(c.args[k], t);
    }
    ASSERT_TRUE(isNumericFunctionOpcode(c.op));
    // A domain error also returns kNext: it is attached to the result and the run goes on.
    ASSERT_EQ(call(c.op), Step::kNext);
    ASSERT_EQ(f.stack.depth, 1);
    // NaN compares unequal to everything, itself included, so EXPECT_NEAR could not accept it.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(top()));
    } else {
      // Adding 1 to the magnitude keeps the bound usable around zero: an expected 0 is held to the
      // tolerance itself, an expected 10 to 11 times the tolerance.
      EXPECT_NEAR(top(), c.expected, c.tolerance * (1 + std::fabs(c.expected)));
    }
    if (c.domain < 0) {
      EXPECT_EQ(topPending(), 0);
      EXPECT_EQ(topType(), unfixed ? U : N);
      continue;
    }
    // Asserted, not just expected, because topRecord reads the record that the top entry refers
    // to.
    ASSERT_NE(topPending(), 0);
    std::int32_t stop = -1;
    EXPECT_EQ(topRecord(stop), kErrDomain);
    EXPECT_EQ(stop, c.domain);
    // A failed call does not combine types. With a known 7 and an unfixed 0, @MOD leaves a known
    // entry, whereas a computed value would have been unfixed.
    EXPECT_EQ(topType(), c.types.empty() ? N : c.types[0]);  // the first argument's entry
  }
}

// The text lies on top, so it is an argument whatever the opcode takes: 55 sees just the text, 84
// the upper two entries, 75 and 119 all three named by the count word. Unlike a domain error, this
// stops the run at once.
TEST_F(FunctionTest, TextArgumentsStopTheRun) {
  for (std::int32_t op : {55, 84, 75, 119}) {
    SCOPED_TRACE(op);
    f.stack.depth = 0;
    f.ierr = 0;
    num(0.5);
    num(1);
    text("A");
    EXPECT_EQ(call(op, 3), Step::kStop);
    EXPECT_EQ(f.ierr, kErrText);
  }
}

TEST_F(FunctionTest, PendingArgumentRidesThrough) {
  num(2);
  pendingNum(8);
  ASSERT_EQ(call(84), Step::kNext);  // @MOD
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_EQ(top(), 2);
  EXPECT_NE(topPending(), 0);
  f.stack.depth = 0;
  pendingNum(-1);
  ASSERT_EQ(call(55), Step::kNext);  // @LOG of a pending value is not computed again
  // The two records are those made by the two pendingNum calls, as clearing the stack releases
  // none. Taking the logarithm of -1 would have added a third.
  EXPECT_EQ(f.pend.count, 2);
}

// The chosen entry is moved down whole, with its type and its text reference, so texts can be
// selected as well as numbers. A condition of 0 picks the third argument; a NaN condition is not
// equal to 0 and picks the second.
TEST_F(FunctionTest, IfCopiesTheChosenEntry) {
  num(1);
  text("YES");
  text("NO");
  ASSERT_EQ(call(80), Step::kNext);
  EXPECT_EQ(topType(), kTypeText);
  EXPECT_EQ(textOf(f.stack.ref[1]), "YES");
  f.stack.depth = 0;
  num(0, U);
  num(1);
  num(2, U);
  ASSERT_EQ(call(80), Step::kNext);
  EXPECT_EQ(top(), 2);
  EXPECT_EQ(topType(), U);
  f.stack.depth = 0;
  num(kNaN);
  num(1);
  num(2);
  ASSERT_EQ(call(80), Step::kNext);
  EXPECT_EQ(top(), 1);
}

TEST_F(FunctionTest, SmaxSminKeepTheFirstOfTiesAndIgnoreNaN) {
  struct Case { std::int32_t op; std::vector<double> args; double expected; };
  // Comparisons with NaN are false, so the result depends on where the NaN stands. In 4, NaN, 1 it
  // never replaces the running minimum and 1 wins; as the first argument it is the starting value,
  // and 9 cannot displace it.
  const Case cases[] = {{75, {3, 7, 7, 2}, 7}, {76, {5}, 5}, {76, {4, kNaN, 1}, 1},
                        {75, {kNaN, 9}, kNaN}, {76, {2, 3, -1, 0}, -1}};
  for (const Case& c : cases) {
    f.stack.depth = 0;
    for (double a : c.args) num(a);
    ASSERT_EQ(call(c.op, static_cast<std::int32_t>(c.args.size())), Step::kNext);
    EXPECT_EQ(f.stack.depth, 1);
    EXPECT_EQ(f.ip, 2);  // on the count word
    if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(top()));
    else EXPECT_EQ(top(), c.expected);
  }
}

TEST_F(FunctionTest, MultinvWalksTheCumulatedProbabilities) {
  struct Case { double p; double expected; std::int32_t domain; };
  // Cumulated, the probabilities 0.2, 0.3 and 0.4 give 0.2, 0.5 and 0.9. The first sum that
  // reaches p selects the value, equality included: 0.5 gives 20 and 0.2 gives 10. For 0.99 no sum
  // is large enough and the last value, 30, is taken. A p of 1.5 is a domain error and stays on
  // the stack.
  const Case cases[] = {{0.5, 20, -1}, {0, 10, -1}, {0.99, 30, -1}, {0.2, 10, -1}, {1.5, 1.5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    f.stack.depth = 0;
    for (double a : {c.p, 0.2, 0.3, 0.4, 10.0, 20.0, 30.0}) num(a);
    ASSERT_EQ(call(119, 7), Step::kNext);
    EXPECT_EQ(top(), c.expected);
    EXPECT_EQ(topPending() != 0, c.domain >= 0);
  }
  // A probability of 1.2 is refused too. The flag is 0 although all arguments are known numbers,
  // which differs from the functions in the table.
  f.stack.depth = 0;
  for (double a : {0.5, 1.2, 10.0}) num(a);
  ASSERT_EQ(call(119, 3), Step::kNext);
  std::int32_t stop = -1;
  EXPECT_EQ(topRecord(stop), kErrDomain);
  EXPECT_EQ(stop, 0);
}

// The argument p is followed by equally many probabilities and values, as in the calls with 7 and
// 3 arguments. With p alone there is nothing to walk through, and the run stops instead of
// deferring an error.
TEST_F(FunctionTest, MultinvWithOneArgumentIsAnArgumentCountError) {
  num(0.5);
  EXPECT_EQ(call(119, 1), Step::kStop);
  EXPECT_EQ(f.ierr, kErrArgumentCount);
}

TEST_F(FunctionTest, RandLeavesItsSeedAlone) {
  num(0.25);
  double u = 0;
  // The expected value is drawn directly with the same seed. Both calls agree because the result
  // depends on the seed argument alone.
  randlf_(0.25, u);
  ASSERT_EQ(call(77), Step::kNext);
  EXPECT_EQ(top(), u);
  EXPECT_GT(u, 0.0);
  EXPECT_LT(u, 1.0);
}

TEST_F(FunctionTest, SquareAndPowerRunAsTheOperators) {
  num(-3);
  ASSERT_EQ(call(83), Step::kNext);
  EXPECT_EQ(top(), 9);
  EXPECT_EQ(f.stack.depth, 1);
  // The 9 left by the square is the base and 2 the exponent, giving 81; the reverse order would
  // give 512.
  num(2);
  ASSERT_EQ(call(82), Step::kNext);
  EXPECT_EQ(top(), 81);
  f.stack.depth = 0;
  ASSERT_EQ(call(109), Step::kNext);
  EXPECT_DOUBLE_EQ(top(), 3.141592653589793);
  EXPECT_EQ(topType(), N);
}

TEST_F(FunctionTest, DatesRoundTripAndRefuseFractionalParts) {
  // A leap day with half a second, so that both the calendar and the fractional seconds must
  // survive being packed into one number. The parts are compared to 1e-6 because of the rounding
  // in that number.
  for (double a : {2024.0, 2.0, 29.0, 13.0, 45.0, 30.5}) num(a);
  ASSERT_EQ(call(280), Step::kNext);
  ASSERT_EQ(topPending(), 0);
  const double stm = top();
  const std::int32_t parts[] = {281, 282, 283, 284, 285, 286};
  const double expected[] = {2024, 2, 29, 13, 45, 30.5};
  for (int i = 0; i < 6; ++i) {
    f.stack.depth = 0;
    num(stm);
    ASSERT_EQ(call(parts[i]), Step::kNext);
    EXPECT_NEAR(top(), expected[i], 1e-6);
  }
  f.stack.depth = 0;
  // Only the seconds may have a fraction; half a year is a domain error, with stop flag 1 as the
  // arguments are known.
  for (double a : {2024.5, 1.0, 1.0, 0.0, 0.0, 0.0}) num(a);
  ASSERT_EQ(call(280), Step::kNext);
  std::int32_t stop = -1;
  EXPECT_EQ(topRecord(stop), kErrDomain);
  EXPECT_EQ(stop, 1);
}

TEST_F(FunctionTest, DateOfUnfixedArgumentsInGenerationIsDeferredWithoutStop) {
  f.calcMode = false;
  for (double a : {2024.0, 1.0, 1.0, 0.0, 0.0, 0.0}) num(a);
  // Marks the month as unfixed after the push. The deferred result is then unfixed as well, though
  // the first argument, the year, is a known number.
  f.stack.type[2] = U;
  ASSERT_EQ(call(280), Step::kNext);
  std::int32_t stop = -1;
  EXPECT_EQ(topRecord(stop), kErrDomain);
  EXPECT_EQ(stop, 0);
  EXPECT_EQ(topType(), U);
}

}  // namespace
}  // namespace zolma::testing_exec

namespace zolma::testing_exec {
namespace {

// @RANK over a set of three members with three attributes: two keys, one target.
TEST_F(FunctionTest, RankStoresTiesBrokenByTheFurtherKey) {
  variables({6, 6, 6, 6, 6, 6, 0, 0, 0});
  primitiveSets({3});
  SetTables& t = st.model.sets;
  // Entry 2 is one past the last attribute of set 1, hence 4 for three attributes.
  BlockRef(ws, st, t.lastub, 2).putInt(2, 4);  // attributes 1, 2 and 3 of set 1
  std::int32_t size = 4;
  int status = 0;
  setblk_(ws, st, 2, size, t.idownr, status);
  ASSERT_EQ(status, 0);
  for (std::int32_t a = 1; a <= 3; ++a) BlockRef(ws, st, t.idownr, 2).putInt(a, 1);
  t.setsGrew = 0;
  // Variable of attribute p for member m: 1 + 3 (m - 1) + p - 1.
  auto var = [](std::int32_t p, std::int32_t m) { return 1 + 3 * (m - 1) + p - 1; };
  // Member 3 has the smallest first key and gets rank 1. Members 1 and 2 tie at 5, so the second
  // key decides: 1 is below 2, which gives member 2 rank 2 and member 1 rank 3. The 9 of member 3
  // is not needed.
  const double first[] = {5, 5, 1}, second[] = {2, 1, 9};
  const BlockRef values(ws, st, st.model.vars.value, 6);
  for (std::int32_t m = 1; m <= 3; ++m) {
    values.putDouble(var(1, m), first[m - 1]);
    values.putDouble(var(2, m), second[m - 1]);
  }
  // The stored ranks are dated one pass back, 3 - 1 = 2, as the first-reference check below shows.
  f.ipass = 3;
  // The target attribute is passed on the stack, while the code holds the number of keys and then
  // the key attributes 1 and 2. The function consumes the target, writes its results to the
  // variables and leaves the stack empty, with f.ip on the last key word.
  num(0, kTypeAttribute, 3);
  code.assign({kOpRankFn, 2, 1, 2});
  loadCode();
  f.ip = 1;
  ASSERT_EQ(xecuteFunction(ws, st, f, kOpRankFn), Step::kNext);
  EXPECT_EQ(f.ip, 4);
  EXPECT_EQ(f.stack.depth, 0);
  const double expected[] = {3, 2, 1};
  for (std::int32_t m = 1; m <= 3; ++m) {
    EXPECT_EQ(values.getDouble(var(3, m)), expected[m - 1]) << m;
    EXPECT_EQ(BlockRef(ws, st, st.model.vars.status, 2).getInt(var(3, m)), 6);
    EXPECT_EQ(BlockRef(ws, st, st.model.vars.firstReference, 2).getInt(var(3, m)), 2);
  }
}

// @USER in the executor: the first call asks, later calls return that answer
// whatever their arguments (the second answer line stays unread); a text is
// refused; without arguments the value is a new entry.
TEST_F(FunctionTest, UserKeepsTheFirstAnswer) {
  // The console's input state is saved here and put back before the file is closed, so that it
  // does not go on reading from a closed file.
  const auto savedInput = st.con.currentInput;
  const auto savedDepth = st.con.takeDepth;
  std::FILE* answers = std::tmpfile();
  std::fputs("4\n-7.25\n", answers);
  std::rewind(answers);
  st.con.takeStack[0] = answers;
  st.con.takeDepth = 1;
  st.con.currentInput = answers;
  num(1);
  num(2, kTypeUnfixed);
  ASSERT_EQ(call(78, 2), Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_EQ(top(), 4.0);
  EXPECT_EQ(topType(), kTypeUnfixed);
  ASSERT_EQ(call(78, 0), Step::kNext);
  EXPECT_EQ(f.stack.depth, 2);
  EXPECT_EQ(top(), 4.0);
  char rest[16] = {};
  // Reads what is left in the file: the second answer is still there, so the second call took
  // nothing from the input.
  ASSERT_NE(std::fgets(rest, sizeof rest, answers), nullptr);
  EXPECT_STREQ(rest, "-7.25\n");
  f.stack.depth = 0;
  text("A");
  EXPECT_EQ(call(78, 1), Step::kStop);
  EXPECT_EQ(f.ierr, kErrText);
  st.con.currentInput = savedInput;
  st.con.takeDepth = savedDepth;
  std::fclose(answers);
}

}  // namespace
}  // namespace zolma::testing_exec
