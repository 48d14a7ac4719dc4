// A host whose solver callback stops integer and nonlinear solves, reads the
// incumbent while an integer solve runs, and throws from inside solves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "zolma.h"

namespace {

// A market-split problem: 40 binaries, four rows sum_j A(k,j) X(j) + SP(k) - SM(k)
// = D(k), minimize the deviations. Branch and bound needs thousands of nodes for
// it (GLPK's glpsol: optimum 49 after 300,000 iterations), so a solve runs long
// enough to be stopped.
constexpr int kItems = 40;
constexpr int kRows = 4;

long coefficient(int k, int j) { return (k * 7919L + j * j * 104729L + j * k * 31L) % 99; }

long rhs(int k) {
  long sum = 0;
  for (int j = 1; j <= kItems; ++j) sum += coefficient(k, j);
  return sum / 2;
}

const std::string kMarketSplit =
    "SET TERSEO 1\nMODEL:\nSETS:\nI /1..40/: X;\nR /1..4/: D, SP, SM;\nRI(R,I): A;\nENDSETS\n"
    "CALC:\n@FOR(RI(K,J): A(K,J) = @MOD(K*7919 + J*J*104729 + J*K*31, 99));\n"
    "@FOR(R(K): D(K) = @FLOOR(@SUM(I(J): A(K,J))/2));\nENDCALC\n"
    "DATA:\n@POINTER(1) = @STATUS();\nENDDATA\n"
    "MIN = @SUM(R(K): SP(K) + SM(K));\n"
    "@FOR(R(K): @SUM(I(J): A(K,J)*X(J)) + SP(K) - SM(K) = D(K));\n@FOR(I: @BIN(X));\nEND\n"
    "GO\nQUIT\n";

// A transportation LP of 80 plants and 80 markets, solved by the concurrent race
// of the linear solvers (LCORES 2), whose first thread reports progress.
const std::string kRaceLp =
    "SET TERSEO 1\nSET LCORES 2\nMODEL:\nSETS:\nP /1..80/: CAP;\nM /1..80/: DEM;\n"
    "R(P,M): COST, F;\nENDSETS\nCALC:\n@FOR(P(I): CAP(I) = 50 + @MOD(I*37, 41));\n"
    "@FOR(M(J): DEM(J) = 40 + @MOD(J*53, 29));\n"
    "@FOR(R(I,J): COST(I,J) = 1 + @MOD(I*J*7 + I*13 + J*17, 97));\nENDCALC\n"
    "DATA:\n@POINTER(1) = @STATUS();\nENDDATA\nMIN = @SUM(R: COST*F);\n"
    "@FOR(P(I): @SUM(M(J): F(I,J)) <= CAP(I));\n@FOR(M(J): @SUM(P(I): F(I,J)) >= DEM(J));\n"
    "END\nGO\nSET LCORES 1\nQUIT\n";

// A separable nonconvex NLP of 200 variables that the nonlinear solver needs some
// dozens of iterations for.
const std::string kNonlinear =
    "SET TERSEO 1\nMODEL:\nSETS:\nI /1..200/: X;\nENDSETS\n"
    "DATA:\n@POINTER(1) = @STATUS();\nENDDATA\n"
    "MIN = @SUM(I(K): (X(K) - K/10)^2 + 3*@SIN(X(K))^2);\n@SUM(I: X) <= 100;\n"
    "@FOR(I: @BND(-50, X, 50));\nEND\nGO\nQUIT\n";

// When the callback stops the session.
enum class StopAt {
  kFirstCall,       // the first status report, while the model compiles
  kIterations,      // the first solver report with at least 5 iterations
  kFirstIncumbent,  // the first report with a best objective
};

struct Host {
  pZolmaEnv env = nullptr;
  StopAt stopAt = StopAt::kFirstCall;
  int calls = 0;
  int stops = 0;
  int incumbentReads = 0;
  std::vector<std::string> inconsistencies;
  std::vector<int> messages;
};

// With an incumbent of the market split, its values must fit together: each row's
// SP - SM is D - A X, and the best objective is the sum of SP + SM.
void checkIncumbent(pZolmaEnv env, Host& h) {
  double best = 0;
  if (KXgetCallbackInfoZlm(env, ZOLMA_INF_BEST_OBJECTIVE, &best) != ZOLMA_OK) return;
  double x[kItems], sp[kRows], sm[kRows];
  const int rx = KXgetCallbackVarPrimalZlm(env, "X", x);
  const int rp = KXgetCallbackVarPrimalZlm(env, "SP", sp);
  const int rm = KXgetCallbackVarPrimalZlm(env, "SM", sm);
  if (rx != ZOLMA_OK || rp != ZOLMA_OK || rm != ZOLMA_OK) {
    return h.inconsistencies.push_back("a best objective of " + std::to_string(best) +
                                       " but no values: " + std::to_string(rx) + " " +
                                       std::to_string(rp) + " " + std::to_string(rm));
  }
  ++h.incumbentReads;
  // A minimization: its bound never passes its best objective.
  double bound = 0;
  if (KXgetCallbackInfoZlm(env, ZOLMA_INF_BOUND, &bound) == ZOLMA_OK && bound > best + 1e-9) {
    h.inconsistencies.push_back("bound " + std::to_string(bound) + " above the best objective");
  }
  double deviation = 0;
  for (int k = 1; k <= kRows; ++k) {
    double ax = 0;
    for (int j = 1; j <= kItems; ++j) {
      if (x[j - 1] != 0.0 && x[j - 1] != 1.0) h.inconsistencies.push_back("X not binary");
      ax += static_cast<double>(coefficient(k, j)) * x[j - 1];
    }
    if (std::fabs(sp[k - 1] - sm[k - 1] - (static_cast<double>(rhs(k)) - ax)) > 1e-6) {
      h.inconsistencies.push_back("row " + std::to_string(k) + " does not balance");
    }
    deviation += sp[k - 1] + sm[k - 1];
  }
  if (std::fabs(deviation - best) > 1e-6) {
    h.inconsistencies.push_back("best objective " + std::to_string(best) + ", values give " +
                                std::to_string(deviation));
  }
}

int stopper(pZolmaEnv env, int reserved, void* user) {
  Host& h = *static_cast<Host*>(user);
  ++h.calls;
  if (reserved != 0) h.inconsistencies.push_back("second argument " + std::to_string(reserved));
  if (env != h.env) h.inconsistencies.push_back("called with another handle");
  int iterations = 0;
  double best = 0;
  KXgetCallbackInfoZlm(env, ZOLMA_INF_ITERATIONS, &iterations);
  const bool incumbent = KXgetCallbackInfoZlm(env, ZOLMA_INF_BEST_OBJECTIVE, &best) == ZOLMA_OK;
  bool stop = false;
  switch (h.stopAt) {
    case StopAt::kFirstCall: stop = true; break;
    case StopAt::kIterations: stop = iterations >= 5; break;
    case StopAt::kFirstIncumbent:
      checkIncumbent(env, h);
      stop = incumbent;
      break;
  }
  if (stop) ++h.stops;
  return stop ? 1 : 0;
}

void collect(pZolmaEnv, void* user, int message, char*) {
  static_cast<Host*>(user)->messages.push_back(message);
}

struct Case {
  const char* name;
  const std::string* script;
  StopAt stopAt;
  double status;  // @STATUS() written after the solve; -1: no solve took place
};

TEST(InterruptHost, TheSolverCallbackStopsTheSession) {
  // @STATUS() 4: a feasible solution, the solve having been stopped before it
  // proved anything.
  const Case cases[] = {
      {"integer, while compiling", &kMarketSplit, StopAt::kFirstCall, -1},
      {"integer, first incumbent", &kMarketSplit, StopAt::kFirstIncumbent, 4},
      {"nonlinear, while compiling", &kNonlinear, StopAt::kFirstCall, -1},
      {"nonlinear, after 5 iterations", &kNonlinear, StopAt::kIterations, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pZolmaEnv env = KXcreateEnvZlm();
    ASSERT_NE(env, nullptr);
    Host h;
    h.env = env;
    h.stopAt = c.stopAt;
    double status = -1;
    int index = 0;
    ASSERT_EQ(KXsetPointerZlm(env, &status, &index), ZOLMA_OK);
    ASSERT_EQ(KXsetCallbackSolverZlm(env, stopper, &h), ZOLMA_OK);
    ASSERT_EQ(KXsetCallbackErrorZlm(env, collect, &h), ZOLMA_OK);
    ASSERT_EQ(KXopenLogFileZlm(env, "interrupt.log"), ZOLMA_OK);
    EXPECT_EQ(KXexecuteScriptZlm(env, c.script->c_str()), ZOLMA_OK);
    EXPECT_GE(h.stops, 1);
    // The interrupt is reported once: message 73, " A user interrupt occurred."
    EXPECT_EQ(h.messages, std::vector<int>{73});
    EXPECT_EQ(status, c.status);
    for (const std::string& s : h.inconsistencies) ADD_FAILURE() << s;
    if (c.stopAt == StopAt::kFirstIncumbent) {
      EXPECT_GT(h.incumbentReads, 0);
    }
    if (c.stopAt == StopAt::kIterations) {
      int iterations = 0;
      EXPECT_EQ(KXgetCallbackInfoZlm(env, ZOLMA_INF_ITERATIONS, &iterations), ZOLMA_OK);
      EXPECT_GE(iterations, 5);
      EXPECT_LT(iterations, 30);
    }
    // The request does not outlive the script: with a callback that never stops
    // it, the next script solves an LP to its end (max 3X + 2Y, X + Y <= 4,
    // X + 3Y <= 6, X <= 3: the corners give 0, 9, 11, 4).
    h.stopAt = StopAt::kIterations;
    h.messages.clear();
    ASSERT_EQ(KXsetCallbackSolverZlm(env, [](pZolmaEnv, int, void*) { return 0; }, nullptr),
              ZOLMA_OK);
    double xy[2] = {-1, -1};
    ASSERT_EQ(KXclearPointersZlm(env), ZOLMA_OK);
    ASSERT_EQ(KXsetPointerZlm(env, xy, &index), ZOLMA_OK);
    EXPECT_EQ(KXexecuteScriptZlm(env, "MODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\nX + 3*Y <= 6;\n"
                                      "X <= 3;\nDATA:\n@POINTER(1) = X, Y;\nENDDATA\nEND\nGO\n"
                                      "QUIT\n"),
              ZOLMA_OK);
    EXPECT_TRUE(h.messages.empty());
    EXPECT_EQ(xy[0], 3.0);
    EXPECT_EQ(xy[1], 1.0);
    EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
  }
}

struct HostFailure {};

// Throws once, at the first report of the solver itself with at least so many
// iterations (the iteration count is only reported from inside a solve).
struct Thrower {
  int iterations;
  int thrown;
};

int throwInsideTheSolver(pZolmaEnv env, int, void* user) {
  Thrower& t = *static_cast<Thrower*>(user);
  int iterations = 0;
  KXgetCallbackInfoZlm(env, ZOLMA_INF_ITERATIONS, &iterations);
  if (iterations >= t.iterations && t.thrown == 0) {
    ++t.thrown;
    throw HostFailure{};
  }
  return 0;
}

// A C++ host whose solver callback throws while the solver runs: the exception
// must not unwind through the solver library (which leaks, swallows it, or ends
// the process from a parallel region). The solve stops as if asked to, the script
// goes on and returns ZOLMA_ERR_INTERNAL, and the environment serves the next one.
TEST(InterruptHost, ASolverCallbackThatThrowsStopsTheSolve) {
  // The nonlinear solve is stopped once its point is feasible (from iteration 3 on).
  const std::tuple<const char*, const std::string*, int> cases[] = {
      {"integer", &kMarketSplit, 1},
      {"nonlinear", &kNonlinear, 5},
      {"concurrent linear", &kRaceLp, 1}};
  for (const auto& [name, script, iterations] : cases) {
    SCOPED_TRACE(name);
    pZolmaEnv env = KXcreateEnvZlm();
    ASSERT_NE(env, nullptr);
    Thrower thrower{iterations, 0};
    double status = -1;
    int index = 0;
    Host h;
    ASSERT_EQ(KXsetPointerZlm(env, &status, &index), ZOLMA_OK);
    ASSERT_EQ(KXsetCallbackSolverZlm(env, throwInsideTheSolver, &thrower), ZOLMA_OK);
    ASSERT_EQ(KXsetCallbackErrorZlm(env, collect, &h), ZOLMA_OK);
    ASSERT_EQ(KXopenLogFileZlm(env, "throw.log"), ZOLMA_OK);
    EXPECT_EQ(KXexecuteScriptZlm(env, script->c_str()), ZOLMA_ERR_INTERNAL);
    EXPECT_EQ(thrower.thrown, 1);
    // In the race another solver may finish first, unstopped: then no interrupt.
    const bool wonElsewhere = script == &kRaceLp && h.messages.empty();
    if (!wonElsewhere) {
      EXPECT_EQ(h.messages, std::vector<int>{73});
    }
    // The next script, without the callback: max 3X + 2Y, X + Y <= 4, X + 3Y <= 6,
    // X <= 3 has the corners (0,0), (3,0), (3,1), (0,2), worth 0, 9, 11, 4.
    double xy[2] = {-1, -1};
    ASSERT_EQ(KXsetCallbackSolverZlm(env, nullptr, nullptr), ZOLMA_OK);
    ASSERT_EQ(KXclearPointersZlm(env), ZOLMA_OK);
    ASSERT_EQ(KXsetPointerZlm(env, xy, &index), ZOLMA_OK);
    EXPECT_EQ(KXexecuteScriptZlm(env, "MODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\nX + 3*Y <= 6;\n"
                                      "X <= 3;\nDATA:\n@POINTER(1) = X, Y;\nENDDATA\nEND\nGO\n"
                                      "QUIT\n"),
              ZOLMA_OK);
    EXPECT_EQ(xy[0], 3.0);
    EXPECT_EQ(xy[1], 1.0);
    EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
  }
}

}  // namespace
