// Semidefiniteness of quadratic forms read from their terms (the convexity proof's
// test): a table of forms whose answers come from numpy's eigenvalues of the dense
// Hessian (smallest eigenvalue against 1e-9 of the largest size, at least 1), large
// enough to take the diagonal test, the dense blocks and the sparse factor.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../../qorda/src/sparse_psd.h"

namespace sparse_psd_test {

using qorda::QTerm;
using Terms = std::vector<QTerm>;

// The terms of (sum c_k x_k)^2.
void addSquare(Terms& t, const std::vector<std::pair<int, double>>& sum) {
  for (size_t i = 0; i < sum.size(); ++i)
    for (size_t j = i; j < sum.size(); ++j)
      t.push_back({sum[i].first, sum[j].first, sum[i].second * sum[j].second * (i == j ? 1.0 : 2.0)});
}

// Second differences of 600 columns, sum (x[i] - 2 x[i+1] + x[i+2])^2: semidefinite
// and singular (numpy: smallest eigenvalue -5.9e-15 of 32), its diagonal not dominant.
Terms secondDifferences() {
  Terms t;
  for (int i = 0; i + 2 < 600; ++i) addSquare(t, {{i, 1.0}, {i + 1, -2.0}, {i + 2, 1.0}});
  return t;
}

// A factor covariance of 300 assets, every pair of columns (numpy: eigenvalues 2.0e-4
// to 6.7).
Terms covariance(double factor, bool specific = true) {
  std::mt19937 gen(3);
  std::normal_distribution<double> load(0.0, 0.1);
  std::uniform_real_distribution<double> spec(0.01, 0.05);
  const int n = 300;
  std::vector<std::vector<double>> f(n, std::vector<double>(5));
  std::vector<double> d(n);
  for (int i = 0; i < n; ++i) {
    for (double& v : f[i]) v = load(gen);
    d[i] = spec(gen) * spec(gen);
  }
  Terms t;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double v = i == j && specific ? d[i] : 0.0;
      for (int k = 0; k < 5; ++k) v += f[i][k] * f[j][k];
      t.push_back({i, j, factor * v});
    }
  return t;
}

// Columns paired in squares of differences, (x[2k] - x[2k+1])^2: semidefinite.
Terms pairs() {
  Terms t;
  for (int i = 0; i < 400; i += 2) addSquare(t, {{i, 1.0}, {i + 1, -1.0}});
  return t;
}

// Smoothing of 20,000 samples: sum (x[i] - y[i])^2 + 10 sum (x[i+1] - x[i])^2, the
// diagonal dominant.
Terms smoothing() {
  Terms t;
  for (int i = 0; i < 20000; ++i) t.push_back({i, i, 1.0});
  for (int i = 0; i + 1 < 20000; ++i) addSquare(t, {{i, std::sqrt(10.0)}, {i + 1, -std::sqrt(10.0)}});
  return t;
}

Terms with(Terms t, const Terms& more) {
  t.insert(t.end(), more.begin(), more.end());
  return t;
}

struct Case {
  std::string name;
  Terms terms;
  double sign;
  bool semidefinite;
};

