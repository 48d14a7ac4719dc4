// The concurrent race of LP methods: it finds the optimum and the duals that a
// single method finds, names its winner and makes the winner's copy the current
// model, refuses primal-two without a barrier slot, and reports a stopped or
// failed race through slot 1's code.
#include <string>
#include <vector>

#include "base/element.h"
#include "core/modeltext.h"
#include "../solverapi/solver_fixture.h"
#include "solve/solve_entry.h"
#include "solve/solve_internal.h"
#include "solverapi/solver_callbacks.h"

namespace zolma::solvertest {
namespace {

class RaceTest : public SolverFixture {
 protected:
  void SetUp() override {
    SolverFixture::SetUp();
    captureOutput();
    const std::string text = "MAX = X;";
    loadmodel_(ws, *st, text.c_str(), static_cast<std::int64_t>(text.size()));
    st->solver.highestStage = -1;
    st->params.dualco = 1;
  }

  void race(int slots, int core1, int core2, int core3 = 3) {
    st->params.lcores = slots;
    st->params.lcore1 = core1;
    st->params.lcore2 = core2;
    st->params.lcore3 = core3;
  }

  // What the reports show of a solve.
  struct Result {
    int status = 0;
    double objective = 0.0;
    std::vector<double> values, reducedCosts, slacks, duals;
  };

