// What the model hands the library beside its rows: SOS and cardinality sets and
// semicontinuous variables read back from the library, and the declarations the generate step
// refuses with their messages.
#include <string>
#include <vector>

#include "base/envstate.h"
#include "generator/compile_step.h"
#include "generator/generate_step.h"
#include "generator_fixture.h"
#include "solverapi/qapicov.h"

namespace zolma {
namespace {

// Generates small models and compares what the solver library holds afterwards, or the message
// printed on refusal, with values worked out by hand. The accepted models are read back through
// st_->solver.handles.model, so generate() has to succeed before a query makes sense. Columns are
// numbered from 0 in the order the variables first appear, which is how the expected indices are
// derived. Refused models are run from a table, each on a fresh environment.
class RowExtrasTest : public GeneratorFixture {
 protected:
  // Compilation is expected to succeed even for the models that are refused, so a kFalse result
  // comes from the generate step.
  int generate(const std::vector<std::string>& lines) {
    model(lines);
    const int mode = 0;
    EXPECT_EQ(compile_(ws_, *st_, mode), kTrue);
    std::int32_t none = 0;
    return generate_(ws_, *st_, none, nullptr);
  }
};

TEST_F(RowExtrasTest, SosSetsReachTheLibraryInSetOrder) {
  // The declarations of A and B alternate on purpose: members must come out grouped by set, not in
  // the order written. The number in the last @CARD is the limit of set C, not a member.
  ASSERT_EQ(generate({"MODEL:", "MAX = X + Y + Z + W;", "X + Y + Z + W <= 3;",
                      "@SOS1('A', X); @SOS2('B', Y); @SOS1('A', W); @SOS2('B', Z);",
                      "@CARD('C', X); @CARD('C', Y); @CARD('C', 1); END"}),
            kTrue);
  int sets = 0, members = 0;
  char types[3] = {};
  int card[3] = {}, begin[4] = {}, count[3] = {}, columns[6] = {};
  ASSERT_EQ(_FKXGETSETSDATA(st_->solver.handles.model, &sets, &members, types, card, begin,
                            count, columns),
            0);
  EXPECT_EQ(sets, 3);
  EXPECT_EQ(std::vector<int>(types, types + 3), (std::vector<int>{1, 2, 4}));
  // One entry more than there are sets: set k covers columns begin[k] up to begin[k + 1], and the
  // last entry is the total of 6.
  EXPECT_EQ(std::vector<int>(begin, begin + 4), (std::vector<int>{0, 2, 4, 6}));
  // With X, Y, Z, W as columns 0 to 3, A holds X and W (0, 3), B holds Y and Z (1, 2), and C holds
  // X and Y (0, 1).
  EXPECT_EQ(std::vector<int>(columns, columns + 6), (std::vector<int>{0, 3, 1, 2, 0, 1}));
  EXPECT_EQ(card[2], 1);
}

TEST_F(RowExtrasTest, SemicontinuousColumnIsLoaded) {
  ASSERT_EQ(generate({"MODEL:", "MIN = X + Y;", "X + Y >= 3;", "@SEMIC(2, Y, 8); END"}), kTrue);
  int count = 0, index[2] = {};
  double lower[2] = {}, upper[2] = {};
  ASSERT_EQ(_FKXGETSEMICONTDATA(st_->solver.handles.model, &count, index, lower, upper), 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(index[0], 1);
  EXPECT_EQ(lower[0], 2.0);
  EXPECT_EQ(upper[0], 8.0);
  // No variable is declared integer, yet the figure is 1: the semicontinuous column is counted
  // here.
  EXPECT_EQ(st_->gen.scalar.figures.integerVariableCount, 1);
}

TEST_F(RowExtrasTest, RefusedDeclarationsShowTheirMessages) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* message;  // nullptr: accepted
  };
  // The last two cases differ only in K: with bounds 10 to 20, the value 5 is neither 0 nor within
  // them and is refused, while 0 is accepted.
  const std::vector<Case> cases = {
      {"@CARD without cardinality",
       {"MODEL:", "MIN = X + Y;", "X + Y >= 1;", "@CARD('C', X); @CARD('C', Y); END"},
       "No cardinality was specified for @CARD set: C"},
      {"an SOS member fixed by an equality row",
       {"MODEL:", "MIN = X + Y;", "X = 2;", "X + Y >= 1;", "@SOS1('A', X); @SOS1('A', Y); END"},
       "Contains the fixed variable"},
      {"an SOS3 member with upper bound 0.5",
       {"MODEL:", "MIN = X + Y;", "X + Y >= 0.1;", "@BND(0, X, 0.5);",
        "@SOS3('A', X); @SOS3('A', Y); END"},
       "Inconsistent bounds on variable"},
      {"a semicontinuous variable fixed by DATA outside its bounds",
       {"MODEL:", "DATA: K = 5; ENDDATA", "MIN = X;", "X >= K;", "@SEMIC(10, K, 20); END"},
       "semicontinuous bounds"},
      {"a semicontinuous variable fixed by DATA at 0",
       {"MODEL:", "DATA: K = 0; ENDDATA", "MIN = X;", "X >= K;", "@SEMIC(10, K, 20); END"},
       nullptr},
  };
  for (const Case& c : cases) {
    // The framework has already called SetUp once and will call TearDown after the loop, so
    // tearing down first keeps the pairs matched and gives each case a fresh state.
    TearDown();
    SetUp();
    int result = 0;
    const std::string out = captured([&] { result = generate(c.lines); });
    EXPECT_EQ(result, c.message ? kFalse : kTrue) << c.what << "\n" << out;
    if (c.message) {
      EXPECT_NE(out.find(c.message), std::string::npos) << c.what << "\n" << out;
    }
  }
}

}  // namespace
}  // namespace zolma
