// @RAND's generator, the stratified @QRAND samples and @RANK's ranks.
#include "numeric/fn_random.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace zolma {
namespace fn_random_test {

constexpr std::int64_t kM = 2147483647;

// The double Lehmer step in 64-bit arithmetic, independent of the factoring.
std::int64_t nextState(std::int64_t s) { return (s * 21309 % kM) * 34865 % kM; }

TEST(RandTest, ValueDependsOnlyOnTheFraction) {
  double u0 = 0.0, u = 0.0;
  randlf_(0.0, u0);
  EXPECT_EQ(u0, 0.34595759818330407);
  EXPECT_EQ(u0, nextState(1) * std::ldexp(1.0, -31));
  for (double x : {1.0, 5.0, -7.0, std::nan(""), HUGE_VAL}) {
    randlf_(x, u);
    EXPECT_EQ(u, u0) << x;
  }
  double a = 0.0, b = 0.0, c = 0.0;
  randlf_(3.25, a);
  randlf_(0.25, b);
  randlf_(-0.25, c);
  EXPECT_EQ(a, b);
  EXPECT_EQ(b, c);
  EXPECT_EQ(b, nextState(536870912) * std::ldexp(1.0, -31));
}

TEST(RandTest, ChainingFollowsTheLehmerSequence) {
  double u = 0.0;
  randlf_(0.0, u);
  std::int64_t state = nextState(1);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(static_cast<std::int64_t>(u * 2147483648.0), state);
    EXPECT_GT(u, 0.0);
    EXPECT_LT(u, 1.0);
    const double seed = u;
    randlf_(seed, u);
    state = nextState(state);
  }
}

TEST(RandTest, LibraryGeneratorScaleAndSeed) {
  std::int32_t seed = 1;
  EXPECT_DOUBLE_EQ(KXrand(seed), 0.345957598326142);
  EXPECT_EQ(seed, nextState(1));
  EXPECT_EQ(KXrand(seed), nextState(nextState(1)) * 4.656612875e-10);
  std::int32_t zero = 0;
  EXPECT_EQ(KXrand(zero), 0.0);
  EXPECT_EQ(zero, 0);
}

// Checks one batch of points [first, first + count) of an n x m sample: every
// fine stratum (1/count) of every dimension holds one point, point r lies in
// coarse stratum (r div u) mod S[j], and the coarse cells are all different.
void checkBatch(const std::vector<double>& x, int m, int first, const std::vector<int>& strata) {
  int count = 1;
  for (int s : strata) count *= s;
  std::set<std::vector<int>> cells;
  for (int j = 0; j < m; ++j) {
    std::set<int> fine;
    int u = 1;
    for (int i = 0; i < j; ++i) u *= strata[i];
    for (int r = 0; r < count; ++r) {
      const double v = x[(first + r) * m + j];
      ASSERT_GT(v, 0.0);
      ASSERT_LT(v, 1.0);
      fine.insert(static_cast<int>(v * count));
      EXPECT_EQ(static_cast<int>(v * strata[j]), (r / u) % strata[j])
          << "point " << r << " dim " << j;
    }
    EXPECT_EQ(static_cast<int>(fine.size()), count) << "dim " << j;
  }
  for (int r = 0; r < count; ++r) {
    std::vector<int> cell;
    for (int j = 0; j < m; ++j)
      cell.push_back(static_cast<int>(x[(first + r) * m + j] * strata[j]));
    cells.insert(cell);
  }
  EXPECT_EQ(static_cast<int>(cells.size()), count);
}

std::vector<double> qrand(int n, int m, std::int32_t seed,
                          std::vector<std::int32_t>* lastStrata = nullptr) {
  std::vector<double> x(static_cast<size_t>(n) * m, -1.0), w(n);
  std::vector<std::int32_t> s(m);
  EXPECT_EQ(_KXQRANDF(n, m, x.data(), seed, s.data(), w.data()), 0);
  if (lastStrata) *lastStrata = s;
  return x;
}