  // A new solver model holding m, with its bookkeeping.
  void prepare(const ListModel& m, int kind) {
    EXPECT_EQ(createmodel_(*st), 0);
    EXPECT_EQ(load(m), 0);
    describe(m.columns, static_cast<int>(m.rows.size()), kind);
  }
  Result solve(const ListModel& m, int kind) {
    prepare(m, kind);
    return run(m);
  }
  // Solves the prepared model.
  Result run(const ListModel& m) {
    const int rows = static_cast<int>(m.rows.size());
    solveit_(ws, *st);
    Result r;
    r.status = st->solver.statusWord;
    r.objective = st->solver.finalObjective;
    for (int j = 1; j <= m.columns; ++j) {
      r.values.push_back(at(st->model.vars.value, j));
      r.reducedCosts.push_back(at(st->model.vars.reducedCost, j));
    }
    for (int i = 1; i <= rows + 1; ++i) {
      r.slacks.push_back(at(st->model.rows.slack, i));
      r.duals.push_back(at(st->model.rows.dual, i));
    }
    return r;
  }
};

void expectNear(const std::vector<double>& a, const std::vector<double>& b, const char* what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 1e-6) << what << " " << k;
}

// Each model has one optimal vertex and one dual solution, so every method must
// find the same values and duals.
struct RaceCase {
  const char* name;
  ListModel model;
  int kind;          // NRTYPE of the objective row
  double objective;  // by hand
};

std::vector<RaceCase> raceCases() {
  std::vector<RaceCase> cases;
  {
    // max 3x + 5y + z  s.t.  x <= 4, 2y <= 12, 3x + 2y + 2z <= 18: x = 2, y = 6,
    // z = 0, objective 36; duals 0, 1.5, 1.
    ListModel m;
    m.columns = 3;
    m.sense = -1;
    m.numbers = {3, 5, 4, 2, 12, 18, 1};
    m.objective = {PNUM, 0, PVAR, 0, MULT, PNUM, 1, PVAR, 1, MULT, PLUS, PNUM, 6, PVAR, 2, MULT, PLUS};
    m.rows = {{PVAR, 0, PNUM, 2, MINUS},
              {PNUM, 3, PVAR, 1, MULT, PNUM, 4, MINUS},
              {PNUM, 0, PVAR, 0, MULT, PNUM, 3, PVAR, 1, MULT, PLUS, PNUM, 3, PVAR, 2, MULT, PLUS,
               PNUM, 5, MINUS}};
    m.rowTypes = "LLL";
    cases.push_back({"max three columns", m, 2, 36.0});
  }
  {
    // min 2x + 3y  s.t.  x + y >= 4, x + 3y >= 6, x <= 5: x = 3, y = 1,
    // objective 9; duals 1.5 and 0.5 (2 = a + b, 3 = a + 3b), 0.
    ListModel m;
    m.columns = 2;
    m.sense = 1;
    m.numbers = {2, 3, 4, 6, 5};
    m.objective = {PNUM, 0, PVAR, 0, MULT, PNUM, 1, PVAR, 1, MULT, PLUS};
    m.rows = {{PVAR, 0, PVAR, 1, PLUS, PNUM, 2, MINUS},
              {PVAR, 0, PNUM, 1, PVAR, 1, MULT, PLUS, PNUM, 3, MINUS},
              {PVAR, 0, PNUM, 4, MINUS}};
    m.rowTypes = "GGL";
    cases.push_back({"min with >= rows", m, -2, 9.0});
  }
  {
    // max x + y  s.t.  x + 2y = 4, 3x + y <= 7: x = 2, y = 1, objective 3;
    // duals 0.4 and 0.2 (1 = a + 3b, 1 = 2a + b).
    ListModel m;
    m.columns = 2;
    m.sense = -1;
    m.numbers = {1, 2, 4, 3, 7};
    m.objective = {PVAR, 0, PVAR, 1, PLUS};
    m.rows = {{PVAR, 0, PNUM, 1, PVAR, 1, MULT, PLUS, PNUM, 2, MINUS},
              {PNUM, 3, PVAR, 0, MULT, PVAR, 1, PLUS, PNUM, 4, MINUS}};
    m.rowTypes = "EL";
    cases.push_back({"max with an equality", m, 2, 3.0});
  }
  return cases;
}

// An n x n transportation model: costs 1 + (7i + 3j) mod 19, demands 10 + j mod 5,
// capacities 15 + i mod 7 (total capacity above total demand).
ListModel transport(int n) {
  ListModel m;
  m.columns = n * n;
  m.sense = 1;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      m.numbers.push_back(1 + (7 * i + 3 * j) % 19);
      m.objective.insert(m.objective.end(), {PNUM, i * n + j, PVAR, i * n + j, MULT});
      if (i + j > 0) m.objective.push_back(PLUS);
    }
  }
  for (int j = 0; j < n; ++j) {
    std::vector<int> row;
    for (int i = 0; i < n; ++i) {
      row.insert(row.end(), {PVAR, i * n + j});
      if (i > 0) row.push_back(PLUS);
    }
    m.numbers.push_back(10 + j % 5);
    row.insert(row.end(), {PNUM, static_cast<int>(m.numbers.size()) - 1, MINUS});
    m.rows.push_back(row);
    m.rowTypes.push_back('G');
  }
  for (int i = 0; i < n; ++i) {
    std::vector<int> row;
    for (int j = 0; j < n; ++j) {
      row.insert(row.end(), {PVAR, i * n + j});
      if (j > 0) row.push_back(PLUS);
    }
    m.numbers.push_back(15 + i % 7);
    row.insert(row.end(), {PNUM, static_cast<int>(m.numbers.size()) - 1, MINUS});
    m.rows.push_back(row);
    m.rowTypes.push_back('L');
  }
  return m;
}

