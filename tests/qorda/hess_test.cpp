// Sparse Hessians of instruction lists: the pattern found from the list and the values
// by edge pushing, against the dense forward-over-reverse columns on a table of
// expressions, on random lists and where a partial is infinite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../qorda/src/eval.h"
#include "../../qorda/src/eval_hess.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace hess_test {

constexpr int kCols = 6;
using Pairs = std::vector<std::pair<int, int>>;

struct List {
  std::vector<int> code;
  std::vector<double> numbers;
};

List parse(const std::string& rpn) {
  List l;
  qtest::appendRpn(rpn, l.code, l.numbers);
  return l;
}

// The dense Hessian (row-major kCols x kCols) by forward-over-reverse columns, infinite
// entries kept.
std::vector<double> denseHessian(qorda::Tape& t) {
  std::vector<double> h(kCols * kCols, 0.0);
  for (int j = 0; j < kCols; ++j) t.hessianColumn(j, 1.0, h.data() + j * kCols);
  return h;
}

// The edge-pushing entries summed into a dense matrix (both triangles), weight w.
std::vector<double> pushedHessian(qorda::Tape& t, double w) {
  std::vector<qorda::HessEntry> e;
  t.hessianEntries(w, e);
  std::vector<double> h(kCols * kCols, 0.0);
  for (const auto& x : e) {
    EXPECT_GE(x.row, x.col);
    h[x.row * kCols + x.col] += x.value;
    if (x.row != x.col) h[x.col * kCols + x.row] += x.value;
  }
  return h;
}

// Records l at x; then the pushed Hessian (weight w) must equal w times the dense one,
// infinite entries where it has them, and each nonzero must lie in the pattern.
void compareAt(const List& l, const std::vector<double>& x, double w = 1.0) {
  qorda::Tape t;
  ASSERT_EQ(t.record(l.code.data(), static_cast<int>(l.code.size()), l.numbers, x.data(), {}, true), 0);
  const std::vector<double> dense = denseHessian(t), pushed = pushedHessian(t, w);
  Pairs pattern;
  ASSERT_EQ(qorda::hessianPattern(l.code.data(), static_cast<int>(l.code.size()), pattern), 0);
  const std::set<std::pair<int, int>> in(pattern.begin(), pattern.end());
  for (int r = 0; r < kCols; ++r)
    for (int c = 0; c <= r; ++c) {
      const double d = w * dense[r * kCols + c], p = pushed[r * kCols + c];
      SCOPED_TRACE("entry " + std::to_string(r) + "," + std::to_string(c));
      if (std::isinf(d) || std::isinf(p)) {
        EXPECT_EQ(d, p);
      } else {
        EXPECT_NEAR(p, d, 1e-11 * std::max(1.0, std::fabs(d)));
      }
      if (p != 0.0) {
        EXPECT_TRUE(in.count({r, c}));
      }
    }
}

struct Case {
  std::string rpn;
  std::vector<double> x;
  Pairs pattern;  // lower triangle, sorted
};

