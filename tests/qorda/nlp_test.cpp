// Nonlinear, quadratic and mixed-integer nonlinear models through the KX calls: known
// optima, the statuses a local solver may claim, duals, convexity, infeasibility,
// domain errors, the user function, the progress callback and the MPI file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlp_test {

using qtest::Nlp;
using qtest::rosenbrock;

// x^4 - 4x^2 + x on [-3, 3]: two local minima, near 1.347 and -1.473 (the better one).
Nlp doubleWell() {
  Nlp p;
  p.objective = "x0 4 ^ 4 x0 sqr * - x0 +";
  p.nVars = 1;
  p.lower = {-3};
  p.upper = {3};
  return p;
}

class NlpTest : public qtest::ModelFixture {
 protected:
  std::vector<double> primal(int n) {
    std::vector<double> x(n);
    EXPECT_EQ(KXgetPrimalSolution(model, x.data()), 0);
    return x;
  }
  double objective() {
    double v = 0.0;
    EXPECT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &v), 0);
    return v;
  }
  int modelType() {
    int t = 0;
    EXPECT_EQ(KXgetInfo(model, QORDA_INFO_MODEL_TYPE, &t), 0);
    return t;
  }

};

// A nonconvex function is solved to a local optimum, never reported as optimal.
TEST_F(NlpTest, RosenbrockIsALocalOptimum) {
  ASSERT_EQ(rosenbrock().load(model), 0);
  EXPECT_EQ(modelType(), QORDA_TYPE_NLP);
  int lines = 0;
  auto log = [](KXmodel, char* line, void* data) {
    EXPECT_EQ(std::strchr(line, '\n'), nullptr);
    ++*static_cast<int*>(data);
  };
  ASSERT_EQ(KXsetModelLogfunc(model, log, &lines), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  std::vector<double> x = primal(2);
  EXPECT_NEAR(x[0], 1.0, 1e-6);
  EXPECT_NEAR(x[1], 1.0, 1e-6);
  EXPECT_NEAR(objective(), 0.0, 1e-10);
  EXPECT_EQ(KXcheckConvexity(model), QORDA_ERR_NOT_CONVEX);
  EXPECT_GT(lines, 10);  // the solver's iteration lines
}

TEST_F(NlpTest, LimitedMemoryHessianReachesTheSameOptimum) {
  ASSERT_EQ(rosenbrock().load(model), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_DERIVATIVES, 0), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  EXPECT_NEAR(primal(2)[0], 1.0, 1e-4);
}

TEST_F(NlpTest, IterationLimitAndCallbackStop) {
  ASSERT_EQ(rosenbrock().load(model), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_ITERLIM, 2), 0);
  int status = 0;
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_ITERATION_LIMIT);
  EXPECT_TRUE(status == QORDA_STATUS_FEASIBLE || status == QORDA_STATUS_UNKNOWN2);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_ITERLIM, -1), 0);
  int calls = 0;
  auto stop = [](KXmodel, int location, void* data) {
    EXPECT_EQ(location, QORDA_LOC_NLP);
    return ++*static_cast<int*>(data) >= 3 ? 1 : 0;
  };
  ASSERT_EQ(KXsetCallback(model, stop, &calls), 0);
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_INTERRUPTED);
  EXPECT_EQ(calls, 3);
}

// min x^2 + y^2 subject to x + y >= 2 (both senses): KKT point (1, 1) with multiplier 2.
TEST_F(NlpTest, ConvexQuadraticWithKnownKktPoint) {
  for (int sense : {1, -1}) {
    SCOPED_TRACE(sense);
    Nlp p;
    p.sense = sense;
    p.objective = sense == 1 ? "x0 sqr x1 sqr +" : "x0 sqr x1 sqr + neg";
    p.row("x0 x1 + 2 -", 'G');
    p.nVars = 2;
    p.lower = {-1e30, -1e30};
    p.upper = {1e30, 1e30};
    ASSERT_EQ(p.load(model), 0);
    EXPECT_EQ(modelType(), QORDA_TYPE_QP);
    EXPECT_EQ(KXcheckConvexity(model), 0);
    EXPECT_EQ(modelType(), QORDA_TYPE_QP_CONVEX);
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    std::vector<double> x = primal(2);
    EXPECT_NEAR(x[0], 1.0, 1e-7);
    EXPECT_NEAR(x[1], 1.0, 1e-7);
    EXPECT_NEAR(objective(), 2.0 * sense, 1e-7);
    double y = 0.0, slack = 1.0;
    ASSERT_EQ(KXgetDualSolution(model, &y), 0);
    EXPECT_NEAR(y, 2.0 * sense, 1e-6);  // objective change per unit of right-hand side
    ASSERT_EQ(KXgetSlacks(model, &slack), 0);
    EXPECT_NEAR(slack, 0.0, 1e-7);
  }
}

