// The local solve at sizes far from 1: MIN -w (x_1 + ... + x_n) subject to
// x_1^2 + ... + x_n^2 <= B over free columns, for B from 1e-24 to 1e24 and w from 1e-6
// to 1e6. The row is convex, so the optimum is proven; by hand it is x_k = sqrt(B / n),
// objective -w sqrt(n B), and the row's multiplier (stationarity w = 2 lambda x_k)
// w / (2 x_k) = w sqrt(n) / (2 sqrt(B)).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlp_scale_k2 {

struct Case {
  int n;
  double bound, weight;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (int e = -24; e <= 24; e += 4)
    for (double w : {1e-6, 1.0, 1e6})
      for (int n : {1, 2}) out.push_back({n, std::pow(10.0, e), w});
  return out;
}

qtest::Nlp ballModel(const Case& c) {
  qtest::Nlp p;
  char w[64], b[64];
  std::snprintf(w, sizeof w, "%.17g", c.weight);
  std::snprintf(b, sizeof b, "%.17g", c.bound);
  std::string obj, row;
  for (int k = 0; k < c.n; ++k) {
    const std::string x = "x" + std::to_string(k);
    obj += k == 0 ? x : " " + x + " +";
    row += k == 0 ? x + " sqr" : " " + x + " sqr +";
  }
  p.objective = obj + " " + w + " * neg";
  p.row(row + " " + b + " -", 'L');
  p.nVars = c.n;
  p.lower.assign(c.n, -1e30);
  p.upper.assign(c.n, 1e30);
  return p;
}

class BallTest : public qtest::ModelFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(BallTest, ReachesTheOptimumInTheModelsOwnUnits) {
  const Case c = GetParam();
  ASSERT_EQ(ballModel(c).load(model), 0);
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  const double xk = std::sqrt(c.bound / c.n), best = -c.weight * std::sqrt(c.n * c.bound);
  double obj = 0.0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
  std::vector<double> x(c.n), y(1);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  EXPECT_EQ(KXgetDualSolution(model, y.data()), 0);
  EXPECT_NEAR(obj, best, 1e-7 * std::fabs(best));
  double sum = 0.0;
  for (double v : x) {
    EXPECT_NEAR(v, xk, 1e-6 * xk);
    sum += v * v;
  }
  EXPECT_LE(sum, c.bound * (1 + 1e-9));  // the row holds in its own size
  const double lambda = c.weight / (2.0 * xk);
  EXPECT_NEAR(std::fabs(y[0]), lambda, 1e-4 * lambda);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BallTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           const Case& c = i.param;
                           char name[64];
                           std::snprintf(name, sizeof name, "n%d_B1e%+03d_w1e%+02d", c.n,
                                         static_cast<int>(std::lround(std::log10(c.bound))),
                                         static_cast<int>(std::lround(std::log10(c.weight))));
                           std::string s(name);
                           for (char& ch : s)
                             if (ch == '+') ch = 'p';
                             else if (ch == '-') ch = 'm';
                           return s;
                         });

}  // namespace nlp_scale_k2