// Products, quotients, functions of several columns, powers, rows linear in some columns.
const std::vector<Case> kCases = {
    {"x0 x1 * x2 x3 * +", {0.7, -1.3, 2, 0.5, 0, 0}, {{1, 0}, {3, 2}}},
    {"x0 x1 * x2 + x3 - 2 *", {0.7, -1.3, 2, 0.5, 0, 0}, {{1, 0}}},
    {"x0 x1 /", {0.4, 2.5, 0, 0, 0, 0}, {{1, 0}, {1, 1}}},
    {"x0 x1 + x2 /", {0.4, 2.5, 1.5, 0, 0, 0}, {{2, 0}, {2, 1}, {2, 2}}},
    {"x0 3 / x1 x1 * +", {0.4, 2.5, 0, 0, 0, 0}, {{1, 1}}},
    {"x0 x1 ^", {1.7, 2.3, 0, 0, 0, 0}, {{0, 0}, {1, 0}, {1, 1}}},
    {"x0 2.5 ^ x1 3 ^ +", {1.7, -2.3, 0, 0, 0, 0}, {{0, 0}, {1, 1}}},
    {"x0 x1 atan2 x2 *", {0.8, -0.6, 1.5, 0, 0, 0},
     {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
    {"x0 x1 + x2 + sqr", {0.3, 0.9, -0.7, 0, 0, 0},
     {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}},
    {"x0 x0 * x0 *", {1.3, 0, 0, 0, 0, 0}, {{0, 0}}},
    {"x0 x0 ln * x1 x1 ln * + x2 x2 ln * +", {0.3, 1.4, 2.2, 0, 0, 0},
     {{0, 0}, {1, 1}, {2, 2}}},
    {"x0 x1 - sqr x1 x2 - sqr + x2 x3 - sqr +", {0.3, 1.4, 2.2, -1, 0, 0},
     {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}},
    {"x0 x1 * tanh x2 x2 * *", {0.3, 0.9, -0.7, 0, 0, 0},
     {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}},
    {"x0 1 > x0 3 ^ x1 sqr if", {1.5, 2.0, 0, 0, 0, 0}, {{0, 0}, {1, 1}}},
    {"x0 x1 x2 #1058:3 x3 *", {0.5, 2.0, 1.0, 3, 0, 0}, {{3, 0}, {3, 1}, {3, 2}}},
    {"x0 x1 - abs x2 *", {2.0, 0.5, 1.5, 0, 0, 0}, {{2, 0}, {2, 1}}},
    {"x4 x1 * erf x0 neg exp *", {0.5, 0.7, 0, 0, 0.3, 0},
     {{0, 0}, {1, 0}, {1, 1}, {4, 0}, {4, 1}, {4, 4}}},
    {"x0 x1 / x2 / x5 x2 * cos -", {1.1, 0.9, 1.3, 0, 0, 0.4},
     {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {5, 2}, {5, 5}}},
    {"x0 x0 x1 * x2 * * sqr", {0.4, 1.2, -0.8, 0, 0, 0},
     {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}},
    {"x3 #1039 x0 * x1 +", {0.4, 1.2, -0.8, 2.5, 0, 0}, {}},
    {"x0 x1 + x2 x3 + * x4 x5 + *", {0.4, 1.2, -0.8, 2.5, 1, 2},
     {{2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {5, 0}, {5, 1},
      {5, 2}, {5, 3}}},
};

TEST(HessTest, PatternAndValuesOfATable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rpn);
    const List l = parse(c.rpn);
    Pairs pattern;
    ASSERT_EQ(qorda::hessianPattern(l.code.data(), static_cast<int>(l.code.size()), pattern), 0);
    EXPECT_EQ(pattern, c.pattern);
    compareAt(l, c.x);
    compareAt(l, c.x, -2.5);
  }
}

// A square root or a fractional power at 0: the infinite entries are where the dense
// evaluation has them, and a zero adjoint or factor keeps them out elsewhere.
TEST(HessTest, InfinitePartials) {
  const std::vector<std::pair<std::string, std::vector<double>>> cases = {
      {"x0 sqrt x1 *", {0, 0, 0, 0, 0, 0}},
      {"x0 sqrt x1 *", {0, 2, 0, 0, 0, 0}},
      {"x0 sqrt x1 * x1 sqr +", {0, 0, 0, 0, 0, 0}},
      {"x0 0.5 ^ x1 x2 * +", {0, 1, 2, 0, 0, 0}},
      {"x0 1.5 ^ x1 *", {0, 1, 0, 0, 0, 0}},
      {"x0 x1 - 0.75 ^ x2 sqr +", {1, 1, 3, 0, 0, 0}},
      {"x0 sqrt 0 * x1 sqr +", {0, 3, 0, 0, 0, 0}},
  };
  for (const auto& [rpn, x] : cases) {
    SCOPED_TRACE(rpn);
    compareAt(parse(rpn), x);
  }
}

// Random expression trees over the columns, at random points inside their domains.
std::string randomTree(std::mt19937& rng, int depth) {
  std::uniform_int_distribution<int> pick(0, 13), col(0, kCols - 1);
  const int k = depth <= 0 ? 0 : pick(rng);
  auto sub = [&] { return randomTree(rng, depth - 1); };
  switch (k) {
    case 0: case 1: return "x" + std::to_string(col(rng));
    case 2: return "1.5";
    case 3: return sub() + " " + sub() + " +";
    case 4: return sub() + " " + sub() + " -";
    case 5: case 6: return sub() + " " + sub() + " *";
    case 7: return sub() + " " + sub() + " sqr 1 + /";
    case 8: return sub() + " sin";
    case 9: return sub() + " sqr 1 + ln";
    case 10: return sub() + " tanh";
    case 11: return sub() + " sqr 1 + 1.5 ^";
    case 12: return sub() + " " + sub() + " atan2";
    default: return sub() + " neg";
  }
}

TEST(HessTest, RandomListsMatchTheDenseColumns) {
  std::mt19937 rng(20261215);
  std::uniform_real_distribution<double> at(-2.0, 2.0);
  int compared = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const std::string rpn = randomTree(rng, 5);
    SCOPED_TRACE(rpn);
    const List l = parse(rpn);
    std::vector<double> x(kCols);
    for (double& v : x) v = at(rng);
    qorda::Tape t;
    if (t.record(l.code.data(), static_cast<int>(l.code.size()), l.numbers, x.data(), {}, true) != 0)
      continue;  // atan2 at the origin
    compareAt(l, x, 0.75);
    ++compared;
  }
  EXPECT_GT(compared, 350);
}

