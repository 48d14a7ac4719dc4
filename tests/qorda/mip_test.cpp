// Mixed-integer programs through the KX API: optima, sets, semicontinuous columns,
// incumbent callback, interrupt, hurdle, deep searches of small models, and the duals
// of the fixed LP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "qorda_fixture.h"

namespace mip_test {

class MipTest : public qtest::ModelFixture {
 protected:
};

// max 10a + 13b + 7c + 8d  s.t.  3a + 4b + 2c + 3d <= 7, binary: a = b = 1, value 23.
qtest::Lp knapsack() {
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 4;
  lp.objective = {{0, 10}, {1, 13}, {2, 7}, {3, 8}};
  lp.row({{0, 3}, {1, 4}, {2, 2}, {3, 3}}, 'L', 7);
  lp.varTypes = {'B', 'B', 'B', 'B'};
  return lp;
}

TEST_F(MipTest, KnapsackOptimum) {
  ASSERT_EQ(knapsack().load(model), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double obj = 0;
  std::vector<double> x(4), s(1);
  ASSERT_EQ(KXgetMIPSolution(model, &obj, x.data()), 0);
  ASSERT_EQ(KXgetMIPSlacks(model, s.data()), 0);
  EXPECT_NEAR(obj, 23, 1e-7);
  EXPECT_NEAR(x[0], 1, 1e-7);
  EXPECT_NEAR(x[1], 1, 1e-7);
  EXPECT_NEAR(x[2] + x[3], 0, 1e-7);
  EXPECT_NEAR(s[0], 0, 1e-7);
  double bound = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_BOUND, &bound), 0);
  EXPECT_NEAR(bound, 23, 1e-4);
  int bin = 0, ints = -1;
  KXgetInfo(model, QORDA_INFO_BINARIES, &bin);
  KXgetInfo(model, QORDA_INFO_INTEGERS, &ints);
  EXPECT_EQ(bin, 4);
  EXPECT_EQ(ints, 0);
}