TEST_F(RaceTest, RaceFindsTheOptimumAndDualsOfASingleMethod) {
  for (const RaceCase& c : raceCases()) {
    SCOPED_TRACE(c.name);
    race(1, 1, 2);
    const Result single = solve(c.model, c.kind);
    ASSERT_EQ(single.status, kStatusOptimal);
    EXPECT_NEAR(single.objective, c.objective, 1e-7);
    race(3, 3, 1, 2);  // barrier, primal and dual at once
    prepare(c.model, c.kind);
    const void* before = st->solver.handles.model;
    const Result raced = run(c.model);
    EXPECT_EQ(raced.status, kStatusOptimal);
    EXPECT_NEAR(raced.objective, c.objective, 1e-7);
    expectNear(raced.values, single.values, "values");
    expectNear(raced.reducedCosts, single.reducedCosts, "reduced costs");
    expectNear(raced.slacks, single.slacks, "slacks");
    expectNear(raced.duals, single.duals, "duals");
    // The winner's copy is the current model now.
    EXPECT_NE(st->solver.handles.model, before);
    const std::string winner(st->solver.raceWinner.data(), st->solver.raceWinner.size());
    EXPECT_TRUE(winner.rfind("BARRIER ", 0) == 0 || winner.rfind("PRIMAL SIMPLEX #1 ", 0) == 0 ||
                winner.rfind("DUAL SIMPLEX ", 0) == 0)
        << winner;
    EXPECT_NE(output().find(" First returning solver: " + winner.substr(0, 5)), std::string::npos);
    EXPECT_EQ(st->solver.raceStopFlag.load(), 0);  // cleared when the results were stored
  }
}

TEST_F(RaceTest, TerseTwoRacesWithoutNamingTheWinner) {
  st->params.terseo = 2;
  race(2, 1, 2);
  const RaceCase c = raceCases()[1];
  const Result r = solve(c.model, c.kind);
  EXPECT_EQ(r.status, kStatusOptimal);
  EXPECT_NEAR(r.objective, 9.0, 1e-7);
  EXPECT_EQ(output().find("First returning solver"), std::string::npos);
}

TEST_F(RaceTest, PrimalTwoWithoutABarrierSlotSolvesNothing) {
  race(2, 1, 4);
  const Result r = solve(raceCases()[0].model, 2);
  EXPECT_NE(output().find("Primal2 may not be run without barrier running in parallel."),
            std::string::npos)
      << output();
  EXPECT_EQ(r.status, kStatusUnknown2);
  EXPECT_EQ(st->solver.primalsAvailable, kFalse);
}

TEST_F(RaceTest, RaceWhereEverySlotFailsReportsSlotOnesCode) {
  // One iteration is not enough for any simplex slot: each returns the
  // iteration-limit code, nobody wins, and slot 1's code is reported.
  race(2, 1, 2);
  ASSERT_EQ(createmodel_(*st), 0);
  const ListModel m = transport(6);
  ASSERT_EQ(load(m), 0);
  st->params.itrlim = 1;
  describe(m.columns, static_cast<int>(m.rows.size()), -2);
  solveit_(ws, *st);
  const std::string out = output();
  EXPECT_NE(out.find("The solver iteration limit was exceeded."), std::string::npos) << out;
  EXPECT_EQ(out.find("First returning solver"), std::string::npos) << out;
  EXPECT_NE(st->solver.statusWord, kStatusOptimal);
}

TEST_F(RaceTest, StoppedRaceStopsEverySlotAndReportsTheInterrupt) {
  // A race told to stop (as a slot's interrupt tells it) stops every slot,
  // slot 1 through its progress callback and the others through their stop
  // callbacks, at their first iteration: nobody wins, and slot 1's code is the
  // race's, a user interrupt.
  race(3, 1, 2, 3);
  ASSERT_EQ(createmodel_(*st), 0);
  const ListModel m = transport(80);
  ASSERT_EQ(load(m), 0);
  describe(m.columns, static_cast<int>(m.rows.size()), -2);
  interruptsolvers_(*st);
  st->solver.raceWinner.fill(' ');
  bool refused = true;
  const int rc = racesolve_(ws, *st, refused);
  EXPECT_FALSE(refused);
  EXPECT_EQ(rc, 2023);
  EXPECT_EQ(st->solver.interruptCause, 1);
  EXPECT_EQ(st->solver.raceWinner[0], ' ');
  EXPECT_EQ(st->solver.raceStopFlag.load(), 1);
  int status = 0;
  ASSERT_EQ(_FKXGETSOLUTIONSTATUS(st->solver.handles.model, status), 0);
  EXPECT_NE(status, 1);
}

}  // namespace
}  // namespace zolma::solvertest
