// Infeasible sets of small nonlinear integer models (rows with products of two integer
// columns), checked by trying every point of a box in the test: the listed set has no
// point even with the bounds it leaves out moved far away, and every member called
// sufficient has a point without it.
#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace minlp_iis_test {

constexpr int kCols = 3;
// A bound left out of the set is moved this far out when the set is enumerated.
constexpr int kFar = 130;

// a0 x0 + a1 x1 + a2 x2 + b xi xj  (type)  rhs.
struct Row {
  std::array<int, kCols> a;
  int b, i, j;
  char type;
  double rhs;
  double value(const std::array<int, kCols>& x) const {
    return a[0] * x[0] + a[1] * x[1] + a[2] * x[2] + b * x[i] * x[j];
  }
  bool holds(const std::array<int, kCols>& x) const {
    const double v = value(x);
    return type == 'G' ? v >= rhs - 1e-9 : type == 'L' ? v <= rhs + 1e-9 : std::abs(v - rhs) <= 1e-9;
  }
  std::string postfix() const {
    std::ostringstream s;
    s << "x0 " << a[0] << " * x1 " << a[1] << " * + x2 " << a[2] << " * + x" << i << " x" << j
      << " * " << b << " * + " << rhs << " -";
    return s.str();
  }
};

struct Case {
  std::vector<Row> rows;
  std::array<int, kCols> lo, up;
};

// Whether the rows `take` (by index) have a whole point within [lo, up].
bool hasPoint(const Case& c, const std::vector<char>& take, const std::array<int, kCols>& lo,
              const std::array<int, kCols>& up) {
  std::array<int, kCols> x{};
  for (x[0] = lo[0]; x[0] <= up[0]; ++x[0])
    for (x[1] = lo[1]; x[1] <= up[1]; ++x[1])
      for (x[2] = lo[2]; x[2] <= up[2]; ++x[2]) {
        bool ok = true;
        for (size_t r = 0; r < c.rows.size() && ok; ++r) ok = !take[r] || c.rows[r].holds(x);
        if (ok) return true;
      }
  return false;
}

// Random models over small boxes that have no whole point, made from a fixed seed.
std::vector<Case> infeasibleCases() {
  std::mt19937 gen(4711);
  std::uniform_int_distribution<int> coef(-3, 3), lo(-2, 1), width(0, 3), pick(0, kCols - 1),
      rowCount(2, 3), type(0, 2), rhs(-6, 6), half(0, 1);
  std::vector<Case> cases;
  while (cases.size() < 12) {
    Case c;
    for (int j = 0; j < kCols; ++j) {
      c.lo[static_cast<size_t>(j)] = lo(gen);
      c.up[static_cast<size_t>(j)] = c.lo[static_cast<size_t>(j)] + width(gen);
    }
    const int n = rowCount(gen);
    for (int r = 0; r < n; ++r) {
      Row row{{coef(gen), coef(gen), coef(gen)}, coef(gen), pick(gen), pick(gen), "GLE"[type(gen)],
              rhs(gen) + 0.5 * half(gen)};
      c.rows.push_back(row);
    }
    if (!hasPoint(c, std::vector<char>(c.rows.size(), 1), c.lo, c.up)) cases.push_back(c);
  }
  return cases;
}

class MinlpIis : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(MinlpIis, ListedSetHasNoPointAndSufficientMembersHaveOne) {
  const Case c = infeasibleCases()[GetParam()];
  qtest::Nlp nlp;
  nlp.objective = "0";
  nlp.nVars = kCols;
  nlp.varTypes.assign(kCols, 'I');
  for (int j = 0; j < kCols; ++j) {
    nlp.lower.push_back(c.lo[static_cast<size_t>(j)]);
    nlp.upper.push_back(c.up[static_cast<size_t>(j)]);
  }
  for (const Row& r : c.rows) nlp.row(r.postfix(), r.type);
  ASSERT_EQ(nlp.load(model), 0);
  const int rc = KXfindIIS(model, 15);
  // 2081: a test left open at the step limit; 2019: the whole model kept as the set.
  ASSERT_TRUE(rc == 0 || rc == QORDA_ERR_STEP_LIMIT || rc == QORDA_ERR_NUMERIC) << rc;
  int sufRows = 0, nRows = 0, sufBounds = 0, nBounds = 0;
  std::vector<int> rows(c.rows.size()), cols(2 * kCols), kinds(2 * kCols);
  ASSERT_EQ(KXgetIIS(model, &sufRows, &nRows, rows.data(), &sufBounds, &nBounds, cols.data(),
                     kinds.data()), 0);
  ASSERT_GT(nRows + nBounds, 0) << "an infeasible model has a set";
  // The set: its rows, its bounds, the other bounds moved kFar out.
  std::vector<char> take(c.rows.size(), 0);
  for (int k = 0; k < nRows; ++k) take[static_cast<size_t>(rows[static_cast<size_t>(k)])] = 1;
  std::array<int, kCols> lo{}, up{};
  lo.fill(-kFar);
  up.fill(kFar);
  for (int k = 0; k < nBounds; ++k) {
    const auto j = static_cast<size_t>(cols[static_cast<size_t>(k)]);
    (kinds[static_cast<size_t>(k)] < 0 ? lo[j] : up[j]) = kinds[static_cast<size_t>(k)] < 0 ? c.lo[j] : c.up[j];
  }
  EXPECT_FALSE(hasPoint(c, take, lo, up)) << "the listed set has a point";
  // A sufficient row or bound: the whole model without it has a point.
  const std::vector<char> all(c.rows.size(), 1);
  for (int k = 0; k < sufRows; ++k) {
    std::vector<char> less = all;
    less[static_cast<size_t>(rows[static_cast<size_t>(k)])] = 0;
    EXPECT_TRUE(hasPoint(c, less, c.lo, c.up)) << "row " << rows[static_cast<size_t>(k)];
  }
  for (int k = 0; k < sufBounds; ++k) {
    std::array<int, kCols> l = c.lo, u = c.up;
    const auto j = static_cast<size_t>(cols[static_cast<size_t>(k)]);
    (kinds[static_cast<size_t>(k)] < 0 ? l[j] : u[j]) = kinds[static_cast<size_t>(k)] < 0 ? -kFar : kFar;
    EXPECT_TRUE(hasPoint(c, all, l, u)) << "bound of column " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MinlpIis, ::testing::Range<size_t>(0, 12));

}  // namespace minlp_iis_test
