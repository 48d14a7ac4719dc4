// The cover layer's own counts, the name packer and the covers' argument rules.
#include <cstring>
#include <string>
#include <vector>

#include "solver_fixture.h"

namespace zolma::solvertest {
namespace {

// Fixture for the thin covers over the library calls, with one library model ready but nothing
// loaded. Tests load a ListModel, call a cover directly and compare its return code and output
// arguments. Outputs are often preset to values such as -1, 7 or 77, so that a cover that leaves
// an argument alone can be told from one that writes it. Three kinds of results are covered:
// counts the cover works out itself, values handed through from the library, and the covers' own
// refusal codes.
class CoverTest : public SolverFixture {
 protected:
  void SetUp() override {
    SolverFixture::SetUp();
    ASSERT_EQ(createmodel_(*st), 0);
  }
  // Returns a copy of the handle, so a cover called with it cannot change the one stored in st.
  void* model() { return st->solver.handles.model; }
};

// Columns x0..x3. Objective: 3 x1 + 0 x2 + exp(x0). Rows: x2*x3 <= 4 (quadratic),
// x1 + x2 >= 1 (linear), exp(x3) <= 10 (nonlinear).
ListModel mixedModel() {
  ListModel m;
  m.columns = 4;
  m.numbers = {3, 0, 4, 1, 10};
  // The term 0 x2 is there on purpose: its coefficient is listed but must not count as an
  // objective nonzero.
  m.objective = {PNUM, 0, PVAR, 1, MULT, PNUM, 1, PVAR, 2, MULT, PLUS, PVAR, 0, EXP, PLUS};
  m.rows = {{PVAR, 2, PVAR, 3, MULT, PNUM, 2, MINUS},
            {PVAR, 1, PVAR, 2, PLUS, PNUM, 3, MINUS},
            {PVAR, 3, EXP, PNUM, 4, MINUS}};
  m.rowTypes = "LGL";
  return m;
}

// Quadratic and nonlinear parts are counted separately. x2 and x3 are the quadratic columns from
// their product, x0 and x3 the nonlinear ones from the two exponentials, so x3 appears in both.
// The nonlinear row count is 1 because the objective is not a row here.
TEST_F(CoverTest, OwnCountsOfAMixedModel) {
  ASSERT_EQ(load(mixedModel()), 0);
  struct Case {
    const char* name;
    int (*cover)(void* const&, int&);
    int expected;
  };
  const Case cases[] = {
      {"objective nonzeros", _FKXGETOBJECTIVENZCOUNT, 2},  // x1 linear, x0 nonlinear; x2's 0 not
      {"quadratic expressions", _FKXGETQCEXPRESSIONCOUNT, 1},
      {"quadratic columns", _FKXGETQCVARCOUNT, 2},
      {"nonlinear columns", _FKXGETNLPVARCOUNT, 2},
      {"nonlinear rows", _FKXGETNLPCONSTRAINTCOUNT, 1},
  };
  for (const Case& c : cases) {
    int count = -1;
    EXPECT_EQ(c.cover(model(), count), 0) << c.name;
    EXPECT_EQ(count, c.expected) << c.name;
  }
}

// x3 is in a quadratic row and a nonlinear row: the nonlinear columns are x0,
// x2 and x3 once each (the two kinds of count added would give 4); the rows are
// the nonlinear objective, the quadratic row and the nonlinear row.
TEST_F(CoverTest, NonlinearCountsTakeEachRowAndColumnOnce) {
  ASSERT_EQ(load(mixedModel()), 0);
  int rows = -1, vars = -1;
  // Unlike the separate covers above, this count includes the objective, which is why it gives 3
  // rows.
  EXPECT_EQ(nonlinearcounts_(model(), rows, vars), 0);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(vars, 3);
}

TEST_F(CoverTest, QuadraticObjectiveCountsAsOneExpression) {
  ListModel m;
  m.columns = 2;
  m.numbers = {1};
  // x0 x1 + x0 x0 has two products but is one expression, and x0 counts once among the two
  // columns.
  m.objective = {PVAR, 0, PVAR, 1, MULT, PVAR, 0, PVAR, 0, MULT, PLUS};
  m.rows = {{PVAR, 0, PVAR, 1, PLUS, PNUM, 0, MINUS}};
  m.rowTypes = "G";
  ASSERT_EQ(load(m), 0);
  int count = -1;
  EXPECT_EQ(_FKXGETQCEXPRESSIONCOUNT(model(), count), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(_FKXGETQCVARCOUNT(model(), count), 0);
  EXPECT_EQ(count, 2);
}

TEST_F(CoverTest, LinearModelHasNoNonlinearCounts) {
  ASSERT_EQ(load(textbookLp()), 0);
  for (auto cover : {_FKXGETQCEXPRESSIONCOUNT, _FKXGETQCVARCOUNT, _FKXGETNLPVARCOUNT,
                     _FKXGETNLPCONSTRAINTCOUNT}) {
    // Preset to 7 so that the 0 has to be written by the cover.
    int count = 7;
    EXPECT_EQ(cover(model(), count), 0);
    EXPECT_EQ(count, 0);
  }
}

TEST_F(CoverTest, FailedCountReturnsTheLibraryCodeWithCountZero) {
  void* none = nullptr;
  int count = 7;
  EXPECT_EQ(_FKXGETOBJECTIVENZCOUNT(none, count), QORDA_ERR_BAD_HANDLE);
  // On failure the count is set to 0 and not left at 7, so a caller that ignores the code still
  // reads a defined number.
  EXPECT_EQ(count, 0);
}

TEST_F(CoverTest, NamePackerPacksRunningEnds) {
  ASSERT_EQ(load(textbookLp()), 0);
  // Writable arrays, because the name covers take char** and a string literal cannot be passed
  // that way.
  char r0[] = "CAPACITY_X", r1[] = "Y", r2[] = "MIX";
  char* rows[] = {r0, r1, r2};
  char c0[] = "X", c1[] = "YY_LONGER";
  char* cols[] = {c0, c1};
  ASSERT_EQ(_FKXLOADNAMEDATAROW(model(), rows), 0);
  ASSERT_EQ(_FKXLOADNAMEDATAVAR(model(), cols), 0);
  char title[256], obj[256], rhs[256], rng[256], bnd[256];
  char rowText[64], colText[64];
  int rowEnds[3] = {}, colEnds[2] = {};
  ASSERT_EQ(_FKXGETNAMEDATA(model(), title, obj, rhs, rng, bnd, rowEnds, rowText, colEnds,
                            colText),
            0);
  // The names are packed without separators, so the ends are needed to split them. Lengths 10, 1
  // and 3 give the ends 10, 11 and 14, and name i runs from the previous end up to its own.
  EXPECT_EQ(std::string(rowText, 14), "CAPACITY_XYMIX");
  EXPECT_EQ(rowEnds[0], 10);
  EXPECT_EQ(rowEnds[1], 11);
  EXPECT_EQ(rowEnds[2], 14);
  EXPECT_EQ(std::string(colText, 10), "XYY_LONGER");
  EXPECT_EQ(colEnds[0], 1);
  EXPECT_EQ(colEnds[1], 10);
}

TEST_F(CoverTest, NamePackerLeavesRowOutputsOfARowlessModelUntouched) {
  ListModel m;
  m.columns = 1;
  m.numbers = {2};
  m.objective = {PNUM, 0, PVAR, 0, MULT};
  ASSERT_EQ(load(m), 0);
  char title[256], obj[256], rhs[256], rng[256], bnd[256];
  // The text and the 42 below are markers: with no rows the packer must not write to either row
  // output.
  char rowText[8] = "KEEP";
  int rowEnds[1] = {42};
  char colText[16] = {};
  int colEnds[1] = {};
  ASSERT_EQ(_FKXGETNAMEDATA(model(), title, obj, rhs, rng, bnd, rowEnds, rowText, colEnds,
                            colText),
            0);
  EXPECT_STREQ(rowText, "KEEP");
  EXPECT_EQ(rowEnds[0], 42);
  // No names were loaded, so the library's generated name C1 is packed, with its end at 2.
  EXPECT_EQ(std::string(colText, 2), "C1");
  EXPECT_EQ(colEnds[0], 2);
}

TEST_F(CoverTest, NamePackerReportsAFailedDimensionQuery) {
  void* none = nullptr;
  int ends[1] = {};
  char text[8] = {};
  // The null text pointers are acceptable only because the packer stops at the failed dimension
  // query, before it has names to write.
  EXPECT_EQ(_FKXGETNAMEDATA(none, nullptr, nullptr, nullptr, nullptr, nullptr, ends, text, ends,
                            text),
            kNamesNoDimensions);
}

// The library writes a double for this id; an int request must not write past
// the caller's variable.
TEST_F(CoverTest, IntInfoRequestOfADoubleItemStaysInsideItsVariable) {
  ASSERT_EQ(load(textbookLp()), 0);
  int status = 0;
  ASSERT_EQ(_FKXOPTIMIZE(model(), QORDA_METHOD_AUTO, status), 0);
  // The guard lies directly behind the int, so a double's eight bytes written to value would spill
  // into it and change the pattern.
  struct {
    int value = 0;
    int guard = 0x5a5a5a5a;
  } probe;
  EXPECT_EQ(_FKXGETINFOI(model(), QORDA_INFO_LP_OBJECTIVE, probe.value), 0);
  EXPECT_EQ(probe.guard, 0x5a5a5a5a);
  double objective = 0.0;
  EXPECT_EQ(_FKXGETINFOD(model(), QORDA_INFO_LP_OBJECTIVE, objective), 0);
  EXPECT_DOUBLE_EQ(objective, 36.0);
}

TEST_F(CoverTest, ColumnBlocksStartingWithMinusOneMeanNone) {
  ASSERT_EQ(load(textbookLp()), 0);
  // Rows 0 and 1 are put in block 1 and row 2 in block 0. The -1 in front makes the cover ignore
  // the column array, including the 5 after it.
  const int rowBlocks[3] = {1, 1, 0}, noCols[2] = {-1, 5};
  ASSERT_EQ(_FKXLOADBLOCKSTRUCTURE(model(), 2, rowBlocks, noCols, 1), 0);
  // The -1 works the same way when reading: column blocks are not requested and 77 must survive.
  int n = 0, rows[3] = {}, cols[2] = {-1, 77}, type = 0;
  ASSERT_EQ(_FKXGETBLOCKSTRUCTURE(model(), &n, rows, cols, &type), 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(rows[0], 1);
  EXPECT_EQ(cols[1], 77);  // not asked: left as it was
  int count = 0;
  EXPECT_EQ(_FKXGETBLOCKCOUNT(model(), count), 0);
  EXPECT_EQ(count, 2);
}

TEST_F(CoverTest, LpFileCoverWritesTheLoadedModel) {
  // Before a load there is nothing to write, and the cover passes on the library's code for that.
  EXPECT_EQ(_FKXWRITELPFILE(model(), "x.lp"), QORDA_ERR_NO_MODEL);
  ASSERT_EQ(load(textbookLp()), 0);
  ASSERT_EQ(_FKXWRITELPFILE(model(), "x.lp"), 0);
  int err = 0;
  // The file is read into a second model in the same environment, so the written and the original
  // model can be compared side by side by columns, rows and nonzeros.
  void* back = _FKXCREATEMODEL(st->solver.handles.env, err);
  ASSERT_EQ(_FKXREADLPFILE(back, "x.lp"), 0);
  int nVars = 0, nCons = 0, nz = 0, q = 0, c = 0, nl = 0, nlo = 0, vl = 0, cl = 0, ni = 0;
  ASSERT_EQ(_FKXGETDIMENSIONS(back, nVars, nCons, nz, q, c, nl, nlo, vl, cl, ni), 0);
  int n0 = 0, m0 = 0, nz0 = 0;
  ASSERT_EQ(_FKXGETDIMENSIONS(model(), n0, m0, nz0, q, c, nl, nlo, vl, cl, ni), 0);
  EXPECT_EQ(std::vector<int>({nVars, nCons, nz}), std::vector<int>({n0, m0, nz0}));
  // This model is held only in a local variable, so the test has to delete it.
  _FKXDELETEMODEL(back);
}

TEST_F(CoverTest, OwnCodesOfCoversWithoutALibraryCall) {
  int count = 0;
  double value = 0.0;
  // The cover answers with its own code, so it makes no difference that no model is loaded.
  EXPECT_EQ(_FKXGETSTOCPARDATA(model(), &count, &value), kCoverNotSupported);
}

TEST_F(CoverTest, ChanceSetCoversHandTheSetsToTheLibraryAndBack) {
  ASSERT_EQ(load(textbookLp()), 0);
  const int rows[2] = {2, 0};
  // A set belongs to a stochastic model.
  EXPECT_EQ(_FKXADDCHANCECONSTRAINT(model(), 71, 2, rows, 0.8, 2.5), QORDA_ERR_STOC_DATA);
  // Setting a stage count makes the model stochastic, after which the sets are accepted.
  ASSERT_EQ(_FKXSETNUMSTAGES(model(), 1), 0);
  // 1.5 is not a probability, so the set is refused and must not appear in the counts below.
  EXPECT_EQ(_FKXADDCHANCECONSTRAINT(model(), 71, 2, rows, 1.5, 0.0), QORDA_ERR_BAD_ARGUMENT);
  // rows + 1 passes the second element alone, a set that holds just row 0.
  EXPECT_EQ(_FKXADDCHANCECONSTRAINT(model(), 71, 1, rows + 1, 0.8, 0.0), 0);
  EXPECT_EQ(_FKXADDCHANCECONSTRAINT(model(), 76, 2, rows, 0.5, 2.5), 0);
  int sets = 0, total = 0;
  ASSERT_EQ(_FKXGETINFOI(model(), 13299, sets), 0);
  EXPECT_EQ(sets, 2);
  ASSERT_EQ(_FKXGETCCCOUNT(model(), total), 0);
  // This counts rows over the accepted sets, 1 + 2 = 3, where the figure above counts the sets.
  EXPECT_EQ(total, 3);
  int sense = 0, n = 0, back[2] = {-1, -1};
  double p = 0.0, w = 0.0;
  // Set indexes are zero-based, so 1 is the second accepted set. Its rows come back in the order
  // given, 2 before 0, and index 2 is already out of range.
  ASSERT_EQ(_FKXGETCHANCECONSTRAINT(model(), 1, &sense, &n, back, &p, &w), 0);
  EXPECT_EQ(std::vector<int>({sense, n, back[0], back[1]}), std::vector<int>({76, 2, 2, 0}));
  EXPECT_EQ(std::vector<double>({p, w}), std::vector<double>({0.5, 2.5}));
  EXPECT_EQ(_FKXGETCHANCECONSTRAINT(model(), 2, &sense, &n, back, &p, &w), QORDA_ERR_BAD_INDEX);
  // Nothing was solved: no scenario figures.
  int violated = 0;
  EXPECT_EQ(_FKXGETSTOCCCPIINFO(model(), 13311, 0, 0, violated), QORDA_ERR_NO_SOLUTION);
}

TEST_F(CoverTest, DerivedModelCoversPassTheLibrarysRefusal) {
  // A model without stages has no deterministic equivalent and no scenarios.
  ASSERT_EQ(load(textbookLp()), 0);
  int err = 0;
  // These covers return the derived model itself, so the library's code comes back through err and
  // a refusal is a null pointer together with a code.
  EXPECT_EQ(_FKXGETDETEQMODELPTR(model(), 1, err), nullptr);
  EXPECT_EQ(err, QORDA_ERR_STOC_DATA);
  EXPECT_EQ(_FKXGETDETEQMODEL(model(), 2, err), nullptr);
  EXPECT_EQ(err, QORDA_ERR_STOC_DATA);
  EXPECT_EQ(_FKXGETSCENARIOMODEL(model(), 0, err), nullptr);
  EXPECT_EQ(err, QORDA_ERR_STOC_DATA);
}

TEST_F(CoverTest, SolutionCoversDeliverTheLibrarysValues) {
  ASSERT_EQ(load(textbookLp()), 0);
  int status = 0;
  ASSERT_EQ(_FKXOPTIMIZE(model(), QORDA_METHOD_AUTO, status), 0);
  double x[2] = {}, y[3] = {};
  EXPECT_EQ(_FKXGETPRIMALSOLUTION(model(), x), 0);
  EXPECT_EQ(_FKXGETDUALSOLUTION(model(), y), 0);
  EXPECT_NEAR(x[0], 2.0, 1e-9);
  EXPECT_NEAR(x[1], 6.0, 1e-9);
  EXPECT_NEAR(y[1], 1.5, 1e-9);  // maximisation: +1.5 per unit of 2y <= 12
  int rows = 0, cols = 0, a = 0, q = 0, c = 0, n = 0, no = 0, vn = 0, cn = 0, ni = 0;
  // Columns come before rows in the argument list; swapping them would still compile, since both
  // are int.
  EXPECT_EQ(_FKXGETDIMENSIONS(model(), cols, rows, a, q, c, n, no, vn, cn, ni), 0);
  EXPECT_EQ(cols, 2);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(a, 4);
}

// The sampler covers reach the library: a standard normal's density, cumulative and
// inverse, and deletion clears the caller's handle.
TEST_F(CoverTest, SamplerCoversEvaluateANormalDistribution) {
  int err = -1;
  void* sampler = _FKXSAMPCREATE(st->solver.handles.env, 811, err);
  ASSERT_EQ(err, 0);
  ASSERT_NE(sampler, nullptr);
  // Parameter 0 is the mean and parameter 1 the standard deviation.
  ASSERT_EQ(_FKXSAMPSETDISTRPARAM(sampler, 0, 0.0), 0);
  ASSERT_EQ(_FKXSAMPSETDISTRPARAM(sampler, 1, 1.0), 0);
  double v = 0.0;
  // The second argument selects the function: 1 the density, 2 the cumulative probability, 3 the
  // inverse. The density at 0 is 1 / sqrt(2 pi), about 0.3989.
  ASSERT_EQ(_FKXSAMPEVALDISTR(sampler, 1, 0.0, v), 0);
  EXPECT_NEAR(v, 0.3989422804014327, 1e-12);
  ASSERT_EQ(_FKXSAMPEVALDISTR(sampler, 2, 1.959963984540054, v), 0);
  EXPECT_NEAR(v, 0.975, 1e-12);
  // The inverse at 0.5 is the median, which equals the mean 0.
  ASSERT_EQ(_FKXSAMPEVALDISTR(sampler, 3, 0.5, v), 0);
  EXPECT_NEAR(v, 0.0, 1e-12);
  EXPECT_EQ(_FKXSAMPDELETE(sampler), 0);
  EXPECT_EQ(sampler, nullptr);
}

}  // namespace
}  // namespace zolma::solvertest