TEST(HessTest, ConstantHessianOfQuadratics) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"x0 x1 * x2 3 / +", true},      {"x0 2 ^ x1 -", true},
      {"x0 x1 + sqr 0.5 *", true},     {"x0 x1 x2 * *", false},
      {"x0 3 ^", false},               {"x0 x1 /", false},
      {"x0 exp", false},               {"2 exp x0 *", true},
      {"x0 1.5 ^", false},             {"x0 x1 - abs", false},
      {"x0 0 ^ x1 1 ^ +", true},       {"x0 sqr x1 *", false},
  };
  for (const auto& [rpn, constant] : cases) {
    const List l = parse(rpn);
    EXPECT_EQ(qorda::constantHessian(l.code.data(), static_cast<int>(l.code.size()), l.numbers),
              constant)
        << rpn;
  }
}

// Many columns: a separable sum gives one entry a column, a product of two sums the
// whole block, a sum of squared differences a band; the pattern is the same.
// A list compiled once and evaluated at point after point gives what a fresh record
// at each point gives (value, gradient, pushed Hessian, bit for bit), whatever point
// came before, a point where it has no value among them; the one-pass value agrees.
TEST(HessTest, ReplayedTapeMatchesAFreshRecord) {
  const std::vector<double> shifts = {0.0, 0.37, -1.9, 0.0, 2.6};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rpn);
    const List l = parse(c.rpn);
    const int length = static_cast<int>(l.code.size());
    qorda::Tape replay;
    ASSERT_EQ(replay.compile(l.code.data(), length, l.numbers, true), 0);
    for (double shift : shifts) {
      std::vector<double> x = c.x;
      for (size_t j = 0; j < x.size(); ++j) x[j] += shift * (1.0 + 0.1 * static_cast<double>(j));
      qorda::Tape fresh;
      const int rc = fresh.record(l.code.data(), length, l.numbers, x.data(), {}, true);
      ASSERT_EQ(replay.evaluate(x.data(), {}, true), rc);
      double once = 0.0;
      const int valueRc = qorda::evaluateList(l.code.data(), length, l.numbers, x.data(), {}, once);
      if (rc != 0) continue;  // no value here (a logarithm of a negative column)
      ASSERT_EQ(valueRc, 0);
      EXPECT_EQ(once, fresh.value());
      EXPECT_EQ(replay.value(), fresh.value());
      std::vector<double> g1(kCols, 0.0), g2(kCols, 0.0);
      replay.gradient(1.0, g1.data());
      fresh.gradient(1.0, g2.data());
      EXPECT_EQ(g1, g2);
      EXPECT_EQ(pushedHessian(replay, 0.5), pushedHessian(fresh, 0.5));
    }
  }
}

