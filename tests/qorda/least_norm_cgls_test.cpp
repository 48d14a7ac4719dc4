// Conjugate gradients on the normal equations against LAPACK's dgelsy: for a table of
// systems (tall and inconsistent, wide and consistent, tall with repeated columns, data
// far from 1) the least-norm least-squares solution agrees with dgelsy's to 1e-9 of its
// size; a system whose iterations cannot converge within their cap (columns scaled over
// eight decades, five steps) is refused with b left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "../../qorda/src/least_norm_cgls.h"

extern "C" void dgelsy_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                        const int* ldb, int* jpvt, const double* rcond, int* rank, double* work, const int* lwork,
                        int* info);

namespace least_norm_cgls_test {

struct System {
  std::string what;
  int rows, cols;
  std::vector<double> a, b;  // a by columns; b of max(rows, cols)
};

std::vector<double> dgelsy(const System& s) {
  std::vector<double> a = s.a, b = s.b;
  const int one = 1, ldb = std::max(s.rows, s.cols);
  const double rcond = 1e-12;
  int info = 0, rank = 0, lwork = -1;
  std::vector<int> pivots(static_cast<size_t>(s.cols), 0);
  double query = 0.0;
  dgelsy_(&s.rows, &s.cols, &one, a.data(), &s.rows, b.data(), &ldb, pivots.data(), &rcond, &rank, &query, &lwork,
          &info);
  lwork = static_cast<int>(query) + 1;
  std::vector<double> work(static_cast<size_t>(lwork));
  dgelsy_(&s.rows, &s.cols, &one, a.data(), &s.rows, b.data(), &ldb, pivots.data(), &rcond, &rank, work.data(),
          &lwork, &info);
  EXPECT_EQ(info, 0);
  return b;
}

// Entries normal with sd scale, the column c times colScale^(c / (cols - 1)); columns in
// repeats copies of column 0.
System randomSystem(const std::string& what, int rows, int cols, unsigned seed, double scale = 1.0,
                    double colScale = 1.0, int repeats = 0) {
  std::mt19937 gen(seed);
  std::normal_distribution<double> normal(0.0, scale);
  System s{what, rows, cols, std::vector<double>(static_cast<size_t>(rows) * static_cast<size_t>(cols)),
           std::vector<double>(static_cast<size_t>(std::max(rows, cols)), 0.0)};
  for (int c = 0; c < cols; ++c) {
    const double f = cols > 1 ? std::pow(colScale, static_cast<double>(c) / (cols - 1)) : 1.0;
    for (int r = 0; r < rows; ++r) {
      const size_t at = static_cast<size_t>(c) * static_cast<size_t>(rows) + static_cast<size_t>(r);
      s.a[at] = c > 0 && c <= repeats ? s.a[static_cast<size_t>(r)] : f * normal(gen);
    }
  }
  for (int r = 0; r < rows; ++r) s.b[static_cast<size_t>(r)] = normal(gen);
  return s;
}

double size(const std::vector<double>& v, int n) {
  double s = 0.0;
  for (int k = 0; k < n; ++k) s = std::max(s, std::fabs(v[static_cast<size_t>(k)]));
  return s;
}

TEST(LeastNormCgls, MeetsDgelsyOnWellPosedSystems) {
  const std::vector<System> table = {
      randomSystem("tall, inconsistent", 300, 120, 1),
      randomSystem("wide, consistent (least norm)", 90, 200, 2),
      randomSystem("tall, three columns repeated", 250, 100, 3, 1.0, 1.0, 3),
      randomSystem("data far from 1", 200, 150, 4, 1e-9),
  };
  for (const System& s : table) {
    const std::vector<double> want = dgelsy(s);
    std::vector<double> got = s.b;
    ASSERT_TRUE(qorda::iterativeLeastNorm(s.rows, s.cols, s.a, got, 1000)) << s.what;
    const double reach = 1e-9 * size(want, s.cols);
    for (int k = 0; k < s.cols; ++k)
      EXPECT_NEAR(got[static_cast<size_t>(k)], want[static_cast<size_t>(k)], reach) << s.what << " unknown " << k;
  }
}

TEST(LeastNormCgls, RefusesWhatItCannotMeetAndLeavesB) {
  const System s = randomSystem("columns over eight decades", 200, 150, 5, 1.0, 1e8);
  std::vector<double> b = s.b;
  EXPECT_FALSE(qorda::iterativeLeastNorm(s.rows, s.cols, s.a, b, 5));
  EXPECT_EQ(b, s.b);
  // A zero right-hand side is the zero change.
  System zero = randomSystem("zero side", 50, 40, 6);
  std::fill(zero.b.begin(), zero.b.end(), 0.0);
  std::vector<double> z = zero.b;
  z[0] = 0.0;
  ASSERT_TRUE(qorda::iterativeLeastNorm(zero.rows, zero.cols, zero.a, z, 10));
  EXPECT_EQ(size(z, zero.cols), 0.0);
}

}  // namespace least_norm_cgls_test
