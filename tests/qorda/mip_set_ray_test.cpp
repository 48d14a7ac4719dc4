// The exact check of a direction along which a model with sets runs off from a point,
// on a table of small models each worked out by hand (a direction that keeps a row only
// within rounding, or a set only for a while, is no proof); and the search for such a
// direction from a point on a cut.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/mip_set_ray.h"

namespace mip_set_ray_test {

using qorda::Model;

constexpr double kInf = 1e30;

struct Row {
  std::vector<int> cols;
  std::vector<double> coefs;
  char type;
  double rhs;
};

// A model of n free continuous columns (sense 1 MIN, -1 MAX) with the rows given.
Model model(int n, int sense, std::vector<double> objective, const std::vector<Row>& rows) {
  Model m;
  m.nVars = n;
  m.nCons = static_cast<int>(rows.size());
  m.varType.assign(static_cast<size_t>(n), 'C');
  m.lower.assign(static_cast<size_t>(n), -kInf);
  m.upper.assign(static_cast<size_t>(n), kInf);
  m.objSense = sense;
  for (int j = 0; j < n; ++j)
    if (objective[static_cast<size_t>(j)] != 0.0) {
      m.objective.cols.push_back(j);
      m.objective.coefs.push_back(objective[static_cast<size_t>(j)]);
    }
  for (const Row& r : rows) {
    qorda::RowParts p;
    p.cols = r.cols;
    p.coefs = r.coefs;
    p.constant = -r.rhs;
    m.rows.push_back(p);
    m.rowType.push_back(r.type);
  }
  return m;
}

struct Case {
  const char* name;
  Model m;
  std::vector<double> x;
  std::vector<std::int64_t> d;
  bool proof;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  // MAX x0 + x1 with x0 - x1 <= 1 and at most two of x0, x1, x2 nonzero.
  Model card = model(3, -1, {1, 1, 0}, {{{0, 1}, {1, -1}, 'L', 1}});
  card.sets.push_back({4, 2, {0, 1, 2}});
  out.push_back({"two members move, the cardinality holds", card, {0, 0, 0}, {1, 1, 0}, true});
  out.push_back({"a third member moved breaks the cardinality", card, {0, 0, 0}, {1, 1, 1}, false});
  out.push_back({"a member nonzero at the point counts", card, {0, 0, 5}, {1, 1, 0}, false});
  out.push_back({"the row's side is left", card, {0, 0, 0}, {2, 1, 0}, false});
  out.push_back({"the objective falls", card, {0, 0, 0}, {-1, -1, 0}, false});
  {
    Model sos2 = model(3, -1, {1, 1, 1}, {});
    sos2.sets.push_back({2, 0, {0, 1, 2}});
    out.push_back({"SOS2: two adjacent members move", sos2, {0, 0, 0}, {0, 1, 1}, true});
    out.push_back({"SOS2: members apart", sos2, {0, 0, 0}, {1, 0, 1}, false});
    out.push_back({"SOS2: a member beside one apart at the point", sos2, {1, 0, 0}, {0, 1, 1}, false});
  }
  {
    // 0.5 x0 + 0.25 x1 - 0.75 x2 = 0 holds exactly along (1, 1, 1); 0.1 + 0.2 - 0.3 is
    // 2.8e-17 in doubles, so (1, 1, 1) leaves the row 0.1 x0 + 0.2 x1 - 0.3 x2 = 0.
    out.push_back({"an equality kept exactly",
                   model(3, -1, {1, 1, 1}, {{{0, 1, 2}, {0.5, 0.25, -0.75}, 'E', 4}}), {8, 0, 0}, {1, 1, 1}, true});
    out.push_back({"an equality kept only within rounding",
                   model(3, -1, {1, 1, 1}, {{{0, 1, 2}, {0.1, 0.2, -0.3}, 'E', 4}}), {40, 0, 0}, {1, 1, 1}, false});
    // MAX 0.1 x0 + 0.2 x1 - 0.3 x2 gains 2.8e-17 a step along (1, 1, 1): rounding only.
    out.push_back({"an objective gain of rounding only", model(3, -1, {0.1, 0.2, -0.3}, {}), {0, 0, 0}, {1, 1, 1}, false});
  }
  {
    Model bounded = model(2, 1, {1, 1}, {});
    bounded.lower[0] = 0;
    out.push_back({"towards a finite bound", bounded, {3, 0}, {-1, 0}, false});
    out.push_back({"away from a finite bound", bounded, {3, 0}, {0, -1}, true});
    bounded.semiIndex = {1};
    bounded.semiLower = {-5};
    bounded.semiUpper = {-1};
    out.push_back({"a semicontinuous column moves past its range", bounded, {3, -2}, {0, -1}, false});
  }
  return out;
}

TEST(SetRay, DirectionsCheckedExactly) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qorda::rayKeepsModel(c.m, c.x, c.d), c.proof);
  }
}

// MAX 2 X1 + 3 X2 - 4 X5 with [R1] 4 X1 - 3 X2 - 2 X3 + 4 X4 - 2 X5 = -6 and [R2]
// -2 X1 - 3 X2 - 3 X3 + X4 + 4 X5 >= -5, X1 >= 0 and X2 integers, X4 in [0, 1], at most
// three of X1..X5 nonzero and one of X4, X3. At X2 = 4, X3 = -3 (R1: -12 + 6 = -6, R2:
// -12 + 9 = -3) the direction X2 + 2, X3 - 3 runs off (R1 + 0, R2 + 3, objective + 6, by
// hand); it moves the integer X2, so an LP with the integers held finds none.
Model fuzzCase() {
  Model m = model(5, -1, {2, 3, 0, 0, -4},
                  {{{0, 1, 2, 3, 4}, {4, -3, -2, 4, -2}, 'E', -6}, {{0, 1, 2, 3, 4}, {-2, -3, -3, 1, 4}, 'G', -5}});
  m.varType[0] = m.varType[1] = 'I';
  m.lower[0] = 0;
  m.lower[3] = 0;
  m.upper[3] = 1;
  m.sets.push_back({4, 3, {4, 0, 2, 3, 1}});
  m.sets.push_back({1, 0, {3, 2}});
  return m;
}

TEST(SetRay, FoundFromAPointOnTheCut) {
  const Model m = fuzzCase();
  EXPECT_TRUE(qorda::runsOffFrom(m, {0, 4, -3, 0, 0}));
  EXPECT_TRUE(qorda::rayKeepsModel(m, {0, 4, -3, 0, 0}, {0, 2, -3, 0, 0}));
  // The same direction from a point where X1 and X5 are nonzero: four members, past the
  // cardinality.
  EXPECT_FALSE(qorda::rayKeepsModel(m, {1, 0, 0, 0, 5}, {0, 2, -3, 0, 0}));
}

// MAX X1 + X2 with X1 - X2 <= 1, X2 - X1 <= 2 runs off along X1 = X2 without its set; with
// at most one nonzero it is bounded (optimum 2 at X2 = 2, by hand): no direction from
// that point.
TEST(SetRay, NoneWhereOnlyTheSetBounds) {
  Model m = model(2, -1, {1, 1}, {{{0, 1}, {1, -1}, 'L', 1}, {{0, 1}, {-1, 1}, 'L', 2}});
  m.sets.push_back({4, 1, {0, 1}});
  EXPECT_FALSE(qorda::runsOffFrom(m, {0, 2}));
  m.sets.clear();
  EXPECT_TRUE(qorda::runsOffFrom(m, {0, 2}));
}

}  // namespace mip_set_ray_test
