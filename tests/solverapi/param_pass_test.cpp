// The parameter pass table and the run limits, sent into a real library model
// and read back.
#include <set>

#include "solver_fixture.h"
#include "solverapi/param_pass.h"
#include "solverapi/param_pass_table.h"

namespace zolma::solvertest {
namespace {

// Gives each test a real model to receive the settings, which are then read back from the library
// by parameter number.
class ParamPassTest : public SolverFixture {
 protected:
  void SetUp() override {
    SolverFixture::SetUp();
    ASSERT_EQ(createmodel_(*st), 0);
    // Cleared so that a message 191 seen later can only come from the pass under test and not from
    // the set-up.
    st->msg.lastMessage = 0;
  }
};

// The order of the table matters, because a later row can overwrite a parameter that an earlier
// row sent, as row 58 does to row 1 in the mapping test below.
TEST(ParamPassTableTest, RowsRunFromOneTo79InSendingOrder) {
  std::set<int> rows;
  int previous = 0;
  for (const ParamPassRow& r : kParamPassTable) {
    // Equal neighbours are allowed, so one row number may have several entries. With the distinct
    // count equal to kParamPassRows, the first number 1 and the last kParamPassRows, no number in
    // between can be missing.
    EXPECT_GE(r.row, previous) << r.id;
    previous = r.row;
    rows.insert(r.row);
    EXPECT_EQ(r.scope == ParamScope::Stoc, r.row >= 64 && r.row <= 72) << r.row;
  }
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(kParamPassRows));
  EXPECT_EQ(*rows.begin(), 1);
  EXPECT_EQ(*rows.rbegin(), kParamPassRows);
}

TEST_F(ParamPassTest, DefaultsAreAcceptedByTheLibrary) {
  passparamstoapi_(*st);
  // 191 is the message left when the library refuses a setting, as the refusal test at the end
  // shows.
  EXPECT_NE(st->msg.lastMessage, 191);
}

TEST_F(ParamPassTest, MappedSettingsArriveInTheModel) {
  ParameterValues& p = st->params;
  p.flftol = 2.5e-6;
  p.prblvl = 3;
  p.reduce = 0;
  p.nodesl = 9;
  p.dercmp = 4;
  p.cutapp = 2;
  p.refraq = 0;
  p.glbref = 3;
  p.bcross = 0;
  p.hurdleSet = 1;
  p.hurdle = 17.5;
  // All ten cut settings are switched off so that the two bit masks checked at the end are not
  // mixed with bits from their defaults; only gubcts and bascts are on.
  for (std::int32_t* cut : {&p.flwcts, &p.lftcts, &p.plocts, &p.discts, &p.knpcts, &p.latcts,
                            &p.gomcts, &p.cofcts, &p.gcdcts, &p.objcts}) {
    *cut = 0;
  }
  p.gubcts = 1;
  p.bascts = 1;
  passparamstoapi_(*st);
  EXPECT_NE(st->msg.lastMessage, 191);
  EXPECT_DOUBLE_EQ(modelDouble(1254), 2.5e-6);
  EXPECT_EQ(modelInt(5303), 126);
  EXPECT_EQ(modelInt(1041), 0);
  EXPECT_EQ(modelInt(5304), 4);
  EXPECT_EQ(modelInt(2520), 0);
  EXPECT_EQ(modelInt(2505), 1);
  EXPECT_EQ(modelInt(5317), 5);
  EXPECT_EQ(modelInt(5318), 10);
  EXPECT_EQ(modelInt(1032), 200);
  EXPECT_EQ(modelInt(6414), 18);
  EXPECT_EQ(modelInt(1256), 1);
  EXPECT_EQ(modelInt(1251), 0);  // the later row 58 wins over row 1
  EXPECT_DOUBLE_EQ(modelDouble(5322), 17.5);
  EXPECT_EQ(modelInt(5314), 2 + 4096 + 16384);
  EXPECT_EQ(modelInt(5315), 2 + 16384);
}

TEST_F(ParamPassTest, ProbingLevelMapping) {
  // The mapping does not rise with the level: 0 sends 1022 but 1 sends 0. All levels go through
  // the same model, so each pass must overwrite what the previous one left.
  const std::pair<int, int> cases[] = {{0, 1022}, {1, 0}, {2, 62}, {3, 126}, {7, 2046}};
  for (const auto& [level, sent] : cases) {
    st->params.prblvl = level;
    passparamstoapi_(*st);
    EXPECT_EQ(modelInt(5303), sent) << level;
  }
}

TEST_F(ParamPassTest, ReproducibleModeOverridesHeuristicSettings) {
  // The user values 5, 9 and 30 differ from what reproducible mode sends, so an override that is
  // missing would be visible.
  st->params.reprod = 1;
  st->params.heucut = 5;
  st->params.humntm = 9;
  st->params.tim2rl = 30;
  passparamstoapi_(*st);
  EXPECT_EQ(modelInt(5369), 2);
  EXPECT_EQ(modelInt(5334), 0);
  EXPECT_EQ(modelInt(5301), 0);
  EXPECT_EQ(modelInt(2545), 400);
  // Switching the mode off in the same model must bring the user values back, so these parameters
  // have to be sent in both modes.
  st->params.reprod = 0;
  passparamstoapi_(*st);
  EXPECT_EQ(modelInt(5369), 5);
  EXPECT_EQ(modelInt(5334), 9);
  EXPECT_EQ(modelInt(2545), -1);
}

TEST_F(ParamPassTest, MultistartCountOfSmallNonlinearModels) {
  struct Case {
    int nonlinearVariables, rows, columns, multis, expected;
  };
  // With 3 nonlinear variables, 5 rows and 7 columns send 5 starts, but an eighth column drops the
  // count to 1. Without nonlinear variables it is 1 as well, and an explicit multis of 4 is sent
  // as it stands.
  const Case cases[] = {{0, 5, 7, 0, 1}, {3, 5, 7, 0, 5}, {3, 5, 8, 0, 1}, {3, 5, 7, 4, 4}};
  for (const Case& c : cases) {
    st->solver.loaded.nonlinearVariables = c.nonlinearVariables;
    st->solver.loaded.generatedRows = c.rows;
    st->solver.loaded.generatedColumns = c.columns;
    st->params.multis = c.multis;
    st->params.nslpsv = 0;
    passparamstoapi_(*st);
    EXPECT_EQ(modelInt(2521), c.expected) << c.rows << "+" << c.columns;
  }
}

// A limit of 0 means no limit. Parameter 3166 is the exception to the -1 and gets a huge count
// instead. Calling passparamstoapi_ also shows that the table pass sends the run limits.
TEST_F(ParamPassTest, NoLimitsSendMinusOneEverywhere) {
  st->params.itrlim = 0;
  st->params.timlim = 0;
  passparamstoapi_(*st);
  EXPECT_EQ(modelInt(1030), -1);
  EXPECT_DOUBLE_EQ(modelDouble(5342), -1.0);
  EXPECT_EQ(modelInt(3166), 2147483640);
  EXPECT_EQ(modelInt(2513), -1);
  EXPECT_EQ(modelInt(5300), -1);
  EXPECT_EQ(modelInt(1252), -1);
  EXPECT_EQ(modelInt(6406), -1);
}

TEST_F(ParamPassTest, TimeLimitIsShortenedByTheRunTimeButStaysPositive) {
  st->params.itrlim = 500;
  st->params.timlim = 60;
  // 60 less 45.7 leaves 14.3 seconds, sent as 15. At 75.0 the remainder would be negative, so 1 is
  // sent; a -1 would mean no limit. The iteration limit of 500 is not reduced.
  st->files.clock.elapsed = 45.7;
  passrunlimitstoapi_(*st, kFalse);
  EXPECT_EQ(modelInt(1252), 15);
  EXPECT_EQ(modelInt(1030), 500);
  EXPECT_EQ(modelInt(3166), 500);
  st->files.clock.elapsed = 75.0;
  passrunlimitstoapi_(*st, kFalse);
  EXPECT_EQ(modelInt(1252), 1);
  EXPECT_EQ(modelInt(5300), 1);
}

TEST_F(ParamPassTest, LiftedLimitsGoToTheDebugSearch) {
  st->params.itrlim = 500;
  st->params.timlim = 60;
  st->files.clock.elapsed = 10.0;
  // With kTrue the ordinary limits are sent as -1, and the iteration limit and the 60 - 10 = 50
  // seconds left go to parameters 1558 and 1559.
  passrunlimitstoapi_(*st, kTrue);
  EXPECT_EQ(modelInt(1030), -1);
  EXPECT_EQ(modelInt(1252), -1);
  EXPECT_DOUBLE_EQ(modelDouble(1558), 500.0);
  EXPECT_EQ(modelInt(1559), 50);  // set in the environment, read through the model
}

TEST_F(ParamPassTest, ARefusedSettingIsReportedOnceAsLibraryError) {
  captureOutput();
  st->solver.handles.model = nullptr;  // every model-scope setting is refused
  passparamstoapi_(*st);
  EXPECT_EQ(st->msg.lastMessage, 191);
  const std::string out = output();
  std::size_t count = 0;
  // Restarting one character after each hit counts every report in the captured text.
  for (std::size_t at = out.find("KXsetParameter"); at != std::string::npos;
       at = out.find("KXsetParameter", at + 1)) {
    ++count;
  }
  // One report from the table and at most one from its run limits.
  EXPECT_GE(count, 1u);
  EXPECT_LE(count, 2u);
  EXPECT_NE(out.find(std::to_string(QORDA_ERR_BAD_HANDLE)), std::string::npos);
}

}  // namespace
}  // namespace zolma::solvertest
