// The kept least-norm factorization against LAPACK's dgelsy itself: for each matrix of a
// table (full rank, dependent columns, tall, wide, a symmetric saddle system, entries
// dgelsy scales first, a zero matrix) and several right-hand sides, the solution and
// the rank are dgelsy's bit for bit, whether the matrix was factored for that side or
// kept from an earlier one; a changed matrix is factored again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../../qorda/src/least_norm_factor.h"

extern "C" void dgelsy_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                        const int* ldb, int* jpvt, const double* rcond, int* rank, double* work, const int* lwork,
                        int* info);

namespace memory2_least_norm_test {

constexpr double kShare = 1e-12;

struct Dense {
  int rows = 0, cols = 0;
  std::vector<double> a;  // by columns
  double& at(int r, int c) { return a[static_cast<size_t>(c) * static_cast<size_t>(rows) + static_cast<size_t>(r)]; }
};

// dgelsy as LAPACK documents it, with its own work area query.
std::vector<double> reference(const Dense& d, std::vector<double> b, int& rank) {
  std::vector<double> a = d.a;
  const int one = 1, ldb = std::max(d.rows, d.cols);
  int info = 0, lwork = -1;
  std::vector<int> pivots(static_cast<size_t>(d.cols), 0);
  double query = 0.0;
  dgelsy_(&d.rows, &d.cols, &one, a.data(), &d.rows, b.data(), &ldb, pivots.data(), &kShare, &rank, &query, &lwork,
          &info);
  lwork = static_cast<int>(query) + 1;
  std::vector<double> work(static_cast<size_t>(lwork));
  dgelsy_(&d.rows, &d.cols, &one, a.data(), &d.rows, b.data(), &ldb, pivots.data(), &kShare, &rank, work.data(),
          &lwork, &info);
  EXPECT_EQ(info, 0);
  return b;
}

Dense randomMatrix(int rows, int cols, unsigned seed, double scale = 1.0) {
  std::mt19937 gen(seed);
  std::normal_distribution<double> normal(0.0, scale);
  Dense d{rows, cols, std::vector<double>(static_cast<size_t>(rows) * static_cast<size_t>(cols))};
  for (double& v : d.a) v = normal(gen);
  return d;
}

// Columns 2 and 5 copies of column 0 and 3 times column 1 less column 4.
Dense dependentColumns(int n, unsigned seed) {
  Dense d = randomMatrix(n, n, seed);
  for (int r = 0; r < n; ++r) {
    d.at(r, 2) = d.at(r, 0);
    d.at(r, 5) = 3.0 * d.at(r, 1) - d.at(r, 4);
  }
  return d;
}

// [H A'; A 0] with H a covariance of three factors and A a budget and a return row: the
// system a polishing step meets.
Dense saddle(int n, unsigned seed) {
  const Dense f = randomMatrix(n, 3, seed, 0.1);
  Dense d{n + 2, n + 2, std::vector<double>(static_cast<size_t>(n + 2) * static_cast<size_t>(n + 2), 0.0)};
  std::mt19937 gen(seed + 1);
  std::uniform_real_distribution<double> ret(0.02, 0.15);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double v = i == j ? 4e-4 : 0.0;
      for (int k = 0; k < 3; ++k) v += f.a[static_cast<size_t>(k * n + i)] * f.a[static_cast<size_t>(k * n + j)];
      d.at(i, j) = 2.0 * v;
    }
    const double r = ret(gen);
    d.at(n, i) = d.at(i, n) = 1.0;
    d.at(n + 1, i) = d.at(i, n + 1) = r;
  }
  return d;
}

struct Case {
  std::string name;
  Dense matrix;
};

std::vector<Case> cases() {
  return {{"full rank 30", randomMatrix(30, 30, 1)},
          {"dependent columns 12", dependentColumns(12, 2)},
          {"tall 40 x 7", randomMatrix(40, 7, 3)},
          {"wide 6 x 25", randomMatrix(6, 25, 4)},
          {"saddle 120", saddle(120, 5)},
          {"entries of 1e-300", randomMatrix(9, 9, 6, 1e-300)},
          {"entries of 1e300", randomMatrix(9, 9, 7, 1e300)},
          {"zero", Dense{5, 5, std::vector<double>(25, 0.0)}}};
}

std::vector<double> side(int size, unsigned seed, double scale) {
  std::mt19937 gen(seed);
  std::normal_distribution<double> normal(0.0, scale);
  std::vector<double> b(static_cast<size_t>(size));
  for (double& v : b) v = normal(gen);
  return b;
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b, size_t n) {
  return a.size() >= n && b.size() >= n && std::memcmp(a.data(), b.data(), n * sizeof(double)) == 0;
}

TEST(LeastNormFactor, SolutionsAndRanksAreDgelsysBitForBit) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    qorda::LeastNormFactor factor;
    const int size = std::max(c.matrix.rows, c.matrix.cols);
    // Sides of ordinary sizes, then one dgelsy scales first, then ordinary again.
    for (const double scale : {1.0, 1e-3, 1e-310, 1e5}) {
      for (unsigned seed = 10; seed < 13; ++seed) {
        std::vector<double> b = side(size, seed, scale);
        int wantRank = -1, rank = -2;
        const std::vector<double> want = reference(c.matrix, b, wantRank);
        ASSERT_TRUE(factor.solve(c.matrix.rows, c.matrix.cols, c.matrix.a, b, kShare, rank));
        EXPECT_EQ(rank, wantRank);
        EXPECT_TRUE(sameBits(b, want, static_cast<size_t>(c.matrix.cols))) << "scale " << scale << " seed " << seed;
      }
    }
  }
}

TEST(LeastNormFactor, ChangedMatrixIsFactoredAgain) {
  Dense a = saddle(40, 21);
  qorda::LeastNormFactor factor;
  std::vector<double> b = side(42, 3, 1.0), first = b;
  int rank = 0, wantRank = 0;
  ASSERT_TRUE(factor.solve(a.rows, a.cols, a.a, first, kShare, rank));
  a.at(7, 7) *= 1.0 + 1e-15;  // one entry moved by a few units of its last place
  std::vector<double> second = b;
  ASSERT_TRUE(factor.solve(a.rows, a.cols, a.a, second, kShare, rank));
  const std::vector<double> want = reference(a, b, wantRank);
  EXPECT_TRUE(sameBits(second, want, 42));
  EXPECT_FALSE(sameBits(second, first, 42));
  // A matrix of other dimensions with the same leading words.
  Dense tall{41, 40, std::vector<double>(a.a.begin(), a.a.begin() + 41 * 40)};
  std::vector<double> third = side(41, 4, 1.0);
  const std::vector<double> wantTall = reference(tall, third, wantRank);
  ASSERT_TRUE(factor.solve(tall.rows, tall.cols, tall.a, third, kShare, rank));
  EXPECT_EQ(rank, wantRank);
  EXPECT_TRUE(sameBits(third, wantTall, 40));
}

}  // namespace memory2_least_norm_test