// A sum of products kept as its leaves gives what its nodes give, bit for bit: value,
// gradient (with a weight), the failure where a product or sum overflows; any other
// list is read as nodes. The points put zeros, signs and rounding into every product.
TEST(HessTest, ChainOfProductsMatchesItsNodes) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"0.1 x0 * x0 * 0.2 x0 * x1 * + 0.3 x1 * x0 * - 0.7 x2 * +", true},
      {"x0 x1 * x2 x3 * + x4 - 3 +", true},
      {"x3", true},
      {"0.37 x1 * x1 * x2 * 1.1 *", true},  // one term of four factors
      {"x0 x0 x1 * +", true},
      {"x0 x0 * x1 x2 * * x3 +", false},  // a product of two products
      {"x0 x1 x2 + *", false},            // a column times a sum
      {"x0 x1 + 2 *", false},             // a number times a sum
      {"x0 x1 x2 * + x3 +", true},
      {"x0 x1 x2 * x3 + +", false},       // a sum within a term
      {"x0 2 ^ x1 +", false},
      {"x0 x1 * 2 * 3 x2 * 4 * - x3 x3 * -0.5 * +", true},  // terms of three leaves
      {"2 3 * x0 * x1 x1 * x2 * +", true},
      // every term a number times two columns (kept as one number and one word a term):
      // signs, numbers 0 and -0, a column twice, a lone term
      {"0.5 x0 * x1 * -0.25 x1 * x2 * - 0 x2 * x2 * + -0 x0 * x3 * - 3 x3 * x0 * +", true},
      {"-0 x1 * x2 * 0.3 x0 * x0 * -", true},
      {"1.7 x2 * x0 *", true},
      {"0 0.5 x0 * x1 * + -0.25 x1 * x2 * -", true},  // a sum's leading 0, as written
      {"-0 2 x1 * x1 * -", true},
      {"1e308 1e308 x0 * x1 * +", true},
      {"1 2 x0 * x1 * 3 x1 * x2 * - +", false},
      {"0.5 x0 * x1 * 0.25 x1 * x2 * - x3 +", true},  // the last term of one leaf
      {"0.5 x0 * x1 * x1 0.25 * x2 * -", true},       // a number second
      // every term added, its numbers one after another (read where they lie)
      {"0.5 x0 * x1 * -0.25 x1 * x2 * + 0 x2 * x2 * + -0 x0 * x3 * + 3 x3 * x0 * +", true},
      {"0 0.5 x0 * x1 * + 1e308 x1 * x2 * + 2 x2 * x2 * +", true},
      // marks and empty words between the terms (as the generator brackets a sum), or
      // within one (read word by word), a lone number before one term or after them
      {"#1070:-101 0 0.5 x0 * x1 * + #1000 -0.25 x1 * x2 * - #1070:-200", true},
      {"#1000 1.7 x2 * x0 * #1070", true},
      {"0.5 x0 * #1070:-7 x1 * -0.25 x1 * x2 * -", true},
      {"0 #1070:-3 -2 x1 * x1 * -", true},
      {"2 x0 * x1 * 3 -", true},
  };
  const std::vector<std::vector<double>> points = {
      {0.7, -1.3, 2.0, 0.5, 0.1, 0.0},
      {1e-3, 3.3, -0.0, 1e8, -7.0, 1.0},
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      {1e200, 1e200, 1.0, 1e300, 1.0, 1.0},  // overflows
      {-2.5, 1.0 / 3.0, 0.1, -0.2, 9.0, 4.0},
      {1e-300, 1e-300, -1e-200, 3.0, 1.0, 1.0},  // products that underflow to 0 and -0
      {-1e160, 1e160, 1.0, 0.0, 1.0, 1.0},        // a sum that overflows
  };
  for (const auto& [rpn, chain] : cases) {
    SCOPED_TRACE(rpn);
    const List l = parse(rpn);
    const int length = static_cast<int>(l.code.size());
    qorda::Tape leaves, nodes;
    ASSERT_EQ(leaves.compile(l.code.data(), length, l.numbers, false), 0);
    ASSERT_EQ(nodes.compile(l.code.data(), length, l.numbers, true), 0);
    EXPECT_EQ(leaves.isChain(), chain);
    EXPECT_FALSE(nodes.isChain());
    // Compiled as a chain only, its terms' degree says what the walks of the list say.
    qorda::Tape only;
    EXPECT_EQ(only.compileAsChain(l.code.data(), length, l.numbers), chain);
    if (chain) {
      const bool quadratic = only.chainDegree() <= 2;
      EXPECT_EQ(qorda::constantHessian(l.code.data(), length, l.numbers), quadratic);
      EXPECT_EQ(qorda::expandedForm(l.code.data(), length, l.numbers), quadratic);
    }
    for (const std::vector<double>& x : points) {
      const int rc = nodes.evaluate(x.data(), {}, true);
      ASSERT_EQ(leaves.evaluate(x.data(), {}, true), rc);
      if (rc != 0) continue;
      EXPECT_EQ(leaves.value(), nodes.value());
      std::vector<double> g1(kCols, 0.25), g2(kCols, 0.25), g3(kCols, 0.25);
      leaves.gradient(-1.7, g1.data());
      nodes.gradient(-1.7, g2.data());
      EXPECT_EQ(g1, g2);
      if (!chain) continue;
      ASSERT_EQ(only.evaluate(x.data(), {}, false), 0);
      only.gradient(-1.7, g3.data());
      EXPECT_EQ(g3, g2);
    }
  }
}