// min x + y subject to x^2 + y^2 = 2: (-1, -1), value -2, dual -0.5 (d value / d rhs);
// an equality row with a quadratic part is not proven convex, so the optimum is local.
TEST_F(NlpTest, EqualityConstrainedModel) {
  Nlp p;
  p.objective = "x0 x1 +";
  p.row("x0 sqr x1 sqr + 2 -", 'E');
  p.nVars = 2;
  p.lower = {-1e30, -1e30};
  p.upper = {1e30, 1e30};
  p.start = {-1.0, -0.5};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_NOT_CONVEX);
  ASSERT_EQ(KXoptimizeQP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  std::vector<double> x = primal(2);
  EXPECT_NEAR(x[0], -1.0, 1e-7);
  EXPECT_NEAR(x[1], -1.0, 1e-7);
  double y = 0.0;
  ASSERT_EQ(KXgetDualSolution(model, &y), 0);
  EXPECT_NEAR(y, -0.5, 1e-6);
}

// min 0.5 x^2 + 0.5 y^2 - 0.5 x - 2y, x + y <= 1, x, y >= 0: optimum (0, 1), value -1.5,
// row dual -1, reduced cost of x 0.5; min (z - 3)^2 with z <= 1 has reduced cost -4.
TEST_F(NlpTest, SmallQpDualsAndReducedCosts) {
  Nlp p;
  p.objective = "0.5 x0 sqr * 0.5 x1 sqr * + 0.5 x0 * - 2 x1 * - x2 3 - sqr +";
  p.row("x0 x1 + 1 -", 'L');
  p.nVars = 3;
  p.lower = {0, 0, -1e30};
  p.upper = {1e30, 1e30, 1};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  std::vector<double> x = primal(3);
  EXPECT_NEAR(x[0], 0.0, 1e-7);
  EXPECT_NEAR(x[1], 1.0, 1e-7);
  EXPECT_NEAR(x[2], 1.0, 1e-7);
  EXPECT_NEAR(objective(), -1.5 + 4.0, 1e-7);
  double y = 0.0, d[3];
  ASSERT_EQ(KXgetDualSolution(model, &y), 0);
  EXPECT_NEAR(y, -1.0, 1e-6);
  ASSERT_EQ(KXgetReducedCosts(model, d), 0);
  EXPECT_NEAR(d[0], 0.5, 1e-6);
  EXPECT_NEAR(d[1], 0.0, 1e-6);
  EXPECT_NEAR(d[2], -4.0, 1e-6);
}

// A nonconvex quadratic is refused by KXoptimize (2018) and solved locally by
// KXoptimizeQP; the local optimum found depends on the start.
TEST_F(NlpTest, NonconvexModelReportsLocalOptimaByStart) {
  Nlp p = doubleWell();
  struct { double start, expect; } runs[] = {{2.0, 1.3470}, {-2.0, -1.4730}};
  for (auto r : runs) {
    p.start = {r.start};
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
    EXPECT_NEAR(primal(1)[0], r.expect, 1e-3);
  }
  Nlp q;
  q.objective = "x0 sqr neg x1 sqr +";
  q.nVars = 2;
  q.lower = {-1, -1};
  q.upper = {2, 1};
  q.start = {0.5, 0.5};
  ASSERT_EQ(q.load(model), 0);
  int status = 0;
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_NOT_CONVEX);
  ASSERT_EQ(KXoptimizeQP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  EXPECT_EQ(modelType(), QORDA_TYPE_QP);
}

TEST_F(NlpTest, MultistartFindsTheBetterLocalOptimum) {
  Nlp p = doubleWell();
  p.start = {2.0};
  ASSERT_EQ(p.load(model), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_MULTISTART, 8), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  EXPECT_NEAR(primal(1)[0], -1.4730, 1e-3);
  // The start at 2 ends in the worse well: a later start found the point kept.
  int step = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MULTISTART, &step), 0);
  EXPECT_GT(step, 1);
  EXPECT_LE(step, 8);
  // One start only: no step is named.
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_MULTISTART, 1), 0);
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MULTISTART, &step), 0);
  EXPECT_EQ(step, 0);
}

// The iteration count of a multistart is that of all its starts, and the iteration
// limit holds for them together: with a limit of 3 the solve stops at 3 iterations
// whatever the number of starts.
TEST_F(NlpTest, MultistartCountsAndLimitsTheIterationsOfAllStarts) {
  Nlp p = doubleWell();
  p.start = {2.0};
  ASSERT_EQ(p.load(model), 0);
  int lastCount = 0;
  auto track = [](KXmodel m, int location, void* data) {
    int v = 0;
    if (KXgetCallbackInfo(m, location, QORDA_CB_ITERATIONS, &v) == 0) *static_cast<int*>(data) = v;
    return 0;
  };
  ASSERT_EQ(KXsetCallback(model, track, &lastCount), 0);
  int status = 0, one = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_BARRIER_ITERS, &one), 0);
  EXPECT_EQ(lastCount, one);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_MULTISTART, 8), 0);
  int eight = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_BARRIER_ITERS, &eight), 0);
  EXPECT_GT(eight, 4 * one);  // eight starts of a few iterations each
  EXPECT_EQ(lastCount, eight);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_ITERLIM, 3), 0);
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_ITERATION_LIMIT);
  EXPECT_LE(lastCount, 3);
}