TEST(SparsePsd, AgreesWithTheEigenvalues) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {"second differences", secondDifferences(), 1.0, true},
      // numpy: smallest eigenvalue -5.0e-5 of 32.
      {"second differences less 1e-3 x300^2", with(secondDifferences(), {{300, 300, -1e-3}}), 1.0, false},
      // numpy: -9.1e-15 of 32, rounding.
      {"second differences less 1e-12 x300^2", with(secondDifferences(), {{300, 300, -1e-12}}), 1.0, true},
      {"factor covariance", covariance(1.0), 1.0, true},
      // numpy: -9.5e-2 of 6.7.
      {"covariance with a variance of -0.05", with(covariance(1.0), {{7, 7, -0.05}}), 1.0, false},
      {"negated covariance, concave sense", covariance(-1.0), -1.0, true},
      {"covariance in the concave sense", covariance(1.0), -1.0, false},
      {"pairs", pairs(), 1.0, true},
      // numpy: -1 of 4, a block of two columns beside 200 semidefinite ones.
      {"pairs and a saddle", with(pairs(), {{400, 401, 1.0}}), 1.0, false},
      {"smoothing of 20,000", smoothing(), 1.0, true},
      {"smoothing in the concave sense", smoothing(), -1.0, false},
      {"an infinite coefficient", {{0, 0, 1.0}, {0, 1, inf}}, 1.0, false},
      // By hand: diag(1, 1, -1) times 1e-11 has the eigenvalue -1e-11, all of its size;
      // the form of a row written in small units is no more convex than at 1.
      {"x^2 + y^2 - z^2 in units of 1e-11", {{0, 0, 1e-11}, {1, 1, 1e-11}, {2, 2, -1e-11}}, 1.0, false},
      {"x^2 + y^2 - 2xy in units of 1e-11", {{0, 0, 1e-11}, {1, 1, 1e-11}, {0, 1, -2e-11}}, 1.0, true},
      // By hand: in the columns' own units z = 1e4 x, w = 1e-6 y the form is
      // -3 z^2 - 2 z w + 4 w^2, whose Hessian [[-6, -2], [-2, 8]] has determinant -52:
      // no sense of it is semidefinite, though its eigenvalue -8.7e-12 is 1e-20 of 6e8.
      {"a saddle in columns of unlike sizes", {{0, 0, -3e8}, {0, 1, -0.02}, {1, 1, 4e-12}}, -1.0, false},
      {"a saddle in columns of unlike sizes, convex sense", {{0, 0, -3e8}, {0, 1, -0.02}, {1, 1, 4e-12}}, 1.0, false},
      // (1e4 x - 1e-6 y)^2 expanded: rank one, semidefinite in any units.
      {"a square of columns of unlike sizes", {{0, 0, 1e8}, {0, 1, -2e-2}, {1, 1, 1e-12}}, 1.0, true},
      // [[2e6, 1e-9], [1e-9, 0]]: the minor of y has determinant -1e-18 < 0.
      {"a product with a column that has no square", {{0, 0, 1e6}, {0, 1, 1e-9}}, 1.0, false},
      // 0.1 xy + 0.2 xy - 0.3 xy is 0 but for rounding: x^2 alone is left.
      {"a product that cancels to rounding", {{0, 0, 1.0}, {0, 1, 0.1}, {0, 1, 0.2}, {0, 1, -0.3}}, 1.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qorda::semidefiniteForm(c.terms, c.sign, 1e-9), c.semidefinite) << c.name;
}

// A dense form proven semidefinite is also known definite, for the flat-ray search,
// only where its factor showed every eigenvalue clear of 0, and only for the form the
// proof last kept, in the sense it was proven in. The covariance without its specific
// variances is F F' with F of 5 columns: rank 5 of 300 by construction, singular.
TEST(SparsePsd, KnownDefiniteOnlyWhereTheFactorShowsIt) {
  struct Known {
    std::string name;
    Terms proven;
    double sign;
    Terms asked;
    double askedSign;
    bool definite;
  };
  const std::vector<Known> cases = {
      {"factor covariance", covariance(1.0), 1.0, covariance(1.0), 1.0, true},
      {"negated covariance, concave sense", covariance(-1.0), -1.0, covariance(-1.0), -1.0, true},
      {"asked in the other sense", covariance(-1.0), -1.0, covariance(-1.0), 1.0, false},
      {"rank 5 of 300", covariance(1.0, false), 1.0, covariance(1.0, false), 1.0, false},
      {"another form than the one proven", covariance(1.0), 1.0, covariance(2.0), 1.0, false},
      // 3,588 terms: below the size whose answer is kept.
      {"a small form", secondDifferences(), 1.0, secondDifferences(), 1.0, false},
  };
  for (const Known& c : cases) {
    EXPECT_TRUE(qorda::semidefiniteForm(c.proven, c.sign, 1e-9)) << c.name;
    EXPECT_EQ(qorda::definiteFormKnown(c.asked, c.askedSign), c.definite) << c.name;
  }
}

}  // namespace sparse_psd_test
