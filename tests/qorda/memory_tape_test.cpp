// Tapes kept small: a number pushed again shares one node, and a list read as nodes
// after it proved no chain keeps no chain room. Values, gradients and Hessians against
// hand arithmetic, and against the single pass that records nothing.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../qorda/src/eval.h"
#include "../../qorda/src/opcodes.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace memory_tape_test {

constexpr int kCols = 3;

struct Case {
  std::string rpn;
  double value;
  std::vector<double> grad;  // kCols entries
  std::vector<double> hess;  // kCols x kCols, row-major
};

// x = (1.5, -0.5, 2); each answer worked out by hand.
const std::vector<double> kX = {1.5, -0.5, 2.0};

std::vector<Case> cases() {
  const double r = std::pow(2.0, -0.5), l2 = std::log(2.0);
  return {
      // 10 (x0 - x1)^2 + 10 (x1 - x2)^2: the exponent 2 and the factor 10 twice each.
      {"x0 x1 - 2 ^ 10 * x1 x2 - 2 ^ 10 * +", 102.5, {40, -90, 50}, {20, -20, 0, -20, 40, -20, 0, -20, 20}},
      // 2 * 2 * x0 + 2^x1: one number as both operands, then as a base.
      {"2 2 * x0 * 2 x1 ^ +", 6.0 + r, {4, l2 * r, 0}, {0, 0, 0, 0, l2 * l2 * r, 0, 0, 0, 0}},
      // (3 x0 + 3 x2) / 3
      {"x0 3 * 3 x2 * + 3 /", 3.5, {1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // x0 x1 + x2^2: starts as a chain of products, then is none.
      {"x0 x1 * x2 2 ^ +", 3.25, {-0.5, 1.5, 4}, {0, 1, 0, 1, 0, 0, 0, 0, 2}},
      // (x0 - 2)^2 * 2 + (x2 - 2)^2 / 2: one number as subtrahend, exponent, factor, divisor.
      {"x0 2 - 2 ^ 2 * x2 2 - 2 ^ 2 / +", 0.5, {-2, 0, 0}, {4, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
}

void expectNear(double got, double want) { EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, std::fabs(want))); }

TEST(MemoryTapeTest, SharedNumbersGiveTheHandValuesAndDerivatives) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.rpn);
    std::vector<int> code;
    std::vector<double> numbers;
    qtest::appendRpn(c.rpn, code, numbers);
    double v = 0.0, single = 0.0;
    std::vector<double> g(kCols), h(kCols * kCols);
    ASSERT_EQ(qorda::evalListAt(code, numbers, kCols, kX.data(), v, g.data(), h.data()), 0);
    expectNear(v, c.value);
    for (int j = 0; j < kCols; ++j) expectNear(g[j], c.grad[j]);
    for (int k = 0; k < kCols * kCols; ++k) expectNear(h[k], c.hess[k]);
    ASSERT_EQ(qorda::evaluateList(code.data(), static_cast<int>(code.size()), numbers, kX.data(), {}, single), 0);
    EXPECT_EQ(v, single);
  }
}

// One tape compiled in turn as nodes (for gradients only, after the chain reading
// failed), as a chain, and as nodes with second partials: each evaluation is the hand
// value, so nothing of one reading is left to the next.
TEST(MemoryTapeTest, OneTapeRecompiledBetweenChainAndNodes) {
  const std::vector<std::pair<std::string, bool>> lists = {
      {"x0 x1 * x2 2 ^ +", false}, {"x0 x1 * 2 x2 * +", false}, {"x0 x1 * x2 2 ^ +", true},
      {"x0 x1 * 2 x2 * +", false}};
  const std::vector<double> values = {3.25, 3.25, 3.25, 3.25};
  const std::vector<std::vector<double>> grads = {{-0.5, 1.5, 4}, {-0.5, 1.5, 2}, {-0.5, 1.5, 4}, {-0.5, 1.5, 2}};
  qorda::Tape t;
  for (size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(lists[i].first);
    std::vector<int> code;
    std::vector<double> numbers;
    qtest::appendRpn(lists[i].first, code, numbers);
    ASSERT_EQ(t.compile(code.data(), static_cast<int>(code.size()), numbers, lists[i].second), 0);
    EXPECT_EQ(t.isChain(), i % 2 == 1);
    ASSERT_EQ(t.evaluate(kX.data(), {}, true), 0);
    expectNear(t.value(), values[i]);
    std::vector<double> g(kCols, 0.0);
    t.gradient(1.0, g.data());
    for (int j = 0; j < kCols; ++j) expectNear(g[j], grads[i][j]);
  }
}

#ifdef __GLIBC__
// A written-out x'Vx over 300 columns (90,000 terms of a number and two columns) is kept
// in 12 bytes a term, not in its leaves' 25; its value and gradient are the form's.
TEST(MemoryTapeTest, DenseQuadraticFormKeptCompactly) {
  constexpr int n = 300;
  std::vector<double> x(n), v(static_cast<size_t>(n) * n);
  for (int i = 0; i < n; ++i) x[static_cast<size_t>(i)] = 0.01 * (i % 17) - 0.05;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) v[static_cast<size_t>(i) * n + j] = 1.0 / (1 + i + j);
  std::vector<int> code;
  std::vector<double> numbers;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      code.insert(code.end(), {qorda::OP_PUSHNUM, static_cast<int>(numbers.size()), qorda::OP_PUSHVAR, i,
                               qorda::OP_MULTIPLY, qorda::OP_PUSHVAR, j, qorda::OP_MULTIPLY});
      if (i + j > 0) code.push_back(qorda::OP_PLUS);
      numbers.push_back(v[static_cast<size_t>(i) * n + j]);
    }
  const size_t before = mallinfo2().uordblks;
  qorda::Tape t;
  ASSERT_EQ(t.compile(code.data(), static_cast<int>(code.size()), numbers, false), 0);
  const size_t held = mallinfo2().uordblks - before;
  EXPECT_TRUE(t.isChain());
  EXPECT_LT(held, 13u * n * n) << held << " bytes for " << n * n << " terms";
  ASSERT_EQ(t.evaluate(x.data(), {}, true), 0);
  std::vector<double> g(n, 0.0);
  t.gradient(1.0, g.data());
  double value = 0.0;
  for (int i = 0; i < n; ++i) {
    double vx = 0.0, vtx = 0.0;
    for (int j = 0; j < n; ++j) {
      vx += v[static_cast<size_t>(i) * n + j] * x[j];
      vtx += v[static_cast<size_t>(j) * n + i] * x[j];
    }
    value += x[i] * vx;
    expectNear(g[i], vx + vtx);
  }
  expectNear(t.value(), value);
}
#endif

}  // namespace memory_tape_test