// The time limit holds for all the starts together: a thousand starts slowed by the
// callback (about 20 ms an iteration, so the starts would take minutes) end with the
// limit after the first second, keeping the best point found.
TEST_F(NlpTest, TimeLimitCoversEveryStart) {
  Nlp p = doubleWell();
  p.start = {2.0};
  ASSERT_EQ(p.load(model), 0);
  auto slow = [](KXmodel, int, void*) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 0;
  };
  ASSERT_EQ(KXsetCallback(model, slow, nullptr), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_MULTISTART, 1000), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_LP_TIMLIM, 1), 0);
  int status = 0;
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_TIME_LIMIT);
  int step = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MULTISTART, &step), 0);
  EXPECT_LT(step, 1000);
}

// A local optimum of an integer model not proven convex bounds nothing: no MIP bound is
// reported. max 40 a^0.8 - 25a over the integers 0..20 is 40 * 3^0.8 - 75 = 21.32 at
// a = 3 (enumeration; 4 gives 21.26); a^0.8 written as the square of a^0.4 (a square
// of a concave term) is not proven concave by the rules.
TEST_F(NlpTest, UnprovenIntegerOptimumHasNoBound) {
  Nlp q;
  q.sense = -1;
  q.objective = "40 x0 0.4 ^ sqr * 25 x0 * -";
  q.nVars = 1;
  q.varTypes = {'I'};
  q.lower = {0};
  q.upper = {20};
  q.start = {10};
  ASSERT_EQ(q.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  double obj = 0.0, x = 0.0, bound = 0.0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, &x), 0);
  EXPECT_EQ(x, 3.0);
  EXPECT_NEAR(obj, 40 * std::pow(3.0, 0.8) - 75, 1e-6);
  EXPECT_NE(KXgetInfo(model, QORDA_INFO_MIP_BOUND, &bound), 0);
}

