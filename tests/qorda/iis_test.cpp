// Irreducible infeasible and unbounded sets: every set found is checked with glpsol
// (infeasible as a whole, feasible with any one member dropped; sufficient members make
// the whole model feasible when dropped alone), on a table of small LPs and MIPs and on
// larger models with one planted conflict; limits and the stop request give partial sets.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "glpk_check.h"

namespace iis_test {

using qtest::Keep;
using qtest::Lp;

constexpr double kFree = -1e30;

struct Iis {
  int sufficientRows = 0, sufficientBounds = 0;
  std::vector<int> rows, cols, kinds;
};

Iis fetch(KXmodel model) {
  int nSufRows = 0, nRows = 0, nSufBounds = 0, nBounds = 0;
  EXPECT_EQ(KXgetIIS(model, &nSufRows, &nRows, nullptr, &nSufBounds, &nBounds, nullptr, nullptr), 0);
  Iis s;
  s.rows.resize(static_cast<size_t>(nRows));
  s.cols.resize(static_cast<size_t>(nBounds));
  s.kinds.resize(static_cast<size_t>(nBounds));
  EXPECT_EQ(KXgetIIS(model, &nSufRows, &nRows, s.rows.data(), &nSufBounds, &nBounds,
                     s.cols.data(), s.kinds.data()), 0);
  s.sufficientRows = nSufRows;
  s.sufficientBounds = nSufBounds;
  return s;
}

Keep keepOnly(const Lp& lp, const Iis& s) {
  Keep k{std::vector<char>(lp.rows.size(), 0), std::vector<char>(static_cast<size_t>(lp.nVars), 0),
         std::vector<char>(static_cast<size_t>(lp.nVars), 0)};
  for (int i : s.rows) k.rows[static_cast<size_t>(i)] = 1;
  for (size_t b = 0; b < s.cols.size(); ++b)
    (s.kinds[b] < 0 ? k.lower : k.upper)[static_cast<size_t>(s.cols[b])] = 1;
  return k;
}

// Member m of the set: rows first, then bounds; dropped from keep.
void drop(Keep& k, const Iis& s, size_t m) {
  if (m < s.rows.size()) {
    k.rows[static_cast<size_t>(s.rows[m])] = 0;
    return;
  }
  const size_t b = m - s.rows.size();
  (s.kinds[b] < 0 ? k.lower : k.upper)[static_cast<size_t>(s.cols[b])] = 0;
}

// The set is infeasible, irreducible, and split into sufficient and necessary members
// as the whole model says.
void checkIis(const Lp& lp, const Iis& s) {
  const Keep set = keepOnly(lp, s);
  EXPECT_FALSE(qtest::glpsolve(lp, set, false).feasible()) << "the set has a point";
  const size_t members = s.rows.size() + s.cols.size();
  for (size_t m = 0; m < members; ++m) {
    SCOPED_TRACE("member " + std::to_string(m));
    Keep less = set;
    drop(less, s, m);
    EXPECT_TRUE(qtest::glpsolve(lp, less, false).feasible()) << "the set is reducible";
    Keep whole = Keep::all(lp);
    drop(whole, s, m);
    const bool sufficient = m < s.rows.size() ? static_cast<int>(m) < s.sufficientRows
                                              : static_cast<int>(m - s.rows.size()) < s.sufficientBounds;
    EXPECT_EQ(qtest::glpsolve(lp, whole, false).feasible(), sufficient);
  }
}

struct Case {
  const char* name;
  Lp lp;
  size_t rows, bounds;  // the size of the set (every irreducible set of the case has it)
};

Lp make(int n, std::vector<double> lower, std::vector<double> upper, std::vector<char> types = {}) {
  Lp lp;
  lp.nVars = n;
  lp.lower = std::move(lower);
  lp.upper = std::move(upper);
  lp.varTypes = std::move(types);
  return lp;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  {  // x + y >= 10 against x + y <= 5; the other rows play no part.
    Lp lp = make(3, {0, 0, 0}, {1e30, 1e30, 1e30});
    lp.row({{0, 1}, {1, 1}}, 'G', 10);
    lp.row({{0, 1}}, 'L', 100);
    lp.row({{0, 1}, {1, 1}}, 'L', 5);
    lp.row({{2, 1}}, 'G', 1);
    out.push_back({"two rows", lp, 2, 0});
  }
  {  // x + y <= 3 with x >= 2 a row and y >= 2 a bound.
    Lp lp = make(2, {0, 2}, {1e30, 1e30});
    lp.row({{0, 1}, {1, 1}}, 'L', 3);
    lp.row({{0, 1}}, 'G', 2);
    out.push_back({"row and bound", lp, 2, 1});
  }
  {  // A cycle of free columns: x - y >= 1, y - z >= 1, z - x >= 1.
    Lp lp = make(3, {kFree, kFree, kFree}, {1e30, 1e30, 1e30});
    lp.row({{0, 1}, {1, -1}}, 'G', 1);
    lp.row({{1, 1}, {2, -1}}, 'G', 1);
    lp.row({{2, 1}, {0, -1}}, 'G', 1);
    lp.row({{0, 1}, {2, 1}}, 'L', 50);
    out.push_back({"cycle", lp, 3, 0});
  }
  {  // x + y = 10 with upper bounds 3 and 4.
    Lp lp = make(2, {0, 0}, {3, 4});
    lp.row({{0, 1}, {1, 1}}, 'E', 10);
    out.push_back({"equality and upper bounds", lp, 1, 2});
  }
  {  // Two separate conflicts: no member is sufficient.
    Lp lp = make(2, {0, 0}, {1e30, 1e30});
    lp.row({{0, 1}}, 'G', 5);
    lp.row({{0, 1}}, 'L', 3);
    lp.row({{1, 1}}, 'G', 5);
    lp.row({{1, 1}}, 'L', 3);
    out.push_back({"two conflicts", lp, 2, 0});
  }
  {  // 2x + 2y = 3 has no integer point in the box of the rows; the relaxation has one.
    Lp lp = make(2, {kFree, kFree}, {1e30, 1e30}, {'I', 'I'});
    lp.row({{0, 2}, {1, 2}}, 'E', 3);
    lp.row({{0, 1}}, 'L', 4);
    lp.row({{0, 1}}, 'G', -4);
    lp.row({{1, 1}}, 'L', 4);
    lp.row({{1, 1}}, 'G', -4);
    out.push_back({"integer parity", lp, 1, 0});
  }
  {  // 1.5 <= x + y <= 1.8 with integers, beside rows that play no part.
    Lp lp = make(3, {0, 0, 0}, {10, 10, 10}, {'I', 'I', 'C'});
    lp.row({{2, 1}, {0, 1}}, 'L', 9);
    lp.row({{0, 1}, {1, 1}}, 'G', 1.5);
    lp.row({{2, 1}}, 'G', 1);
    lp.row({{0, 1}, {1, 1}}, 'L', 1.8);
    out.push_back({"integer gap", lp, 2, 0});
  }
  {  // An integer model whose relaxation is already infeasible.
    Lp lp = make(2, {0, 0}, {1e30, 1e30}, {'I', 'C'});
    lp.row({{0, 1}, {1, 1}}, 'G', 5);
    lp.row({{0, 1}, {1, 1}}, 'L', 4);
    lp.row({{0, 1}}, 'L', 3);
    out.push_back({"integer, relaxation infeasible", lp, 2, 0});
  }
  {  // The elastic phase takes a row the set does not need, and it is the last one:
     // x >= 2 against 10x + 10y <= 10 (y >= 0); 0.5y >= 0.5 is violated in the least
     // violation (x = 1, y = 0: 1 + 0.5 beats any violation of the heavy row), becomes
     // hard, but holds beside x >= 2 (x = 2, y = 1) and beside the heavy row (x = 0, y = 1).
    Lp lp = make(2, {0, 0}, {1e30, 1e30});
    lp.row({{0, 1}}, 'G', 2);
    lp.row({{0, 10}, {1, 10}}, 'L', 10);
    lp.row({{1, 0.5}}, 'G', 0.5);
    out.push_back({"last elastic row not needed", lp, 2, 1});
  }
  {  // An integer column whose bounds hold no integer.
    Lp lp = make(2, {0, 0.2}, {5, 0.8}, {'C', 'I'});
    lp.row({{0, 1}, {1, 1}}, 'L', 4);
    out.push_back({"empty integer column", lp, 0, 2});
  }
  // x + y - 3z <= -1, x >= 13, z <= 2 as rows, y >= 0 as a bound: x + y - 3z >= 7. The
  // rows hold together over free columns (x = 13, y = -100, z = 0), which Clp's dual
  // simplex denied when y came first in the row, so y >= 0 went. Both orders of x, y.
  for (bool yFirst : {true, false}) {
    Lp lp = make(3, {kFree, 0, kFree}, {1e30, 1e30, 1e30});
    lp.row(yFirst ? qtest::Terms{{1, 1}, {0, 1}, {2, -3}} : qtest::Terms{{0, 1}, {1, 1}, {2, -3}}, 'L', -1);
    lp.row({{0, 1}}, 'G', 13);
    lp.row({{2, 1}}, 'L', 2);
    out.push_back({yFirst ? "free columns, y met first" : "free columns, x met first", lp, 3, 1});
  }
  return out;
}

class IisTest : public qtest::ModelFixture {};

TEST_F(IisTest, TableOfSmallModels) {
  if (!qtest::haveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.lp.load(model), 0);
    ASSERT_EQ(KXfindIIS(model, 15), 0);
    const Iis s = fetch(model);
    EXPECT_EQ(s.rows.size(), c.rows);
    EXPECT_EQ(s.cols.size(), c.bounds);
    checkIis(c.lp, s);
  }
}

