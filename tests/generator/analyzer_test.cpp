// The structural analyzer on small models: which variables the equality rows
// solve out, with their values, and the analysis status.
#include <map>
#include <string>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/message_state.h"
#include "services/param_table.h"
#include "core/params.h"
#include "generator/analyzer.h"
#include "generator/compact.h"
#include "generator/compile_step.h"
#include "generator/rowsolve.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

// Feeds small models through compile, compaction and structural analysis, then reads the outcome
// from the session state. analyse() runs the whole chain and returns the status; the rows, values
// and variable order stay in ws_ and st_, where solvedOut() and expectCompleteOrder() pick them
// up. A test that analyses several models calls TearDown and SetUp between them to start from
// fresh state.
class AnalyzerTest : public GeneratorFixture {
 protected:
  // Compiles and analyses the model; returns the analyzer's status.
  int analyse(const std::vector<std::string>& lines) {
    model(lines);
    const int mode = 0;
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // int does not allow.
    EXPECT_EQ(compile_(ws_, *st_, mode), kTrue);
    compressvars_(ws_, *st_);
    ErrorRecord err;
    int status = -1;
    // A count of 0 with a null list selects no submodel, so the analysis covers the main model
    // alone.
    const std::int32_t whole = 0;
    struck_p_(ws_, *st_, whole, nullptr, err, status);
    return status;
  }

  std::string variableName(std::int32_t v) {
    std::array<char, kTextWidth> text{};
    // The length goes in as 20 and comes back as the length of the name, which cuts the text for
    // the string.
    std::int32_t length = 20;
    vdx2nh_(ws_, *st_, v, text, length);
    return std::string(text.data(), static_cast<std::size_t>(length));
  }

  // The solved-out variables in solving order with their values.
  std::vector<std::pair<std::string, double>> solvedOut() {
    std::vector<std::pair<std::string, double>> r;
    const GeneratorState& g = st_->gen;
    for (std::int32_t k = 1; k <= g.solvedOutCount; ++k) {
      // The first solvedOutCount entries of variableOrder are the solved-out variables. Blocks are
      // indexed from 1 and opened with code 2 for integers and 6 for doubles.
      const std::int32_t v = BlockRef(ws_, *st_, g.variableOrder, 2).getInt(k);
      r.emplace_back(variableName(v), BlockRef(ws_, *st_, st_->model.vars.value, 6).getDouble(v));
    }
    return r;
  }

  // Every variable has exactly one position, and the order is its inverse.
  void expectCompleteOrder() {
    const GeneratorState& g = st_->gen;
    const std::int32_t n = st_->model.variableCount;
    std::vector<int> seen(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t v = 1; v <= n; ++v) {
      const std::int32_t p = BlockRef(ws_, *st_, g.variablePosition, 2).getInt(v);
      // These two range checks must stop the test, because p is used below as an index into
      // variableOrder and seen.
      ASSERT_GE(p, 1);
      ASSERT_LE(p, n);
      EXPECT_EQ(BlockRef(ws_, *st_, g.variableOrder, 2).getInt(p), v);
      // A count of 2 here means that two variables share a position.
      EXPECT_EQ(++seen[static_cast<std::size_t>(p)], 1);
    }
  }
};