// An objective that grows past the infinity (1e30) at feasible points: the model has no
// optimum, with or without integer columns, and the solve says so at once instead of
// running into the iteration cap and reporting a feasible point of objective 1e222.
// Capped at e^60 = 1.1e26, below the infinity, the objective is not called unbounded.
TEST_F(NlpTest, ObjectiveBeyondTheInfinityIsUnbounded) {
  struct Case {
    const char* name;
    const char* objective;
    std::vector<char> types;
    double upper0;
    bool unbounded;
  } cases[] = {
      {"continuous", "x0 exp x1 sqr -", {'C', 'C'}, 1e30, true},
      {"integer", "x0 exp x1 +", {'C', 'I'}, 1e30, true},
      {"capped", "x0 exp x1 sqr -", {'C', 'C'}, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.sense = -1;
    p.objective = c.objective;
    p.row("x1 3.5 -", 'L');
    p.nVars = 2;
    p.varTypes = c.types;
    p.lower = {0, -1e30};
    p.upper = {c.upper0, 1e30};
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    const bool integer = c.types[1] == 'I';
    ASSERT_EQ(integer ? KXsolveMIP(model, &status) : KXoptimizeQP(model, &status), 0);
    EXPECT_EQ(status == QORDA_STATUS_UNBOUNDED, c.unbounded) << status;
    int iterations = 0;
    ASSERT_EQ(KXgetInfo(model, integer ? QORDA_INFO_MIP_ITERS : QORDA_INFO_BARRIER_ITERS,
                        &iterations), 0);
    EXPECT_LT(iterations, 200);
  }
}

// N2O4 splitting into 2 NO2 at least Gibbs energy (g 0 and 0.5): the total and both
// atom balances are three equality rows on three columns, but the balances depend on
// each other, so the objective still has a line to move along. Taken for a square
// system, the solve stopped at the first point on the rows (objective -0.59754).
// By hand: K = e^-1 = 4a^2 / (1 - a^2), a = sqrt(K / (4 + K)) = 0.2902134, so
// N2O4 = 1 - a, NO2 = 2a, objective -0.5975985. Each x log(x / total) is a relative
// entropy, convex: the optimum is proven.
TEST_F(NlpTest, DependentEqualityRowsStillLeaveTheObjectiveToOptimise) {
  Nlp p;
  p.objective = "x0 x0 x2 / ln * x1 0.5 x1 x2 / ln + * +";
  p.row("x2 x0 - x1 -", 'E');
  p.row("2 x0 * x1 + 2 -", 'E');
  p.row("4 x0 * 2 x1 * + 4 -", 'E');
  p.nVars = 3;
  p.lower = {1e-9, 1e-9, 1e-9};
  p.upper = {1e30, 1e30, 1e30};
  p.start = {1, 1, 2};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimizeQP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  const double a = std::sqrt(std::exp(-1.0) / (4 + std::exp(-1.0)));
  const std::vector<double> x = primal(3);
  EXPECT_NEAR(x[0], 1 - a, 1e-6);
  EXPECT_NEAR(x[1], 2 * a, 1e-6);
  EXPECT_NEAR(objective(), (1 - a) * std::log((1 - a) / (1 + a)) +
                               2 * a * (0.5 + std::log(2 * a / (1 + a))), 1e-8);
}

// Infeasible models: proven so when convex, only locally otherwise.
TEST_F(NlpTest, InfeasibleModels) {
  struct Case {
    const char* row1;
    char type1;
    int expect;
  } cases[] = {
      {"x0 sqr x1 sqr + 1 -", 'L', QORDA_STATUS_INFEASIBLE},  // convex disc
      {"x0 exp 0.5 -", 'L', QORDA_STATUS_LOCAL_INFEAS},       // exp(x) <= 0.5, x >= 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row1);
    Nlp p;
    p.objective = "x0";
    p.row(c.row1, c.type1);
    p.row("x0 x1 + 3 -", 'G');
    p.nVars = 2;
    p.lower = {0, -1e30};
    p.upper = {1e30, 1e30};
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    int rc = KXoptimizeQP(model, &status);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(status, c.expect);
    std::vector<double> x(2);
    EXPECT_EQ(KXgetPrimalSolution(model, x.data()), QORDA_ERR_NO_SOLUTION);
  }
}

// A row that cannot be evaluated: numerical error status and the row named.
TEST_F(NlpTest, DomainErrorNamesTheRow) {
  Nlp p;
  p.objective = "x0";
  p.row("1 x0 1 - / 5 -", 'L');
  p.nVars = 1;
  p.lower = {1};
  p.upper = {1};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  KXoptimize(model, 0, &status);
  EXPECT_EQ(status, QORDA_STATUS_NUMERIC);
  int row = -2;
  ASSERT_EQ(KXgetErrorRowIndex(model, &row), 0);
  EXPECT_EQ(row, 0);
}

TEST_F(NlpTest, UserFunctionInTheObjective) {
  Nlp p;
  p.objective = "x0 #1054:1";
  p.nVars = 1;
  p.lower = {-10};
  p.upper = {10};
  ASSERT_EQ(p.load(model), 0);
  auto user = [](KXmodel, int n, double* a, void* data, double* r) {
    ++*static_cast<int*>(data);
    *r = n == 1 ? (a[0] - 3) * (a[0] - 3) : 0.0;
    return 0;
  };
  int calls = 0, status = 0;
  EXPECT_EQ(KXoptimize(model, 0, &status), QORDA_ERR_NOT_SUPPORTED);  // no function yet
  ASSERT_EQ(KXsetUsercalc(model, user, &calls), 0);
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  EXPECT_NEAR(primal(1)[0], 3.0, 1e-4);
  EXPECT_GT(calls, 0);
}

// min (x - 2.6)^2 + (y - 1.4)^2, x + y <= 3.5, x, y integer in [0, 5]: (2, 1), 0.52,
// proven optimal; min exp(x) - 3x + (y - 2.3)^2 with x integer: (1, 2.3), proven too.
TEST_F(NlpTest, MixedIntegerNonlinearOptima) {
  Nlp p;
  p.objective = "x0 2.6 - sqr x1 1.4 - sqr +";
  p.row("x0 x1 + 3.5 -", 'L');
  p.nVars = 2;
  p.varTypes = {'I', 'I'};
  p.lower = {0, 0};
  p.upper = {5, 5};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double obj = 0.0, x[2];
  ASSERT_EQ(KXgetMIPSolution(model, &obj, x), 0);
  EXPECT_NEAR(obj, 0.52, 1e-7);
  EXPECT_EQ(x[0], 2.0);
  EXPECT_EQ(x[1], 1.0);
  double slack = 0.0;
  ASSERT_EQ(KXgetMIPSlacks(model, &slack), 0);
  EXPECT_NEAR(slack, 0.5, 1e-12);
  EXPECT_EQ(modelType(), QORDA_TYPE_MIQP_CONVEX);

  Nlp q;
  q.objective = "x0 exp 3 x0 * - x1 2.3 - sqr +";
  q.nVars = 2;
  q.varTypes = {'I', 'C'};
  q.lower = {0, -10};
  q.upper = {5, 10};
  ASSERT_EQ(q.load(model), 0);
  EXPECT_EQ(modelType(), QORDA_TYPE_MINLP);
  int incumbents = 0;
  auto onIncumbent = [](KXmodel, void* data, double, double*) {
    ++*static_cast<int*>(data);
    return 0;
  };
  ASSERT_EQ(KXsetMIPCallback(model, onIncumbent, &incumbents), 0);
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);  // convex by rules: each node bounded by its tangent
  ASSERT_EQ(KXgetMIPSolution(model, &obj, x), 0);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_NEAR(x[1], 2.3, 1e-6);
  EXPECT_NEAR(obj, std::exp(1.0) - 3.0, 1e-7);
  EXPECT_GE(incumbents, 1);
  double duals[1], rc[2];
  EXPECT_EQ(KXgetDualMIPsolution(model, nullptr, duals, rc, nullptr, nullptr), 0);
  EXPECT_NEAR(rc[1], 0.0, 1e-6);
}