TEST(QrandTest, StrataOfEachBatch) {
  struct Batch {
    int first;
    std::vector<int> strata;
  };
  struct Case {
    int n, m;
    std::vector<Batch> batches;
  };
  const Case cases[] = {
      {100, 2, {{0, {10, 10}}}},
      {12, 2, {{0, {4, 3}}}},
      {15, 2, {{0, {5, 3}}}},
      {18, 2, {{0, {6, 3}}}},  // the (4, 4) batch of 16 gives way to (6, 3)
      {50, 2, {{0, {7, 7}}, {49, {1, 1}}}},
      {10, 3, {{0, {2, 2, 2}}, {8, {2, 1, 1}}}},
      {30, 4, {{0, {3, 2, 2, 2}}, {24, {3, 2, 1, 1}}}},
      {7, 1, {{0, {7}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n=" << c.n << " m=" << c.m);
    std::vector<std::int32_t> last;
    const std::vector<double> x = qrand(c.n, c.m, 12345, &last);
    for (const Batch& b : c.batches) checkBatch(x, c.m, b.first, b.strata);
    EXPECT_EQ(std::vector<int>(last.begin(), last.end()), c.batches.back().strata);
  }
}

TEST(QrandTest, SixPointsInTwoDimensions) {
  const std::vector<double> x = qrand(6, 2, 99);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(static_cast<int>(x[r * 2] * 3), r % 3) << r;
    EXPECT_EQ(x[r * 2 + 1] < 0.5, r < 3) << r;
  }
}

TEST(QrandTest, ExactValuesAndReproducibility) {
  // Two points in one dimension: W = ((0 + r1) / 2, (1 + r2) / 2); each segment
  // holds one entry, so the picks (draws 3 and 4) take index 0.
  std::int64_t s = 1;
  double r[4];
  for (double& v : r) v = (s = nextState(s)) * 4.656612875e-10;
  std::int32_t seed = 1;
  double x[2], w[2];
  std::int32_t strata[1];
  _KXQRANDF(2, 1, x, seed, strata, w);
  EXPECT_EQ(x[0], (0 + r[0]) / 2);
  EXPECT_EQ(x[1], (1 + r[1]) / 2);
  EXPECT_EQ(seed, s);  // four draws taken
  EXPECT_EQ(qrand(40, 3, 7), qrand(40, 3, 7));
  EXPECT_NE(qrand(40, 3, 7), qrand(40, 3, 8));
}

std::vector<double> rank(std::vector<double> values, std::vector<double> keys = {}, int k = 0) {
  std::vector<double> ranks(values.size(), 0.0);
  EXPECT_EQ(_RANKIT(static_cast<std::int32_t>(values.size()), values.data(), k, keys.data(),
                    ranks.data()),
            1);
  return ranks;
}

TEST(RankTest, RanksAndTies) {
  using V = std::vector<double>;
  EXPECT_EQ(rank({3, 1, 2}), (V{3, 1, 2}));
  EXPECT_EQ(rank({5, 5}, {2, 1}, 1), (V{2, 1}));
  EXPECT_EQ(rank({2, 2, 2}), (V{2, 3, 1}));
  EXPECT_EQ(rank({2, 2}), (V{1, 2}));
  EXPECT_EQ(rank({1, 1, 1, 1}), (V{2, 4, 3, 1}));
  EXPECT_EQ(rank({4, 4, 1}, {9, 1, 1, 0, 0, 0}, 2), (V{3, 2, 1}));
  EXPECT_EQ(rank({4, 4}, {1, 5, 1, 2}, 2), (V{2, 1}));  // the second key decides
  EXPECT_EQ(rank({}), V{});
}

TEST(RankTest, OrdersEveryInputByValueThenKeys) {
  std::uint32_t g = 17;
  auto next = [&g] { return (g = g * 1103515245u + 12345u) >> 16; };
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = 1 + next() % 40, k = next() % 3;
    std::vector<double> v(n), keys(static_cast<size_t>(n) * k);
    for (double& x : v) x = next() % 5;
    for (double& x : keys) x = next() % 3;
    const std::vector<double> r = rank(v, keys, k);
    std::vector<int> at(n, 0);
    for (int i = 0; i < n; ++i) {
      ASSERT_GE(r[i], 1);
      ASSERT_LE(r[i], n);
      ASSERT_EQ(at[static_cast<int>(r[i]) - 1], 0) << "rank used twice";
      at[static_cast<int>(r[i]) - 1] = i + 1;
    }
    for (int p = 0; p + 1 < n; ++p) ASSERT_LE(cmp(at[p], at[p + 1], k, v.data(), keys.data()), 0);
  }
}

// Ranks n descending values on a thread with a 256 KB stack.
void* rankDescending(void* arg) {
  auto* ranks = static_cast<std::vector<double>*>(arg);
  const int n = static_cast<int>(ranks->size());
  std::vector<double> v(n);
  for (int i = 0; i < n; ++i) v[i] = n - i;
  _RANKIT(n, v.data(), 0, nullptr, ranks->data());
  return nullptr;
}

TEST(RankTest, SortedInputKeepsTheStackShallow) {
  // Ordered input makes every partition lopsided; recursing into the long side
  // would nest 20000 deep and overflow this stack. The stack is larger than the
  // recursion needs when it takes the short side, and large enough for the static
  // thread-local storage of the solver libraries this test program links.
  std::vector<double> ranks(20000, 0.0);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 256 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, rankDescending, &ranks), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_EQ(ranks.front(), 20000);
  EXPECT_EQ(ranks.back(), 1);
}

}  // namespace fn_random_test
}  // namespace zolma
