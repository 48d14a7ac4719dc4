// Chance-constrained sets of nonlinear rows: each optimum checked by enumeration (every
// subset of scenarios the set may hold in, its restricted problem solved in closed
// form, the best taken), the per-scenario figures, and the refusal of a row whose
// range over the columns' bounds has no finite end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "qorda_fixture.h"

namespace stoc_chance_nonlinear_test {

constexpr double kDemand[] = {60, 100, 140};
constexpr double kProb[] = {0.3, 0.5, 0.2};

// The model's cost of order Q: 5 Q + 0.01 Q^2, rising for Q >= 0.
double cost(double q) { return 5 * q + 0.01 * q * q; }
// The least order that meets demand d through 30 ln(1 + Q) >= d.
double logOrder(double d) { return std::exp(d / 30.0) - 1.0; }

// The enumeration: for every subset S of the scenarios whose probability reaches the
// target, the restricted problem min cost(Q) s.t. the row holds in S has its optimum at
// the largest order S needs (cost rises, each row asks Q >= need(d)); a weight w adds
// w (1 - P(S)). The best over the subsets.
template <class Need>
double enumerated(double target, double weight, Need need) {
  double best = INFINITY;
  for (int s = 0; s < 8; ++s) {
    double p = 0.0, q = 0.0;
    for (int j = 0; j < 3; ++j) {
      if (!(s & (1 << j))) continue;
      p += kProb[j];
      q = std::max(q, need(kDemand[j]));
    }
    if (p + 1e-12 >= target) best = std::min(best, cost(q) + weight * (1.0 - p));
  }
  return best;
}

class NonlinearChance : public qtest::ModelFixture {
 protected:
  // Order Q (column 0, bounds lower..300) at cost(Q); row 0 is 30 ln(1 + Q) - D (or,
  // with `ratio`, D / Q - 1) of the type given, D (random variable 0, stage 0) 60, 100
  // or 140 with probabilities 0.3, 0.5, 0.2.
  void load(const char* type, bool ratio = false, double lower = 0.0) {
    qtest::Lists l;
    int objBegin = 0;
    l.num(5);
    l.var(0);
    l.op(1003);
    l.num(0.01);
    l.var(0);
    l.var(0);
    l.op(1003);
    l.op(1003);
    l.op(1001);
    int objLength = static_cast<int>(l.code.size());
    const int begin = static_cast<int>(l.code.size());
    if (ratio) {
      l.code.insert(l.code.end(), {1092, 0});
      l.var(0);
      l.op(1004);
      l.num(1);
    } else {
      l.num(30);
      l.num(1);
      l.var(0);
      l.op(1001);
      l.op(1021);
      l.op(1003);
      l.code.insert(l.code.end(), {1092, 0});
    }
    l.op(1002);
    const int length = static_cast<int>(l.code.size()) - begin;
    const int sense = 1;
    const double lo[] = {lower}, up[] = {300.0};
    ASSERT_EQ(KXloadNLPCode(model, 1, 1, 1, static_cast<int>(l.numbers.size()), &sense, type, "C",
                            l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                            nullptr, &objBegin, &objLength, &begin, &length, lo, up),
              0);
    ASSERT_EQ(KXsetNumStages(model, 1), 0);
    const int codes[] = {-1};
    const double values[] = {0.0};
    ASSERT_EQ(KXloadStocParDataN(model, 1, codes, values), 0);
    const int starts[] = {0, 1, 2, 3};
    const int params[] = {0, 0, 0};
    ASSERT_EQ(KXaddDiscreteBlocks(model, 0, 3, kProb, starts, params, kDemand), 0);
  }

  void addSet(int sense, double probability, double weight = 0.0) {
    const int rows[] = {0};
    ASSERT_EQ(KXaddChanceConstraint(model, sense, 1, rows, probability, weight), 0);
  }