TEST_F(NlpTest, NonconvexMiqpNeedsTheQpCall) {
  Nlp p;
  p.objective = "x0 sqr neg x1 +";
  p.nVars = 2;
  p.varTypes = {'I', 'C'};
  p.lower = {-2, 0};
  p.upper = {3, 1};
  p.start = {1, 0};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  EXPECT_EQ(KXsolveMIP(model, &status), QORDA_ERR_NOT_CONVEX);
  // Six whole values of x0, each leaving a model linear in x1: solved point by point, the
  // least of them is proven, -9 at x0 = 3 (-4 at x0 = -2).
  ASSERT_EQ(KXoptimizeQP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double obj = 0.0, x[2];
  ASSERT_EQ(KXgetMIPSolution(model, &obj, x), 0);
  EXPECT_EQ(x[1], 0.0);
  EXPECT_EQ(x[0], 3.0);
  EXPECT_NEAR(obj, -9.0, 1e-9);
}

// Writing the MPI file and reading it back gives the same lists, columns, start values
// and names; a malformed line is named by KXgetFileError.
TEST_F(NlpTest, MpiFileRoundTrip) {
  Nlp p = rosenbrock();
  p.row("x0 x1 * 2 -", 'L');
  p.varTypes = {'C', 'I'};
  p.sense = -1;
  ASSERT_EQ(p.load(model), 0);
  char x[] = "X", y[] = "Y", r[] = "CAP";
  char* cols[] = {x, y};
  char* rows[] = {r};
  ASSERT_EQ(KXloadNameData(model, "ROSEN", nullptr, nullptr, nullptr, nullptr, rows, cols), 0);
  const char* file = "qorda_roundtrip.mpi";
  ASSERT_EQ(KXwriteMPIFile(model, file), 0);
  int err = 0;
  KXmodel copy = KXcreateModel(env, &err);
  ASSERT_EQ(KXreadMPIFile(copy, file), 0);

  auto dump = [](KXmodel m) {
    int words = 0, nums = 0;
    KXgetInfo(m, QORDA_INFO_INSTRUCT_LENGTH, &words);
    KXgetInfo(m, QORDA_INFO_NUMBERS, &nums);
    std::vector<int> code(words), begin(1), length(1);
    std::vector<double> numbers(nums), start(2), lo(2), up(2);
    int sense = 0, objBegin = 0, objLength = 0;
    char rowTypes[1], varTypes[2];
    EXPECT_EQ(KXgetInstruct(m, &sense, rowTypes, varTypes, code.data(), numbers.data(),
                            start.data(), &objBegin, &objLength, begin.data(), length.data(),
                            lo.data(), up.data()), 0);
    char name[1000];
    KXgetVariableNamej(m, 1, name);
    std::ostringstream s;
    s << sense << rowTypes[0] << varTypes[0] << varTypes[1] << objBegin << ' ' << objLength
      << ' ' << begin[0] << ' ' << length[0] << ' ' << name;
    for (int w : code) s << ' ' << w;
    for (double v : numbers) s << ' ' << v;
    for (double v : start) s << ' ' << v;
    for (double v : lo) s << ' ' << v;
    for (double v : up) s << ' ' << v;
    return s.str();
  };
  EXPECT_EQ(dump(copy), dump(model));
  char title[256];
  ASSERT_EQ(KXgetNameData(copy, title, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr), 0);
  EXPECT_STREQ(title, "ROSEN");

  {
    std::ofstream bad(file, std::ios::trunc);
    bad << "QORDA-MPI 1\nSENSE 1\nDIMENSIONS 1 0 0 2\nCOLUMN Q 0 1\n";
  }
  EXPECT_EQ(KXreadMPIFile(copy, file), QORDA_ERR_FILE_FORMAT);
  int line = 0;
  char text[1000];
  ASSERT_EQ(KXgetFileError(copy, &line, text), 0);
  EXPECT_EQ(line, 4);
  EXPECT_STREQ(text, "COLUMN Q 0 1");
  std::remove(file);
}

// KXsolveGOP: the global search proves the deeper well of a nonconvex model on its box
// (started in the other well), several local starts without bounds (still a local
// optimum), a proof of optimality for a convex one.
TEST_F(NlpTest, GlobalCallClaimsOptimalityOnlyWithAProof) {
  Nlp p = doubleWell();
  p.start = {2.0};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXsolveGOP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(primal(1)[0], -1.4730, 1e-3);
  p.lower = {-1e30};
  p.upper = {1e30};
  ASSERT_EQ(p.load(model), 0);
  ASSERT_EQ(KXsolveGOP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  EXPECT_NEAR(primal(1)[0], -1.4730, 1e-3);
  p.objective = "x0 1 - sqr";
  ASSERT_EQ(p.load(model), 0);
  ASSERT_EQ(KXsolveGOP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
}

// Second-order cones written as quadratic rows: min z over x + 2y = 5 and the row. A cone
// (z >= 0, a semidefinite form at most z^2, in either sense) makes the model a cone
// program, solved to its global optimum sqrt(5) = 2.2360680 at (1, 2) (by hand: the
// distance from the origin to the line). Look-alikes stay general quadratic models
// solved locally: z free, a constant that turns the cone into a hyperboloid (z^2 + 1:
// the rod is then 2), z in a cross term, two negative squares.
TEST_F(NlpTest, SecondOrderConesAreConvex) {
  struct Case {
    const char* name;
    const char* row;
    char type;
    double zLower;
    int modelType, status;
    double optimum;
  };
  const double rod = std::sqrt(5.0);
  for (const Case& c : {
           Case{"cone as <=", "x0 sqr x1 sqr + x2 sqr -", 'L', 0, QORDA_TYPE_SOCP,
                QORDA_STATUS_OPTIMAL, rod},
           Case{"cone as >=", "x2 sqr x0 sqr - x1 sqr -", 'G', 0, QORDA_TYPE_SOCP,
                QORDA_STATUS_OPTIMAL, rod},
           Case{"scaled form", "2 x0 sqr * 2 x1 sqr * + 2 x2 sqr * -", 'L', 0, QORDA_TYPE_SOCP,
                QORDA_STATUS_OPTIMAL, rod},
           Case{"hyperboloid", "x0 sqr x1 sqr + x2 sqr - 1 -", 'L', 0, QORDA_TYPE_QP,
                QORDA_STATUS_LOCAL_OPT, 2.0},
           Case{"z in a cross term", "x0 sqr x1 sqr + x2 sqr - x0 x2 * 0.1 * +", 'L', 0,
                QORDA_TYPE_QP, QORDA_STATUS_LOCAL_OPT, -1},
           Case{"two negative squares", "x0 sqr x1 sqr - x2 sqr -", 'L', 0, QORDA_TYPE_QP,
                QORDA_STATUS_LOCAL_OPT, -1},
       }) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.objective = "x2";
    p.row(c.row, c.type);
    p.row("x0 2 x1 * + 5 -", 'E');
    p.nVars = 3;
    p.lower = {-1e30, -1e30, c.zLower};
    p.upper = {1e30, 1e30, 1e30};
    ASSERT_EQ(p.load(model), 0);
    EXPECT_EQ(KXcheckConvexity(model), QORDA_ERR_NOT_CONVEX);  // the row is no convex function
    EXPECT_EQ(modelType(), c.modelType);
    int status = 0;
    ASSERT_EQ(KXoptimizeQP(model, &status), 0);
    EXPECT_EQ(status, c.status);
    if (c.optimum >= 0) {
      EXPECT_NEAR(objective(), c.optimum, 1e-6);
    }
  }
  // z free: both nappes are feasible, no cone.
  Nlp p;
  p.objective = "x2";
  p.row("x0 sqr x1 sqr + x2 sqr -", 'L');
  p.row("x0 2 x1 * + 5 -", 'E');
  p.nVars = 3;
  p.lower = {-1e30, -1e30, -1e30};
  p.upper = {1e30, 1e30, 10};
  ASSERT_EQ(p.load(model), 0);
  EXPECT_EQ(KXcheckConvexity(model), QORDA_ERR_NOT_CONVEX);
  EXPECT_EQ(modelType(), QORDA_TYPE_QP);
}

// A cone program that misses a half-plane: its local infeasibility proves nothing, so
// it is reported as locally infeasible (x^2 + y^2 <= z^2 with z <= 1 and x + y >= 3).
TEST_F(NlpTest, InfeasibleConeIsOnlyLocallyInfeasible) {
  Nlp p;
  p.objective = "x2";
  p.row("x0 sqr x1 sqr + x2 sqr -", 'L');
  p.row("x0 x1 + 3 -", 'G');
  p.nVars = 3;
  p.lower = {-1e30, -1e30, 0};
  p.upper = {1e30, 1e30, 1};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimizeQP(model, &status), 0);
  EXPECT_EQ(modelType(), QORDA_TYPE_SOCP);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_INFEAS);
}

