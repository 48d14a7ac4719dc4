// The scalarizer on compiled models: the joined instruction lists, constants,
// constraint slots and column types, @MAX groups, and the row failures that stop
// a generation with their messages.
#include <string>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "generator/compile_step.h"
#include "generator/generate_step.h"
#include "generator/scalar_codes.h"
#include "generator/scalar_lists.h"
#include "generator/scalarizer.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

// Compiles small models, generates each one and checks the joined arrays left in st_->gen.scalar.
// A test calls generate() first, and the readers m(), words(), slot(), constant() and rowType()
// then look at that result through raw array addresses. Constraint slots and row positions count
// from 1, while code offsets, constant indices and column indices count from 0. Some tests also
// read the row order blocks, to see where the objective was placed.
class ScalarizerTest : public GeneratorFixture {
 protected:
  // The returned value is that of generation alone. A failed compile is recorded as a test
  // failure, but generation still runs after it.
  int generate(const std::vector<std::string>& lines) {
    model(lines);
    const int mode = 0;
    EXPECT_EQ(compile_(ws_, *st_, mode), kTrue);
    std::int32_t none = 0;
    return generate_(ws_, *st_, none, nullptr);
  }
  const ScalarModel& m() const { return st_->gen.scalar; }
  // Copies the half-open range from begin to begin + length, so a returned list stays usable
  // whatever later happens to the code array. There is no bounds check: the range must lie inside
  // the joined code.
  std::vector<std::int32_t> words(std::int64_t begin, std::int64_t length) const {
    const auto* code = static_cast<const std::int32_t*>(m().code.address);
    return std::vector<std::int32_t>(code + begin, code + begin + length);
  }
  // s counts from 1, so slot(1) reads rowBegin[0] and rowLength[0]; 0 would read before the
  // arrays.
  std::vector<std::int32_t> slot(int s) const {
    const auto* b = static_cast<const std::int32_t*>(m().rowBegin.address);
    const auto* l = static_cast<const std::int32_t*>(m().rowLength.address);
    return words(b[s - 1], l[s - 1]);
  }
  // k counts from 0, just as a PUSHNUM operand does, so an operand can be passed on unchanged.
  double constant(std::int32_t k) const { return static_cast<const double*>(m().constants.address)[k]; }
  char rowType(int s) const { return static_cast<const char*>(m().rowType.address)[s - 1]; }
};

TEST_F(ScalarizerTest, ListsAreJoinedWithRebasedConstants) {
  ASSERT_EQ(generate({"MODEL:", "MIN = 2*X + 3*Y;", "X + 4*Y >= 5;", "X - Y <= 6; END"}), kTrue);
  const std::vector<std::int32_t> objective = words(m().objectiveBegin, m().objectiveLength);
  ASSERT_GE(objective.size(), 2u);
  EXPECT_EQ(objective[0], kCodeMarker);
  EXPECT_EQ(objective[1], kMarkRowStart);
  EXPECT_EQ(m().objectiveSense, 1);
  // Consecutive constraint lists lie back to back.
  const auto* b = static_cast<const std::int32_t*>(m().rowBegin.address);
  const auto* l = static_cast<const std::int32_t*>(m().rowLength.address);
  // The first list must end exactly where the second begins, with no gap or overlap between them.
  EXPECT_EQ(b[0] + l[0], b[1]);
  EXPECT_EQ(rowType(1), 'G');
  EXPECT_EQ(rowType(2), 'L');
  // Every PUSHNUM operand indexes the joined constants; the second row's first
  // constant follows all constants of the rows before it.
  std::vector<double> used;
  for (int s = 1; s <= 2; ++s) {
    const std::vector<std::int32_t> w = slot(s);
    EXPECT_EQ(w[0], kCodeMarker);
    // Stopping one word early keeps w[i + 1] inside the list.
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
      if (w[i] == kCodePushNum) used.push_back(constant(w[i + 1]));
      // Steps over the operand, since an operand could have the same value as an instruction code
      // and be taken for one.
      if (codeHasOperand(w[i])) ++i;
    }
  }
  // The first row gives 4 and 5, the second 6. The objective's 2 and 3 would turn up here if the
  // rows' operands still counted from their own lists' starts.
  EXPECT_EQ(used, (std::vector<double>{4, 5, 6}));
}

TEST_F(ScalarizerTest, ModelWithoutObjectiveMinimisesConstantZero) {
  ASSERT_EQ(generate({"MODEL:", "X + Y >= 2; END"}), kTrue);
  EXPECT_EQ(m().objectiveBegin, 0);
  EXPECT_EQ(m().objectiveLength, 2);
  EXPECT_EQ(m().objectiveSense, 1);
  // The objective is two words, a push of constant 0, and that constant holds 0.0.
  EXPECT_EQ(words(0, 2), (std::vector<std::int32_t>{kCodePushNum, 0}));
  EXPECT_EQ(constant(0), 0.0);
}

