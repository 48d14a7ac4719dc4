// Integer nonlinear search with special ordered, cardinality and semicontinuous sets:
// each optimum is checked against an enumeration written here, apart from the library:
// every choice the sets allow (which members may be nonzero, which piece of a
// semicontinuous column, which integer value) fixes a box, and the convex separable
// rest (min sum f_j(x_j) with sum x_j >= b) is solved on it by its multiplier.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace minlp_sets_test {

using qtest::Nlp;

constexpr int kCols = 4;
constexpr double kNeed = 4.0;  // sum of the columns at least this
const double kTarget[kCols] = {3.0, 1.0, 2.5, 0.5};
const double kWeight[kCols] = {1.0, 2.0, 1.0, 3.0};

// f_j(x) = w_j (x - a_j)^2, and for column 2 also exp(x / 2) when `withExp`.
double f(int j, double x, bool withExp) {
  double v = kWeight[j] * (x - kTarget[j]) * (x - kTarget[j]);
  if (withExp && j == 2) v += std::exp(0.5 * x);
  return v;
}

struct Box {
  double lo[kCols], up[kCols];
};

// argmin over [lo, up] of f_j(x) - lambda x (convex: ternary search).
double argminShifted(int j, double lambda, double lo, double up, bool withExp) {
  for (int it = 0; it < 200; ++it) {
    const double a = lo + (up - lo) / 3, b = up - (up - lo) / 3;
    if (f(j, a, withExp) - lambda * a <= f(j, b, withExp) - lambda * b) up = b;
    else lo = a;
  }
  return 0.5 * (lo + up);
}

// The least objective over the box with sum x >= kNeed; +inf without a point.
double solveBox(const Box& box, bool withExp) {
  auto point = [&](double lambda, double* x) {
    double sum = 0;
    for (int j = 0; j < kCols; ++j) sum += x[j] = argminShifted(j, lambda, box.lo[j], box.up[j], withExp);
    return sum;
  };
  double x[kCols];
  if (point(0.0, x) < kNeed - 1e-12) {
    double lo = 0.0, hi = 1e6;
    if (point(hi, x) < kNeed - 1e-9) return INFINITY;
    for (int it = 0; it < 200; ++it) {
      const double mid = 0.5 * (lo + hi);
      (point(mid, x) < kNeed ? lo : hi) = mid;
    }
    point(hi, x);
  }
  double v = 0;
  for (int j = 0; j < kCols; ++j) v += f(j, x[j], withExp);
  return v;
}

// Every box the sets allow: `choices` gives, per column, the intervals it may take.
double enumerate(const std::vector<std::vector<std::pair<double, double>>>& perColumn,
                 const std::function<bool(const Box&)>& allowed, bool withExp) {
  double best = INFINITY;
  Box box{};
  std::function<void(int)> walk = [&](int j) {
    if (j == kCols) {
      if (allowed(box)) best = std::min(best, solveBox(box, withExp));
      return;
    }
    for (auto [lo, up] : perColumn[static_cast<size_t>(j)]) {
      box.lo[j] = lo;
      box.up[j] = up;
      walk(j + 1);
    }
  };
  walk(0);
  return best;
}

bool zero(const Box& b, int j) { return b.lo[j] == 0.0 && b.up[j] == 0.0; }

std::vector<std::vector<std::pair<double, double>>> zeroOrFree() {
  return std::vector<std::vector<std::pair<double, double>>>(kCols, {{0.0, 0.0}, {0.0, 5.0}});
}

Nlp makeModel(bool withExp) {
  Nlp m;
  m.nVars = kCols;
  std::string obj;
  for (int j = 0; j < kCols; ++j) {
    obj += std::to_string(kWeight[j]) + " x" + std::to_string(j) + " " + std::to_string(kTarget[j]) +
           " - sqr * ";
    if (j > 0) obj += "+ ";
  }
  if (withExp) obj += "x2 0.5 * exp + ";
  m.objective = obj;
  m.row("x0 x1 + x2 + x3 + " + std::to_string(kNeed) + " -", 'G');
  m.lower.assign(kCols, 0.0);
  m.upper.assign(kCols, 5.0);
  return m;
}

