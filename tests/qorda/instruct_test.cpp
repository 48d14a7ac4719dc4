// Instruction lists: analysis into linear, quadratic and nonlinear parts, the row-wise
// linear loading with its refusal of nonlinear rows, malformed lists, error texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace instruct_test {

// Codes of a postfix list. PNUM, PVAR and MARK are followed by one operand, which counts towards
// the list's length; the others work on values already pushed. The enum is unscoped so that codes
// and operands mix in one vector of int.
enum : int {
  PLUS = 1001, MINUS = 1002, MUL = 1003, DIV = 1004, POW = 1005, NEG = 1017, SQRT = 1019,
  EXP = 1030, IF = 1034, PNUM = 1062, PVAR = 1063, MARK = 1070
};

// Gives the tests a way to check one row in isolation: the objective is constant, so whatever the
// model reports about terms, nonlinear columns or errors stems from the row. A test may call
// loadRow repeatedly on the same model.
class InstructTest : public qtest::ModelFixture {
 protected:
  // Loads "minimise 0" with one 'L' row given as a list over constants nums, 2 columns.
  int loadRow(const std::vector<int>& row, const std::vector<double>& nums) {
    // The objective takes the first two codes and constant 0, so the row starts at code 2 and its
    // own constants at number 1.
    std::vector<int> code = {PNUM, 0};
    std::vector<double> numbers = {0.0};
    int begin = static_cast<int>(code.size()), length = static_cast<int>(row.size());
    for (size_t k = 0; k < row.size(); ++k) {
      code.push_back(row[k]);
      // The inner ++k also consumes the operand, so it is not mistaken for a code. A row must
      // therefore not end in PNUM. For x0 / 0 the operand 0 becomes 1, where the row's first
      // constant lands.
      if (row[k] == PNUM) code.push_back(row[++k] + 1);  // shift past the objective's 0.0
    }
    numbers.insert(numbers.end(), nums.begin(), nums.end());
    int sense = 1, objBegin = 0, objLength = 2;
    char type = 'L';
    return KXloadNLPCode(model, 1, 1, 2, static_cast<int>(numbers.size()), &sense, &type,
                         nullptr, code.data(), static_cast<int>(code.size()), nullptr,
                         numbers.data(), nullptr, &objBegin, &objLength, &begin, &length,
                         nullptr, nullptr);
  }

};

