// The bound from each column's curvature beyond its mixed terms, on small models whose
// least values are worked out by hand: a separable square's bound is its optimum from
// any point, a bound stops a column's fall, a row's dual enters by its sign, and a
// model with a flat direction (or one falling without end) gives none.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/qp_dominant.h"
#include "../../qorda/src/store.h"

namespace smooth_dominant_test {

constexpr double kFree = 1e30;

struct BoundCase {
  const char* name;
  int sense;                        // 1 minimise, -1 maximise
  double constant;                  // the objective's constant, linear and quadratic terms
  std::vector<double> linear;       // over X, Y
  std::vector<qorda::QTerm> quad;
  std::vector<double> lower, upper;
  std::vector<double> row;          // when not empty: row[0] X + row[1] Y + row[2] >= 0
  std::vector<double> x, y;         // the point and the row's dual
  bool found;
  double bound;                     // minimisation sense
};

std::vector<BoundCase> boundCases() {
  return {
      // (X - 3)^2 + (Y + 1)^2 at (2.9, 0): slopes -0.2 and 2, curvature 2: 0.01 + 1 - 0.01 - 1.
      {"separable squares, free", 1, 10.0, {-6.0, 2.0}, {{0, 0, 1.0}, {1, 1, 1.0}}, {-kFree, -kFree},
       {kFree, kFree}, {}, {2.9, 0.0}, {}, true, 0.0},
      // The same with X <= 1: the least is at X = 1, (1 - 3)^2 = 4, whatever the point.
      {"separable squares, a bound stops the fall", 1, 10.0, {-6.0, 2.0}, {{0, 0, 1.0}, {1, 1, 1.0}},
       {-kFree, -kFree}, {1.0, kFree}, {}, {0.5, -1.0}, {}, true, 4.0},
      // max -(X - 3)^2 - (Y + 1)^2 read as its minimisation.
      {"maximised, free", -1, -10.0, {6.0, -2.0}, {{0, 0, -1.0}, {1, 1, -1.0}}, {-kFree, -kFree},
       {kFree, kFree}, {}, {3.0, -1.0}, {}, true, 0.0},
      // X^2 + Y^2 + 0.5 X Y: curvature 2 - 0.5 = 1.5 per column; at (1, 1) slopes 2.5:
      // 2.5 - 2 * 2.5^2 / 3 = -1.666..., below the optimum 0.
      {"mixed term within the curvature", 1, 0.0, {}, {{0, 0, 1.0}, {1, 1, 1.0}, {0, 1, 0.5}}, {-kFree, -kFree},
       {kFree, kFree}, {}, {1.0, 1.0}, {}, true, 2.5 - 2.0 * 6.25 / 3.0},
      // X^2 + Y^2 with X + Y >= 2 at (1, 1), dual 2: the optimum 2 exactly.
      {"row's dual closes the bound", 1, 0.0, {}, {{0, 0, 1.0}, {1, 1, 1.0}}, {-kFree, -kFree}, {kFree, kFree},
       {1.0, 1.0, -2.0}, {1.0, 1.0}, {2.0}, true, 2.0},
      // A dual of the wrong sign is dropped: the least of X^2 + Y^2 alone, 0.
      {"row's dual of the wrong sign dropped", 1, 0.0, {}, {{0, 0, 1.0}, {1, 1, 1.0}}, {-kFree, -kFree},
       {kFree, kFree}, {1.0, 1.0, -2.0}, {1.0, 1.0}, {-2.0}, true, 0.0},
      // (X - Y)^2 + 0.1 (X + Y), free: flat along X = Y and falling there; no bound.
      {"flat direction falling", 1, 0.0, {0.1, 0.1}, {{0, 0, 1.0}, {1, 1, 1.0}, {0, 1, -2.0}}, {-kFree, -kFree},
       {kFree, kFree}, {}, {0.0, 0.0}, {}, false, 0.0},
      // The same over the box [0, 1]^2: the least at the ends, 0 at (0, 0).
      {"flat direction boxed", 1, 0.0, {0.1, 0.1}, {{0, 0, 1.0}, {1, 1, 1.0}, {0, 1, -2.0}}, {0.0, 0.0},
       {1.0, 1.0}, {}, {0.0, 0.0}, {}, true, 0.0},
  };
}

qorda::Model modelOf(const BoundCase& c) {
  qorda::Model m;
  m.nVars = 2;
  m.objSense = c.sense;
  m.convexity = 1;
  m.varType = {'C', 'C'};
  m.lower = c.lower;
  m.upper = c.upper;
  m.objective.constant = c.constant;
  for (int j = 0; j < static_cast<int>(c.linear.size()); ++j) {
    m.objective.cols.push_back(j);
    m.objective.coefs.push_back(c.linear[static_cast<size_t>(j)]);
  }
  m.objective.quad = c.quad;
  if (!c.row.empty()) {
    qorda::RowParts r;
    r.cols = {0, 1};
    r.coefs = {c.row[0], c.row[1]};
    r.constant = c.row[2];
    m.rows.push_back(r);
    m.rowType.push_back('G');
    m.nCons = 1;
  }
  return m;
}

TEST(SmoothDominantTest, BoundsWorkedByHand) {
  for (const BoundCase& c : boundCases()) {
    const qorda::Model m = modelOf(c);
    double bound = 0.0, size = 0.0;
    const bool found = qorda::dominantBound(m, c.x, c.y, bound, size);
    EXPECT_EQ(found, c.found) << c.name;
    if (!found || !c.found) continue;
    // Never above the least value, and short of it only by the rounding margin.
    EXPECT_LE(bound, c.bound) << c.name;
    EXPECT_NEAR(bound, c.bound, 1e-11 * (1.0 + std::fabs(c.bound))) << c.name;
  }
}

// A claim needs a solved point holding its rows, whose value the bound meets.
TEST(SmoothDominantTest, ClaimsOnlyAMetBound) {
  const BoundCase c = boundCases()[4];  // X^2 + Y^2, X + Y >= 2, optimum 2 at (1, 1)
  const qorda::Model m = modelOf(c);
  struct Claim {
    const char* name;
    std::vector<double> x, y;
    double objective;
    int status;
    bool closed;
  };
  const std::vector<Claim> claims = {
      {"optimum", {1.0, 1.0}, {2.0}, 2.0, QORDA_STATUS_LOCAL_OPT, true},
      {"point not solved", {1.0, 1.0}, {2.0}, 2.0, QORDA_STATUS_FEASIBLE, false},
      {"row broken", {0.9, 0.9}, {2.0}, 1.62, QORDA_STATUS_LOCAL_OPT, false},
      // (1.1, 1.1) holds the row; its value 2.42 lies 20% above the bound of 2.
      {"point above the bound", {1.1, 1.1}, {2.0}, 2.42, QORDA_STATUS_LOCAL_OPT, false},
  };
  for (const Claim& k : claims) {
    qorda::NlpOutcome o;
    o.feasible = true;
    o.status = k.status;
    o.x = k.x;
    o.y = k.y;
    o.objective = k.objective;
    double bound = 0.0;
    EXPECT_EQ(qorda::closedByDominance(m, o, bound), k.closed) << k.name;
    if (k.closed) {
      EXPECT_EQ(o.status, QORDA_STATUS_OPTIMAL) << k.name;
      EXPECT_NEAR(bound, 2.0, 1e-11) << k.name;
    }
  }
}

}  // namespace smooth_dominant_test