// A feasible model of n columns and m rows around a known point, with a conflict
// planted over three columns: x0 + x1 + x2 >= 20 while each of them is at most 5.
Lp planted(int n, int m, bool integer) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coef(-5, 5), pick(0, n - 1);
  Lp lp = make(n, std::vector<double>(static_cast<size_t>(n), 0.0),
               std::vector<double>(static_cast<size_t>(n), 10.0));
  if (integer) lp.varTypes.assign(static_cast<size_t>(n), 'I');
  std::vector<double> point(static_cast<size_t>(n));
  for (auto& v : point) v = pick(rng) % 10;
  for (int i = 0; i < m; ++i) {
    qtest::Terms t;
    double at = 0;
    for (int k = 0; k < 4; ++k) {
      int j = pick(rng), c = coef(rng);
      if (c == 0) continue;
      bool seen = false;
      for (auto& term : t) seen = seen || term.first == j;
      if (seen) continue;
      t.emplace_back(j, c);
      at += c * point[static_cast<size_t>(j)];
    }
    lp.row(t, i % 2 ? 'L' : 'G', i % 2 ? at + 3 : at - 3);
  }
  for (int j = 0; j < 3; ++j) lp.row({{j, 1}}, 'L', 5);
  lp.row({{0, 1}, {1, 1}, {2, 1}}, 'G', 20);
  return lp;
}

