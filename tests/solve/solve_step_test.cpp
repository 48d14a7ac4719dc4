// The solve step on models loaded straight through the covers, with a small
// generated-model bookkeeping (row and variable order, row kinds) beside them:
// solver kinds, stored values, reduced costs, slacks and duals in both senses,
// DUALCO 0, library failures, and the name lookups.
#include <array>
#include <string>
#include <vector>

#include "base/element.h"
#include "core/names.h"
#include "core/modeltext.h"
#include "../solverapi/solver_fixture.h"
#include "solverapi/model_loading.h"
#include "solverapi/matrix_blocks.h"
#include "solverapi/name_lookups.h"
#include "solve/solve_entry.h"
#include "solverapi/solver_callbacks.h"

namespace zolma::solvertest {
namespace {

// Fixture for the solve step. A test passes a ListModel to the library with load(), has describe()
// set the row and variable bookkeeping beside it, runs solveit_ and reads the results back out of
// st through the four accessors. load() and describe() have to agree on the model's size and
// sense, since the stored results combine what the library returns with that bookkeeping.
class SolveStepTest : public SolverFixture {
 protected:
  // The one-line text gives st a model text to stand on; the tests that need columns load their
  // own ListModel into the library object created here. DUALCO starts at 1, so duals are expected
  // unless a test switches them off.
  void SetUp() override {
    SolverFixture::SetUp();
    captureOutput();
    ASSERT_EQ(createmodel_(*st), 0);
    const std::string text = "MAX = X;";
    loadmodel_(ws, *st, text.c_str(), static_cast<std::int64_t>(text.size()));
    st->solver.highestStage = -1;
    st->params.dualco = 1;
  }

