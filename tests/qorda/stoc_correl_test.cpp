// Correlated sampling through the KX API: large samples of correlated random variables
// measured by the sample's own Pearson, Spearman and Kendall coefficients, a singular
// matrix, the matrix read back, and the refused matrices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "qorda_fixture.h"

namespace stoc_correl_test {

constexpr int kSamples = 4000;
constexpr int kNormal = 811, kUniform = 816;

double mean(const std::vector<double>& x) { return std::accumulate(x.begin(), x.end(), 0.0) / x.size(); }

double stddev(const std::vector<double>& x) {
  const double m = mean(x);
  double s = 0;
  for (double v : x) s += (v - m) * (v - m);
  return std::sqrt(s / x.size());
}

double pearson(const std::vector<double>& x, const std::vector<double>& y) {
  const double mx = mean(x), my = mean(y);
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    sxy += (x[k] - mx) * (y[k] - my);
    sxx += (x[k] - mx) * (x[k] - mx);
    syy += (y[k] - my) * (y[k] - my);
  }
  return sxy / std::sqrt(sxx * syy);
}

// Ranks 1..n (continuous samples: no ties).
std::vector<double> ranks(const std::vector<double>& x) {
  std::vector<std::size_t> idx(x.size());
  std::iota(idx.begin(), idx.end(), 0);
  std::sort(idx.begin(), idx.end(), [&x](std::size_t a, std::size_t b) { return x[a] < x[b]; });
  std::vector<double> r(x.size());
  for (std::size_t k = 0; k < idx.size(); ++k) r[idx[k]] = static_cast<double>(k + 1);
  return r;
}

double spearman(const std::vector<double>& x, const std::vector<double>& y) { return pearson(ranks(x), ranks(y)); }

double kendall(const std::vector<double>& x, const std::vector<double>& y) {
  double s = 0;
  for (std::size_t i = 0; i < x.size(); ++i)
    for (std::size_t j = i + 1; j < x.size(); ++j) s += ((x[i] - x[j]) * (y[i] - y[j]) > 0) ? 1 : -1;
  return 2 * s / (static_cast<double>(x.size()) * (x.size() - 1));
}

class StocCorrelTest : public qtest::ModelFixture {
 protected:
  // min X subject to X >= R0 + R1 + R2 (stage 1): the tree is one sampled stage whose
  // outcomes are the samples of the three random variables.
  void load(int first, const std::vector<double>& a1, int second, const std::vector<double>& a2) {
    qtest::Lists l;
    int objBegin = l.linear({{0, 1}}, 0);
    int objLength = static_cast<int>(l.code.size()) - objBegin;
    const int begin = static_cast<int>(l.code.size());
    l.var(0);
    for (int p = 0; p < 3; ++p) {
      l.code.insert(l.code.end(), {1092, p});
      l.op(1002);
    }
    const int length = static_cast<int>(l.code.size()) - begin;
    const int sense = 1;
    ASSERT_EQ(KXloadNLPCode(model, 1, 1, 1, static_cast<int>(l.numbers.size()), &sense, "G", "C",
                            l.code.data(), static_cast<int>(l.code.size()), nullptr,
                            l.numbers.data(), nullptr, &objBegin, &objLength, &begin, &length,
                            nullptr, nullptr),
              0);
    ASSERT_EQ(KXsetNumStages(model, 2), 0);
    const int codes[] = {-2, -2, -2, -1};
    const double values[] = {0, 0, 0};
    ASSERT_EQ(KXloadStocParData(model, codes, values), 0);
    const int vs[] = {0}, rs[] = {-1};
    ASSERT_EQ(KXloadVariableStages(model, vs), 0);
    ASSERT_EQ(KXloadConstraintStages(model, rs), 0);
    const double standard[] = {0, 1};
    ASSERT_EQ(KXaddContinuousIndep(model, 0, first, static_cast<int>(a1.size()), a1.data()), 0);
    ASSERT_EQ(KXaddContinuousIndep(model, 1, second, static_cast<int>(a2.size()), a2.data()), 0);
    ASSERT_EQ(KXaddContinuousIndep(model, 2, kNormal, 2, standard), 0);
    const int sizes[] = {-1, kSamples};
    ASSERT_EQ(KXloadSampleSizes(model, sizes), 0);
  }

  int correlate(int type, double r) {
    const int rows[] = {0}, cols[] = {1};
    const double values[] = {r};
    return KXloadCorrelationMatrix(model, 2, type, 1, rows, cols, values);
  }