TEST_F(IisTest, PlantedConflictInLargerModels) {
  if (!qtest::haveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  for (bool integer : {false, true}) {
    SCOPED_TRACE(integer ? "integer" : "linear");
    const Lp lp = planted(integer ? 60 : 400, integer ? 80 : 600, integer);
    ASSERT_EQ(lp.load(model), 0);
    ASSERT_EQ(KXfindIIS(model, 15), 0);
    const Iis s = fetch(model);
    EXPECT_FALSE(s.rows.empty());
    checkIis(lp, s);
  }
}

TEST_F(IisTest, FeasibleModelGivesEmptySet) {
  Lp lp = make(2, {0, 0}, {1e30, 1e30});
  lp.row({{0, 1}, {1, 1}}, 'L', 5);
  ASSERT_EQ(lp.load(model), 0);
  ASSERT_EQ(KXfindIIS(model, 15), 0);
  const Iis s = fetch(model);
  EXPECT_TRUE(s.rows.empty());
  EXPECT_TRUE(s.cols.empty());
}

TEST_F(IisTest, LevelWithoutReductionKeepsAnInfeasibleSet) {
  if (!qtest::haveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  const Lp lp = cases()[1].lp;
  ASSERT_EQ(lp.load(model), 0);
  ASSERT_EQ(KXfindIIS(model, 1), 0);  // rows reduced, bounds not: every finite bound stays
  const Iis s = fetch(model);
  EXPECT_EQ(s.rows.size(), 2u);
  EXPECT_EQ(s.cols.size(), 2u);  // the lower bounds of x and y
  EXPECT_EQ(s.sufficientRows, 0);
  EXPECT_FALSE(qtest::glpsolve(lp, keepOnly(lp, s), false).feasible());
}

// A limit or a stop request ends the search with its code; what it gives is then an
// infeasible set (possibly reducible) or nothing.
TEST_F(IisTest, LimitsAndStopGivePartialSets) {
  if (!qtest::haveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  const Lp lp = planted(400, 600, false);
  ASSERT_EQ(lp.load(model), 0);
  ASSERT_EQ(KXsetModelDouParameter(model, 1558, 30.0), 0);
  EXPECT_EQ(KXfindIIS(model, 15), QORDA_ERR_ITERATION_LIMIT);
  Iis s = fetch(model);
  if (!s.rows.empty()) {
    EXPECT_FALSE(qtest::glpsolve(lp, keepOnly(lp, s), false).feasible());
  }
  EXPECT_EQ(s.sufficientRows, 0);
  // Enough iterations for the first phase but not for the deletion filter: the set
  // is infeasible and larger than the irreducible one or of its size, all necessary.
  ASSERT_EQ(KXsetModelDouParameter(model, 1558, -1.0), 0);
  int calls = 0;
  auto stopLate = [](KXmodel, int, void* data) { return ++*static_cast<int*>(data) > 400 ? 1 : 0; };
  ASSERT_EQ(KXsetCallback(model, stopLate, &calls), 0);
  const int rc = KXfindIIS(model, 15);
  EXPECT_TRUE(rc == QORDA_ERR_INTERRUPTED || rc == 0) << rc;
  s = fetch(model);
  if (rc != 0) {
    EXPECT_EQ(s.sufficientRows, 0);
    if (!s.rows.empty()) {
      EXPECT_FALSE(qtest::glpsolve(lp, keepOnly(lp, s), false).feasible());
    }
  }
  auto stopNow = [](KXmodel, int, void*) { return 1; };
  ASSERT_EQ(KXsetCallback(model, stopNow, nullptr), 0);
  EXPECT_EQ(KXfindIIS(model, 15), QORDA_ERR_INTERRUPTED);
}

// Nonlinear models are searched by minlp_iis_test.cpp's tests; a feasible one (x * y <= 1
// at x = y = 0) has no set.
TEST_F(IisTest, RefusesUnloadedModelsAndFindsNoSetInFeasibleOnes) {
  EXPECT_EQ(KXfindIIS(model, 15), QORDA_ERR_NO_MODEL);
  EXPECT_EQ(KXfindIUS(model, 15), QORDA_ERR_NO_MODEL);
  EXPECT_EQ(KXfindIIS(nullptr, 15), QORDA_ERR_BAD_HANDLE);
  // x * y <= 1
  qtest::Lists l;
  int objBegin = l.linear({{0, 1}}, 0), objLength = static_cast<int>(l.code.size());
  int rowBegin = static_cast<int>(l.code.size());
  l.var(0);
  l.var(1);
  l.op(1003);
  l.num(1);
  l.op(1002);
  int rowLength = static_cast<int>(l.code.size()) - rowBegin, sense = 1;
  ASSERT_EQ(KXloadNLPCode(model, 1, 1, 2, static_cast<int>(l.numbers.size()), &sense, "L",
                          nullptr, l.code.data(), static_cast<int>(l.code.size()), nullptr,
                          l.numbers.data(), nullptr, &objBegin, &objLength, &rowBegin,
                          &rowLength, nullptr, nullptr), 0);
  EXPECT_EQ(KXfindIIS(model, 15), 0);
  EXPECT_TRUE(fetch(model).rows.empty());
}

// ---- Unbounded sets ---------------------------------------------------------------

std::vector<int> fetchIus(KXmodel model, int& sufficient) {
  int n = 0;
  EXPECT_EQ(KXgetIUS(model, &sufficient, &n, nullptr), 0);
  std::vector<int> cols(static_cast<size_t>(n));
  EXPECT_EQ(KXgetIUS(model, &sufficient, &n, cols.data()), 0);
  return cols;
}

// The model with every column outside `free` boxed to [-box, box] within its bounds.
Lp boxedBut(Lp lp, const std::vector<int>& free, double box) {
  if (lp.lower.empty()) lp.lower.assign(static_cast<size_t>(lp.nVars), 0.0);
  if (lp.upper.empty()) lp.upper.assign(static_cast<size_t>(lp.nVars), 1e30);
  for (int j = 0; j < lp.nVars; ++j) {
    if (std::find(free.begin(), free.end(), j) != free.end()) continue;
    lp.lower[static_cast<size_t>(j)] = std::max(lp.lower[static_cast<size_t>(j)], -box);
    lp.upper[static_cast<size_t>(j)] = std::min(lp.upper[static_cast<size_t>(j)], box);
  }
  return lp;
}

TEST_F(IisTest, UnboundedSetsAreIrreducible) {
  if (!qtest::haveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  struct UnboundedCase {
    Lp lp;
    size_t size;  // every irreducible set of the case has it
    double box = 1e4;  // holds the points of the model's other columns
  };
  std::vector<UnboundedCase> table;
  {  // min -x - y, x - y <= 1: y alone runs off; x needs y.
    Lp lp = make(2, {0, 0}, {1e30, 1e30});
    lp.objective = {{0, -1}, {1, -1}};
    lp.row({{0, 1}, {1, -1}}, 'L', 1);
    table.push_back({lp, 1});
  }
  {  // max x + z, x - y <= 2, z - y <= 30, z <= 4: x and y run off together.
    Lp lp = make(3, {0, 0, 0}, {1e30, 1e30, 4});
    lp.sense = -1;
    lp.objective = {{0, 1}, {2, 1}};
    lp.row({{0, 1}, {1, -1}}, 'L', 2);
    lp.row({{2, 1}, {1, -1}}, 'L', 30);
    table.push_back({lp, 2});
  }
  {  // min -w with w free in w - u - v = 0, u, v >= 0 and u <= 1: w and v run off.
    Lp lp = make(3, {kFree, 0, 0}, {1e30, 1, 1e30}, {'C', 'I', 'C'});
    lp.objective = {{0, -1}};
    lp.row({{0, 1}, {1, -1}, {2, -1}}, 'E', 0);
    table.push_back({lp, 2});
  }
  {  // Badly scaled (coefficients from 8e-9 to 8e8): X1 (cost 4000) and X2 (cost 1), free,
     // lie only in the second row (<=) with positive coefficients, so each runs off alone; the
     // other columns' points lie near X3 = 970860.
    Lp lp = make(5, {kFree, kFree, kFree, 0, kFree}, {1e30, 1e30, 1e30, 1e30, 1e30});
    lp.objective = {{0, 4000}, {1, 1}, {2, 4}, {3, 1}, {4, 1}};
    lp.row({{2, 1}, {3, 0.01}, {4, -8000}}, 'G', 970860);
    lp.row({{0, 50}, {1, 80}, {2, -5e8}, {4, -9}}, 'L', -20227);
    lp.row({{2, -8e-9}, {3, 1000}, {4, -8e8}}, 'L', -1535.2);
    table.push_back({lp, 1, 1e7});
  }
  for (auto& [lp, size, box] : table) {
    ASSERT_EQ(lp.load(model), 0);
    ASSERT_EQ(KXfindIUS(model, 15), 0);
    int sufficient = 0;
    const std::vector<int> cols = fetchIus(model, sufficient);
    ASSERT_FALSE(cols.empty());
    EXPECT_EQ(cols.size(), size);
    // The model has a point, so no optimum means an unbounded objective.
    EXPECT_FALSE(qtest::glpsolve(boxedBut(lp, cols, box), Keep::all(lp), true).feasible());
    for (size_t k = 0; k < cols.size(); ++k) {
      std::vector<int> rest = cols;
      rest.erase(rest.begin() + static_cast<long>(k));
      EXPECT_TRUE(qtest::glpsolve(boxedBut(lp, rest, box), Keep::all(lp), true).feasible())
          << "dropping column " << cols[k] << " leaves it unbounded";
      std::vector<int> allBut;
      for (int j = 0; j < lp.nVars; ++j)
        if (j != cols[k]) allBut.push_back(j);
      EXPECT_EQ(qtest::glpsolve(boxedBut(lp, allBut, box), Keep::all(lp), true).feasible(),
                static_cast<int>(k) < sufficient);
    }
  }
}

TEST_F(IisTest, BoundedModelGivesEmptyUnboundedSet) {
  Lp lp = make(2, {0, 0}, {1e30, 1e30});
  lp.objective = {{0, 1}, {1, 1}};
  lp.row({{0, 1}, {1, 1}}, 'G', 2);
  ASSERT_EQ(lp.load(model), 0);
  ASSERT_EQ(KXfindIUS(model, 15), 0);
  int sufficient = -1;
  EXPECT_TRUE(fetchIus(model, sufficient).empty());
  EXPECT_EQ(sufficient, 0);
}

}  // namespace iis_test
