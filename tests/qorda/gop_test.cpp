// The global solver: its interval arithmetic, and KXsolveGOP on models whose local
// solve stops short of the global optimum (optima by grid enumeration, see the comments).
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gop_claims.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"
#include "../../qorda/src/gop_expr.h"
#include "../../qorda/src/gop_interval.h"
#include "../../qorda/src/opcodes.h"

namespace gop_test {

using namespace qorda;
using namespace qorda::gop;
using qtest::Nlp;

constexpr double inf = kInfinity;

TEST(GopInterval, ArithmeticKeepsEveryValue) {
  struct Case {
    const char* name;
    Interval got, want;
  };
  const Case cases[] = {
      {"zero times an open end is zero", mul({0, 0}, {1, inf}), {0, 0}},
      {"signs of a product", mul({-2, 3}, {-1, 4}), {-8, 12}},
      {"divisor touching zero", div({1, 2}, {0, 4}), {0.25, inf}},
      {"divisor across zero", div({1, 2}, {-1, 1}), {-inf, inf}},
      {"square across zero", image({OP_SQR, 0}, {-3, 2}), {0, 9}},
      {"odd power", image({kUniPow, 3}, {-2, 1}), {-8, 1}},
      {"reciprocal on one side", image({kUniPow, -1}, {0, 2}), {0.5, inf}},
      {"sine over a crest", image({OP_SIN, 0}, {1, 2}), {std::sin(1.0), 1}},
      {"sine over a full turn", image({OP_SIN, 0}, {0, 7}), {-1, 1}},
      {"cosine over a trough", image({OP_COS, 0}, {3, 3.5}), {-1, std::cos(3.5)}},
      {"logarithm clips its operand", image({OP_LN, 0}, {-5, std::exp(1.0)}), {std::log(1e-30), 1}},
      {"square root of values below zero", image({OP_SQRT, 0}, {-4, 9}), {0, 3}},
      {"preimage of a square, right branch", preimage({OP_SQR, 0}, {4, 9}, {0, 10}), {2, 3}},
      {"preimage of a square, both branches", preimage({OP_SQR, 0}, {4, 9}, {-10, 10}), {-3, 3}},
      {"preimage of exp", preimage({OP_EXP, 0}, {-1, 1}, kEntire), {-inf, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [got, want] : {std::pair{c.got.lo, c.want.lo}, std::pair{c.got.hi, c.want.hi}}) {
      if (std::isinf(want)) EXPECT_EQ(got, want);
      else EXPECT_NEAR(got, want, 1e-12 * (1 + std::fabs(want)));
    }
  }
}

TEST(GopInterval, CurvatureFollowsTheSecondDerivative) {
  EXPECT_EQ(curvature({OP_SIN, 0}, {0.1, 3.0}), -1);  // sin > 0: concave
  EXPECT_EQ(curvature({OP_SIN, 0}, {3.3, 6.0}), 1);
  EXPECT_EQ(curvature({OP_SIN, 0}, {3.0, 3.3}), 0);  // passes pi
  EXPECT_EQ(curvature({kUniPow, 3}, {-1, 2}), 0);
  EXPECT_EQ(curvature({kUniPow, 3}, {0, 2}), 1);
  EXPECT_EQ(curvature({kUniPow, 0.5}, {0, 2}), -1);
  EXPECT_EQ(curvature({OP_LN, 0}, {1, 2}), -1);
}

// Terms that cancel fold to a number before the search; what only looks alike does not.
TEST(GopExpr, CancellingTermsFoldToANumber) {
  using Box = std::vector<Interval>;
  struct Case {
    const char* name;
    const char* text;
    Box box;       // the box of the substitution (T / T folds only where T is never 0)
    bool folds;    // the root becomes a number
    double value;  // that number
  };
  const Box wide{{-3, 4}, {-2, 5}};
  const Case cases[] = {
      {"T - T", "x0 x1 * x0 sin + x0 x1 * x0 sin + -", wide, true, 0.0},
      {"T + (-T)", "x0 x1 * exp x0 x1 * exp neg +", wide, true, 0.0},
      {"(-T) + T", "x0 cos neg x0 cos +", wide, true, 0.0},
      {"T + (-1) T", "x0 sqr x1 * -1 x0 sqr x1 * * +", wide, true, 0.0},
      {"folded inside a sum", "x0 x1 * x0 x1 * - 3 +", wide, true, 3.0},
      {"T / T, T never 0", "x0 x1 * exp x0 x1 * exp /", wide, true, 1.0},
      {"T / T, T may be 0", "x0 x1 * x0 x1 * /", wide, false, 0.0},
      {"T / T, T 0 nowhere in the box", "x0 x1 * x0 x1 * /", Box{{1, 4}, {1, 5}}, true, 1.0},
      {"operands in another order", "x0 x1 * x1 x0 * -", wide, false, 0.0},
      {"another column", "x0 sin x1 sin -", wide, false, 0.0},
      {"another number", "x0 2 ^ x0 3 ^ -", wide, false, 0.0},
      {"random variables", "#1092:0 #1092:1 -", wide, false, 0.0},
      {"T - T once a column is fixed", "x0 x1 * exp x0 x1 * exp -", Box{{2, 2}, {-2, 5}}, true, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> code;
    std::vector<double> numbers;
    qtest::appendRpn(c.text, code, numbers);
    Expr e;
    ASSERT_EQ(buildExpr(code.data(), static_cast<int>(code.size()), numbers, e), 0);
    e = substituteColumns(e, c.box);
    const Node& root = e.nodes[e.root()];
    EXPECT_EQ(root.form == kConst, c.folds);
    if (c.folds) {
      EXPECT_EQ(root.value, c.value);
      EXPECT_TRUE(e.nonlinearCols.empty());  // the folded operands are read by nothing
    }
  }
}

class GopTest : public qtest::ModelFixture {
 protected:
  int solve(bool global) {
    int status = 0;
    const int rc = global ? KXsolveGOP(model, &status) : KXoptimizeQP(model, &status);
    EXPECT_EQ(rc, 0);
    return status;
  }
  double info(int id) {
    double v = 0.0;
    EXPECT_EQ(KXgetInfo(model, id, &v), 0);
    return v;
  }
  // The model's log lines from now on, gathered in log.
  void captureLog() {
    ASSERT_EQ(KXsetModelLogfunc(
                  model,
                  [](KXmodel, char* line, void* data) { *static_cast<std::string*>(data) += line; },
                  &log),
              0);
  }
  std::string log;
  // KXsolveGOP, with its claim checked against points sampled in the box.
  int solveGlobal(const Nlp& p) {
    const int status = solve(true);
    const bool integer = !p.varTypes.empty();
    double objective = 0.0;
    if (integer) {
      std::vector<double> x(p.nVars);
      if (status == QORDA_STATUS_OPTIMAL) EXPECT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
    } else if (status == QORDA_STATUS_OPTIMAL) {
      objective = info(QORDA_INFO_GOP_OBJECTIVE);
    }
    qtest::expectClaimHolds(p, status, objective);
    return status;
  }
  std::vector<double> primal(int n) {
    std::vector<double> x(n);
    EXPECT_EQ(KXgetPrimalSolution(model, x.data()), 0);
    return x;
  }
};

// The six-hump camel on [-3, 3] x [-2, 2]: the local solve from (0, 0) stays at that
// stationary point (objective 0); the global minimum is -1.0316285 at (0.0898, -0.7126)
// and its mirror image (tests/qorda/gop_grid.py finds it on a grid).
TEST_F(GopTest, SixHumpCamel) {
  Nlp p;
  p.objective = "4 2.1 x0 sqr * - x0 4 ^ 3 / + x0 sqr * x0 x1 * + -4 4 x1 sqr * + x1 sqr * +";
  p.nVars = 2;
  p.lower = {-3, -2};
  p.upper = {3, 2};
  ASSERT_EQ(p.load(model), 0);
  EXPECT_EQ(solve(false), QORDA_STATUS_LOCAL_OPT);
  EXPECT_NEAR(info(QORDA_INFO_LP_OBJECTIVE), 0.0, 1e-8);
  EXPECT_EQ(solveGlobal(p), QORDA_STATUS_OPTIMAL);
  const double objective = info(QORDA_INFO_GOP_OBJECTIVE), bound = info(QORDA_INFO_GOP_BOUND);
  EXPECT_NEAR(objective, -1.0316285, 1e-6);
  EXPECT_LE(bound, objective);
  EXPECT_GE(bound, objective - 1e-5);
  const std::vector<double> x = primal(2);
  EXPECT_NEAR(std::fabs(x[0]), 0.0898, 1e-3);
  EXPECT_NEAR(std::fabs(x[1]), 0.7126, 1e-3);
  int nodes = 0;
  ASSERT_EQ(KXgetCallbackInfo(model, 0, QORDA_CB_NODES, &nodes), 0);
  EXPECT_GT(nodes, 1);
}

// max x + y over x y <= 4, 0 <= x <= 6, 0 <= y <= 4 as a minimisation: the corners
// (6, 2/3) with -6.6667 and (1, 4) with -5 are local optima; the relaxation's
// McCormick envelope proves the first.
TEST_F(GopTest, BilinearRowProvesTheBetterCorner) {
  Nlp p;
  p.objective = "x0 x1 + neg";
  p.row("x0 x1 * 4 -", 'L');
  p.nVars = 2;
  p.lower = {0, 0};
  p.upper = {6, 4};
  p.start = {0.5, 3};
  ASSERT_EQ(p.load(model), 0);
  EXPECT_EQ(solveGlobal(p), QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(info(QORDA_INFO_GOP_OBJECTIVE), -20.0 / 3.0, 1e-6);
}

// st_qpk1: the concave 2 x - 2 x^2 + 2 x y + 3 y - 2 y^2 over x, y >= 0 and four rows,
// none of which bounds a column by itself; -x + 2 y <= 3 plus twice 2 x - y <= 3 is
// 3 x <= 9 (and the other way round 3 y <= 9), so the search has a box and proves the
// vertex (3, 3), -3 (the other vertices give 0, 0, 1, 1 and 2).
TEST_F(GopTest, LinearRowsTogetherBoundTheColumns) {
  Nlp p;
  p.objective = "2 x0 * 2 x0 sqr * - 2 x0 x1 * * + 3 x1 * + 2 x1 sqr * -";
  p.row("x0 neg x1 + 1 -", 'L');
  p.row("x0 x1 - 1 -", 'L');
  p.row("x0 neg 2 x1 * + 3 -", 'L');
  p.row("2 x0 * x1 - 3 -", 'L');
  p.nVars = 2;
  p.lower = {0, 0};
  p.upper = {1e30, 1e30};
  ASSERT_EQ(p.load(model), 0);
  EXPECT_EQ(solveGlobal(p), QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(info(QORDA_INFO_GOP_OBJECTIVE), -3.0, 1e-6);
}

// No point: x y >= 5 with x, y in [0, 2] (at most 4). The search proves it; a local
// solve can only call it locally infeasible.
TEST_F(GopTest, InfeasibleNonconvexModelIsProven) {
  Nlp p;
  p.objective = "x0 x1 -";
  p.row("x0 x1 * 5 -", 'G');
  p.nVars = 2;
  p.lower = {0, 0};
  p.upper = {2, 2};
  ASSERT_EQ(p.load(model), 0);
  EXPECT_EQ(solveGlobal(p), QORDA_STATUS_INFEASIBLE);
}

// A column read nonlinearly without bounds: the search refuses, the log function hears
// why, and the result is a local optimum.
TEST_F(GopTest, UnboundedColumnGivesALocalOptimumAndSaysWhy) {
  Nlp p;
  p.objective = "x0 4 ^ 4 x0 sqr * - x0 +";
  p.nVars = 1;
  p.lower = {-1e30};
  p.upper = {1e30};
  p.start = {2};
  ASSERT_EQ(p.load(model), 0);
  captureLog();
  EXPECT_EQ(solve(true), QORDA_STATUS_LOCAL_OPT);
  EXPECT_NE(log.find("Global search not possible: column C1 appears nonlinearly and has no "
                     "finite bound after tightening"),
            std::string::npos)
      << log;
  double bound = 0.0;
  EXPECT_NE(KXgetInfo(model, QORDA_INFO_GOP_BOUND, &bound), 0);
}

// min sin(x) + 0.1 x with x semicontinuous in {0} or [1, 10]: the column is switched
// and searched. By hand: 0 at x = 0; on [1, 10] cos x = -0.1 at x = 2 pi - acos(-0.1) =
// 4.612221, where sin x + 0.1 x = -sqrt(0.99) + 0.4612221 = -0.533765.
TEST_F(GopTest, SemicontinuousColumnIsSwitchedAndSearched) {
  Nlp p;
  p.objective = "x0 sin 0.1 x0 * +";
  p.nVars = 1;
  p.lower = {0};
  p.upper = {10};
  ASSERT_EQ(p.load(model), 0);
  const int index = 0;
  const double low = 1.0, up = 10.0;
  ASSERT_EQ(KXloadSemiContData(model, 1, &index, &low, &up), 0);
  EXPECT_EQ(solve(true), QORDA_STATUS_OPTIMAL);
  double objective = 0.0;
  std::vector<double> x(1);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  const double at = 2 * std::numbers::pi - std::acos(-0.1);
  EXPECT_NEAR(objective, std::sin(at) + 0.1 * at, 1e-6);
  EXPECT_NEAR(x[0], at, 1e-4);
}

// Members of an SOS1 set that are free: their switches have no finite range, and the
// set search's local answer comes with the reason.
TEST_F(GopTest, SetMembersWithoutBoundsGiveALocalAnswerAndSayWhy) {
  Nlp p;
  p.objective = "x0 2 - sqr x1 3 - sqr + x0 sin +";
  p.nVars = 2;
  p.lower = {-1e30, -1e30};
  p.upper = {1e30, 1e30};
  ASSERT_EQ(p.load(model), 0);
  const char types[] = {1};
  const int card[] = {1}, begin[] = {0, 2}, members[] = {0, 1};
  ASSERT_EQ(KXloadSETSData(model, 1, types, card, begin, members), 0);
  captureLog();
  EXPECT_NE(solve(true), QORDA_STATUS_OPTIMAL);
  EXPECT_NE(log.find("Global search not possible: a set member has no finite bounds"), std::string::npos)
      << log;
}

// min x sin(x) + y cos(y), x in 0..20, y in 0..10 integer: by enumeration 17 sin 17 +
// 10 cos 10 = -16.3439 - 8.3907 = -24.7345. The relaxation is stationary at (0, 0).
TEST_F(GopTest, IntegerColumnsAreBranchedAsInAMipSearch) {
  Nlp p;
  p.objective = "x0 x0 sin * x1 x1 cos * +";
  p.nVars = 2;
  p.varTypes = {'I', 'I'};
  p.lower = {0, 0};
  p.upper = {20, 10};
  ASSERT_EQ(p.load(model), 0);
  EXPECT_EQ(solveGlobal(p), QORDA_STATUS_OPTIMAL);
  double objective = 0.0, bound = 0.0;
  std::vector<double> x(2);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  EXPECT_NEAR(objective, 17 * std::sin(17.0) + 10 * std::cos(10.0), 1e-9);
  EXPECT_EQ(x[0], 17);
  EXPECT_EQ(x[1], 10);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_BOUND, &bound), 0);
  EXPECT_LE(bound, objective + 1e-9);
}

// A stop asked by the progress callback ends the search with 2023 and the point found.
TEST_F(GopTest, ProgressCallbackStopsTheSearch) {
  Nlp p;
  p.objective = "x0 sin x0 10 * 3 / sin +";
  p.nVars = 1;
  p.lower = {2.7};
  p.upper = {7.5};
  ASSERT_EQ(p.load(model), 0);
  int calls = 0;
  ASSERT_EQ(KXsetCallback(
                model,
                [](KXmodel, int location, void* data) {
                  return location == QORDA_LOC_MIP && ++*static_cast<int*>(data) >= 2 ? 1 : 0;
                },
                &calls),
            0);
  int status = 0;
  EXPECT_EQ(KXsolveGOP(model, &status), QORDA_ERR_INTERRUPTED);
  EXPECT_EQ(status, QORDA_STATUS_FEASIBLE);
}

}  // namespace gop_test