// Copies of a nonlinear model solved on two threads at once give the same optimum.
TEST_F(NlpTest, CopiesSolveOnTwoThreads) {
  ASSERT_EQ(rosenbrock().load(model), 0);
  int err = 0;
  KXmodel copy = KXcopyModel(model, &err);
  ASSERT_EQ(err, 0);
  int s1 = 0, s2 = 0;
  std::thread t1([&] { KXoptimize(model, 0, &s1); });
  std::thread t2([&] { KXoptimize(copy, 0, &s2); });
  t1.join();
  t2.join();
  EXPECT_EQ(s1, QORDA_STATUS_LOCAL_OPT);
  EXPECT_EQ(s2, QORDA_STATUS_LOCAL_OPT);
  double x[2];
  ASSERT_EQ(KXgetPrimalSolution(copy, x), 0);
  EXPECT_NEAR(x[0], 1.0, 1e-6);
}

// Plants with cost a q + b q^1.5 share a demand of 60; the third (a = 30) is not used:
// q3 = 0, where the power's second derivative is infinite. By hand the first two meet
// at equal marginal cost 2 + 0.75 sqrt(q1) = 3 + 0.3 sqrt(q2) with q1 + q2 = 60:
// q1 = 15.91393, q2 = 44.08607, cost 254.3722 (tests/qorda/plant_grid.py finds it on a
// grid). With q >= 0 as bounds or as rows, and from the start 0, it ends at the
// optimum, not at a failed restoration: proven (q^1.5 is convex where the bounds keep
// q >= 0), and only locally where rows alone keep q >= 0 (the rules read bounds).
TEST_F(NlpTest, FractionalPowerAtZeroEndsLocallyOptimal) {
  for (bool rows : {false, true}) {
    SCOPED_TRACE(rows ? "q >= 0 as rows" : "q >= 0 as bounds");
    Nlp p;
    p.objective =
        "2 x0 * 0.5 x0 1.5 ^ * + 3 x1 * 0.2 x1 1.5 ^ * + + 30 x2 * 0.8 x2 1.5 ^ * + +";
    p.row("x0 x1 + x2 + 60 -", 'E');
    p.nVars = 3;
    p.lower.assign(3, rows ? -1e30 : 0.0);
    p.upper = {40, 50, 30};
    for (int j = 0; rows && j < 3; ++j) p.row("x" + std::to_string(j), 'G');
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, rows ? QORDA_STATUS_LOCAL_OPT : QORDA_STATUS_OPTIMAL);
    EXPECT_NEAR(objective(), 254.3722, 1e-4);
    std::vector<double> x = primal(3);
    EXPECT_NEAR(x[0], 15.91393, 1e-4);
    EXPECT_NEAR(x[2], 0.0, 1e-6);
  }
}