TEST_F(AnalyzerTest, SolvesOutWhatTheEqualitiesFix) {
  using Solved = std::vector<std::pair<std::string, double>>;
  struct Case {
    const char* name;
    std::vector<std::string> model;
    int status;
    Solved solved;
  };
  // The chain lists its rows backwards: X = 1 gives Y = 2, then Z = 3, so the result follows
  // solving order, not row order. In the coupled pair each equality holds two unknowns, so neither
  // is solved out although X = Y = 0.5 is the only solution. With Y = 0, the row X * 0 + Y = 0
  // holds for any X, hence status 41.
  const std::vector<Case> cases = {
      {"chain", {"MAX = W;", "Z = Y + 1;", "Y = X + 1;", "X = 1;", "W <= Z;"}, 0,
       {{"X", 1.0}, {"Y", 2.0}, {"Z", 3.0}}},
      {"coupled pair", {"MAX = W;", "X + Y = 1;", "X - Y = 0;", "W <= X;"}, 0, {}},
      {"nonlinear row", {"MAX = W;", "X * X = 4;", "@BND(0, X, 10);", "W <= X;"}, 0, {{"X", 2.0}}},
      {"non-unique root", {"MAX = W;", "X * 0 + Y = 0;", "Y = 0;", "W <= X;"}, 41,
       {{"Y", 0.0}, {"X", 1.2345678806304932}}},
      {"integer variable, integral root", {"MAX = W;", "2 * X = 4;", "@GIN(X);", "W <= X;"}, 0,
       {{"X", 2.0}}},
      {"integer variable, fractional root", {"MAX = W;", "2 * X = 3;", "@GIN(X);", "W <= X;"},
       39, {}},
      {"no equalities", {"MAX = X + Y;", "X + Y <= 4;"}, 0, {}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(analyse(c.model), c.status) << c.name;
    // After status 39 (here 2 * X = 3 gives 1.5 for an integer X) the solved list and the order
    // are not compared.
    if (c.status == 39) continue;
    // The doubles are compared exactly, so the root of X * X = 4 must come out as 2.0 without
    // rounding error.
    EXPECT_EQ(solvedOut(), c.solved) << c.name;
    expectCompleteOrder();
  }
}

TEST_F(AnalyzerTest, UnsolvableRowIsNamedInTheErrorRecord) {
  EXPECT_EQ(analyse({"MAX = W;", "2 * X = 3;", "@GIN(X);", "W <= X;"}), kAnalyzerUnsolvable);
  // The objective is row 1, which makes 2 * X = 3 row 2; the second field holds the variable's
  // index.
  EXPECT_EQ(st_->err.i[0], 2);  // the row
  EXPECT_EQ(variableName(st_->err.i[1]), "X");
}

TEST_F(AnalyzerTest, RowsAreNumberedInExpressionOrderWithTheObjective) {
  ASSERT_EQ(analyse({"X + Y <= 4;", "MAX = X + 2 * Y;", "X - Y >= 1;"}), 0);
  EXPECT_EQ(st_->model.rowCount, 3);
  EXPECT_EQ(st_->gen.objectiveRow, 2);
  EXPECT_EQ(st_->gen.solvedOutCount, 0);
}

TEST_F(AnalyzerTest, RowsNeedingFixedValuesComeInTheNextPass) {
  ASSERT_EQ(analyse({"SETS:", "S /1..3/: Y;", "ENDSETS", "MAX = @SUM(S: Y);",
                     "@FOR(S(I) | I #LE# X: Y(I) <= 1);", "X = 2;"}),
            0);
  // The filter I #LE# X cannot be evaluated until X = 2 has been solved out, so its rows wait for
  // pass 2. I = 1 and 2 pass it, giving 2 + 2 = 4 rows.
  EXPECT_EQ(st_->gen.passNumber, 2);
  EXPECT_EQ(st_->model.rowCount, 4);
  // Pass 1 made the objective (1) and X = 2 (2); the two rows for I <= 2 follow.
  EXPECT_EQ(BlockRef(ws_, *st_, st_->model.rows.signCode, 2).getInt(2), 0);
  // Sign code 1 stands for <=, and 0, as in row 2, for an equality.
  EXPECT_EQ(BlockRef(ws_, *st_, st_->model.rows.signCode, 2).getInt(3), 1);
  EXPECT_EQ(BlockRef(ws_, *st_, st_->model.rows.signCode, 2).getInt(4), 1);
  expectCompleteOrder();
}

TEST_F(AnalyzerTest, ConditionOnAnOpenVariableIsIllDefined) {
  // No equality fixes Y(1), so the filter never gets a value to test, unlike the X = 2 case above.
  EXPECT_EQ(analyse({"SETS:", "S /1..3/: Y;", "ENDSETS", "MAX = @SUM(S: Y);",
                     "@FOR(S(I) | I #LE# Y(1): Y(I) <= 1);"}),
            kAnalyzerIllDefined);
}

TEST_F(AnalyzerTest, LinearModeLeavesNonlinearRowsButOrdersEveryVariable) {
  // SUBOUT 3 selects the linear mode, in which X * X = 4 is not used to solve out X.
  storeIntParam(*st_, param::SUBOUT, 3);
  EXPECT_EQ(analyse({"MAX = W;", "X * X = 4;", "W <= X;"}), 0);
  EXPECT_EQ(st_->gen.solvedOutCount, 0);
  expectCompleteOrder();
}

TEST_F(AnalyzerTest, SubmodelsAreLeftOutOrChosen) {
  model({"B <= 2;", "SUBMODEL M:", "MAX = A;", "A <= 3;", "ENDSUBMODEL", "MIN = B;"});
  const int mode = 0;
  ASSERT_EQ(compile_(ws_, *st_, mode), kTrue);
  compressvars_(ws_, *st_);
  ErrorRecord err;
  int status = -1;
  std::int32_t count = 0;
  struck_p_(ws_, *st_, count, nullptr, err, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(st_->model.rowCount, 2);  // B <= 2 and MIN = B
  const std::int32_t m[] = {1};
  count = 1;
  // The second analysis reuses the compiled model without another compile_, and its rows replace
  // those of the first.
  struck_p_(ws_, *st_, count, m, err, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(st_->model.rowCount, 2);  // MAX = A and A <= 3
  EXPECT_EQ(st_->gen.objectiveRow, 1);
}

TEST_F(AnalyzerTest, ThreadLimitDoesNotChangeTheRows) {
  const std::vector<std::string> lines = {"SETS:", "S /1..4/: Y;", "ENDSETS", "MAX = @SUM(S: Y);",
                                          "@FOR(S(I): Y(I) <= I);", "X = 2;", "Y(1) + X >= 1;"};
  std::vector<std::int32_t> rows[2];
  for (int run = 0; run < 2; ++run) {
    TearDown();
    SetUp();
    storeIntParam(*st_, param::NTHRDS, run == 0 ? 1 : 4);
    ASSERT_EQ(analyse(lines), 0);
    for (std::int32_t r = 1; r <= st_->model.rowCount; ++r) {
      // rowInt1 holds where each row starts in the generated code, so a different row order or
      // length would shift the numbers.
      rows[run].push_back(BlockRef(ws_, *st_, st_->model.rows.rowInt1, 2).getInt(r));
    }
  }
  EXPECT_EQ(rows[0], rows[1]);
  // One objective, four bounds on Y, X = 2 and the last row make 7.
  EXPECT_EQ(rows[0].size(), 7u);
}

TEST_F(AnalyzerTest, RowSolverOnAGeneratedRow) {
  storeIntParam(*st_, param::SUBOUT, 0);
  ASSERT_EQ(analyse({"X * X - 4 = 0;"}), 0);
  const std::int32_t x = 1;
  const BlockRef value(ws_, *st_, st_->model.vars.value, 6);
  // X is set by hand to 3, where the row is 9 - 4 = 5 and its derivative 2 * 3 = 6.
  value.putDouble(x, 3.0);
  double f = 0.0, second = 0.0;
  int status = -1;
  gcomp2_(ws_, *st_, 1, f, status, second);
  ASSERT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(f, 5.0);
  BlockRef(ws_, *st_, st_->gen.rowValue, 6).putDouble(1, f);
  double derivative = 0.0;
  cmprtl_(ws_, *st_, 1, x, derivative, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(derivative, 6.0, 1e-3);
  // Computing the derivative must leave X at its value.
  EXPECT_EQ(value.getDouble(x), 3.0);
  // Bounds that leave no room: not solved, the value kept.
  BlockRef(ws_, *st_, st_->model.vars.lower, 6).putDouble(x, 5.0);
  BlockRef(ws_, *st_, st_->model.vars.upper, 6).putDouble(x, 4.0);
  std::int32_t failures = 0;
  secslv_(ws_, *st_, 1, x, failures, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(value.getDouble(x), 3.0);
  // From 3 within [0, 10] the root is 2 and unique.
  BlockRef(ws_, *st_, st_->model.vars.lower, 6).putDouble(x, 0.0);
  // The bounds rule out the other root, -2.
  BlockRef(ws_, *st_, st_->model.vars.upper, 6).putDouble(x, 10.0);
  secslv_(ws_, *st_, 1, x, failures, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(value.getDouble(x), 2.0, 1e-9);
}

// Block declarations name their rows by name and members; each finds its own
// row among rows of the same name (by hand: CAP(I, J) is row 1 + 3 (I - 1) + J
// after the objective, in @FOR order, and gets block I + J).
TEST_F(AnalyzerTest, BlockDeclarationsFindTheirRowsByMembers) {
  ASSERT_EQ(analyse({"SETS:", "A /1..3/; B /1..3/;", "AB(A, B): X;", "ENDSETS",
                     "MAX = @SUM(AB: X);", "@FOR(AB(I, J): [CAP] X(I, J) <= I + J);",
                     "@FOR(AB(I, J) | I #NE# J: @BLOCKROW(I + J, CAP(I, J)));",
                     "@BLOCKROW(9, CAP(2, 2));"}),
            0);
  ASSERT_EQ(st_->model.rowCount, 10);
  std::vector<std::int32_t> blocks;
  for (std::int32_t r = 1; r <= 10; ++r) {
    blocks.push_back(BlockRef(ws_, *st_, st_->model.rows.blockNumber, 2).getInt(r));
  }
  // CAP(1, 2) is row 3 and gets block 3; CAP(2, 2) is row 6 and gets 9 from the separate
  // declaration. The objective, CAP(1, 1) and CAP(3, 3) are named by no declaration and keep 0.
  EXPECT_EQ(blocks, (std::vector<std::int32_t>{0, 0, 3, 4, 3, 9, 5, 4, 5, 0}));
}

TEST_F(AnalyzerTest, BlockDeclarationOfAMissingRowFails) {
  // The filter ends the CAP rows at I = 2, so CAP(3) names no row.
  EXPECT_EQ(analyse({"SETS:", "A /1..3/: X;", "ENDSETS", "MAX = @SUM(A: X);",
                     "@FOR(A(I) | I #LE# 2: [CAP] X(I) <= I);", "@BLOCKROW(1, CAP(3));"}),
            kAnalyzerBlockRowMissing);
}

TEST_F(AnalyzerTest, SecondObjectiveIsAnError) {
  // compile_ still accepts both objectives; status 17 comes from the analysis.
  EXPECT_EQ(analyse({"MAX = X;", "MIN = Y;", "X + Y <= 4;"}), 17);
}

}  // namespace
}  // namespace zolma
