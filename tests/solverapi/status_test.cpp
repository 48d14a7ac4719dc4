// The solve status record: reset, status mapping, final values, the progress
// callbacks during real library solves, the iteration line and the time limit.
#include <cmath>
#include <string>

#include "solver_fixture.h"
#include "core/interrupt.h"
#include "solverapi/solver_callbacks.h"

namespace zolma::solvertest {
namespace {

// Puts the status record in its reset state and describes the loaded model by hand, so the status
// code can run without the generator.
class StatusTest : public SolverFixture {
 protected:
  void SetUp() override {
    SolverFixture::SetUp();
    ASSERT_EQ(createmodel_(*st), 0);
    resetsolverstatus_(*st);
    SolverState& s = st->solver;
    // The counts fit textbookLp: the objective row plus three constraints, and two columns.
    s.loaded.generatedRows = 4;
    s.loaded.generatedColumns = 2;
    s.loaded.objectiveRow = 1;
    s.iterLine = {1073741820, -1073741820, 0};
  }
  void* model() { return st->solver.handles.model; }
  // Returns the library's return code and drops the solve status, which the tests read through
  // setmodelstatus_ or the status record.
  int solve() {
    int status = 0;
    return _FKXOPTIMIZE(model(), QORDA_METHOD_AUTO, status);
  }
};

TEST_F(StatusTest, ResetClearsTheRecordButKeepsTheGenerationCounters) {
  SolverStatus& s = st->solver.status;
  // Filled with 9 so that cleared items and kept items can be told apart. The loops name items
  // from 1, while the single checks index from 0: ints[4] is item 5.
  s.ints.fill(9);
  s.doubles.fill(9.0);
  resetsolverstatus_(*st);
  for (int k : {1, 2, 3, 4, 6, 11, 13, 14, 15, 16}) EXPECT_EQ(s.ints[k - 1], 0) << k;
  EXPECT_EQ(s.ints[4], -1);
  EXPECT_EQ(s.ints[11], -1);
  for (int k : {7, 8, 9, 10}) EXPECT_EQ(s.ints[k - 1], 9) << k;
  for (int k : {1, 2, 3, 4, 6}) EXPECT_EQ(s.doubles[k - 1], -kInfinity) << k;
  EXPECT_EQ(s.doubles[4], 0.0);
  EXPECT_EQ(st->solver.finalObjective, -kInfinity);
}

TEST_F(StatusTest, StatusMappingOfRealSolves) {
  ASSERT_EQ(load(textbookLp()), 0);
  // Loaded but not solved: the library's LOADED/UNLOADED is shown as UNKNOWN.
  EXPECT_EQ(setmodelstatus_(*st), 0);
  EXPECT_EQ(st->solver.statusWord, kStatusUnknown2);
  ASSERT_EQ(solve(), 0);
  EXPECT_EQ(setmodelstatus_(*st), 0);
  EXPECT_EQ(st->solver.statusWord, kStatusOptimal);
  // The first status item must always repeat the status word.
  EXPECT_EQ(st->solver.status.ints[0], kStatusOptimal);
  st->solver.loaded.objectiveRow = 0;  // no objective: optimal means feasible
  EXPECT_EQ(setmodelstatus_(*st), 0);
  EXPECT_EQ(st->solver.statusWord, kStatusFeasible);
}

TEST_F(StatusTest, InfeasibleModel) {
  ListModel m;  // x >= 3, x <= 1
  m.columns = 1;
  m.numbers = {3, 1};
  m.objective = {PVAR, 0};
  m.rows = {{PVAR, 0, PNUM, 0, MINUS}, {PVAR, 0, PNUM, 1, MINUS}};
  m.rowTypes = "GL";
  ASSERT_EQ(load(m), 0);
  // The return code is not checked; what counts is the status that the mapping reads from the
  // model afterwards.
  solve();
  EXPECT_EQ(setmodelstatus_(*st), 0);
  EXPECT_EQ(st->solver.statusWord, kStatusInfeasible);
}

TEST_F(StatusTest, EmptyModelIsFeasibleWithoutAQuery) {
  st->solver.loaded.generatedRows = 0;
  st->solver.loaded.generatedColumns = 0;
  // A null handle would make a query fail, as the next test shows, so the result 0 proves that the
  // zero counts alone decide.
  st->solver.handles.model = nullptr;
  EXPECT_EQ(setmodelstatus_(*st), 0);
  EXPECT_EQ(st->solver.statusWord, kStatusFeasible);
}

TEST_F(StatusTest, FailedQueryLeavesTheStatusOrMakesItUnknown) {
  void* kept = st->solver.handles.model;
  st->solver.handles.model = nullptr;
  st->solver.statusWord = kStatusOptimal;
  // The two functions treat a failed query differently: setmodelstatus_ returns the error and
  // leaves the word as it was, while updatefinalsolutionstatus_ turns it into unknown and resets
  // the objective.
  EXPECT_EQ(setmodelstatus_(*st), QORDA_ERR_BAD_HANDLE);
  EXPECT_EQ(st->solver.statusWord, kStatusOptimal);
  updatefinalsolutionstatus_(*st);
  EXPECT_EQ(st->solver.statusWord, kStatusUnknown2);
  EXPECT_EQ(st->solver.finalObjective, -kInfinity);
  // Put back so that TearDown finds the model handle again.
  st->solver.handles.model = kept;
}

TEST_F(StatusTest, FinalValuesAndTheFinalLineOfAnLp) {
  captureOutput();
  ASSERT_EQ(load(textbookLp()), 0);
  st->solver.solverKind = 4;
  st->solver.solveActiveFlag = kTrue;
  const LibraryCallback cb = zolmcallbacksolve_;
  void* const user = st.get();
  // The callback must be registered before the solve, since it fills the iteration count that the
  // final values are compared with.
  ASSERT_EQ(_FKXSETCALLBACK(model(), cb, user), 0);
  ASSERT_EQ(solve(), 0);
  EXPECT_GT(st->solver.status.ints[3], 0);  // iterations seen by the callback
  updatefinalsolutionstatus_(*st);
  EXPECT_EQ(st->solver.statusWord, kStatusOptimal);
  EXPECT_DOUBLE_EQ(st->solver.finalObjective, 36.0);
  EXPECT_DOUBLE_EQ(st->solver.finalInfeasibility, 0.0);
  // The solver keeps no bound of an LP; its proven optimum is the bound (@OBJBND).
  EXPECT_DOUBLE_EQ(st->solver.finalBound, 36.0);
  EXPECT_DOUBLE_EQ(st->solver.status.doubles[2], 36.0);
  EXPECT_EQ(st->solver.finalIterations, st->solver.status.ints[3]);
  EXPECT_EQ(st->solver.status.ints[1], 0);
  const std::string out = output();
  const std::string header = "      Iters     Status     Objective        Suminf\n";
  ASSERT_NE(out.find(header), std::string::npos) << out;
  // Only the end of the line is compared, because the iteration count in front of it depends on
  // the library.
  EXPECT_NE(out.find("    OPTIMAL        36.000         0.000\n \n"), std::string::npos) << out;
}

TEST_F(StatusTest, MipFinalValuesUseTheMipItems) {
  ListModel m = textbookLp();
  m.varTypes = "II";
  // Without the integer columns the optimum would be y = 5.5, x = 7/3 with objective 34.5, so 31
  // cannot come from the relaxation.
  m.numbers[4] = 11;  // 2y <= 11: y = 5, x = 2, objective 31
  ASSERT_EQ(load(m), 0);
  st->solver.loaded.integerVariables = 2;
  st->solver.solverKind = 3;
  int status = 0;
  ASSERT_EQ(_FKXSOLVEMIP(model(), status), 0);
  updatefinalsolutionstatus_(*st);
  EXPECT_EQ(st->solver.statusWord, kStatusOptimal);
  EXPECT_DOUBLE_EQ(st->solver.finalObjective, 31.0);
  EXPECT_DOUBLE_EQ(st->solver.finalBound, 31.0);
  EXPECT_DOUBLE_EQ(st->solver.status.doubles[3], 31.0);
}

TEST_F(StatusTest, HostStopRequestStopsTheSolve) {
  ASSERT_EQ(load(textbookLp()), 0);
  // Item 6 carries the stop request. It is set after the reset in SetUp, which would clear it, and
  // before the solve, whose callback reads it and makes the library end as interrupted.
  st->solver.status.ints[5] = 1;
  const LibraryCallback cb = zolmcallbacksolve_;
  void* const user = st.get();
  ASSERT_EQ(_FKXSETCALLBACK(model(), cb, user), 0);
  EXPECT_EQ(solve(), QORDA_ERR_INTERRUPTED);
}

TEST_F(StatusTest, InterruptCauseStopsAFetchCallback) {
  ASSERT_EQ(load(textbookLp()), 0);
  // This callback is stopped by the interrupt cause, with the status item left at 0.
  st->solver.interruptCause = 1;
  const LibraryCallback cb = zolmcallbacksimple_;
  void* const user = st.get();
  ASSERT_EQ(_FKXSETCALLBACK(model(), cb, user), 0);
  EXPECT_EQ(solve(), QORDA_ERR_INTERRUPTED);
}

TEST_F(StatusTest, GenerationCallbackRecordsTheLoadedCounts) {
  const LibraryCallback cb = zolmcallbackgen_;
  void* const user = st.get();
  // Registered before load, unlike in the solve tests, because the counts are recorded while the
  // model is being loaded.
  ASSERT_EQ(_FKXSETCALLBACK(model(), cb, user), 0);
  ASSERT_EQ(load(textbookLp()), 0);
  const auto& in = st->solver.status.ints;
  // These match textbookLp: 3 rows, 2 columns and 1 + 1 + 2 = 4 coefficients in the rows.
  EXPECT_EQ(in[6], 3);
  EXPECT_EQ(in[7], 2);
  EXPECT_EQ(in[8], 4);
  EXPECT_EQ(in[10], 0);
  EXPECT_DOUBLE_EQ(st->solver.status.doubles[4], 1.0);
}

TEST_F(StatusTest, IterationLineOfAMipSolve) {
  captureOutput();
  SolverState& s = st->solver;
  s.solveActiveFlag = kTrue;
  s.solverKind = 3;
  s.status.ints[0] = kStatusFeasible;
  s.status.ints[3] = 1234;
  // The line shows this item plus one, so 6 is printed as 7 and the reset value -1 would appear as
  // 0.
  s.status.ints[4] = 6;
  s.status.ints[11] = 3;
  s.status.doubles[3] = 31.0;
  // Printed under Bound, while doubles[3] goes under Objective. A value this large switches to the
  // exponent form to fit its column.
  s.status.doubles[2] = 1e307;
  trace_line_(*st, kFalse);
  trace_line_(*st, kFalse);  // within 10 seconds of the last: skipped
  trace_line_(*st, kTrue);   // the final line is never skipped
  const std::string line = "       1234       7       3   FEASIBLE        31.000    1.000e+307\n";
  // Three calls give one header and two lines; the closing blank line comes from the final call.
  EXPECT_EQ(output(),
            " \n      Iters   Steps  Active     Status     Objective         Bound\n" + line +
                line + " \n");
}

TEST_F(StatusTest, IterationLineIsSilentWithoutIterationsOrAtTerseOutput) {
  captureOutput();
  st->solver.solveActiveFlag = kTrue;
  trace_line_(*st, kTrue);
  // With iterations now present, only the terse setting can keep the second call silent.
  st->solver.status.ints[3] = 5;
  st->params.terseo = 2;
  trace_line_(*st, kTrue);
  EXPECT_EQ(output(), "");
}

TEST_F(StatusTest, TimeLimitCountsWholeSeconds) {
  struct Case {
    int limit;
    double used;
    int expired;
  };
  // 0 and -1 both mean no limit. With a limit of 10, 9.99 seconds are not enough and exactly 10.0
  // are.
  const Case cases[] = {{0, 1e6, kFalse}, {10, 9.99, kFalse}, {10, 10.0, kTrue}, {-1, 50, kFalse}};
  for (const Case& c : cases) {
    st->params.timlim = c.limit;
    st->files.clock.elapsed = c.used;
    EXPECT_EQ(timeout_(*st), c.expired) << c.limit << " " << c.used;
  }
}

TEST(StatusNameTest, NamesOfTheStatusCodes) {
  EXPECT_STREQ(statusname_(9), "LCL_INFEAS");
  EXPECT_STREQ(statusname_(12), "UNKNOWN");
  // A code outside the known range must still give a printable name.
  EXPECT_STREQ(statusname_(99), "UNKNOWN");
}

}  // namespace
}  // namespace zolma::solvertest