  double solve() {
    int status = 0;
    EXPECT_EQ(KXsolveSP(model, &status), 0);
    double objective = 0.0;
    EXPECT_EQ(KXgetStocDInfo(model, 13201, 0, &objective), 0);
    return objective;
  }
};

// Targets and weights of at-least sets: the enumerated optimum each time. With 0.75
// the scenarios 60 and 100 (0.8) are held: Q = e^(10/3) - 1 = 27.03, cost 142.47.
TEST_F(NonlinearChance, AtLeastSetsReachTheEnumeratedOptimum) {
  struct Case {
    double target, weight;
  } cases[] = {{0.25, 0.0}, {0.75, 0.0}, {1.0, 0.0}, {0.25, 300.0}, {0.75, 1000.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    SCOPED_TRACE(c.weight);
    load("G");
    addSet('G', c.target, c.weight);
    const double best = enumerated(c.target, c.weight, logOrder);
    EXPECT_NEAR(solve(), best, 1e-4 * best);
  }
  EXPECT_NEAR(enumerated(0.75, 0.0, logOrder), 142.47, 0.01);
}

// At target 0.75 scenario 140 alone is left unmet; the scenario slacks are the row's
// own (D - 30 ln(1 + Q): -40 and 40), not the relaxed row's.
TEST_F(NonlinearChance, ScenarioFiguresAreTheRowsOwn) {
  load("G");
  addSet('G', 0.75);
  solve();
  std::vector<int> violated;
  std::vector<double> slack;
  for (int j = 0; j < 3; ++j) {
    double x = 0.0, s = 0.0;
    int v = -1;
    ASSERT_EQ(KXgetScenarioPrimalSolution(model, j, &x, &s), 0);
    EXPECT_NEAR(x, logOrder(100), 1e-3);
    ASSERT_EQ(KXgetStocCCPInfo(model, 13311, 0, j, &v), 0);
    violated.push_back(v);
    slack.push_back(s);
  }
  EXPECT_EQ(violated, std::vector<int>({0, 0, 1}));
  EXPECT_NEAR(slack[0], -40.0, 1e-3);
  EXPECT_NEAR(slack[2], 40.0, 1e-3);
}

// An equality row holds in one scenario at a time (each demand needs its own Q): at
// least 0.5 leaves scenario 100 alone (0.5; 60 alone has 0.3, 140 alone 0.2), so
// Q = e^(10/3) - 1 at 142.47. Its other side is the added '>=' copy.
TEST_F(NonlinearChance, EqualityRowHoldsWhereOneScenarioReachesTheTarget) {
  load("E");
  addSet('G', 0.5);
  EXPECT_NEAR(solve(), cost(logOrder(100)), 1e-3);
  std::vector<int> violated;
  for (int j = 0; j < 3; ++j) {
    int v = -1;
    ASSERT_EQ(KXgetStocCCPInfo(model, 13311, 0, j, &v), 0);
    violated.push_back(v);
  }
  EXPECT_EQ(violated, std::vector<int>({1, 0, 1}));
}

// At most 0.5 for 30 ln(1 + Q) - D <= 0: the row must be broken in scenarios of
// probability 0.5 or more; breaking 100 breaks 60 too (0.8), breaking 60 alone (0.3) is
// too little. Q passes e^(10/3) - 1 by the strictness (f >= 1e-3 here).
TEST_F(NonlinearChance, AtMostSetIsBrokenWhereTheEnumerationBreaksIt) {
  load("L");
  addSet('L', 0.5);
  EXPECT_NEAR(solve(), enumerated(0.5, 0.0, logOrder), 0.05);
}

// D / Q - 1 <= 0 (Q >= D) has no finite largest value while Q may reach 0: no big M,
// the solve is refused and names the row. With Q >= 1 the largest is 140 - 1 and the
// set solves: Q = 100 holds 60 and 100 (0.8), cost 500 + 100 = 600.
TEST_F(NonlinearChance, RowWithoutFiniteRangeIsRefusedUntilItsBoundsGiveOne) {
  load("L", true);
  addSet('G', 0.75);
  int status = 0, row = -2;
  EXPECT_EQ(KXsolveSP(model, &status), QORDA_ERR_CHANCE_UNBOUNDED);
  ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
  EXPECT_EQ(row, 0);

  KXdeleteModel(&model);
  int err = -1;
  model = KXcreateModel(env, &err);
  load("L", true, 1.0);
  addSet('G', 0.75);
  const double best = enumerated(0.75, 0.0, [](double d) { return d; });
  EXPECT_NEAR(best, 600.0, 1e-9);
  EXPECT_NEAR(solve(), best, 1e-4 * best);
}

// The equivalent as a model: Q and three indicators; the row once per scenario (its
// list relaxed) and the probability row.
TEST_F(NonlinearChance, EquivalentHoldsTheIndicatorsAndTheRelaxedLists) {
  load("G");
  addSet('G', 0.75);
  int err = -1;
  KXmodel de = KXgetDeteqModel(model, 1, &err);
  ASSERT_NE(de, nullptr);
  int n = 0, m = 0;
  ASSERT_EQ(KXgetDimensions(de, &n, &m, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr),
            0);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(m, 4);
  char name[256] = {};
  ASSERT_EQ(KXgetVariableNamej(de, 1, name), 0);
  EXPECT_STREQ(name, "_CCP1_SC00000000");
  KXdeleteModel(&de);
}

}  // namespace stoc_chance_nonlinear_test
