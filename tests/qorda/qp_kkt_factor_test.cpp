// The active-set step's symmetric solver: well-conditioned saddle systems (a Hessian of
// 1e-4 beside rows of 1) are solved by the symmetric factors to the answers worked by
// hand; a system with a row written twice, a flat direction, or one well conditioned
// only once scaled (columns of sizes 1e-4 and 1e6, where the least-norm rank test sees
// a flat direction) goes to the least-norm solver and gives its answer bit for bit; a
// kept factorization answers a new right-hand side as a fresh one does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "../../qorda/src/least_norm_factor.h"
#include "../../qorda/src/qp_kkt_factor.h"

namespace qp_kkt_factor_test {

constexpr double kShare = 1e-12;

struct Case {
  const char* name;
  int n;
  std::vector<double> a;  // by columns (symmetric)
  std::vector<double> b, x;
  bool symmetric;
};

// Hand-worked: min h/2 (x1^2 + x2^2) over x1 + x2 = 1 gives x = 1/2 each and the row's
// multiplier -h/2; written twice, the least-norm multipliers share it.
std::vector<Case> cases() {
  return {
      {"unit Hessian", 3, {2, 0, 1, 0, 2, 1, 1, 1, 0}, {0, 0, 1}, {0.5, 0.5, -1}, true},
      {"Hessian of 1e-4 beside a row of ones", 3, {2e-4, 0, 1, 0, 2e-4, 1, 1, 1, 0}, {0, 0, 1}, {0.5, 0.5, -1e-4}, true},
      {"row written twice", 4, {2, 0, 1, 1, 0, 2, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, {0, 0, 1, 1}, {0.5, 0.5, -0.5, -0.5},
       false},
      // x1 and x2 a regressor entered twice: (x1 + x2)^2 with x1 + x2 + x3 = 1, x3^2:
      // flat along x1 - x2; least norm splits equally.
      {"flat direction", 4, {2, 2, 0, 1, 2, 2, 0, 1, 0, 0, 2, 1, 1, 1, 1, 0}, {0, 0, 0, 1}, {0.25, 0.25, 0.5, -1},
       false},
      // (1e-4 XP - 2e6 YP)^2 over the row 1e-4 XP + 1e6 YP: of full rank, but only in
      // scaled units (no hand answer: the least-norm solver's is the reference).
      {"unlike units", 3, {2e-8, -4e2, 1e-4, -4e2, 8e12, 1e6, 1e-4, 1e6, 0}, {1e-14, 0, 1e6}, {}, false},
  };
}

TEST(QpKktFactor, TableOfHandWorkedSystems) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    qorda::KktFactor f;
    std::vector<double> b = c.b;
    ASSERT_TRUE(f.solve(c.n, c.a, b, kShare));
    EXPECT_EQ(f.symmetric(), c.symmetric);
    for (std::size_t k = 0; k < c.x.size(); ++k) EXPECT_NEAR(b[k], c.x[k], 1e-15 * (1.0 + std::fabs(c.x[k]))) << k;
    if (c.symmetric) continue;
    // The least-norm solver's own answer, bit for bit.
    qorda::LeastNormFactor ln;
    std::vector<double> ref = c.b;
    int rank = 0;
    ASSERT_TRUE(ln.solve(c.n, c.n, c.a, ref, kShare, rank));
    for (int k = 0; k < c.n; ++k) EXPECT_EQ(b[k], ref[k]) << k;
  }
}

// A portfolio-like saddle system: a dense covariance of 1e-5 (factors and a diagonal)
// over 80 columns bordered by a budget row and a return row.
std::vector<double> saddle(int cols, unsigned seed) {
  std::mt19937 gen(seed);
  std::normal_distribution<double> normal(0.0, 1.0);
  const int n = cols + 2;
  std::vector<double> f(static_cast<size_t>(cols) * 3), a(static_cast<size_t>(n) * static_cast<size_t>(n), 0.0);
  for (double& v : f) v = normal(gen) * 3e-3;
  auto at = [&](int r, int c) -> double& { return a[static_cast<size_t>(c) * static_cast<size_t>(n) + static_cast<size_t>(r)]; };
  for (int i = 0; i < cols; ++i) {
    for (int j = 0; j < cols; ++j)
      for (int k = 0; k < 3; ++k) at(i, j) += 2 * f[static_cast<size_t>(i * 3 + k)] * f[static_cast<size_t>(j * 3 + k)];
    at(i, i) += 2e-5 * (1.0 + i % 7);
    at(i, cols) = at(cols, i) = 1.0;
    at(i, cols + 1) = at(cols + 1, i) = 0.02 + 0.001 * (i % 11);
  }
  return a;
}

TEST(QpKktFactor, SaddleSystemHoldsAndKeptFactorsAnswerAsFreshOnes) {
  const int cols = 80, n = cols + 2;
  const std::vector<double> a = saddle(cols, 7);
  qorda::KktFactor kept;
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 gen(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<double> b(static_cast<size_t>(n));
    for (double& v : b) v = normal(gen) * 1e-4;
    std::vector<double> x = b, fresh = b;
    ASSERT_TRUE(kept.solve(n, a, x, kShare));
    EXPECT_TRUE(kept.symmetric());
    qorda::KktFactor once;
    ASSERT_TRUE(once.solve(n, a, fresh, kShare));
    for (int k = 0; k < n; ++k) EXPECT_EQ(x[static_cast<size_t>(k)], fresh[static_cast<size_t>(k)]) << k;
    // The residual in each row's own size (long double sums).
    for (int r = 0; r < n; ++r) {
      long double sum = -b[static_cast<size_t>(r)], size = std::fabs(b[static_cast<size_t>(r)]);
      for (int c = 0; c < n; ++c) {
        const long double p = static_cast<long double>(a[static_cast<size_t>(c) * n + r]) * x[static_cast<size_t>(c)];
        sum += p;
        size += std::fabs(p);
      }
      EXPECT_LE(std::fabs(static_cast<double>(sum)), 1e-11 * static_cast<double>(size)) << r;
    }
  }
}

}  // namespace qp_kkt_factor_test
