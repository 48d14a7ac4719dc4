// Whether the objective of an LP falls without end along some direction, in exact
// arithmetic: models whose bound rows hold one column at most (no rows, empty rows, free
// rows, rows of one entry) are decided column by column, the rest by the direction LP in
// fractions. Each answer by hand: a direction falls exactly when a column with a cost can
// move without end the way that lowers it (bounds and one-entry rows allowing), or when a
// direction keeps every bound row's sign.
#include <vector>

#include <gtest/gtest.h>

#include <coin/ClpSimplex.hpp>
#include <coin/CoinPackedMatrix.hpp>

#include "../../qorda/src/lp_ray.h"

namespace lp_ray_columns_test {

constexpr double kInf = 1e30;

struct Row {
  std::vector<double> a;  // dense over the columns; all zero for an empty row
  double lower, upper;
};

struct Case {
  const char* name;
  double sense;  // 1 minimises, -1 maximises
  std::vector<double> cost, lower, upper;
  std::vector<Row> rows;
  bool falls;
};

bool falls(const Case& c) {
  const int n = static_cast<int>(c.cost.size());
  CoinPackedMatrix matrix(false, 0, 0);
  matrix.setDimensions(0, n);
  std::vector<double> rowLower, rowUpper;
  for (const Row& r : c.rows) {
    std::vector<int> index;
    std::vector<double> value;
    for (int j = 0; j < n; ++j)
      if (r.a[static_cast<size_t>(j)] != 0.0) index.push_back(j), value.push_back(r.a[static_cast<size_t>(j)]);
    matrix.appendRow(static_cast<int>(index.size()), index.data(), value.data());
    rowLower.push_back(r.lower);
    rowUpper.push_back(r.upper);
  }
  ClpSimplex lp;
  lp.setLogLevel(0);
  lp.loadProblem(matrix, c.lower.data(), c.upper.data(), c.cost.data(), rowLower.data(), rowUpper.data());
  lp.setOptimizationDirection(c.sense);
  return qorda::exactDirectionFalls(lp);
}

TEST(LpRayColumns, FallsExactlyWhereAColumnOrADirectionLowersTheCost) {
  const std::vector<double> zero2{0, 0};
  const Case cases[] = {
      {"min x, x >= 0", 1, {1}, {0}, {kInf}, {}, false},
      {"min -x, x >= 0", 1, {-1}, {0}, {kInf}, {}, true},
      {"max x, x <= 5", -1, {1}, {-kInf}, {5}, {}, false},
      {"max x, x >= 0", -1, {1}, {0}, {kInf}, {}, true},
      {"min x, x <= 0", 1, {1}, {-kInf}, {0}, {}, true},
      {"no costs over free columns", 1, {0, 0, 0}, {-kInf, -kInf, -kInf}, {kInf, kInf, kInf}, {}, false},
      {"boxed columns", 1, {1, -1}, {0, 0}, {1, 2}, {}, false},
      {"one boxed, one falling", 1, {1, -1e-12}, {0, 0}, {1, kInf}, {}, true},
      {"an empty equality row", 1, {-1, 0}, zero2, {kInf, kInf}, {{{0, 0}, 0, 0}}, true},
      {"an empty row, no fall", 1, {1, 0}, zero2, {kInf, kInf}, {{{0, 0}, 0, 0}}, false},
      {"a free row", 1, {-1, 0}, zero2, {kInf, kInf}, {{{1, 1}, -kInf, kInf}}, true},
      {"a row that caps x", 1, {-1, 0}, zero2, {kInf, kInf}, {{{1, 0}, -kInf, 4}}, false},
      {"x = y, both rising", 1, {-1, -1}, zero2, {kInf, kInf}, {{{1, -1}, 0, 0}}, true},
      {"x + y <= 3 caps both", 1, {-1, -1}, zero2, {kInf, kInf}, {{{1, 1}, -kInf, 3}}, false},
      {"x - y >= 1, y free", 1, {0, 1}, {-kInf, -kInf}, {5, kInf}, {{{1, -1}, 1, kInf}}, true},
      {"-x <= 4 holds x below only", 1, {-1, 0}, {-kInf, 0}, {kInf, kInf}, {{{-1, 0}, -kInf, 4}}, true},
      {"-2x >= -4 caps a free x", 1, {-1, 0}, {-kInf, 0}, {kInf, kInf}, {{{-2, 0}, -4, kInf}}, false},
      {"x >= -4 holds x below, cost wants down", 1, {1, 0}, {-kInf, 0}, {kInf, kInf}, {{{1, 0}, -4, kInf}}, false},
      {"x = 3 fixes x, y falls", 1, {-1, -1}, zero2, {kInf, kInf}, {{{1, 0}, 3, 3}}, true},
      {"x = 3 fixes x, y boxed", 1, {-1, -1}, zero2, {kInf, 5}, {{{1, 0}, 3, 3}}, false},
      {"3 <= x <= 9 as a row, maximised", -1, {1, 0}, {-kInf, 0}, {kInf, kInf}, {{{1, 0}, 3, 9}}, false},
      {"x <= 4 and x - y = 0 cap y", 1, {0, -1}, {-kInf, -kInf}, {kInf, kInf},
       {{{1, 0}, -kInf, 4}, {{1, -1}, 0, 0}}, false},
      {"x >= 4 and x - y = 0 free y upwards", 1, {0, -1}, {-kInf, -kInf}, {kInf, kInf},
       {{{1, 0}, 4, kInf}, {{1, -1}, 0, 0}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(falls(c), c.falls) << c.name;
}

}  // namespace lp_ray_columns_test