TEST_F(MipTest, PrioritiesKeepTheOptimum) {
  ASSERT_EQ(knapsack().load(model), 0);
  const int priorities[] = {0, 5, 1, 9};
  ASSERT_EQ(KXloadVarPriorities(model, priorities), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  double obj = 0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
  EXPECT_NEAR(obj, 23, 1e-7);
}

TEST_F(MipTest, FixedLpDualsAndReducedCosts) {
  // min 2x + 3y s.t. x + y >= 2.5, x integer in [0, 10]: the cheapest is x = 3 (6) or
  // x = 2, y = 0.5 (5.5) -> x = 2, y = 0.5. With x fixed the row's dual is 3 (y pays) and
  // x's reduced cost is 2 - 3 = -1.
  qtest::Lp lp;
  lp.nVars = 2;
  lp.objective = {{0, 2}, {1, 3}};
  lp.row({{0, 1}, {1, 1}}, 'G', 2.5);
  lp.varTypes = {'I', 'C'};
  lp.upper = {10, 1e30};
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  double obj = 0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
  EXPECT_NEAR(obj, 5.5, 1e-7);
  std::vector<double> y(1), d(2);
  ASSERT_EQ(KXgetDualMIPsolution(model, nullptr, y.data(), nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(KXgetDualMIPsolution(model, nullptr, nullptr, d.data(), nullptr, nullptr), 0);
  EXPECT_NEAR(y[0], 3, 1e-7);
  EXPECT_NEAR(d[0], -1, 1e-7);
  EXPECT_NEAR(d[1], 0, 1e-7);
}

TEST_F(MipTest, SetsAndSemicontinuousColumnsChangeTheOptimum) {
  // max x0 + 2 x1 + 3 x2, each in [0, 1], sum <= 2.5; relaxed: 0.5, 1, 1 -> 5.5.
  struct Case {
    const char* name;
    char type;
    int card;
    double optimum;
  };
  for (const Case& c : {Case{"SOS1: one nonzero", 1, -1, 3.0},
                        Case{"SOS2: two adjacent", 2, -1, 5.0},
                        Case{"SOS3: exactly one binary", 3, -1, 3.0},
                        Case{"cardinality 2", 4, 2, 5.0}}) {
    SCOPED_TRACE(c.name);
    qtest::Lp lp;
    lp.sense = -1;
    lp.nVars = 3;
    lp.objective = {{0, 1}, {1, 2}, {2, 3}};
    lp.row({{0, 1}, {1, 1}, {2, 1}}, 'L', 2.5);
    lp.upper = {1, 1, 1};
    ASSERT_EQ(lp.load(model), 0);
    const char types[] = {c.type};
    const int card[] = {c.card}, begin[] = {0, 3}, members[] = {0, 1, 2};
    ASSERT_EQ(KXloadSETSData(model, 1, types, card, begin, members), 0);
    int nSets = 0, nMembers = 0, gotCard = 0, gotBegin[2] = {}, count = 0, got[3] = {};
    char gotType = 0;
    ASSERT_EQ(KXgetSETSData(model, &nSets, &nMembers, &gotType, &gotCard, gotBegin, &count, got), 0);
    EXPECT_EQ(nSets, 1);
    EXPECT_EQ(nMembers, 3);
    EXPECT_EQ(gotType, c.type);
    EXPECT_EQ(gotCard, c.card);
    EXPECT_EQ(got[2], 2);
    int status = -1;
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double obj = 0;
    ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
    EXPECT_NEAR(obj, c.optimum, 1e-6);
  }
}

TEST_F(MipTest, SemicontinuousColumnIsZeroOrWithinItsRange) {
  // min x s.t. x >= 0.5, x semicontinuous in {0} or [2, 5]: x = 2.
  qtest::Lp lp;
  lp.nVars = 1;
  lp.objective = {{0, 1}};
  lp.row({{0, 1}}, 'G', 0.5);
  lp.upper = {5};
  ASSERT_EQ(lp.load(model), 0);
  const int idx[] = {0};
  const double lo[] = {2}, up[] = {5};
  ASSERT_EQ(KXloadSemiContData(model, 1, idx, lo, up), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  double obj = 0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
  EXPECT_NEAR(obj, 2, 1e-7);
  const int twice[] = {0, 0};
  const double lo2[] = {2, 2}, up2[] = {5, 5};
  EXPECT_EQ(KXloadSemiContData(model, 2, twice, lo2, up2), QORDA_ERR_DUPLICATE_SEMICONT);
  const double bad[] = {6};
  EXPECT_EQ(KXloadSemiContData(model, 1, idx, bad, up), QORDA_ERR_SEMICONT_BOUNDS);
}

struct Incumbents {
  int calls = 0;
  double last = 0, best = 0, bound = 0;
  int stop = 0;
};

int onIncumbent(KXmodel m, void* data, double obj, double* x) {
  auto* inc = static_cast<Incumbents*>(data);
  ++inc->calls;
  inc->last = obj;
  KXgetCallbackInfo(m, QORDA_LOC_MIP, QORDA_CB_BEST_OBJECTIVE, &inc->best);
  KXgetCallbackInfo(m, QORDA_LOC_MIP, QORDA_CB_BOUND, &inc->bound);
  EXPECT_NE(x, nullptr);
  return inc->stop;
}

TEST_F(MipTest, IncumbentCallbackSeesEachNewSolution) {
  ASSERT_EQ(knapsack().load(model), 0);
  Incumbents inc;
  ASSERT_EQ(KXsetMIPCallback(model, onIncumbent, &inc), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_GE(inc.calls, 1);
  EXPECT_NEAR(inc.last, 23, 1e-7);
  EXPECT_NEAR(inc.best, 23, 1e-7);
  EXPECT_GE(inc.bound, inc.best - 1e-7);  // a maximisation's bound lies above its incumbents
}

TEST_F(MipTest, IncumbentCallbackCanStopTheSolve) {
  ASSERT_EQ(knapsack().load(model), 0);
  KXsetModelIntParameter(model, QORDA_PAR_MIP_HEURISTICS, 0);
  Incumbents inc;
  inc.stop = 1;
  ASSERT_EQ(KXsetMIPCallback(model, onIncumbent, &inc), 0);
  int status = -1;
  int rc = KXsolveMIP(model, &status);
  // A first incumbent that is already optimal may end the search before the stop counts.
  if (rc != 0) {
    EXPECT_EQ(rc, QORDA_ERR_INTERRUPTED);
    EXPECT_EQ(status, QORDA_STATUS_FEASIBLE);
  }
  EXPECT_EQ(inc.calls, 1);
}

int stopAtOnce(KXmodel, int location, void*) { return location == QORDA_LOC_MIP ? 1 : 0; }

TEST_F(MipTest, ProgressCallbackInterruptsTheSearch) {
  // A knapsack that needs branching: 20 items, weights and values chosen unevenly.
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 20;
  qtest::Terms w;
  for (int j = 0; j < 20; ++j) {
    lp.objective.push_back({j, 10.0 + (j * 37 % 23)});
    w.push_back({j, 7.0 + (j * 53 % 29)});
    lp.varTypes.push_back('B');
  }
  lp.row(w, 'L', 101.5);
  ASSERT_EQ(lp.load(model), 0);
  KXsetModelIntParameter(model, QORDA_PAR_MIP_CUTLEVEL, 0);
  KXsetModelIntParameter(model, QORDA_PAR_MIP_HEURISTICS, 0);
  ASSERT_EQ(KXsetCallback(model, stopAtOnce, nullptr), 0);
  int status = -1;
  EXPECT_EQ(KXsolveMIP(model, &status), QORDA_ERR_INTERRUPTED);
  EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
}

TEST_F(MipTest, HurdleAboveTheOptimumGivesCutoff) {
  ASSERT_EQ(knapsack().load(model), 0);
  ASSERT_EQ(KXsetModelDouParameter(model, QORDA_PAR_MIP_HURDLE, 24), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_MIP_USE_HURDLE, 1), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_CUTOFF);
  EXPECT_EQ(KXgetMIPSolution(model, nullptr, nullptr), QORDA_ERR_NO_SOLUTION);
}

// min 3x + 5y + 2  s.t.  2x + 4y >= 11, x, y integer: 17 at x = 0, y = 3 (or x = 2, y = 2:
// 18; x = 4, y = 1: 19; x = 6: 20), by enumeration.
qtest::Lp coverWithConstant() {
  qtest::Lp lp;
  lp.nVars = 2;
  lp.objective = {{0, 3}, {1, 5}};
  lp.objConst = 2;
  lp.row({{0, 2}, {1, 4}}, 'G', 11);
  lp.varTypes = {'I', 'I'};
  return lp;
}

// The hurdle value alone switches the hurdle on, in either sense and with an objective
// constant; parameter 5323 at 0 switches it off again. A search cut off by the hurdle
// keeps no solution and claims no bound.
TEST_F(MipTest, AHurdleValueAloneCutsOffWhatIsNoBetter) {
  struct Case {
    const char* name;
    qtest::Lp lp;
    double hurdle;
    int useAfter;  // -1: 5323 left as the hurdle value set it
    int status;
    double objective;
  };
  const Case cases[] = {
      {"max, hurdle above 23", knapsack(), 24, -1, QORDA_STATUS_CUTOFF, 0},
      {"max, hurdle below 23", knapsack(), 20, -1, QORDA_STATUS_OPTIMAL, 23},
      {"max, hurdle switched off", knapsack(), 24, 0, QORDA_STATUS_OPTIMAL, 23},
      {"min, hurdle below 17", coverWithConstant(), 10, -1, QORDA_STATUS_CUTOFF, 0},
      {"min, hurdle above 17", coverWithConstant(), 17.5, -1, QORDA_STATUS_OPTIMAL, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int err = -1;
    KXmodel m = KXcreateModel(env, &err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(c.lp.load(m), 0);
    ASSERT_EQ(KXsetModelDouParameter(m, QORDA_PAR_MIP_HURDLE, c.hurdle), 0);
    if (c.useAfter >= 0) {
      ASSERT_EQ(KXsetModelIntParameter(m, QORDA_PAR_MIP_USE_HURDLE, c.useAfter), 0);
    }
    int status = -1;
    ASSERT_EQ(KXsolveMIP(m, &status), 0);
    EXPECT_EQ(status, c.status);
    double v = 0.0;
    if (c.status == QORDA_STATUS_OPTIMAL) {
      EXPECT_EQ(KXgetInfo(m, QORDA_INFO_MIP_OBJECTIVE, &v), 0);
      EXPECT_NEAR(v, c.objective, 1e-9);
    } else {
      EXPECT_NE(KXgetInfo(m, QORDA_INFO_MIP_OBJECTIVE, &v), 0);
      EXPECT_NE(KXgetInfo(m, QORDA_INFO_MIP_BOUND, &v), 0);
    }
    KXdeleteModel(&m);
  }
}

}  // namespace mip_test

namespace mip_test {

TEST_F(MipTest, LimitsStopTheSearchWithTheirCodes) {
  // 20-item knapsack without cuts and heuristics needs a tree; a zero limit stops it.
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 20;
  qtest::Terms w;
  for (int j = 0; j < 20; ++j) {
    lp.objective.push_back({j, 10.0 + (j * 37 % 23)});
    w.push_back({j, 7.0 + (j * 53 % 29)});
    lp.varTypes.push_back('B');
  }
  lp.row(w, 'L', 101.5);
  struct Case {
    const char* name;
    int id;
    bool isInt;
    int code;
  };
  for (const Case& c : {Case{"time", QORDA_PAR_MIP_TIMLIM, true, QORDA_ERR_TIME_LIMIT},
                        Case{"iterations", QORDA_PAR_MIP_ITERLIM, false, QORDA_ERR_ITERATION_LIMIT}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(lp.load(model), 0);
    KXsetModelIntParameter(model, QORDA_PAR_MIP_CUTLEVEL, 0);
    KXsetModelIntParameter(model, QORDA_PAR_MIP_HEURISTICS, 0);
    KXsetModelIntParameter(model, QORDA_PAR_MIP_TIMLIM, -1);
    KXsetModelDouParameter(model, QORDA_PAR_MIP_ITERLIM, -1);
    if (c.isInt)
      KXsetModelIntParameter(model, c.id, 0);
    else
      KXsetModelDouParameter(model, c.id, 0);
    int status = -1;
    EXPECT_EQ(KXsolveMIP(model, &status), c.code);
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  }
}

TEST_F(MipTest, FeasibleStartIsTheFirstIncumbent) {
  ASSERT_EQ(knapsack().load(model), 0);
  const double start[] = {0, 0, 1, 1};  // value 15
  ASSERT_EQ(KXloadMIPVarStartPoint(model, start), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  double obj = 0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
  EXPECT_NEAR(obj, 23, 1e-7);
  const int idx[] = {7};
  EXPECT_EQ(KXloadMIPVarStartPointPartial(model, 1, idx, start), QORDA_ERR_BAD_INDEX);
}

}  // namespace mip_test

namespace mip_test {

// Best value of a 0-1 knapsack with two integral weight rows, by dynamic programming
// over both remaining capacities.
double knapsackByTable(const std::vector<double>& value, const std::vector<int>& w1,
                       const std::vector<int>& w2, int cap1, int cap2) {
  std::vector<double> best(static_cast<size_t>(cap1 + 1) * (cap2 + 1), 0.0);
  for (size_t j = 0; j < value.size(); ++j)
    for (int a = cap1; a >= w1[j]; --a)
      for (int b = cap2; b >= w2[j]; --b) {
        double& cell = best[static_cast<size_t>(a) * (cap2 + 1) + b];
        cell = std::max(cell, best[static_cast<size_t>(a - w1[j]) * (cap2 + 1) + b - w2[j]] +
                                  value[j]);
      }
  return best.back();
}

// A 0-1 knapsack with two integral weight rows, maximized.
struct TwoRowKnapsack {
  std::vector<double> value;
  std::vector<int> w1, w2;
  int cap1 = 0, cap2 = 0;

  void load(KXmodel model) const {
    qtest::Lp lp;
    lp.sense = -1;
    lp.nVars = static_cast<int>(value.size());
    qtest::Terms r1, r2;
    for (int j = 0; j < lp.nVars; ++j) {
      lp.objective.push_back({j, value[static_cast<size_t>(j)]});
      r1.push_back({j, static_cast<double>(w1[static_cast<size_t>(j)])});
      r2.push_back({j, static_cast<double>(w2[static_cast<size_t>(j)])});
      lp.varTypes.push_back('B');
    }
    lp.row(r1, 'L', cap1);
    lp.row(r2, 'L', cap2);
    ASSERT_EQ(lp.load(model), 0);
  }
  double byTable() const { return knapsackByTable(value, w1, w2, cap1, cap2); }
};

// Solves the MIP; solver output goes to the log callback or nowhere, never to standard
// output.
int solveWithoutOutput(KXmodel model, int& status) {
  testing::internal::CaptureStdout();
  const int rc = KXsolveMIP(model, &status);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  return rc;
}

// A small model with a deep tree: its subtrees go to Cbc's fast node search, whose
// incumbents must reach the callback like the others. Without cuts and heuristics this
// knapsack of 48 items, values close to the sums of the weights, takes 2,000 nodes.
TEST_F(MipTest, DeepSearchOfASmallModelFindsTheOptimumAndReportsIt) {
  TwoRowKnapsack k;
  for (int j = 0; j < 48; ++j) {
    k.w1.push_back(20 + (j * 37) % 41);
    k.w2.push_back(15 + (j * 53) % 47);
    k.value.push_back(k.w1.back() + k.w2.back() + (j * 29) % 7);
  }
  k.cap1 = 1 + std::accumulate(k.w1.begin(), k.w1.end(), 0) / 2;
  k.cap2 = std::accumulate(k.w2.begin(), k.w2.end(), 0) / 2;
  ASSERT_NO_FATAL_FAILURE(k.load(model));
  KXsetModelIntParameter(model, QORDA_PAR_MIP_CUTLEVEL, 0);
  KXsetModelIntParameter(model, QORDA_PAR_MIP_HEURISTICS, 0);
  Incumbents inc;
  ASSERT_EQ(KXsetMIPCallback(model, onIncumbent, &inc), 0);
  ASSERT_EQ(KXsetModelLogfunc(model, [](KXmodel, char*, void*) {}, nullptr), 0);
  int status = -1;
  ASSERT_EQ(solveWithoutOutput(model, status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  const double expected = k.byTable();
  double obj = 0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
  EXPECT_NEAR(obj, expected, 1e-7);
  EXPECT_NEAR(inc.last, expected, 1e-7);
  int nodes = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_NODES, &nodes), 0);
  EXPECT_GT(nodes, 500);  // deep enough for the fast search to take subtrees
}

}  // namespace mip_test

namespace mip_test {

// Knapsacks of two rows under the default cuts and heuristics (probing only at the root
// of such models): the optimum is the dynamic-programming table's, with profits in
// whole units, halves and tenths.
TEST_F(MipTest, KnapsacksUnderDefaultSettingsReachTheTablesOptimum) {
  for (double step : {0.5, 0.3, 1.0, 0.1}) {
    SCOPED_TRACE(step);
    TwoRowKnapsack k;
    for (int j = 0; j < 36; ++j) {
      k.w1.push_back(10 + (j * 37) % 31);
      k.w2.push_back(12 + (j * 53) % 29);
      k.value.push_back(step * ((k.w1.back() + k.w2.back()) * 3 + (j * 29) % 11));
    }
    k.cap1 = std::accumulate(k.w1.begin(), k.w1.end(), 0) / 2;
    k.cap2 = std::accumulate(k.w2.begin(), k.w2.end(), 0) / 3;
    ASSERT_NO_FATAL_FAILURE(k.load(model));
    int status = -1;
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double obj = 0;
    ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
    EXPECT_NEAR(obj, k.byTable(), 1e-6);
  }
}

}  // namespace mip_test

namespace mip_test {

// Pure integer models of a few hundred columns and inequality rows go to Cbc's program's
// own search. It must keep the model's columns (incumbents reach the callback as values
// of the model's columns), keep standard output clean, and stop on the callback's request
// and at the time limit like our own search.
struct LargeKnapsack : TwoRowKnapsack {
  LargeKnapsack() {
    for (int j = 0; j < 220; ++j) {
      w1.push_back(3 + (j * 37) % 10);
      w2.push_back(2 + (j * 53) % 10);
      value.push_back(1 + (j * 71) % 23 + (j * 29) % 5 * 0.5);
    }
    cap1 = std::accumulate(w1.begin(), w1.end(), 0) / 2;
    cap2 = std::accumulate(w2.begin(), w2.end(), 0) / 2 + 1;
  }
};

struct CheckedIncumbents {
  const LargeKnapsack* k;
  int calls = 0;
  double last = 0;
  double worstMismatch = 0;
};

int onCheckedIncumbent(KXmodel, void* data, double obj, double* x) {
  auto* inc = static_cast<CheckedIncumbents*>(data);
  double value = 0;
  for (size_t j = 0; j < inc->k->value.size(); ++j) value += inc->k->value[j] * x[j];
  inc->worstMismatch = std::max(inc->worstMismatch, std::fabs(value - obj));
  ++inc->calls;
  inc->last = obj;
  return 0;
}

TEST_F(MipTest, LargeKnapsackThroughTheProgramSearchReachesTheTablesOptimum) {
  LargeKnapsack k;
  ASSERT_NO_FATAL_FAILURE(k.load(model));
  CheckedIncumbents inc{&k};
  ASSERT_EQ(KXsetMIPCallback(model, onCheckedIncumbent, &inc), 0);
  int status = -1;
  ASSERT_EQ(solveWithoutOutput(model, status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  const double expected = k.byTable();
  double obj = 0;
  std::vector<double> x(k.value.size());
  ASSERT_EQ(KXgetMIPSolution(model, &obj, x.data()), 0);
  EXPECT_NEAR(obj, expected, 1e-6);
  EXPECT_GE(inc.calls, 1);
  EXPECT_NEAR(inc.last, expected, 1e-6);
  EXPECT_LT(inc.worstMismatch, 1e-6);
  double bound = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_BOUND, &bound), 0);
  EXPECT_NEAR(bound, expected, 1e-4);
}

// The progress record's best objective during the program's search, which runs on the
// preprocessed model's fewer columns: "none" (1e30) until an incumbent exists, then
// values of incumbents, which a maximisation never finds above its optimum.
struct BestSeen {
  double optimum;
  int calls = 0, misplaced = 0;
  double last = 0;
};

int recordBest(KXmodel m, int location, void* data) {
  auto* seen = static_cast<BestSeen*>(data);
  double best = 0;
  if (location != QORDA_LOC_MIP || KXgetCallbackInfo(m, location, QORDA_CB_BEST_OBJECTIVE, &best))
    return 0;
  ++seen->calls;
  seen->last = best;
  if (best != 1e30 && !(best >= 0 && best <= seen->optimum + 1e-6)) ++seen->misplaced;
  return 0;
}

TEST_F(MipTest, ProgramSearchReportsTheValuesOfItsIncumbentsAsBest) {
  // 40 valuable items heavier than the first row allows come first: preprocessing fixes
  // them at 0 and drops them, so the search's columns are the model's shifted by 40.
  const LargeKnapsack light;
  LargeKnapsack k;
  k.value.assign(40, 100.0);
  k.w1.assign(40, k.cap1 + 1);
  k.w2.assign(40, 1);
  k.value.insert(k.value.end(), light.value.begin(), light.value.end());
  k.w1.insert(k.w1.end(), light.w1.begin(), light.w1.end());
  k.w2.insert(k.w2.end(), light.w2.begin(), light.w2.end());
  ASSERT_NO_FATAL_FAILURE(k.load(model));
  BestSeen seen{light.byTable()};
  ASSERT_EQ(KXsetCallback(model, recordBest, &seen), 0);
  int status = -1;
  ASSERT_EQ(solveWithoutOutput(model, status), 0);
  EXPECT_GE(seen.calls, 1);
  EXPECT_EQ(seen.misplaced, 0);
  EXPECT_NEAR(seen.last, seen.optimum, 1e-6);
}

TEST_F(MipTest, LargeKnapsackThroughTheProgramSearchStopsWhenAsked) {
  LargeKnapsack k;
  struct Case {
    const char* name;
    bool callbackStops;
    int code;
  };
  for (const Case& c : {Case{"callback", true, QORDA_ERR_INTERRUPTED},
                        Case{"time limit", false, QORDA_ERR_TIME_LIMIT}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(k.load(model));
    KXsetModelIntParameter(model, QORDA_PAR_MIP_CUTLEVEL, 0);
    KXsetModelIntParameter(model, QORDA_PAR_MIP_HEURISTICS, 0);
    if (c.callbackStops)
      ASSERT_EQ(KXsetCallback(model, stopAtOnce, nullptr), 0);
    else
      KXsetModelIntParameter(model, QORDA_PAR_MIP_TIMLIM, 0);
    int status = -1;
    EXPECT_EQ(KXsolveMIP(model, &status), c.code);
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  }
}

}  // namespace mip_test

namespace mip_test {

struct LastCounts {
  int calls = 0, iterations = -1, nodes = -1;
};

int recordCounts(KXmodel m, int location, void* data) {
  auto* counts = static_cast<LastCounts*>(data);
  ++counts->calls;
  KXgetCallbackInfo(m, location, QORDA_CB_ITERATIONS, &counts->iterations);
  KXgetCallbackInfo(m, location, QORDA_CB_NODES, &counts->nodes);
  return 0;
}

// max 5x + 4y + 3z  s.t.  2x + 3y + z <= 5, 4x + y + 2z <= 11, 3x + 4y + 2z <= 8, x y z
// integer: the relaxation's optimum (2, 0, 1), 13, is integral, so the search ends at
// the root. By hand from the slack basis: x enters (ratio 5/2 on row 1), then z enters
// for x's slack... two pivots reach (2, 0, 1); Clp's program takes 2 iterations, and
// Cbc's program reports "took 0 iterations and 0 nodes" after that root LP. The solve's
// count is the root LP's, and the caller hears it at the end.
TEST_F(MipTest, SearchEndingAtTheRootCountsTheRootLp) {
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 3;
  lp.objective = {{0, 5}, {1, 4}, {2, 3}};
  lp.row({{0, 2}, {1, 3}, {2, 1}}, 'L', 5);
  lp.row({{0, 4}, {1, 1}, {2, 2}}, 'L', 11);
  lp.row({{0, 3}, {1, 4}, {2, 2}}, 'L', 8);
  lp.varTypes = {'I', 'I', 'I'};
  ASSERT_EQ(lp.load(model), 0);
  LastCounts counts;
  ASSERT_EQ(KXsetCallback(model, recordCounts, &counts), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  int iterations = 0, nodes = -1;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_ITERS, &iterations), 0);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_NODES, &nodes), 0);
  EXPECT_GE(iterations, 2);
  EXPECT_EQ(nodes, 0);
  EXPECT_GE(counts.calls, 1);
  EXPECT_EQ(counts.iterations, iterations);
  EXPECT_EQ(counts.nodes, 0);
}

// The program's search stopped by a time limit reports the work it did: at least the
// root LP's iterations, however early the limit fell.
TEST_F(MipTest, ProgramSearchStoppedByTheTimeLimitReportsItsWork) {
  LargeKnapsack k;
  ASSERT_NO_FATAL_FAILURE(k.load(model));
  KXsetModelIntParameter(model, QORDA_PAR_MIP_TIMLIM, 0);
  LastCounts counts;
  ASSERT_EQ(KXsetCallback(model, recordCounts, &counts), 0);
  int status = -1;
  EXPECT_EQ(KXsolveMIP(model, &status), QORDA_ERR_TIME_LIMIT);
  int iterations = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_ITERS, &iterations), 0);
  EXPECT_GT(iterations, 0);
  EXPECT_EQ(counts.iterations, iterations);
}

}  // namespace mip_test