// A square written as a power with the number 2 is replayed as a product: its value is
// the power function's (the one-pass value), its gradient the one by hand, its Hessian
// the dense one, and where the square overflows both fail. A power of another number,
// or of a column, keeps the power function.
TEST(HessTest, SquaresReplayedAsProducts) {
  using Grad = std::vector<double> (*)(const std::vector<double>&);
  const std::vector<std::pair<std::string, Grad>> lists = {
      {"x0 2 ^", [](const std::vector<double>& x) { return std::vector<double>{2 * x[0], 0, 0}; }},
      {"x0 x1 - 2 ^ 10 * x2 2 ^ +",
       [](const std::vector<double>& x) {
         return std::vector<double>{20 * (x[0] - x[1]), -20 * (x[0] - x[1]), 2 * x[2]};
       }},
      {"x0 2.5 ^",
       [](const std::vector<double>& x) { return std::vector<double>{2.5 * std::pow(x[0], 1.5), 0, 0}; }},
      {"x0 2 ^ 2 ^",
       [](const std::vector<double>& x) { return std::vector<double>{4 * x[0] * x[0] * x[0], 0, 0}; }},
  };
  const std::vector<std::vector<double>> points = {
      {0.7, -1.3, 2.0, 0, 0, 0},    {-3.1, 0.2, -1e-160, 0, 0, 0}, {0.0, -0.0, 1e150, 0, 0, 0},
      {1e155, 1.0, 1.0, 0, 0, 0},   {1.0 / 3.0, 2.0, 7.0, 0, 0, 0},
  };
  int failed = 0;
  for (const auto& [rpn, byHand] : lists) {
    SCOPED_TRACE(rpn);
    const List l = parse(rpn);
    const int length = static_cast<int>(l.code.size());
    qorda::Tape t;
    ASSERT_EQ(t.compile(l.code.data(), length, l.numbers, true), 0);
    for (const std::vector<double>& x : points) {
      SCOPED_TRACE(x[0]);
      double once = 0.0;
      const int rc = qorda::evaluateList(l.code.data(), length, l.numbers, x.data(), {}, once);
      ASSERT_EQ(t.evaluate(x.data(), {}, true), rc);
      if (rc != 0) {
        ++failed;
        continue;
      }
      EXPECT_EQ(t.value(), once);
      std::vector<double> g(kCols, 0.0);
      t.gradient(1.0, g.data());
      const std::vector<double> expected = byHand(x);
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(g[j], expected[j], 1e-14 * std::max(1.0, std::fabs(expected[j])));
      compareAt(l, x, 1.5);
    }
  }
  EXPECT_GE(failed, 3);  // the squares of 1e150 and 1e155, and the fourth power of 1e155
}