  // The samples of the three random variables, one vector each.
  std::vector<std::vector<double>> sample() {
    int status = -1;
    EXPECT_EQ(KXsolveSP(model, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    std::vector<std::vector<double>> out(3);
    for (int j = 0; j < kSamples; ++j) {
      double v[3] = {0, 0, 0}, p = 0;
      EXPECT_EQ(KXgetStocParOutcomes(model, j, v, &p), 0);
      for (int k = 0; k < 3; ++k) out[static_cast<std::size_t>(k)].push_back(v[k]);
    }
    return out;
  }
};

enum class Measure { kPearson, kSpearman, kKendall };

struct Case {
  const char* what;
  int type;  // 0 Pearson, 1 Kendall, 2 Spearman
  double coefficient;
  int second;
  std::vector<double> args;
  Measure measure;
  double expected;
};

// Expected values by hand: for a Pearson coefficient r of the normals, the Spearman of
// the pair is (6 / pi) asin(r / 2) whatever the margins (0.6 -> 0.5847), and the Pearson
// of a normal with a uniform is r sqrt(3 / pi) (0.6 -> 0.5863); a rank coefficient is
// found again in the sample as given.
TEST_F(StocCorrelTest, SamplesCarryTheGivenCorrelation) {
  const Case cases[] = {
      {"two normals, Pearson", 0, 0.7, kNormal, {-5, 3}, Measure::kPearson, 0.7},
      {"two normals, negative Pearson", 0, -0.45, kNormal, {-5, 3}, Measure::kPearson, -0.45},
      {"normal and uniform, Spearman", 2, 0.5, kUniform, {0, 4}, Measure::kSpearman, 0.5},
      {"normal and uniform, Kendall", 1, -0.4, kUniform, {0, 4}, Measure::kKendall, -0.4},
      {"normal and uniform, Pearson read as ranks", 0, 0.6, kUniform, {0, 4}, Measure::kSpearman, 0.5847},
      {"normal and uniform, Pearson", 0, 0.6, kUniform, {0, 4}, Measure::kPearson, 0.5863},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> first = {10, 2};
    load(kNormal, first, c.second, c.args);
    ASSERT_EQ(correlate(c.type, c.coefficient), 0);
    const auto s = sample();
    const double got = c.measure == Measure::kPearson    ? pearson(s[0], s[1])
                       : c.measure == Measure::kSpearman ? spearman(s[0], s[1])
                                                         : kendall(s[0], s[1]);
    EXPECT_NEAR(got, c.expected, 0.03);
    // The margins stay as declared; the third variable stays independent.
    EXPECT_NEAR(mean(s[0]), 10, 0.05);
    EXPECT_NEAR(stddev(s[0]), 2, 0.05);
    if (c.second == kNormal) {
      EXPECT_NEAR(mean(s[1]), -5, 0.1);
      EXPECT_NEAR(stddev(s[1]), 3, 0.1);
    } else {
      EXPECT_NEAR(mean(s[1]), 2, 0.05);
      EXPECT_GE(*std::min_element(s[1].begin(), s[1].end()), 0);
      EXPECT_LE(*std::max_element(s[1].begin(), s[1].end()), 4);
    }
    EXPECT_NEAR(pearson(s[0], s[2]), 0, 0.05);
    EXPECT_NEAR(pearson(s[1], s[2]), 0, 0.05);
  }
}

// A coefficient of 1 makes a singular matrix: accepted, and the second normal is the
// first one rescaled, sample by sample. The same seed gives the same sample.
TEST_F(StocCorrelTest, SingularMatrixAndTheSameSeedRepeat) {
  load(kNormal, {10, 2}, kNormal, {-5, 3});
  ASSERT_EQ(correlate(0, 1.0), 0);
  const auto a = sample();
  for (int k = 0; k < kSamples; ++k) EXPECT_NEAR((a[0][k] - 10) / 2, (a[1][k] + 5) / 3, 1e-7);
  load(kNormal, {10, 2}, kNormal, {-5, 3});
  ASSERT_EQ(correlate(0, 1.0), 0);
  EXPECT_EQ(sample(), a);
}

TEST_F(StocCorrelTest, MatrixReadsBackWithoutItsDiagonal) {
  load(kNormal, {0, 1}, kNormal, {0, 1});
  int n = -1;
  EXPECT_EQ(KXgetCorrelationMatrix(model, 0, -1, &n, nullptr, nullptr, nullptr), QORDA_ERR_NO_CORRELATION);
  const int rows[] = {1, 0, 2, 0}, cols[] = {0, 0, 1, 1};
  const double values[] = {0.25, 1.0, -0.5, 0.25};
  ASSERT_EQ(KXloadCorrelationMatrix(model, 3, 2, 4, rows, cols, values), 0);
  ASSERT_EQ(KXgetCorrelationMatrix(model, 0, -1, &n, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(n, 2);
  int r[2], c[2];
  double v[2];
  ASSERT_EQ(KXgetCorrelationMatrix(model, 0, -1, &n, r, c, v), 0);
  EXPECT_EQ(std::vector<int>(r, r + 2), (std::vector<int>{0, 1}));
  EXPECT_EQ(std::vector<int>(c, c + 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(std::vector<double>(v, v + 2), (std::vector<double>{0.25, -0.5}));
  EXPECT_EQ(KXgetCorrelationMatrix(model, 0, 0, &n, r, c, v), QORDA_ERR_BAD_ARGUMENT);
}

// Refused matrices leave nothing loaded, and the model still solves uncorrelated.
TEST_F(StocCorrelTest, BadMatricesAreRefused) {
  struct Bad {
    const char* what;
    int dimension, type;
    std::vector<int> rows, cols;
    std::vector<double> values;
    int code;
  };
  // 0.9, 0.9 and -0.9: the determinant 1 - 3(0.81) - 2(0.729) is negative.
  const Bad bad[] = {
      {"not semidefinite", 3, 0, {0, 0, 1}, {1, 2, 2}, {0.9, 0.9, -0.9}, QORDA_ERR_NOT_PSD},
      {"Kendall 0.9, 0.9, -0.9 mapped", 3, 1, {0, 0, 1}, {1, 2, 2}, {0.9, 0.9, -0.9}, QORDA_ERR_NOT_PSD},
      {"coefficient above 1", 2, 0, {0}, {1}, {1.5}, QORDA_ERR_BAD_ARGUMENT},
      {"diagonal not 1", 2, 0, {0, 0}, {0, 1}, {0.5, 0.5}, QORDA_ERR_BAD_ARGUMENT},
      {"one pair, two values", 2, 0, {0, 1}, {1, 0}, {0.5, 0.4}, QORDA_ERR_BAD_ARGUMENT},
      {"wrong dimension", 3, 0, {0}, {1}, {0.5}, QORDA_ERR_BAD_ARGUMENT},
      {"unknown type", 2, 3, {0}, {1}, {0.5}, QORDA_ERR_BAD_ARGUMENT},
      {"random variable outside", 2, 0, {0}, {3}, {0.5}, QORDA_ERR_BAD_INDEX},
  };
  load(kNormal, {0, 1}, kNormal, {0, 1});
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(KXloadCorrelationMatrix(model, b.dimension, b.type, static_cast<int>(b.values.size()),
                                      b.rows.data(), b.cols.data(), b.values.data()),
              b.code);
    int n = -1;
    EXPECT_EQ(KXgetCorrelationMatrix(model, 0, -1, &n, nullptr, nullptr, nullptr), QORDA_ERR_NO_CORRELATION);
  }
  const auto s = sample();
  EXPECT_NEAR(pearson(s[0], s[1]), 0, 0.05);
  // A random variable set by an outcome table cannot be correlated.
  load(kNormal, {0, 1}, kNormal, {0, 1});
  const double probs[] = {0.5, 0.5}, values[] = {1, 2};
  const int starts[] = {0, 1, 2}, params[] = {2, 2};
  KXsetNumStages(model, 2);
  const int codes[] = {-2, -2, -2, -1};
  const double zero[] = {0, 0, 0}, standard[] = {0, 1};
  ASSERT_EQ(KXloadStocParData(model, codes, zero), 0);
  ASSERT_EQ(KXaddContinuousIndep(model, 0, kNormal, 2, standard), 0);
  ASSERT_EQ(KXaddContinuousIndep(model, 1, kNormal, 2, standard), 0);
  ASSERT_EQ(KXaddDiscreteBlocks(model, 1, 2, probs, starts, params, values), 0);
  const int r[] = {0}, c[] = {2};
  const double v[] = {0.5};
  EXPECT_EQ(KXloadCorrelationMatrix(model, 2, 0, 1, r, c, v), QORDA_ERR_STOC_DATA);
}

}  // namespace stoc_correl_test