// Checks both the row's own data and the model's totals, which have to agree because the model has
// no other terms.
TEST_F(InstructTest, RowsSplitIntoTheirParts) {
  struct Case {
    const char* name;
    std::vector<int> code;  // PNUM operands index `nums`
    std::vector<double> nums;
    std::vector<double> coef;  // of x0, x1
    // The row reads "expression <= 0", so its constant changes sign on the way to the right:
    // 2*(x0+3) leaves 6 on the left and gives -6 here.
    double rhs;
    int quadTerms;
    // Set only for a part that is neither linear nor quadratic.
    bool nonlinear;
  };
  // Constants are folded before the split: IF(1, x0, exp(x1)) is just x0, and the exp it does not
  // take leaves no nonlinear part. (x0+1)^2 expands to x0^2 + 2 x0 + 1, hence coefficient 2, right
  // side -1 and one quadratic term.
  const std::vector<Case> cases = {
      {"2*(x0+3) - x1/2", {MARK, -101, PNUM, 0, PVAR, 0, PNUM, 1, PLUS, MUL, PVAR, 1, PNUM, 0, DIV, MINUS},
       {2, 3}, {2, -0.5}, -6, 0, false},
      {"-(x0)*4", {PVAR, 0, NEG, PNUM, 0, MUL}, {4}, {-4, 0}, 0, 0, false},
      {"x0 - x0 + x1", {PVAR, 0, PVAR, 0, MINUS, PVAR, 1, PLUS}, {}, {0, 1}, 0, 0, false},
      {"x0*0 + 5", {PVAR, 0, PNUM, 0, MUL, PNUM, 1, PLUS}, {0, 5}, {0, 0}, -5, 0, false},
      {"sqrt(4)*x0", {PNUM, 0, SQRT, PVAR, 0, MUL}, {4}, {2, 0}, 0, 0, false},
      {"IF(1, x0, exp(x1))", {PNUM, 0, PVAR, 0, PVAR, 1, EXP, IF}, {1}, {1, 0}, 0, 0, false},
      {"x0*x1", {PVAR, 0, PVAR, 1, MUL}, {}, {0, 0}, 0, 1, false},
      {"(x0+1)^2", {PVAR, 0, PNUM, 0, PLUS, PNUM, 1, POW}, {1, 2}, {2, 0}, -1, 1, false},
      {"x1 + exp(x0)", {PVAR, 1, PVAR, 0, EXP, PLUS}, {}, {0, 1}, 0, 0, true},
      {"x0 / x1", {PVAR, 0, PVAR, 1, DIV}, {}, {0, 0}, 0, 0, true},
      {"x0*x1 + exp(x0)", {PVAR, 0, PVAR, 1, MUL, PVAR, 0, EXP, PLUS}, {}, {0, 0}, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(loadRow(c.code, c.nums), 0);
    char type = 0, nonlinear = 0;
    double rhs = 0;
    // The counts start at -1, a value no count can have, so a getter that leaves them unwritten is
    // noticed.
    int count = -1, qcount = -1;
    int cols[2];
    double coefs[2];
    ASSERT_EQ(KXgetConstraintDatai(model, 0, &type, &nonlinear, &rhs), 0);
    ASSERT_EQ(KXgetLPConstraintDatai(model, 0, nullptr, nullptr, &count, cols, coefs), 0);
    ASSERT_EQ(KXgetQCDatai(model, 0, &qcount, nullptr, nullptr, nullptr), 0);
    // Spread over both columns, the comparison depends neither on the order of the terms nor on
    // whether a zero coefficient, as in x0 - x0, is listed or left out.
    std::vector<double> dense(2, 0.0);
    for (int k = 0; k < count; ++k) dense[cols[k]] = coefs[k];
    EXPECT_EQ(type, 'L');
    EXPECT_DOUBLE_EQ(rhs, c.rhs);
    EXPECT_DOUBLE_EQ(dense[0], c.coef[0]);
    EXPECT_DOUBLE_EQ(dense[1], c.coef[1]);
    EXPECT_EQ(qcount, c.quadTerms);
    // The row's flag covers quadratic rows too, while the model's count of nonlinear columns below
    // leaves them out: x0*x1 sets the flag and keeps nlnz at 0.
    EXPECT_EQ(nonlinear != 0, c.nonlinear || c.quadTerms > 0);
    int nlnz = -1, qnz = -1;
    ASSERT_EQ(KXgetDimensions(model, nullptr, nullptr, nullptr, nullptr, &qnz, nullptr, &nlnz,
                              nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(nlnz > 0, c.nonlinear);
    EXPECT_EQ(qnz, c.quadTerms);
  }
}

// Each coefficient is rounded once, as the arithmetic written in the row would round it:
// a sum of scaled terms keeps the integral coefficients of an integer program integral.
TEST_F(InstructTest, CoefficientsAreRoundedOnce) {
  struct Case {
    const char* name;
    std::vector<int> code;
    std::vector<double> nums;
    double coef0, coef1;
  };
  // The division case tells one rounding from two: 3 / 5 gives the double nearest 0.6, but 3 * (1
  // / 5) rounds twice and ends one step above it.
  const std::vector<Case> cases = {
      {"11*x0 + 15*x1", {PNUM, 0, PVAR, 0, MUL, PNUM, 1, PVAR, 1, MUL, PLUS}, {11, 15}, 11, 15},
      {"(3*x0 + 7*x1)/5", {PNUM, 0, PVAR, 0, MUL, PNUM, 1, PVAR, 1, MUL, PLUS, PNUM, 2, DIV},
       {3, 7, 5}, 3.0 / 5.0, 7.0 / 5.0},
      {"-(13*x0 - 15*x1)*2", {PNUM, 0, PVAR, 0, MUL, PNUM, 1, PVAR, 1, MUL, MINUS, NEG, PNUM, 2, MUL},
       {13, 15, 2}, -26, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(loadRow(c.code, c.nums), 0);
    int count = -1;
    int cols[2];
    double coefs[2];
    ASSERT_EQ(KXgetLPConstraintDatai(model, 0, nullptr, nullptr, &count, cols, coefs), 0);
    ASSERT_EQ(count, 2);
    std::vector<double> dense(2, 0.0);
    for (int k = 0; k < count; ++k) dense[cols[k]] = coefs[k];
    // Compared exactly, because EXPECT_DOUBLE_EQ would let through the last-digit differences this
    // test is about.
    EXPECT_EQ(dense[0], c.coef0);
    EXPECT_EQ(dense[1], c.coef1);
  }
}

// A square copies its operand: x0^2^2^...^2 (80 squares) once listed x0 2^78 times as
// a nonlinear column and never finished loading. Each column is listed once.
TEST_F(InstructTest, RepeatedSquaresListTheirColumnOnce) {
  std::vector<int> row = {PVAR, 0};
  // Every square uses the same constant, the single 2 handed over below.
  for (int k = 0; k < 80; ++k) row.insert(row.end(), {PNUM, 0, POW});
  row.insert(row.end(), {PVAR, 1, PLUS});
  ASSERT_EQ(loadRow(row, {2}), 0);
  int nlnz = -1;
  ASSERT_EQ(KXgetDimensions(model, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &nlnz,
                            nullptr, nullptr, nullptr, nullptr), 0);
  // Only x0 counts; x1 was added outside the powers and stays linear.
  EXPECT_EQ(nlnz, 1);
}

TEST_F(InstructTest, MalformedListsAreRefusedNamingTheRow) {
  struct Case {
    const char* name;
    std::vector<int> code;
  };
  // None of these lists uses a constant, so loadRow gets an empty vector. Column 2 is out of range
  // because loadRow declares two columns, 0 and 1.
  for (const Case& c : {Case{"column out of range", {PVAR, 2}},
                        Case{"two values left", {PVAR, 0, PVAR, 1}},
                        Case{"operator without operands", {PVAR, 0, PLUS}},
                        Case{"unknown code", {PVAR, 0, 999}},
                        Case{"missing operand", {PVAR}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(loadRow(c.code, {}), QORDA_ERR_BAD_INSTRUCTION);
    // No row has index -2, so the check for row 0 cannot pass on a value left unwritten.
    int row = -2;
    ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
    EXPECT_EQ(row, 0);
    int n = -1;
    KXgetDimensions(model, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr);
    EXPECT_EQ(n, 0);  // nothing of the failed load stays
  }
}

// Row-wise: max x0 + x1 s.t. x0 + 2 x1 <= 4, 3 x0 + x1 <= 6 -> x0 = 1.6, x1 = 1.2.
TEST_F(InstructTest, ArithmeticErrorsNameTheRow) {
  struct Case {
    const char* name;
    std::vector<int> code;
    std::vector<double> nums;
  };
  // These lists are well formed, so they must fail with the numeric code and not as bad
  // instructions. Each fault lies in constants alone and is found while loading, before any point
  // is evaluated.
  for (const Case& c : {Case{"x0 / 0", {PVAR, 0, PNUM, 0, DIV}, {0}},
                        Case{"sqrt(-1) * x0", {PNUM, 0, SQRT, PVAR, 0, MUL}, {-1}},
                        Case{"x1 + 1/0", {PVAR, 1, PNUM, 0, PNUM, 1, DIV, PLUS}, {1, 0}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(loadRow(c.code, c.nums), QORDA_ERR_NUMERIC);
    int row = -2;
    ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
    EXPECT_EQ(row, 0);
  }
}

// Follows the order the row-wise calls need: announce the sizes, give the objective, hand over
// numbers before the row that refers to them, then build. At the expected optimum both rows are
// tight: 1.6 + 2 * 1.2 = 4 and 3 * 1.6 + 1.2 = 6.
TEST_F(InstructTest, RowWiseLoadingBuildsAnLp) {
  ASSERT_EQ(KXloadLPInstRowWise(model, 2, 1, 2, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  const int obj[] = {MARK, -101, PVAR, 0, PVAR, 1, PLUS};
  // Here -1 asks for the maximum and 7 is the list's length, counting the operands of MARK and
  // PVAR.
  ASSERT_EQ(KXaddLRWobjective(model, -1, 7, obj, nullptr), 0);
  // Operands count all numbers handed over so far: the second row's constants are 3..5.
  const double n1[] = {1, 2, 4}, n2[] = {3, 1, 6};
  int first = -1;
  ASSERT_EQ(KXaddLRWNumbers(model, 3, n1, &first), 0);
  EXPECT_EQ(first, 0);
  // Written as x0 + 2 x1 - 4 with type 'L', that is, at most 0; the constant 4 ends up as the
  // right side.
  const int r1[] = {PNUM, 0, PVAR, 0, MUL, PNUM, 1, PVAR, 1, MUL, PLUS, PNUM, 2, MINUS};
  ASSERT_EQ(KXaddLRWconstraint(model, 'L', 14, r1, nullptr), 0);
  ASSERT_EQ(KXaddLRWNumbers(model, 3, n2, &first), 0);
  // The index of the first number just added, which is what the operands of the next row build on.
  EXPECT_EQ(first, 3);
  const int r2[] = {PNUM, 3, PVAR, 0, MUL, PNUM, 4, PVAR, 1, MUL, PLUS, PNUM, 5, MINUS};
  ASSERT_EQ(KXaddLRWconstraint(model, 'L', 14, r2, nullptr), 0);
  ASSERT_EQ(KXbuildLRWModel(model), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  std::vector<double> x(2);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  EXPECT_NEAR(x[0], 1.6, 1e-9);
  EXPECT_NEAR(x[1], 1.2, 1e-9);
  int len = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_INSTRUCT_LENGTH, &len), 0);
  // The total is over codes and operands of the objective and both rows.
  EXPECT_EQ(len, 7 + 14 + 14);
}

TEST_F(InstructTest, RowWiseLoadingRefusesANonlinearRowWith2054) {
  // Three rows are announced, so the model can be built only once three have been accepted.
  ASSERT_EQ(KXloadLPInstRowWise(model, 3, 1, 2, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  const int obj[] = {PVAR, 0};
  ASSERT_EQ(KXaddLRWobjective(model, 1, 2, obj, nullptr), 0);
  const int linear[] = {PVAR, 0, PVAR, 1, PLUS};
  ASSERT_EQ(KXaddLRWconstraint(model, 'G', 5, linear, nullptr), 0);
  for (const std::vector<int>& bad : {std::vector<int>{PVAR, 0, PVAR, 1, MUL},
                                      std::vector<int>{PVAR, 0, EXP}}) {
    EXPECT_EQ(KXaddLRWconstraint(model, 'L', static_cast<int>(bad.size()), bad.data(), nullptr),
              QORDA_ERR_ROW_NOT_LINEAR);
    int row = -2;
    ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
    // The index the refused row would have had. It is 1 both times, since the first refusal does
    // not move the count on.
    EXPECT_EQ(row, 1);
  }
  // The refused rows were not stored: two more rows complete the model.
  ASSERT_EQ(KXaddLRWconstraint(model, 'L', 5, linear, nullptr), 0);
  // Only two of the three rows are in. The early build is refused but does not end the loading, so
  // the last row can still follow.
  EXPECT_EQ(KXbuildLRWModel(model), QORDA_ERR_SEQUENCE);
  ASSERT_EQ(KXaddLRWconstraint(model, 'E', 5, linear, nullptr), 0);
  EXPECT_EQ(KXbuildLRWModel(model), 0);
}

TEST_F(InstructTest, RowWiseCallsOutOfOrderAreRefused) {
  const int list[] = {PVAR, 0};
  // Nothing has been announced yet, so both a row and a build come too early.
  EXPECT_EQ(KXaddLRWconstraint(model, 'L', 2, list, nullptr), QORDA_ERR_SEQUENCE);
  EXPECT_EQ(KXbuildLRWModel(model), QORDA_ERR_SEQUENCE);
  // With zero rows announced, the constraint further down has no place even though the objective
  // is already given.
  ASSERT_EQ(KXloadLPInstRowWise(model, 0, 1, 1, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(KXaddLRWobjective(model, 1, 2, list, nullptr), 0);
  // The objective can be given only once per loading.
  EXPECT_EQ(KXaddLRWobjective(model, 1, 2, list, nullptr), QORDA_ERR_SEQUENCE);
  EXPECT_EQ(KXaddLRWconstraint(model, 'L', 2, list, nullptr), QORDA_ERR_SEQUENCE);
}

TEST(QordaErrors, EveryCodeHasItsOwnText) {
  const int codes[] = {QORDA_ERR_NO_MEMORY,       QORDA_ERR_BAD_HANDLE,      QORDA_ERR_BAD_ARGUMENT,
                       QORDA_ERR_NO_MODEL,        QORDA_ERR_BAD_INDEX,       QORDA_ERR_UNKNOWN_PARAM,
                       QORDA_ERR_UNKNOWN_INFO,    QORDA_ERR_BAD_INSTRUCTION, QORDA_ERR_NO_CORRELATION,
                       QORDA_ERR_NO_PROPERTY,     QORDA_ERR_NO_SOLUTION,     QORDA_ERR_NOT_SUPPORTED,
                       QORDA_ERR_FILE_FORMAT,     QORDA_ERR_FILE_OPEN,       QORDA_ERR_ITERATION_LIMIT,
                       QORDA_ERR_TIME_LIMIT,      QORDA_ERR_NOT_CONVEX,      QORDA_ERR_NUMERIC,
                       QORDA_ERR_INTERRUPTED,     QORDA_ERR_LP_FILE_WRITE,   QORDA_ERR_DUPLICATE_SEMICONT,
                       QORDA_ERR_SEMICONT_BOUNDS, QORDA_ERR_ROW_NOT_LINEAR,  QORDA_ERR_SEQUENCE};
  std::vector<std::string> seen;
  for (int code : codes) {
    char text[1000];
    // Texts are available without a model, so a null handle is accepted here.
    ASSERT_EQ(KXgetErrorMessage(nullptr, code, text), 0) << code;
    EXPECT_GT(std::strlen(text), 5u);
    // Each text is compared with those before it, which covers every pair of codes once.
    for (const std::string& s : seen) EXPECT_NE(s, text) << code;
    seen.push_back(text);
  }
  char text[1000];
  // An unknown code returns an error and still fills the buffer, so a caller that ignores the
  // result has a message naming the number.
  EXPECT_EQ(KXgetErrorMessage(nullptr, 1234, text), QORDA_ERR_BAD_ARGUMENT);
  EXPECT_STREQ(text, "Unknown error code 1234.");
  char version[800], build[800];
  ASSERT_EQ(KXgetVersionInfo(version, build), 0);
  EXPECT_STREQ(version, "1.0.0");
}

}  // namespace instruct_test