// Lists that compute exactly what their linear and quadratic parts compute (sums of
// numbers, columns and products of two columns) and lists that do not (a square or a
// product of a sum, a function).
TEST(HessTest, ExpandedQuadraticForms) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"x0 x1 *", true},
      {"3 x0 * x1 * x2 2 ^ + 5 -", true},
      {"x0 x1 + 2 * x2 x2 * -", true},  // a number times a sum
      {"x0 sqr x1 4 / + x2 neg +", true},
      {"x0 x1 - 2 ^", false},          // a square of a sum
      {"x0 x1 - sqr", false},
      {"x0 x1 x2 + *", false},         // a column times a sum
      {"x0 x1 * x2 *", false},         // degree three
      {"x0 ln x1 +", false},
      {"x0 x1 /", false},
      {"x0 3 ^", false},
      {"x0 1 ^ x1 *", true},
  };
  for (const auto& [rpn, expanded] : cases) {
    const List l = parse(rpn);
    EXPECT_EQ(qorda::expandedForm(l.code.data(), static_cast<int>(l.code.size()), l.numbers), expanded) << rpn;
  }
}

TEST(HessTest, EntriesFollowTheNonzeros) {
  const int n = 20000;
  List sep, band;
  for (int j = 0; j < n; ++j) {
    qtest::appendRpn("x" + std::to_string(j) + " x" + std::to_string(j) + " ln *", sep.code,
                     sep.numbers);
    if (j > 0) sep.code.push_back(1001);
    if (j == 0) continue;
    qtest::appendRpn("x" + std::to_string(j) + " x" + std::to_string(j - 1) + " - sqr", band.code,
                     band.numbers);
    if (j > 1) band.code.push_back(1001);
  }
  std::vector<double> x(n, 0.5);
  for (int j = 0; j < n; ++j) x[j] += 1e-4 * j;
  Pairs pattern;
  std::vector<qorda::HessEntry> e;
  qorda::Tape t;
  ASSERT_EQ(qorda::hessianPattern(sep.code.data(), static_cast<int>(sep.code.size()), pattern), 0);
  EXPECT_EQ(pattern.size(), static_cast<size_t>(n));
  ASSERT_EQ(t.record(sep.code.data(), static_cast<int>(sep.code.size()), sep.numbers, x.data(), {}, true), 0);
  t.hessianEntries(1.0, e);
  EXPECT_LE(e.size(), static_cast<size_t>(2 * n));
  std::vector<double> diag(n, 0.0);
  for (const auto& v : e) {
    EXPECT_EQ(v.row, v.col);
    diag[v.row] += v.value;
  }
  for (int j = 0; j < n; j += 997) EXPECT_NEAR(diag[j], 1.0 / x[j], 1e-12);
  ASSERT_EQ(qorda::hessianPattern(band.code.data(), static_cast<int>(band.code.size()), pattern), 0);
  EXPECT_EQ(pattern.size(), static_cast<size_t>(2 * n - 1));
  ASSERT_EQ(t.record(band.code.data(), static_cast<int>(band.code.size()), band.numbers, x.data(), {}, true), 0);
  e.clear();
  t.hessianEntries(1.0, e);
  EXPECT_LE(e.size(), static_cast<size_t>(3 * n));
  diag.assign(n, 0.0);
  for (const auto& v : e) {
    if (v.row == v.col) {
      diag[v.row] += v.value;
    } else {
      EXPECT_EQ(v.value, -2.0);
    }
  }
  EXPECT_EQ(diag[0], 2.0);
  EXPECT_EQ(diag[n / 2], 4.0);
}