// Every column fixed, one of them at 0 where the power's second derivative is infinite:
// nothing is left to optimise and the point is the answer. By hand: 0^1.5 + 2 * 3 = 6;
// the row x0 + x1 <= 4 holds with slack 1; reduced costs are the objective's
// derivatives 1.5 * 0^0.5 = 0 and 2. The model is convex (x0 >= 0): the point is proven.
TEST_F(NlpTest, EveryColumnFixedIsSolvedAtItsPoint) {
  Nlp p;
  p.objective = "x0 1.5 ^ 2 x1 * +";
  p.row("x0 x1 + 4 -", 'L');
  p.nVars = 2;
  p.lower = {0, 3};
  p.upper = {0, 3};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(objective(), 6.0, 1e-9);
  std::vector<double> x = primal(2);
  EXPECT_EQ(x[0], 0.0);
  EXPECT_EQ(x[1], 3.0);
  double rc[2] = {-1, -1};
  ASSERT_EQ(KXgetReducedCosts(model, rc), 0);
  EXPECT_NEAR(rc[0], 0.0, 1e-9);
  EXPECT_NEAR(rc[1], 2.0, 1e-9);
}

// Plants with a fixed charge and a running cost in q^1.5 meet a demand of 320; q_j <=
// cap_j y_j. A node that closes a plant leaves its row q_j <= 0 and its bound q_j >= 0
// to hold q_j at 0, where the power's second derivative is infinite: the node's box
// fixes q_j there, every node is solved, and the search ends at the optimum (the
// model is convex by rules, each node bounded by its tangent), not at a feasible point. Enumeration of the open plants
// with the outputs by bisection on the marginal cost (tests/transcripts/models11/
// check.py): 1641.6800849 with plants 3 and 4 open, q = 0, 0, 70, 250.
TEST_F(NlpTest, ClosedPlantsHoldTheirOutputAtZero) {
  const double fix[] = {400, 550, 300, 700}, unit[] = {2.0, 1.5, 2.5, 1.0};
  const double run[] = {0.08, 0.05, 0.10, 0.04}, cap[] = {150, 200, 120, 250};
  Nlp p;
  p.nVars = 8;  // q0..q3, then y0..y3
  std::ostringstream obj, demand;
  for (int j = 0; j < 4; ++j) {
    const std::string q = "x" + std::to_string(j), y = "x" + std::to_string(j + 4);
    obj << fix[j] << " " << y << " * " << unit[j] << " " << q << " * + " << run[j] << " " << q
        << " 1.5 ^ * +" << (j ? " + " : " ");
    demand << q << (j ? " + " : " ");
    p.row(q + " " + std::to_string(cap[j]) + " " + y + " * -", 'L');
  }
  p.objective = obj.str();
  p.row(demand.str() + "320 -", 'E');
  p.varTypes = {'C', 'C', 'C', 'C', 'I', 'I', 'I', 'I'};
  p.lower.assign(8, 0.0);
  p.upper = {1e30, 1e30, 1e30, 1e30, 1, 1, 1, 1};
  ASSERT_EQ(p.load(model), 0);
  int status = 0;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double value = 0.0, x[8];
  ASSERT_EQ(KXgetMIPSolution(model, &value, x), 0);
  EXPECT_NEAR(value, 1641.6800849, 1e-5);
  const double want[] = {0, 0, 70, 250, 0, 0, 1, 1};
  for (int j = 0; j < 8; ++j) EXPECT_NEAR(x[j], want[j], 1e-6) << "column " << j;
  EXPECT_EQ(x[0], 0.0);
  EXPECT_EQ(x[1], 0.0);
}

