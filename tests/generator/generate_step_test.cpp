// The generate step end to end: model text compiled, generated and loaded, and
// the loaded model read back through the solver library's queries, on the
// whole-model path and on the linear row-by-row path.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "services/param_table.h"
#include "generator/compile_step.h"
#include "generator/generate_load.h"
#include "generator/generate_step.h"
#include "generator_fixture.h"
#include "solverapi/qapicov.h"

namespace zolma {
namespace {

using Terms = std::vector<std::pair<int, double>>;

// One constraint as the library returns it: each term pairs a zero-based column index with its
// coefficient. The defaulted comparison is exact and ordered, so an expected row must list its
// terms in the order the library gives them.
struct LoadedRow {
  char type = ' ';
  double rhs = 0.0;
  Terms terms;
  bool operator==(const LoadedRow&) const = default;
};

// What the library holds after the load.
struct Loaded {
  // In the expected values -1 goes with MAX and 1 with MIN; a model without an objective reads
  // back as 1 with zero coefficients.
  int sense = 0;
  std::vector<double> objective;
  std::string types;
  std::vector<LoadedRow> rows;
  bool operator==(const Loaded&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup when a comparison of two Loaded
// values fails, so it must stay in the namespace of Loaded. Without it the failure message would
// show raw bytes.
void PrintTo(const Loaded& m, std::ostream* os) {
  *os << "sense " << m.sense << " types " << m.types << " obj";
  for (double c : m.objective) *os << ' ' << c;
  for (const LoadedRow& r : m.rows) {
    *os << " | " << r.type << ' ' << r.rhs << ':';
    for (const auto& [j, a] : r.terms) *os << ' ' << j << '*' << a;
  }
}

class GenerateStepTest : public GeneratorFixture {
 protected:
  // Compiles and generates the model with LINEAR set to linear; the result.
  int generate(const std::vector<std::string>& lines, int linear = 0) {
    model(lines);
    st_->params.intValues[param::LINEAR] = linear;
    st_->params.linear = linear;
    const int mode = 0;
    EXPECT_EQ(compile_(ws_, *st_, mode), kTrue);
    // Set a second time so that generate_ sees the requested path whatever value compile_ left in
    // the field.
    st_->params.linear = linear;
    std::int32_t none = 0;
    return generate_(ws_, *st_, none, nullptr);
  }

  // Reads the model back in dependent steps: the dimensions come first because the column count
  // sizes the objective, type and row buffers, and the constraint count bounds the row loop. The
  // result holds copies, so it stays usable after the session is torn down.
  Loaded loaded() {
    void* model = st_->solver.handles.model;
    Loaded m;
    int vars = 0, cons = 0, a = 0, q = 0, c = 0, n = 0, no = 0, vl = 0, cl = 0, ni = 0;
    EXPECT_EQ(_FKXGETDIMENSIONS(model, vars, cons, a, q, c, n, no, vl, cl, ni), 0);
    m.objective.resize(static_cast<std::size_t>(vars));
    double constant = 0.0;
    EXPECT_EQ(_FKXGETOBJECTIVEDATA(model, &m.sense, &constant, m.objective.data()), 0);
    m.types.resize(static_cast<std::size_t>(vars));
    EXPECT_EQ(_FKXGETVARTYPE(model, m.types.data()), 0);
    for (int i = 0; i < cons; ++i) {
      LoadedRow r;
      int count = 0;
      // A row has at most one term per column, so vars entries are enough; the extra one keeps the
      // buffers non-empty even with no columns.
      std::vector<int> cols(static_cast<std::size_t>(vars) + 1);
      std::vector<double> coefs(static_cast<std::size_t>(vars) + 1);
      EXPECT_EQ(_FKXGETLPCONSTRAINTDATAI(model, i, &r.type, &r.rhs, &count, cols.data(),
                                         coefs.data()),
                0);
      // Only the first count entries were filled by the query; the rest of the buffers is padding
      // and must not reach the comparison.
      for (int k = 0; k < count; ++k) r.terms.emplace_back(cols[k], coefs[k]);
      m.rows.push_back(r);
    }
    return m;
  }
};

struct ModelCase {
  const char* what;
  std::vector<std::string> lines;
  Loaded expected;
  int modelClass;
};

TEST_F(GenerateStepTest, LoadedModelsReadBackToTheirCoefficients) {
  // The expected values are worked out by hand. With K = 3 fixed by DATA, X >= K + 1 becomes a 'G'
  // row with right-hand side 4 and a single term, and K gets no column. In the loop case, I = 2
  // gives X(2) >= 2, which reads back as {1, 1} because column indices start at 0.
  const std::vector<ModelCase> cases = {
      {"two-variable LP",
       {"MODEL:", "MAX = 20*X + 30*Y;", "X + 2*Y <= 120;", "X + Y <= 90;", "X <= 60; END"},
       {-1, {20, 30}, "CC", {{'L', 120, {{0, 1}, {1, 2}}}, {'L', 90, {{0, 1}, {1, 1}}},
                             {'L', 60, {{0, 1}}}}},
       1},
      {"sets, data and a loop",
       {"MODEL:", "SETS: P /1..3/: C, X; ENDSETS", "DATA: C = 4 5 6; ENDDATA",
        "MIN = @SUM(P(I): C(I) * X(I));", "@FOR(P(I): X(I) >= I);", "END"},
       {1, {4, 5, 6}, "CCC", {{'G', 1, {{0, 1}}}, {'G', 2, {{1, 1}}}, {'G', 3, {{2, 1}}}}},
       1},
      {"no objective: minimise the constant 0",
       {"MODEL:", "X + Y >= 2;", "X - Y <= 1; END"},
       {1, {0, 0}, "CC", {{'G', 2, {{0, 1}, {1, 1}}}, {'L', 1, {{0, 1}, {1, -1}}}}},
       1},
      {"a DATA-fixed variable is a constant",
       {"MODEL:", "DATA: K = 3; ENDDATA", "MIN = X;", "X >= K + 1; END"},
       {1, {1}, "C", {{'G', 4, {{0, 1}}}}},
       1},
      {"integer and binary columns",
       {"MODEL:", "MAX = X + Y;", "X + Y <= 3.5;", "@BIN(X); @GIN(Y); END"},
       {-1, {1, 1}, "BI", {{'L', 3.5, {{0, 1}, {1, 1}}}}},
       2},
      {"no constraint: the dummy row fixes the dummy column",
       {"MODEL:", "MIN = 2*X; END"},
       {1, {2, 0}, "CC", {{'E', 0, {{1, 1}}}}},
       1},
  };
  for (const ModelCase& c : cases) {
    for (int linear : {0, 1}) {
      // The framework has already called SetUp once, so each pass closes the current session
      // before opening a new one. This keeps the model, parameters and solver handles of one pass
      // out of the next, and leaves a live session for the framework's final TearDown.
      TearDown();
      SetUp();
      ASSERT_EQ(generate(c.lines, linear), kTrue) << c.what << " LINEAR " << linear;
      EXPECT_EQ(loaded(), c.expected) << c.what << " LINEAR " << linear;
      EXPECT_EQ(st_->solver.modelClass, c.modelClass) << c.what;
    }
  }
}

// With LINEAR 1 the product X * Y is refused by generate_, not by the compile step, since
// generate() also expects compile_ to succeed. The message has to name the row by its label.
TEST_F(GenerateStepTest, LinearPathRefusesANonlinearRowByName) {
  std::string out;
  int result = 1;
  out = captured([&] {
    result = generate({"MODEL:", "MIN = X + Y;", "[ROW1] X * Y >= 1;", "X <= 4; END"}, 1);
  });
  EXPECT_EQ(result, kFalse);
  EXPECT_NE(out.find("linear program.  The nonlinearity was found in row:"), std::string::npos);
  EXPECT_NE(out.find("ROW1"), std::string::npos) << out;
}

TEST_F(GenerateStepTest, NonlinearModelIsLoadedAsInstructionLists) {
  ASSERT_EQ(generate({"MODEL:", "MIN = @EXP(X) + @LOG(Y);", "X + Y >= 1; Y >= 0.5; END"}), kTrue);
  EXPECT_EQ(st_->solver.modelClass, 7);
  EXPECT_GE(st_->gen.scalar.figures.nonlinearVariableCount, 1);
  const ScalarModel& m = st_->gen.scalar;
  const std::int32_t* code = static_cast<const std::int32_t*>(m.code.address);
  // A fatal assertion, because the checks below read through this pointer.
  ASSERT_NE(code, nullptr);
  // Every interpreted list opens with the marker pair.
  EXPECT_EQ(code[m.objectiveBegin], 1070);
  EXPECT_EQ(code[m.objectiveBegin + 1], -101);
}

// The whole-model pass (LINEAR 0) runs first and supplies the reference; the row-by-row pass must
// load an identical model. The absolute checks at the end then rule out both paths being wrong in
// the same way.
TEST_F(GenerateStepTest, BothPathsFoldIntAndFloorAlike) {
  const std::vector<std::string> lines = {
      "MODEL:", "SETS: S /1..4/: X; ENDSETS", "MIN = @SUM(S(I): X(I));",
      "@SUM(S(J) | @INT(J / 2) #EQ# 1 #AND# @FLOOR(-J / 2) #LT# -0.5: X(J)) >= 2;",
      "X(4) <= @ROUND(9.2, 0);", "END"};
  Loaded whole;
  for (int linear : {0, 1}) {
    TearDown();
    SetUp();
    ASSERT_EQ(generate(lines, linear), kTrue) << "LINEAR " << linear;
    if (linear == 0) {
      whole = loaded();
      continue;
    }
    EXPECT_EQ(loaded(), whole);
  }
  // @INT(J/2) = 1 for J = 2, 3; @FLOOR(-J/2) < -0.5 for J = 2, 3 (not 1).
  ASSERT_EQ(whole.rows.size(), 2u);
  // J = 1 gives @INT(0.5) = 0 and J = 4 gives @INT(2) = 2, so both fail the #EQ# 1 test. The sum
  // keeps X(2) and X(3), which are columns 1 and 2.
  EXPECT_EQ(whole.rows[0], (LoadedRow{'G', 2, {{1, 1}, {2, 1}}}));
  // @ROUND(9.2, 0) folds to 9, and X(4) is column 3.
  EXPECT_EQ(whole.rows[1], (LoadedRow{'L', 9, {{3, 1}}}));
}

TEST_F(GenerateStepTest, WithoutCMemoryOnlyTheRowByRowPathLoads) {
  const std::vector<std::string> lines = {"MODEL:", "MAX = 3*X + Y;", "X + Y <= 4;", "X <= 3; END"};
  st_->solver.scalarListMemoryFlags = 0;
  int result = 1;
  const std::string out = captured([&] { result = generate(lines, 0); });
  EXPECT_EQ(result, kFalse);
  EXPECT_NE(out.find(" MUST USE C MEMORY ALLOCATIONS"), std::string::npos) << out;
  EXPECT_EQ(st_->gen.scalar.code.address, nullptr);
  TearDown();
  SetUp();
  // SetUp built a new session record, so the flag has to be cleared again before the second half.
  st_->solver.scalarListMemoryFlags = 0;
  ASSERT_EQ(generate(lines, 1), kTrue);
  EXPECT_EQ(loaded(), (Loaded{-1, {3, 1}, "CC", {{'L', 4, {{0, 1}, {1, 1}}}, {'L', 3, {{0, 1}}}}}));
  EXPECT_EQ(st_->gen.scalar.code.handle, 0) << "the row-by-row arrays are released";
}

TEST(ModelClass, FromNonlinearityIntegersAndColumns) {
  struct Case {
    std::int64_t nonlinear;
    std::int32_t quadratic, integers, columns;
    int expected;
  };
  // Nonlinearity outranks a quadratic term: {3, 1, 0, 5} gives 7, the same as {3, 0, 0, 5}. Within
  // each kind the integer count is compared with the column count, so with 5 columns a linear
  // model is 1 for no integers, 3 for 2 integers and 2 for 5.
  const Case cases[] = {{0, 0, 0, 5, 1},  {0, 0, 5, 5, 2}, {0, 0, 2, 5, 3}, {3, 0, 0, 5, 7},
                        {3, 0, 2, 5, 9},  {3, 0, 5, 5, 8}, {0, 1, 0, 5, 4}, {0, 1, 2, 5, 6},
                        {0, 1, 5, 5, 5},  {3, 1, 0, 5, 7}, {3, 1, 2, 5, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(modelClassOf(c.nonlinear, c.quadratic, c.integers, c.columns), c.expected)
        << c.nonlinear << ' ' << c.quadratic << ' ' << c.integers << ' ' << c.columns;
  }
}

// X and Y are the two columns; A, B and C are fixed by DATA, count as parameters and fill the last
// three places of the variable order.
TEST_F(GenerateStepTest, DataFixedVariablesGoBehindTheColumnsInReverse) {
  ASSERT_EQ(generate({"MODEL:", "DATA: A = 1; B = 2; C = 3; ENDDATA", "MIN = X + A*Y + B + C;",
                      "X + Y >= A; END"}),
            kTrue);
  const GeneratorState& g = st_->gen;
  EXPECT_EQ(g.scalar.columnCount, 2);
  EXPECT_EQ(g.scalar.figures.parameterCount, 3);
  const BlockRef order(ws_, *st_, g.variableOrder, 2);
  const std::int32_t n = st_->model.variableCount;
  std::vector<std::int32_t> tail = {order.getInt(n - 2), order.getInt(n - 1), order.getInt(n)};
  // Sorting a copy in descending order checks the direction without relying on the numbers
  // themselves: a tail of 3, 2, 1 would pass and 1, 2, 3 would fail.
  std::vector<std::int32_t> sorted = tail;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  EXPECT_EQ(tail, sorted);
}

TEST_F(GenerateStepTest, InterruptBeforeGenerationStopsIt) {
  model({"MODEL:", "MIN = X;", "X >= 1; END"});
  const int mode = 0;
  ASSERT_EQ(compile_(ws_, *st_, mode), kTrue);
  // Raised only after compile_ has succeeded, so the refusal and its message come from generate_.
  st_->solver.interruptCause = 1;
  std::int32_t none = 0;
  int result = 1;
  const std::string out = captured([&] { result = generate_(ws_, *st_, none, nullptr); });
  EXPECT_EQ(result, kFalse);
  EXPECT_NE(out.find("A user interrupt occurred."), std::string::npos) << out;
}

TEST_F(GenerateStepTest, ClrapiRecreatesTheEnvironment) {
  st_->params.clrapi = 1;
  st_->params.terseo = 0;
  void* before = st_->solver.handles.env;
  int result = 0;
  const std::string out = captured([&] { result = generate({"MODEL:", "MIN = X;", "X >= 1; END"}); });
  EXPECT_EQ(result, kTrue);
  EXPECT_NE(out.find(" API environment cleared."), std::string::npos);
  // The handle is only checked for null, since a recreated environment may be given the same
  // address as the old one.
  EXPECT_NE(st_->solver.handles.env, nullptr);
  (void)before;
}

// A date function of constants is computed while the row is generated, on both
// paths: 1 January 2020 is 7305 days after the scalar time's base.
TEST_F(GenerateStepTest, DateFunctionsOfConstantsFoldIntoTheRow) {
  // The quotient is a constant, so it has to arrive as the right-hand side: 7305 * 86400 =
  // 631152000 seconds, divided by 1e9 is 0.631152. The 7305 days are 20 * 365 plus the 5 leap days
  // of 2000 to 2016.
  const std::vector<std::string> lines = {"MAX = X;", "X <= @YMD2STM(2020, 1, 1, 0, 0, 0) / 1e9;"};
  for (int linear : {0, 1}) {
    SCOPED_TRACE(linear);
    ASSERT_EQ(generate(lines, linear), kTrue);
    const Loaded m = loaded();
    ASSERT_EQ(m.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(m.rows[0].rhs, 7305.0 * 86400.0 / 1e9);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace zolma