TEST(HessTest, MalformedListIsRefused) {
  Pairs pattern;
  const std::vector<int> shallow = {1063, 0, 1003};
  EXPECT_EQ(qorda::hessianPattern(shallow.data(), 3, pattern), QORDA_ERR_BAD_INSTRUCTION);
  const std::vector<int> cut = {1063};
  EXPECT_EQ(qorda::hessianPattern(cut.data(), 1, pattern), QORDA_ERR_BAD_INSTRUCTION);
}

// Whole solves through the sparse pattern (rows of more than eight columns), against
// answers found outside the solver.
class HessSolveTest : public qtest::ModelFixture {
 protected:
  void solve(const qtest::Nlp& p, std::vector<double>& x, double& objective) {
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_LOCAL_OPT) << status;
    x.resize(static_cast<size_t>(p.nVars));
    ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &objective), 0);
  }
};

// Maximum entropy over 60 weights summing to 1: every weight 1/60, objective -ln 60.
TEST_F(HessSolveTest, SeparableEntropy) {
  const int n = 60;
  qtest::Nlp p;
  std::string obj, sum;
  for (int j = 0; j < n; ++j) {
    const std::string x = "x" + std::to_string(j);
    obj += x + " " + x + " ln *" + (j > 0 ? " + " : " ");
    sum += x + (j > 0 ? " + " : " ");
  }
  p.objective = obj;
  p.row(sum + "1 -", 'E');
  p.nVars = n;
  p.lower.assign(n, 1e-12);
  p.upper.assign(n, 1.0);
  p.start.assign(n, 0.01);
  std::vector<double> x;
  double f = 0.0;
  solve(p, x, f);
  for (double v : x) EXPECT_NEAR(v, 1.0 / n, 1e-7);
  EXPECT_NEAR(f, -std::log(60.0), 1e-8);
}

// Smoothing of 40 samples: min sum (x - y)^2 + sum (x[j+1] - x[j])^2, whose optimum
// solves the tridiagonal system (I + L) x = y (L the path's Laplacian), solved here by
// elimination.
TEST_F(HessSolveTest, TridiagonalSmoothing) {
  const int n = 40;
  std::vector<double> y(n);
  for (int j = 0; j < n; ++j) y[j] = (j % 3) + 0.25 * j;
  qtest::Nlp p;
  std::string obj;
  for (int j = 0; j < n; ++j) {
    obj += "x" + std::to_string(j) + " " + std::to_string(y[j]) + " - sqr" + (j > 0 ? " + " : " ");
    if (j > 0) obj += "x" + std::to_string(j) + " x" + std::to_string(j - 1) + " - sqr + ";
  }
  p.objective = obj;
  p.nVars = n;
  p.lower.assign(n, -1e30);
  p.upper.assign(n, 1e30);
  std::vector<double> x;
  double f = 0.0;
  solve(p, x, f);
  // Thomas elimination of the system: diagonal 1 + degree, off-diagonal -1.
  std::vector<double> c(n), d(n), z(n);
  for (int j = 0; j < n; ++j) {
    const double diag = 1.0 + (j == 0 || j == n - 1 ? 1.0 : 2.0);
    const double m = j == 0 ? diag : diag + c[j - 1];
    c[j] = -1.0 / m;
    d[j] = (y[j] + (j > 0 ? d[j - 1] : 0.0)) / m;
  }
  for (int j = n - 1; j >= 0; --j) z[j] = d[j] - (j < n - 1 ? c[j] * z[j + 1] : 0.0);
  double expected = 0.0;
  for (int j = 0; j < n; ++j) {
    EXPECT_NEAR(x[j], z[j], 1e-7) << j;
    expected += (z[j] - y[j]) * (z[j] - y[j]) + (j > 0 ? (z[j] - z[j - 1]) * (z[j] - z[j - 1]) : 0.0);
  }
  EXPECT_NEAR(f, expected, 1e-8 * std::max(1.0, expected));
}

}  // namespace hess_test