// 2x + 2y = 3 has no integer point (its left side is even): the linear row proves
// every node empty, so the search reports the model infeasible. With 2x + 2y = 4 the
// points are (0, 2), (1, 1), (2, 0) at 5, e + 1 = 3.718 and e^2 = 7.389 by hand: the
// search ends at (1, 1), proven optimal (exp(x) + y^2 is convex by rules).
TEST_F(NlpTest, LinearRowsProveAnIntegerModelInfeasible) {
  for (int rhs : {3, 4}) {
    SCOPED_TRACE(rhs);
    Nlp p;
    p.objective = "x0 exp x1 sqr +";
    p.row("2 x0 * 2 x1 * + " + std::to_string(rhs) + " -", 'E');
    p.nVars = 2;
    p.varTypes = {'I', 'I'};
    p.lower = {0, 0};
    p.upper = {5, 5};
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    if (rhs == 3) {
      EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
      continue;
    }
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double value = 0.0, x[2];
    ASSERT_EQ(KXgetMIPSolution(model, &value, x), 0);
    EXPECT_NEAR(value, std::exp(1.0) + 1.0, 1e-7);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(x[1], 1.0);
  }
}

// max 1e29 exp(y / 10) + exp(x / 10) with 8x + 5y = 0, x in [-5, 2.5], y >= -5: y =
// -1.6x is largest at x = -5, y = 8, 1e29 e^0.8 + e^-0.5 = 2.2255409e29 by hand. At
// that scale Ipopt's absolute tolerances are out of reach (a dual infeasibility of 1e12
// is rounding there): the run stands still at the optimum, which it meets by the
// scaled test, and ends there instead of running to its cap of 3000 iterations.
TEST_F(NlpTest, RunThatStandsStillAtAHugeOptimumEnds) {
  Nlp p;
  p.sense = -1;
  p.objective = "1e29 x1 10 / exp * x0 10 / exp +";
  p.row("8 x0 * 5 x1 * +", 'E');
  p.nVars = 2;
  p.lower = {-5, -5};
  p.upper = {2.5, 1e300};
  ASSERT_EQ(p.load(model), 0);
  int status = 0, iterations = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT);
  // Ipopt relaxes the bound of x by 1e-8 of its size: y may pass 8 by 8e-8, the
  // objective by 1e-8 of itself.
  EXPECT_NEAR(objective(), 1e29 * std::exp(0.8) + std::exp(-0.5), 1e-7 * 2.2255e29);
  const std::vector<double> x = primal(2);
  EXPECT_NEAR(x[0], -5.0, 1e-6);
  EXPECT_NEAR(x[1], 8.0, 1e-6);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_BARRIER_ITERS, &iterations), 0);
  EXPECT_LT(iterations, 200);
}

// The disc x^2 + y^2 <= 1 and the half-plane x + y >= 2 do not meet (x + y is at most
// sqrt(2) on the disc): a convex model, so the first start's infeasibility is proven
// and further starts of a multistart are not run.
TEST_F(NlpTest, ProvenInfeasibilityEndsTheStarts) {
  Nlp p;
  p.objective = "x0 sqr x1 sqr + x2 +";
  p.row("x0 sqr x1 sqr + 1 -", 'L');
  p.row("x0 x1 + 2 -", 'G');
  p.row("x2 x0 - 5 +", 'G');
  p.nVars = 3;
  p.lower.assign(3, -1e30);
  p.upper.assign(3, 1e30);
  ASSERT_EQ(p.load(model), 0);
  int iterations[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_NLP_MULTISTART, k ? 5 : 1), 0);
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_BARRIER_ITERS, &iterations[k]), 0);
  }
  EXPECT_EQ(iterations[1], iterations[0]);
}

}  // namespace nlp_test
