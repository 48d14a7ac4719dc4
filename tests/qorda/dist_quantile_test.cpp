// The inverse of every discrete distribution at the ends of the probability range (0, the
// smallest positive probability, 1 - 1e-12, 1), checked against cumulative sums of
// probability terms formed here from lgamma, not by the evaluator: the quantile q of p is
// the smallest count of the support with F(q) >= p.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

#include "../../qorda/src/eval.h"
#include "qorda/qorda.h"

namespace dist_quantile_test {

// The inverse of a distribution by its instruction code: the parameters, then p.
int inverse(int code, const std::vector<double>& params, double p, double& q) {
  std::vector<double> a = params;
  a.push_back(p);
  return qorda::evalOp(code, a.data(), static_cast<int>(a.size()), q);
}

double logChoose(double n, double k) {
  return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
}

struct Discrete {
  const char* name;
  int code;  // the inverse's instruction code
  std::vector<double> params;
  double first, last;  // the support; last = INFINITY when unbounded
  std::function<double(double)> pmf;
};

std::vector<Discrete> distributions() {
  auto binomial = [](double n, double p) {
    return [=](double k) {
      if (p == 0.0 || p == 1.0) return k == (p == 0.0 ? 0.0 : n) ? 1.0 : 0.0;
      return std::exp(logChoose(n, k) + k * std::log(p) + (n - k) * std::log1p(-p));
    };
  };
  auto poisson = [](double l) {
    return [=](double k) { return std::exp(k * std::log(l) - l - std::lgamma(k + 1)); };
  };
  auto negbin = [](double r, double p) {
    return [=](double k) {
      if (p == 1.0) return k == 0.0 ? 1.0 : 0.0;
      return std::exp(std::lgamma(k + r) - std::lgamma(r) - std::lgamma(k + 1) +
                      r * std::log(p) + k * std::log1p(-p));
    };
  };
  auto hypergeo = [](double N, double D, double n) {
    return [=](double k) {
      if (k < std::max(0.0, n + D - N) || k > std::min(n, D)) return 0.0;
      return std::exp(logChoose(D, k) + logChoose(N - D, n - k) - logChoose(N, n));
    };
  };
  auto logarithmic = [](double p) {
    return [=](double k) { return -std::pow(p, k) / (k * std::log1p(-p)); };
  };
  auto betabin = [](double n, double a, double b) {
    return [=](double k) {
      auto lbeta = [](double x, double y) {
        return std::lgamma(x) + std::lgamma(y) - std::lgamma(x + y);
      };
      return std::exp(logChoose(n, k) + lbeta(k + a, n - k + b) - lbeta(a, b));
    };
  };
  return {
      {"binomial 6 0.4", 1102, {6, 0.4}, 0, 6, binomial(6, 0.4)},
      {"binomial 6 0.9", 1102, {6, 0.9}, 0, 6, binomial(6, 0.9)},
      {"binomial 3 0.9", 1102, {3, 0.9}, 0, 3, binomial(3, 0.9)},
      {"binomial 40 0.999", 1102, {40, 0.999}, 0, 40, binomial(40, 0.999)},
      {"binomial 1 1", 1102, {1, 1}, 0, 1, binomial(1, 1)},
      {"binomial 5 0", 1102, {5, 0}, 0, 5, binomial(5, 0)},
      {"poisson 3", 1128, {3}, 0, INFINITY, poisson(3)},
      {"poisson 0.01", 1128, {0.01}, 0, INFINITY, poisson(0.01)},
      {"geometric 0.3", 1111, {0.3}, 0, INFINITY, negbin(1, 0.3)},
      {"geometric 1", 1111, {1}, 0, INFINITY, negbin(1, 1)},
      {"negative binomial 3 0.5", 1124, {3, 0.5}, 0, INFINITY, negbin(3, 0.5)},
      {"hypergeometric 20 15 10", 1114, {20, 15, 10}, 5, 10, hypergeo(20, 15, 10)},
      {"hypergeometric 50 10 8", 1114, {50, 10, 8}, 0, 8, hypergeo(50, 10, 8)},
      {"logarithmic 0.5", 1118, {0.5}, 1, INFINITY, logarithmic(0.5)},
      {"beta-binomial 6 2 3", 1169, {6, 2, 3}, 0, 6, betabin(6, 2, 3)},
  };
}

double cdf(const Discrete& d, double k) {
  double s = 0.0;
  for (double i = d.first; i <= k; ++i) s += d.pmf(i);
  return s;
}

TEST(DistQuantileTest, ExtremesAgreeWithTheCumulativeSums) {
  const double probabilities[] = {0.0, DBL_TRUE_MIN, 1e-300, 1e-12, 0.5, 1.0 - 1e-12, 1.0};
  for (const Discrete& d : distributions()) {
    for (double p : probabilities) {
      double q = -1.0;
      const int rc = inverse(d.code, d.params, p, q);
      if (p == 1.0 && std::isinf(d.last) && rc != 0) continue;  // no finite count reaches 1
      ASSERT_EQ(rc, 0) << d.name << " p=" << p;
      EXPECT_GE(q, d.first) << d.name << " p=" << p;
      EXPECT_LE(q, d.last) << d.name << " p=" << p;
      EXPECT_EQ(q, std::floor(q)) << d.name << " p=" << p;
      // F(q) reaches p (rounding of the sums aside), F(q - 1) does not.
      EXPECT_GE(cdf(d, q), p - 1e-11) << d.name << " p=" << p << " q=" << q;
      if (q > d.first) {
        EXPECT_LT(cdf(d, q - 1), p + 1e-11) << d.name << " p=" << p << " q=" << q;
      }
    }
  }
}

// The model language's @PBINOINV( N, P, PROB), by its instruction code. By hand:
// Binomial(6, 0.4): F(4) = 0.95904, F(5) = 0.995904, so 0.96 is reached at 5;
// Binomial(6, 0.9): F(5) = 1 - 0.9^6 = 0.468559 < 0.5, so the median is 6.
TEST(DistQuantileTest, BinomialInverseCode) {
  struct { double n, p, prob, expect; } cases[] = {
      {6, 0.4, 0.96, 5}, {6, 0.9, 0.5, 6}, {6, 0.4, 0.959, 4}, {6, 0.4, 1.0, 6},
      {6, 0.4, 0.0, 0},  {3, 0.9, 0.99999, 3},
  };
  for (const auto& c : cases) {
    double r = -1.0;
    ASSERT_EQ(inverse(1102, {c.n, c.p}, c.prob, r), 0) << c.n << " " << c.p << " " << c.prob;
    EXPECT_EQ(r, c.expect) << c.n << " " << c.p << " " << c.prob;
  }
  double r = 0.0;
  EXPECT_EQ(inverse(1102, {6, 0.4}, 1.5, r), QORDA_ERR_NUMERIC);
}

}  // namespace dist_quantile_test