TEST_F(ScalarizerTest, ObjectiveAfterConstraintsIsMovedFirst) {
  ASSERT_EQ(generate({"MODEL:", "X + Y >= 2;", "X <= 3;", "MAX = X - Y; END"}), kTrue);
  // Solved-out rows take the first s positions, so the objective is expected at s + 1.
  const std::int32_t s = st_->gen.solvedOutCount;
  const BlockRef order(ws_, *st_, st_->model.rows.rowMap, 2);
  const BlockRef position(ws_, *st_, st_->model.rows.rowInt4, 2);
  EXPECT_EQ(order.getInt(s + 1), st_->gen.objectiveRow);
  for (std::int32_t p = 1; p <= st_->model.rowCount; ++p) {
    // position must be the inverse of order, which also proves that no row appears twice in order.
    // With nothing solved out, swapping row 3 with row 1 gives the order 3, 2, 1, so slot 1 holds
    // X <= 3 and slot 2 holds X + Y >= 2.
    EXPECT_EQ(position.getInt(order.getInt(p)), p);
  }
  EXPECT_EQ(m().objectiveSense, -1);
  // The row the objective changed places with now comes last.
  EXPECT_EQ(rowType(1), 'L');
  EXPECT_EQ(rowType(2), 'G');
}

TEST_F(ScalarizerTest, ModelWithoutConstraintsGetsTheDummyRow) {
  ASSERT_EQ(generate({"MODEL:", "MIN = X; END"}), kTrue);
  EXPECT_EQ(m().dummyRowFlag, 1);
  // The dummy row pushes column index columnCount, one past the last model column, so the column
  // arrays must hold one more entry than columnCount says.
  EXPECT_EQ(slot(1), (std::vector<std::int32_t>{kCodePushVar, m().columnCount}));
  EXPECT_EQ(rowType(1), 'E');
  const char* types = static_cast<const char*>(m().varType.address);
  const double* upper = static_cast<const double*>(m().varUpper.address);
  EXPECT_EQ(types[m().columnCount], 'C');
  EXPECT_EQ(upper[m().columnCount], st_->core.infinity);
}

TEST_F(ScalarizerTest, ColumnTypesAndFreeBounds) {
  ASSERT_EQ(generate({"MODEL:", "MIN = X + Y + Z;", "X + Y + Z >= 1;", "@BIN(X); @GIN(Y);",
                      "@BND(0, Y, 2); @FREE(Z); END"}),
            kTrue);
  const char* types = static_cast<const char*>(m().varType.address);
  const double* lower = static_cast<const double*>(m().varLower.address);
  const double* upper = static_cast<const double*>(m().varUpper.address);
  // The length is given because the type array need not end in a null character. The bound on Y
  // leaves its type at I.
  EXPECT_EQ(std::string(types, 3), "BIC");
  // The binary X counts as an integer column too: X and Y make 2, of which 1 is binary.
  EXPECT_EQ(m().integerCount, 2);
  EXPECT_EQ(m().binaryCount, 1);
  EXPECT_EQ(lower[2], -st_->core.infinity);
  EXPECT_EQ(upper[2], st_->core.infinity);
}

TEST_F(ScalarizerTest, MaxOverThreeHundredMembersComesInGroupsOf128) {
  ASSERT_EQ(generate({"MODEL:", "SETS: S /1..300/: X; ENDSETS", "MIN = @SUM(S(I): X(I));",
                      "@MAX(S(I): X(I)) <= 5; END"}),
            kTrue);
  std::vector<std::int32_t> groups;
  const std::vector<std::int32_t> w = slot(1);
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    if (w[i] == kCodeMax) groups.push_back(w[i + 1]);
    if (codeHasOperand(w[i])) ++i;
  }
  // Two groups of 128 cover 256 of the 300 members. The last group takes the remaining 44 and the
  // two earlier results, 44 + 2 = 46.
  EXPECT_EQ(groups, (std::vector<std::int32_t>{128, 128, 46}));
}

TEST_F(ScalarizerTest, RowFailuresStopWithTheirMessages) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"an empty @MAX",
       {"MODEL:", "SETS: S /1..3/: X; T(S) | &1 #GT# 5; ENDSETS", "MIN = @SUM(S(I): X(I));",
        "@MAX(T(I): X(I)) <= 5; END"},
       "vacuous @MAX or @MIN"},
  };
  for (const Case& c : cases) {
    // Gives each case a fresh state. The framework has already called SetUp() and will call
    // TearDown() at the end, so this order keeps the calls paired.
    TearDown();
    SetUp();
    int result = 0;
    const std::string out = captured([&] { result = generate(c.lines); });
    // generate() also expects the compile to succeed, so this failure has to come from the
    // generation step.
    EXPECT_EQ(result, kFalse) << c.what;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.what << "\n" << out;
  }
}

}  // namespace
}  // namespace zolma
