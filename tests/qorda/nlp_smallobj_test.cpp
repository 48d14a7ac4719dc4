// Local and global solves of small models whose objective is multiplied by 1e-12 .. 1e12:
// the stop tests must be of the objective's own size, not absolute. Answers by hand
// (calculus, Cauchy-Schwarz, AM-GM), by face enumeration (the box QP) or the known
// minimum of the six-hump camel function (confirmed by a 3001 x 2001 grid and Newton's
// refinement). Convex models must end proven within 1e-7 of the optimum; nonconvex ones
// under the global solver proven, or at least right, and never claimed beyond the truth.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlp_smallobj {

// Ten reciprocals under a budget: MIN sum C/X, sum A X <= B, X >= 0. By Cauchy-Schwarz
// the optimum is (sum sqrt(A C))^2 / B, at X_k proportional to sqrt(C_k / A_k).
const double kC[] = {8.018619, 1.435423, 0.236231, 0.189298, 0.01914, 38.888091, 0.539526, 1.145836, 16.304249, 0.069403};
const double kA[] = {0.75824, 0.316649, 10.654879, 0.103286, 0.066523, 0.019219, 6.271811, 1.940384, 40.095355, 4.778061};
constexpr double kBudget = 1e-9;

std::string num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}

struct Kind {
  const char* name;
  bool convex;
  double optimum;  // at multiplier 1
  qtest::Nlp (*make)(double k);
};

qtest::Nlp xMinusLog(double k) {  // k (X - ln X): 1 at X = 1
  return qtest::makeNlp(1, num(k) + " x0 x0 ln - *", {}, {0}, {1e30});
}
qtest::Nlp squarePlusReciprocal(double k) {  // k (X^2 + 1/X): 3 / 2^(2/3) at X = 2^(-1/3)
  return qtest::makeNlp(1, num(k) + " x0 sqr 1 x0 / + *", {}, {0}, {1e30});
}
qtest::Nlp quadraticWithRow(double k) {  // k ((X-1)^2 + (Y-2)^2 + XY), X + Y >= 4: 4 at (1, 3)
  return qtest::makeNlp(1, num(k) + " x0 1 - sqr x1 2 - sqr + x0 x1 * + *", {{"x0 x1 + 4 -", 'G'}}, {0, 0},
                        {1e30, 1e30});
}
qtest::Nlp expMinusLinear(double k) {  // k (e^X - 2X): 2 - 2 ln 2 at X = ln 2
  return qtest::makeNlp(1, num(k) + " x0 exp 2 x0 * - *", {}, {0}, {1e30});
}
qtest::Nlp reciprocalBudget(double k) {
  std::string obj, row;
  for (int j = 0; j < 10; ++j) {
    const std::string x = "x" + std::to_string(j);
    obj += num(kC[j]) + " " + x + " /" + (j ? " + " : " ");
    row += num(kA[j]) + " " + x + " *" + (j ? " + " : " ");
  }
  return qtest::makeNlp(1, obj + num(k) + " *", {{row + num(kBudget) + " -", 'L'}}, std::vector<double>(10, 0.0),
                        std::vector<double>(10, 1e30));
}
qtest::Nlp camel(double k) {  // the six-hump camel function over [-3, 3] x [-2, 2]
  return qtest::makeNlp(
      1, "4 x0 sqr * 2.1 x0 4 ^ * - x0 6 ^ 3 / + x0 x1 * + 4 x1 sqr * - 4 x1 4 ^ * + " + num(k) + " *", {},
      {-3, -2}, {3, 2});
}
qtest::Nlp productUnderSmallSum(double k) {  // -k XY, X + Y <= 1e-6: -2.5e-13 k at X = Y = 5e-7
  return qtest::makeNlp(1, num(k) + " x0 x1 * * neg", {{"x0 x1 + 1e-6 -", 'L'}}, {0, 0}, {1e30, 1e30});
}
qtest::Nlp indefiniteBoxQp(double k) {  // k (-X^2 + 2Y^2 + XY + 0.6X - 2.4Y) on [0, 1]^2
  return qtest::makeNlp(1, num(k) + " x0 sqr neg 2 x1 sqr * + x0 x1 * + 0.6 x0 * + 2.4 x1 * - *", {}, {0, 0},
                        {1, 1});
}

double reciprocalOptimum() {
  double s = 0.0;
  for (int j = 0; j < 10; ++j) s += std::sqrt(kA[j] * kC[j]);
  return s * s / kBudget;
}

const Kind kKinds[] = {
    {"XMinusLog", true, 1.0, xMinusLog},
    {"SquarePlusReciprocal", true, 1.5 * std::cbrt(2.0), squarePlusReciprocal},
    {"QuadraticWithRow", true, 4.0, quadraticWithRow},
    {"ExpMinusLinear", true, 2.0 - 2.0 * std::log(2.0), expMinusLinear},
    {"ReciprocalBudget", true, reciprocalOptimum(), reciprocalBudget},
    {"Camel", false, -1.0316284534898774, camel},
    {"ProductUnderSmallSum", false, -2.5e-13, productUnderSmallSum},
    // Face enumeration: the vertices, the edges' stationary points and the interior one;
    // least -0.72 at (0, 0.6), a local minimum -0.645 at (1, 0.35).
    {"IndefiniteBoxQp", false, -0.72, indefiniteBoxQp},
};

struct Case {
  int kind;
  int exponent;  // of the multiplier
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (int kind = 0; kind < static_cast<int>(std::size(kKinds)); ++kind)
    for (int e : {-12, -9, -6, 0, 6, 12}) out.push_back({kind, e});
  return out;
}

class SmallObjectiveTest : public qtest::ModelFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SmallObjectiveTest, EndsAtTheOptimumInTheObjectivesOwnSize) {
  const Case c = GetParam();
  const Kind& kind = kKinds[c.kind];
  const double k = std::pow(10.0, c.exponent), best = k * kind.optimum;
  ASSERT_EQ(kind.make(k).load(model), 0);
  int status = 0;
  double value = 0.0;
  if (kind.convex) {
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &value), 0);
    // Near optimal is a proven model's acceptable point, which callers read as optimal.
    EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_NEAR_OPT) << status;
    EXPECT_NEAR(value, best, 1e-7 * std::fabs(best));
    return;
  }
  ASSERT_EQ(KXsolveGOP(model, &status), 0);
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_GOP_OBJECTIVE, &value), 0);
  EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_LOCAL_OPT) << status;
  EXPECT_NEAR(value, best, 1e-6 * std::fabs(best));
  if (status == QORDA_STATUS_OPTIMAL) {  // a bound past the optimum would be a false proof
    double bound = 0.0;
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_GOP_BOUND, &bound), 0);
    EXPECT_LE(bound, best + 1e-9 * std::fabs(best));
  }
}

INSTANTIATE_TEST_SUITE_P(Multipliers, SmallObjectiveTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           const int e = i.param.exponent;
                           return std::string(kKinds[i.param.kind].name) + (e < 0 ? "_1em" : "_1ep") +
                                  std::to_string(std::abs(e));
                         });

}  // namespace nlp_smallobj
