// The logarithm of a sum of exponentials whose terms overflow (or underflow) the double
// range: value, gradient and Hessian of the tape (dense columns and edge pushing) and the
// value of a plain evaluation, against the closed forms of log-sum-exp (softmax weights
// p_k: gradient sum p_k a_k, Hessian sum p_k a_k a_k' - g g') computed here from shifted
// exponents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../qorda/src/eval.h"
#include "nlp_fixture.h"
#include "qorda/qorda.h"

namespace nlpwide_expsum_test {

constexpr int kCols = 3;

// One term w * exp(a'x + d) of the sum, or the constant c (a = 0, d = log c, w = 1).
struct Term {
  double w;
  std::vector<double> a;
  double d;
};

struct Case {
  std::string rpn;  // over x0..x2
  std::vector<Term> terms;
  std::vector<double> x;
};

// log(sum w exp(a'x + d)) and its derivatives from exponents shifted by their largest.
void closedForm(const Case& c, double& f, std::vector<double>& g, std::vector<double>& h) {
  std::vector<double> t;
  for (const Term& s : c.terms) {
    double u = s.d + std::log(s.w);
    for (int j = 0; j < kCols; ++j) u += s.a[j] * c.x[j];
    t.push_back(u);
  }
  const double top = *std::max_element(t.begin(), t.end());
  double sum = 0.0;
  for (double u : t) sum += std::exp(u - top);
  f = top + std::log(sum);
  g.assign(kCols, 0.0);
  h.assign(kCols * kCols, 0.0);
  for (size_t k = 0; k < t.size(); ++k) {
    const double p = std::exp(t[k] - top) / sum;
    for (int i = 0; i < kCols; ++i) {
      g[i] += p * c.terms[k].a[i];
      for (int j = 0; j < kCols; ++j) h[i * kCols + j] += p * c.terms[k].a[i] * c.terms[k].a[j];
    }
  }
  for (int i = 0; i < kCols; ++i)
    for (int j = 0; j < kCols; ++j) h[i * kCols + j] -= g[i] * g[j];
}

const std::vector<Case>& cases() {
  static const std::vector<Case> t = {
      // Two terms far past exp's range, their difference small: the softmax splits.
      {"x0 800 + exp x1 x2 - 799 + exp + ln",
       {{1, {1, 0, 0}, 800}, {1, {0, 1, -1}, 799}},
       {0.5, -0.25, 0.5}},
      // Weighted terms, a quotient and a constant; one term dominates by 30.
      {"3 x0 2 * 900 + exp * x1 870 + exp 4 / + 2 + ln",
       {{3, {2, 0, 0}, 900}, {0.25, {0, 1, 0}, 870}, {2, {0, 0, 0}, 0}},
       {1.0, 0.5, 0.0}},
      // Every term below exp's range: the sum underflows to 0 unshifted.
      {"x0 -800 + exp x1 -801 + exp + x2 -805 + exp + ln",
       {{1, {1, 0, 0}, -800}, {1, {0, 1, 0}, -801}, {1, {0, 0, 1}, -805}},
       {0.5, 0.25, 1.0}},
      // Within the range: evaluated as written.
      {"x0 exp x1 x2 + exp + 1 + ln",
       {{1, {1, 0, 0}, 0}, {1, {0, 1, 1}, 0}, {1, {0, 0, 0}, 0}},
       {0.3, -0.7, 0.2}},
  };
  return t;
}

TEST(NlpwideExpSum, ValueGradientAndHessianPastTheRange) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.rpn);
    std::vector<int> code;
    std::vector<double> numbers;
    qtest::appendRpn(c.rpn, code, numbers);
    double f = 0.0;
    std::vector<double> g, h;
    closedForm(c, f, g, h);
    double value = 0.0;
    std::vector<double> grad(kCols), hess(kCols * kCols);
    ASSERT_EQ(qorda::evalListAt(code, numbers, kCols, c.x.data(), value, grad.data(), hess.data()), 0);
    EXPECT_NEAR(value, f, 1e-13 * std::fabs(f));
    for (int i = 0; i < kCols; ++i) EXPECT_NEAR(grad[i], g[i], 1e-12);
    for (int i = 0; i < kCols * kCols; ++i) EXPECT_NEAR(hess[i], h[i], 1e-12);
    // The sparse Hessian by edge pushing, lower triangle, weighted by 2.
    qorda::Tape tape;
    ASSERT_EQ(tape.record(code.data(), static_cast<int>(code.size()), numbers, c.x.data(), {}, true), 0);
    std::vector<qorda::HessEntry> entries;
    tape.hessianEntries(2.0, entries);
    std::vector<double> pushed(kCols * kCols, 0.0);
    for (const auto& e : entries) pushed[e.row * kCols + e.col] += e.value;
    for (int i = 0; i < kCols; ++i)
      for (int j = 0; j <= i; ++j) EXPECT_NEAR(pushed[i * kCols + j], 2.0 * h[i * kCols + j], 2e-12);
    // A plain evaluation (no tape kept) gives the same value.
    double plain = 0.0;
    ASSERT_EQ(qorda::evaluateList(code.data(), static_cast<int>(code.size()), numbers, c.x.data(), {}, plain), 0);
    EXPECT_NEAR(plain, f, 1e-13 * std::fabs(f));
  }
}

// A tape evaluated at a point past the range and then at one within it gives the
// unshifted value there (no shift left behind), bit for bit as a plain evaluation.
TEST(NlpwideExpSum, ShiftDoesNotOutliveItsPoint) {
  std::vector<int> code;
  std::vector<double> numbers;
  qtest::appendRpn("x0 exp x1 exp + 1 + ln", code, numbers);
  qorda::Tape tape;
  const double far[kCols] = {900.0, 899.0, 0.0}, near[kCols] = {0.5, -0.5, 0.0};
  ASSERT_EQ(tape.record(code.data(), static_cast<int>(code.size()), numbers, far, {}, true), 0);
  EXPECT_NEAR(tape.value(), 900.0 + std::log1p(std::exp(-1.0)), 1e-12);
  ASSERT_EQ(tape.evaluate(near, {}, true), 0);
  double plain = 0.0;
  ASSERT_EQ(qorda::evaluateList(code.data(), static_cast<int>(code.size()), numbers, near, {}, plain), 0);
  EXPECT_EQ(tape.value(), plain);
}

// Sums that are not of positive terms are not rewritten: past the range they stay a
// domain error, as any overflow does.
TEST(NlpwideExpSum, OtherSumsStillOverflow) {
  for (const std::string rpn : {"x0 800 + exp x1 exp - ln", "x0 800 + exp -2 * x1 exp + ln",
                                "x0 800 + exp x1 800 + exp + sqrt"}) {
    SCOPED_TRACE(rpn);
    std::vector<int> code;
    std::vector<double> numbers;
    qtest::appendRpn(rpn, code, numbers);
    const double x[kCols] = {1.0, 0.0, 0.0};
    double value = 0.0;
    EXPECT_EQ(qorda::evalListAt(code, numbers, kCols, x, value, nullptr, nullptr), QORDA_ERR_NUMERIC);
    EXPECT_EQ(qorda::evaluateList(code.data(), static_cast<int>(code.size()), numbers, x, {}, value),
              QORDA_ERR_NUMERIC);
  }
}

}  // namespace nlpwide_expsum_test