  // Indexes are one-based in the model's own numbering: value(1) is library column 0. Row 1 is the
  // objective, so slack(2) and dual(2) belong to library row 0.
  double value(int j) { return at(st->model.vars.value, j); }
  double reducedCost(int j) { return at(st->model.vars.reducedCost, j); }
  double slack(int r) { return at(st->model.rows.slack, r); }
  double dual(int r) { return at(st->model.rows.dual, r); }
};

// max 3x + 5y + z  s.t.  x <= 4, 2y <= 12, 3x + 2y + 2z <= 18: x = 2, y = 6,
// z = 0; duals 0, 1.5, 1; reduced cost of z 1 (its cost 1 against 2 x 1).
ListModel threeColumns(int sense) {
  ListModel m;
  m.columns = 3;
  m.sense = sense;
  // Only the objective's coefficients change sign with the sense. Minimising -3x - 5y - z has the
  // same optimal point as maximising 3x + 5y + z, with -36 in place of 36.
  const double s = sense == -1 ? 1.0 : -1.0;
  m.numbers = {3 * s, 5 * s, 4, 2, 12, 18, 3, 1 * s};
  // Postfix lists: PNUM k pushes numbers[k] and PVAR j pushes column j. PNUM 0, PVAR 0, MULT is
  // therefore 3x, and PNUM 7 picks the last number, the cost of z.
  m.objective = {PNUM, 0, PVAR, 0, MULT, PNUM, 1, PVAR, 1, MULT, PLUS, PNUM, 7, PVAR, 2, MULT, PLUS};
  // Each row carries its right-hand side inside the expression, so the row type compares with
  // zero: the first row is x - 4 <= 0.
  m.rows = {{PVAR, 0, PNUM, 2, MINUS},
            {PNUM, 3, PVAR, 1, MULT, PNUM, 4, MINUS},
            {PNUM, 6, PVAR, 0, MULT, PNUM, 3, PVAR, 1, MULT, PLUS, PNUM, 3, PVAR, 2, MULT, PLUS,
             PNUM, 5, MINUS}};
  m.rowTypes = "LLL";
  return m;
}

// Solving the same problem as a maximisation and as a minimisation must store equal duals and
// reduced costs; only the objective value and the objective row's own dual change sign. The duals
// agree with the optimum: 1.5 x 12 + 1 x 18 = 36.
TEST_F(SolveStepTest, BothSensesStoreTheSameDualPricesAndReducedCosts) {
  struct Case {
    int sense;        // library sense: -1 maximise, 1 minimise
    int kind;         // NRTYPE of the objective row
    double objective;
    double objectiveDual;
  };
  for (const Case c : {Case{-1, 2, 36.0, 1.0}, Case{1, -2, -36.0, -1.0}}) {
    SCOPED_TRACE(c.sense);
    // A new library model for each pass, so the second sense does not load over the solved first
    // one.
    ASSERT_EQ(createmodel_(*st), 0);
    ASSERT_EQ(load(threeColumns(c.sense)), 0);
    describe(3, 3, c.kind);
    solveit_(ws, *st);
    EXPECT_EQ(st->solver.statusWord, kStatusOptimal);
    EXPECT_EQ(st->text.modelStatus, kStatusOptimal);
    // Kind 4 is what a purely linear model gets; the integer model further down gets 3.
    EXPECT_EQ(st->solver.solverKind, 4);
    EXPECT_EQ(st->solver.primalsAvailable, kTrue);
    EXPECT_EQ(st->solver.dualsAvailable, kTrue);
    EXPECT_NEAR(value(1), 2.0, 1e-7);
    EXPECT_NEAR(value(2), 6.0, 1e-7);
    EXPECT_NEAR(value(3), 0.0, 1e-7);
    EXPECT_NEAR(reducedCost(3), 1.0, 1e-7);
    // For the objective row the slack field holds the objective value, and its dual is plain 1 or
    // -1 by sense, which is why that one is compared exactly.
    EXPECT_NEAR(slack(1), c.objective, 1e-7);
    EXPECT_EQ(dual(1), c.objectiveDual);
    // x = 2 leaves 2 of the limit 4 unused, so this row does not bind and its dual is 0.
    EXPECT_NEAR(slack(2), 2.0, 1e-7);
    EXPECT_NEAR(dual(2), 0.0, 1e-7);
    EXPECT_NEAR(dual(3), 1.5, 1e-7);
    EXPECT_NEAR(dual(4), 1.0, 1e-7);
    EXPECT_NEAR(st->solver.finalObjective, c.objective, 1e-7);
  }
}

// Primal values must still arrive when DUALCO is 0. The same model has 1 for z's reduced cost and
// 1.5 and 1 for the last two duals when they are computed, so the exact zeros show that nothing
// was stored.
TEST_F(SolveStepTest, WithoutDualComputationsNoDualsAreStored) {
  st->params.dualco = 0;
  ASSERT_EQ(load(threeColumns(-1)), 0);
  describe(3, 3, 2);
  solveit_(ws, *st);
  EXPECT_EQ(st->solver.dualsAvailable, kFalse);
  EXPECT_NEAR(value(2), 6.0, 1e-7);
  EXPECT_EQ(reducedCost(3), 0.0);
  EXPECT_EQ(dual(3), 0.0);
  EXPECT_EQ(dual(4), 0.0);
}

// The relaxed problem has its optimum at x = 3, y = 1.5 with 21, so an objective of 20 can only
// come from the integer solution and not from the relaxation.
TEST_F(SolveStepTest, IntegerModelUsesTheIntegerSolverAndItsObjective) {
  // max 5x + 4y  s.t.  6x + 4y <= 24, x + 2y <= 6, integers: x = 4, y = 0.
  ListModel m;
  m.columns = 2;
  m.sense = -1;
  m.numbers = {5, 4, 6, 24, 2, 6};
  m.objective = {PNUM, 0, PVAR, 0, MULT, PNUM, 1, PVAR, 1, MULT, PLUS};
  // Numbers are shared between lists: PNUM 1 is the 4 of the objective's 4y and also the 4 of 6x +
  // 4y.
  m.rows = {{PNUM, 2, PVAR, 0, MULT, PNUM, 1, PVAR, 1, MULT, PLUS, PNUM, 3, MINUS},
            {PVAR, 0, PNUM, 4, PVAR, 1, MULT, PLUS, PNUM, 5, MINUS}};
  m.rowTypes = "LL";
  m.varTypes = "II";
  ASSERT_EQ(load(m), 0);
  describe(2, 2, 2, 2);
  solveit_(ws, *st);
  EXPECT_EQ(st->solver.solverKind, 3);
  EXPECT_EQ(st->solver.statusWord, kStatusOptimal);
  EXPECT_NEAR(value(1), 4.0, 1e-7);
  EXPECT_NEAR(value(2), 0.0, 1e-7);
  EXPECT_NEAR(st->solver.finalObjective, 20.0, 1e-7);
  EXPECT_NEAR(slack(1), 20.0, 1e-7);
}

TEST_F(SolveStepTest, LibraryFailureIsMessage191WithTheLibrarysText) {
  ASSERT_EQ(load(threeColumns(-1)), 0);
  describe(3, 3, 2);
  void* model = st->solver.handles.model;
  // The deletion works on a local copy of the handle, so the stored one has to be cleared by hand;
  // otherwise solveit_ would be given a pointer to a deleted model.
  ASSERT_EQ(_FKXDELETEMODEL(model), 0);
  st->solver.handles.model = nullptr;
  solveit_(ws, *st);
  const std::string out = output();
  EXPECT_NE(out.find("[Error Code:  191]"), std::string::npos) << out;
  // The message names the routine that failed, here the dimension query, and the library's own
  // error text follows from the next check.
  EXPECT_NE(out.find("QORDA API routine: KXgetDimensions"), std::string::npos) << out;
  EXPECT_NE(out.find("Invalid environment or model handle."), std::string::npos) << out;
  EXPECT_EQ(st->solver.statusWord, kStatusUnknown2);
  EXPECT_EQ(st->solver.primalsAvailable, kFalse);
}

TEST_F(SolveStepTest, ModelWithoutColumnsIsFeasibleWithoutALibraryCall) {
  describe(0, 0, 2);
  st->solver.handles.model = nullptr;  // any library call would fail
  solveit_(ws, *st);
  // With nothing to optimise the status is feasible, not optimal, yet the primal values count as
  // available.
  EXPECT_EQ(st->solver.statusWord, kStatusFeasible);
  EXPECT_EQ(st->solver.primalsAvailable, kTrue);
  EXPECT_EQ(output().find("191"), std::string::npos);
}

TEST_F(SolveStepTest, GeneratedNamesAndMatrixReadBack) {
  ASSERT_EQ(load(threeColumns(-1)), 0);
  describe(3, 3, 2);
  // A width of 2 pads the generated numbers with a zero, which gives C03 and R01 instead of C3 and
  // R1.
  st->model.variableNameWidth = 2;
  st->model.rowNameWidth = 2;
  int status = -1;
  loadnames_(ws, *st, 1, status);
  ASSERT_EQ(status, 0);
  std::array<char, 1000> name{};
  // The library index is zero-based and the generated number one-based: column 2 is C03.
  // Constraint 0 is R01, so the objective row takes no number here.
  ASSERT_EQ(KXgetVariableNamej(static_cast<KXmodel>(st->solver.handles.model), 2, name.data()), 0);
  EXPECT_STREQ(name.data(), "C03");
  ASSERT_EQ(KXgetConstraintNamei(static_cast<KXmodel>(st->solver.handles.model), 0, name.data()), 0);
  EXPECT_STREQ(name.data(), "R01");

  buildmatrix_(ws, *st, status);
  ASSERT_EQ(status, 0);
  const MatrixBlocks& mb = st->solver.matrix;
  // Column x: objective 3 (negated for a maximisation, code 1), row 1 (code 2)
  // and row 3 (code 4); the objective coefficient itself is kept unnegated.
  auto intAt = [&](BlockHandle h, int k) { return blockBase(ws, *st, h)[k - 1]; };
  EXPECT_EQ(intAt(mb.columnStarts, 1), 1);
  // Column x has three entries at positions 1 to 3, so column y starts at 4.
  EXPECT_EQ(intAt(mb.columnStarts, 2), 4);
  EXPECT_EQ(intAt(mb.entryRows, 1), 1);
  EXPECT_DOUBLE_EQ(at(mb.entryValues, 1), -3.0);
  EXPECT_DOUBLE_EQ(at(mb.objectiveCoefs, 1), 3.0);
  EXPECT_EQ(intAt(mb.entryRows, 2), 2);
  EXPECT_EQ(intAt(mb.entryRows, 3), 4);
  // The first sense belongs to the objective, -1 for a maximisation; the 1 after it belongs to a
  // '<=' row.
  EXPECT_EQ(intAt(mb.rowSenses, 1), -1);
  EXPECT_EQ(intAt(mb.rowSenses, 2), 1);
  EXPECT_EQ(mb.entryCount, 8);
}

// Every entry of the read-back matrix, column after column, and the zeros up to
// its capacity. By hand from threeColumns(-1), codes 1 the objective and r + 2
// library row r, objective values negated for the maximisation:
//   x: obj -3, row 0: 1, row 2: 3;  y: obj -5, row 1: 2, row 2: 2;  z: obj -1, row 2: 2.
TEST_F(SolveStepTest, MatrixReadBackHoldsEveryEntryAndZerosToItsCapacity) {
  ASSERT_EQ(load(threeColumns(-1)), 0);
  describe(3, 3, 2);
  int status = -1;
  buildmatrix_(ws, *st, status);
  ASSERT_EQ(status, 0);
  const MatrixBlocks& mb = st->solver.matrix;
  auto intAt = [&](BlockHandle h, std::int64_t k) { return blockBase(ws, *st, h)[k - 1]; };
  // The fourth start is one past the last entry, so column j fills starts[j] up to starts[j + 1] -
  // 1; for z that is 7 to 8.
  const std::array<std::int32_t, 4> starts = {1, 4, 7, 9};
  const std::array<std::int32_t, 8> codes = {1, 2, 4, 1, 3, 4, 1, 4};
  const std::array<double, 8> values = {-3, 1, 3, -5, 2, 2, -1, 2};
  ASSERT_EQ(mb.entryCount, 8);
  for (std::size_t j = 0; j < starts.size(); ++j) {
    EXPECT_EQ(intAt(mb.columnStarts, static_cast<std::int64_t>(j) + 1), starts[j]) << j;
  }
  for (std::size_t k = 0; k < codes.size(); ++k) {
    EXPECT_EQ(intAt(mb.entryRows, static_cast<std::int64_t>(k) + 1), codes[k]) << k;
    EXPECT_DOUBLE_EQ(at(mb.entryValues, static_cast<std::int64_t>(k) + 1), values[k]) << k;
  }
  ASSERT_EQ(mb.capacity, 1024);
  // The first unused position is entryCount + 1, here 9.
  for (std::int64_t k = 9; k <= mb.capacity; ++k) {
    ASSERT_EQ(intAt(mb.entryRows, k), 0) << k;
    ASSERT_EQ(at(mb.entryValues, k), 0.0) << k;
  }
}

// Library row numbers leave out the objective, so a mark's target depends on how many constraints
// stand before its row. Row 3 at position 2 follows one constraint and becomes index 1; row 4 at
// position 4 follows two and becomes index 2.
TEST_F(SolveStepTest, ConvexRowMarksLandOnTheirLibraryRowsWhereverTheObjectiveStands) {
  ASSERT_EQ(load(threeColumns(-1)), 0);
  describe(3, 3, 2);
  // Row order 2, 3, 1, 4: the objective row (1) stands between the constraints.
  BlockHandle order = st->model.rows.rowMap, position = st->model.rows.rowInt4;
  const std::array<std::int32_t, 4> rowAt = {2, 3, 1, 4};
  for (std::int32_t p = 1; p <= 4; ++p) {
    // The two maps are inverses and have to be written together: position p holds row rowAt[p -
    // 1], and that row's entry holds p.
    _IPUT(blockBase(ws, *st, order), p, rowAt[static_cast<std::size_t>(p - 1)]);
    _IPUT(blockBase(ws, *st, position), rowAt[static_cast<std::size_t>(p - 1)], p);
  }
  ConvexRowStore& c = st->gen.scalar.convex;
  std::int64_t n = 2;
  int status = 0;
  setblkcm_(2, n, c.rows, status);
  // Set again so that the second block's size does not depend on what the first call left in n.
  n = 2;
  setblkcm_(2, n, c.kinds, status);
  _IPUTCM(c.rows, 1, 3);   // second library row (index 1), before the objective
  _IPUTCM(c.kinds, 1, 1);  // convex
  _IPUTCM(c.rows, 2, 4);   // third library row (index 2), after the objective
  _IPUTCM(c.kinds, 2, 2);  // concave
  c.count = 2;
  loadconvexrows_(ws, *st, status);
  EXPECT_EQ(status, 0);
  const KXmodel m = static_cast<KXmodel>(st->solver.handles.model);
  int property = 0;
  ASSERT_EQ(KXgetConstraintProperty(m, 1, &property), 0);
  EXPECT_EQ(property, 2);
  ASSERT_EQ(KXgetConstraintProperty(m, 2, &property), 0);
  EXPECT_EQ(property, 3);
  // The return code is left unchecked on purpose of the sentinel: row 0 was given no mark, and it
  // is enough that neither the convex nor the concave property shows up.
  property = -7;
  KXgetConstraintProperty(m, 0, &property);
  EXPECT_NE(property, 2);
  EXPECT_NE(property, 3);
  // The test allocated both blocks itself, so it releases them, and the zero count keeps the store
  // from claiming entries it no longer has.
  rlsblkcm_(c.rows);
  rlsblkcm_(c.kinds);
  c.count = 0;
}

TEST_F(SolveStepTest, SubmodelNumberOutsideTheModelIsReportedNotFatal) {
  const std::int32_t list[] = {5};
  EXPECT_EQ(solver_(ws, *st, kOpCalcSolve, 1, list, 0, 0, " ", 0), kFalse);
  EXPECT_NE(output().find("[Error Code:  100]"), std::string::npos) << output();
  // The refused call must leave the nesting count where it started.
  EXPECT_EQ(st->solver.solveNesting, 0);
}

TEST_F(SolveStepTest, NameLookupsCoverTheStoreAndRefuseOutsideIt) {
  NameStore& rows = st->model.rowNames;
  // Room for two names, eight block units each.
  std::int64_t n = 2 * 8;
  int status = 0;
  setblk_(ws, *st, 7, n, rows.nameBlock, status);
  ASSERT_EQ(status, 0);
  putnam_(0, blockBase(ws, *st, rows.nameBlock), 1, "FIRST", 5);
  putnam_(0, blockBase(ws, *st, rows.nameBlock), 2, "LAST_ROW", 8);
  rows.nameCount = 2;
  std::array<char, kNameWidth> name{};
  name.fill('#');
  std::int32_t length = -1;
  gtrown_(ws, *st, 2, name, length);
  EXPECT_EQ(length, 8);
  EXPECT_EQ(std::string(name.data(), 8), "LAST_ROW");
  // The store holds names 1 and 2, so these are the neighbours just outside both ends and a
  // negative index.
  for (std::int32_t k : {0, -1, 3}) {
    // A nonzero length beforehand proves that the lookup itself writes the 0.
    length = 7;
    gtrown_(ws, *st, k, name, length);
    EXPECT_EQ(length, 0) << k;
  }
  length = 7;
  // Only row names were stored, so index 1 already finds nothing in this lookup.
  gtsclr_(ws, *st, 1, name, length);
  EXPECT_EQ(length, 0);
}

}  // namespace
}  // namespace zolma::solvertest