struct Case {
  const char* name;
  std::vector<char> types;  // set types, one set a case but for the mixed one
  std::vector<std::vector<int>> members;
  std::vector<int> card;
  std::vector<int> semi;                      // semicontinuous columns
  std::vector<double> semiLower, semiUpper;
  std::vector<char> varTypes;
  std::vector<std::vector<std::pair<double, double>>> choices;
  std::function<bool(const Box&)> allowed;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  out.push_back({"SOS1", {1}, {{0, 1, 2, 3}}, {0}, {}, {}, {}, {}, zeroOrFree(), [](const Box& b) {
                   int open = 0;
                   for (int j = 0; j < kCols; ++j) open += zero(b, j) ? 0 : 1;
                   return open <= 1;
                 }});
  out.push_back({"SOS2", {2}, {{0, 1, 2, 3}}, {0}, {}, {}, {}, {}, zeroOrFree(), [](const Box& b) {
                   int first = -1, last = -1;
                   for (int j = 0; j < kCols; ++j)
                     if (!zero(b, j)) last = j, first = first < 0 ? j : first;
                   return first < 0 || last - first <= 1;
                 }});
  {  // x0 and x1 binary, exactly one of them 1
    std::vector<std::vector<std::pair<double, double>>> c(kCols, {{0.0, 5.0}});
    c[0] = c[1] = {{0.0, 0.0}, {1.0, 1.0}};
    out.push_back({"SOS3", {3}, {{0, 1}}, {0}, {}, {}, {}, {}, c,
                   [](const Box& b) { return b.lo[0] + b.lo[1] == 1.0; }});
  }
  out.push_back({"cardinality 2", {4}, {{0, 1, 2, 3}}, {2}, {}, {}, {}, {}, zeroOrFree(),
                 [](const Box& b) {
                   int open = 0;
                   for (int j = 0; j < kCols; ++j) open += zero(b, j) ? 0 : 1;
                   return open <= 2;
                 }});
  {  // x1 in {0} or [3, 5], x3 in {0} or [2.5, 4]
    std::vector<std::vector<std::pair<double, double>>> c(kCols, {{0.0, 5.0}});
    c[1] = {{0.0, 0.0}, {3.0, 5.0}};
    c[3] = {{0.0, 0.0}, {2.5, 4.0}};
    out.push_back({"semicontinuous", {}, {}, {}, {1, 3}, {3.0, 2.5}, {5.0, 4.0}, {}, c,
                   [](const Box&) { return true; }});
  }
  {  // x0 integer, SOS1 over x1 and x2, x3 in {0} or [1.5, 5]
    std::vector<std::vector<std::pair<double, double>>> c(kCols);
    for (int v = 0; v <= 5; ++v) c[0].emplace_back(v, v);
    c[1] = c[2] = {{0.0, 0.0}, {0.0, 5.0}};
    c[3] = {{0.0, 0.0}, {1.5, 5.0}};
    out.push_back({"integer, SOS1 and semicontinuous", {1}, {{1, 2}}, {0}, {3}, {1.5}, {5.0},
                   {'I', 'C', 'C', 'C'}, c,
                   [](const Box& b) { return zero(b, 1) || zero(b, 2); }});
  }
  return out;
}

void loadSets(KXmodel model, const Case& c) {
  if (!c.types.empty()) {
    std::vector<int> begin{0}, members;
    for (const auto& s : c.members) {
      members.insert(members.end(), s.begin(), s.end());
      begin.push_back(static_cast<int>(members.size()));
    }
    ASSERT_EQ(KXloadSETSData(model, static_cast<int>(c.types.size()), c.types.data(),
                             c.card.data(), begin.data(), members.data()),
              0);
  }
  if (!c.semi.empty()) {
    ASSERT_EQ(KXloadSemiContData(model, static_cast<int>(c.semi.size()), c.semi.data(),
                                 c.semiLower.data(), c.semiUpper.data()),
              0);
  }
}

class MinlpSetsTest : public qtest::ModelFixture {};

// General nonlinear objective (exp), convex by rules: every node is a convex problem
// bounded by its tangent, so the search proves the enumeration's optimum (status 1).
TEST_F(MinlpSetsTest, NonlinearSearchMatchesEnumeration) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    Nlp m = makeModel(true);
    m.varTypes = c.varTypes;
    ASSERT_EQ(m.load(model), 0);
    loadSets(model, c);
    int status = 0;
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double objective = 0;
    std::vector<double> x(kCols);
    ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
    const double expected = enumerate(c.choices, c.allowed, true);
    EXPECT_NEAR(objective, expected, 1e-5 * std::max(1.0, std::fabs(expected)));
    double sum = 0;
    for (double v : x) sum += v;
    EXPECT_GE(sum, kNeed - 1e-6);
  }
}

// A convex quadratic objective: the same search is proven (status 1), through
// KXoptimizeQP and KXsolveGOP as well.
TEST_F(MinlpSetsTest, QuadraticSearchIsProven) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const double expected = enumerate(c.choices, c.allowed, false);
    for (int call = 0; call < 3; ++call) {
      Nlp m = makeModel(false);
      m.varTypes = c.varTypes;
      ASSERT_EQ(m.load(model), 0);
      loadSets(model, c);
      int status = 0;
      const int rc = call == 0 ? KXsolveMIP(model, &status)
                               : call == 1 ? KXoptimizeQP(model, &status) : KXsolveGOP(model, &status);
      ASSERT_EQ(rc, 0) << call;
      EXPECT_EQ(status, QORDA_STATUS_OPTIMAL) << call;
      double objective = 0;
      ASSERT_EQ(KXgetMIPSolution(model, &objective, nullptr), 0);
      EXPECT_NEAR(objective, expected, 1e-5 * std::max(1.0, expected)) << call;
    }
  }
}

// Sets that leave no point: SOS3 over two members whose upper bounds are below 1, and a
// cardinality 1 against a row that needs two members.
TEST_F(MinlpSetsTest, SetsWithoutAPointAreInfeasible) {
  {
    Nlp m = makeModel(true);
    m.upper = {0.5, 0.5, 5, 5};
    ASSERT_EQ(m.load(model), 0);
    Case c{"SOS3", {3}, {{0, 1}}, {0}, {}, {}, {}, {}, {}, {}};
    loadSets(model, c);
    int status = 0;
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_TRUE(status == QORDA_STATUS_INFEASIBLE || status == QORDA_STATUS_LOCAL_INFEAS) << status;
  }
  {
    Nlp m = makeModel(false);
    m.upper = {3, 3, 3, 3};
    ASSERT_EQ(m.load(model), 0);
    Case c{"card 1", {4}, {{0, 1, 2, 3}}, {1}, {}, {}, {}, {}, {}, {}};
    loadSets(model, c);
    int status = 0;
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);  // 3 < 4: proven (convex quadratic)
  }
}

}  // namespace minlp_sets_test
