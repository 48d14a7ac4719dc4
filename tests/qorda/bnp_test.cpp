// Branch-and-price through KXsolveMipBnp: generalized assignment and bin packing against
// the ordinary integer search, every way of finding the blocks, the model's own values
// and duals restored, limits, interrupts, infeasible models and the fallbacks.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace bnp_test {

constexpr int kParFind = 8016;

// Generalized assignment, agents x jobs: each job to one agent (linking rows "ASSIGN"),
// each agent within its capacity (block rows "CAP"); column i * jobs + j. The data are
// fixed pseudo-random numbers.
struct Gap {
  int agents, jobs;
  qtest::Lp lp;
  std::vector<int> rowBlocks;  // loaded structure: agent i's row in block i + 1
  std::vector<std::string> rowNames;
};

Gap generalizedAssignment(int agents, int jobs, unsigned seed) {
  Gap g{agents, jobs, {}, {}, {}};
  qtest::Lp& lp = g.lp;
  lp.nVars = agents * jobs;
  lp.varTypes.assign(static_cast<size_t>(lp.nVars), 'B');
  unsigned s = seed;
  auto next = [&s](int k) {
    s = s * 1103515245u + 12345u;
    return static_cast<int>((s >> 16) % static_cast<unsigned>(k));
  };
  std::vector<int> weight(static_cast<size_t>(lp.nVars));
  for (int c = 0; c < lp.nVars; ++c) {
    lp.objective.push_back({c, 10 + next(40)});
    weight[c] = 5 + next(20);
  }
  for (int j = 0; j < jobs; ++j) {
    qtest::Terms t;
    for (int i = 0; i < agents; ++i) t.push_back({i * jobs + j, 1});
    lp.row(t, 'E', 1);
    g.rowBlocks.push_back(0);
    g.rowNames.push_back("ASSIGN(J" + std::to_string(j + 1) + ")");
  }
  for (int i = 0; i < agents; ++i) {
    qtest::Terms t;
    int total = 0;
    for (int j = 0; j < jobs; ++j) {
      t.push_back({i * jobs + j, static_cast<double>(weight[i * jobs + j])});
      total += weight[i * jobs + j];
    }
    lp.row(t, 'L', static_cast<int>(0.9 * total / agents));
    g.rowBlocks.push_back(i + 1);
    g.rowNames.push_back("CAP(A" + std::to_string(i + 1) + ")");
  }
  return g;
}

// Bin packing: items of the given sizes into `bins` bins of capacity cap; y_b (column b)
// says bin b is used, x_ib (column bins + i * bins + b) puts item i in bin b.
qtest::Lp binPacking(const std::vector<int>& sizes, int bins, int cap) {
  qtest::Lp lp;
  const int items = static_cast<int>(sizes.size());
  lp.nVars = bins + items * bins;
  lp.varTypes.assign(static_cast<size_t>(lp.nVars), 'B');
  for (int b = 0; b < bins; ++b) lp.objective.push_back({b, 1});
  for (int i = 0; i < items; ++i) {
    qtest::Terms t;
    for (int b = 0; b < bins; ++b) t.push_back({bins + i * bins + b, 1});
    lp.row(t, 'E', 1);
  }
  for (int b = 0; b < bins; ++b) {
    qtest::Terms t{{b, -static_cast<double>(cap)}};
    for (int i = 0; i < items; ++i) t.push_back({bins + i * bins + b, static_cast<double>(sizes[i])});
    lp.row(t, 'L', 0);
  }
  return lp;
}

class BnpTest : public qtest::ModelFixture {
 protected:
  // The optimum of the ordinary search of the same model, in a model of its own.
  double plainOptimum(const qtest::Lp& lp) {
    int err = 0;
    KXmodel other = KXcreateModel(env, &err);
    EXPECT_EQ(lp.load(other), 0);
    int status = -1;
    EXPECT_EQ(KXsolveMIP(other, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double obj = 0.0;
    EXPECT_EQ(KXgetInfo(other, QORDA_INFO_MIP_OBJECTIVE, &obj), 0);
    KXdeleteModel(&other);
    return obj;
  }

  // Solves by branch-and-price; returns the objective, and the root bound from the log.
  double bnpOptimum(int blocks, double* rootBound = nullptr) {
    log.clear();
    KXsetModelLogfunc(model, [](KXmodel, char* line, void* data) {
      static_cast<std::vector<std::string>*>(data)->push_back(line);
    }, &log);
    int status = -1;
    EXPECT_EQ(KXsolveMipBnp(model, blocks, nullptr, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double obj = 0.0;
    EXPECT_EQ(KXgetInfo(model, QORDA_INFO_MIP_OBJECTIVE, &obj), 0);
    for (const std::string& l : log) {
      if (rootBound && l.rfind("Branch-and-price: Root bound ", 0) == 0)
        *rootBound = std::stod(l.substr(29));
    }
    return obj;
  }

  bool ranBranchAndPrice() const {
    for (const std::string& l : log)
      if (l.rfind("Branch-and-price: nodes", 0) == 0) return true;
    return false;
  }

  double lpRelaxation(const qtest::Lp& lp) {
    int err = 0;
    KXmodel other = KXcreateModel(env, &err);
    EXPECT_EQ(lp.load(other), 0);
    int status = -1;
    EXPECT_EQ(KXoptimize(other, 0, &status), 0);
    double obj = 0.0;
    EXPECT_EQ(KXgetInfo(other, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
    KXdeleteModel(&other);
    return obj;
  }

  void loadNames(const std::vector<std::string>& names) {
    std::vector<std::string> copy = names;
    std::vector<char*> rows;
    for (std::string& n : copy) rows.push_back(n.data());
    ASSERT_EQ(KXloadNameData(model, nullptr, nullptr, nullptr, nullptr, nullptr, rows.data(),
                             nullptr),
              0);
  }

  std::vector<std::string> log;
};

// The same optimum as the ordinary search, found by branch-and-price, whichever way the
// blocks are found; the root bound is at least the LP relaxation's.
TEST_F(BnpTest, GeneralizedAssignmentMatchesTheOrdinarySearch) {
  struct Case {
    const char* name;
    int blocks, find;
    bool names;
  };
  const Case cases[] = {{"loaded", 4, 0, false}, {"loaded by parameter", 4, 5, false},
                        {"names", -1, 0, true}, {"shape", 3, 1, false},
                        {"density", 3, 2, false}};
  for (unsigned seed : {1u, 7u}) {
    const Gap g = generalizedAssignment(3, 10, seed);
    const double want = plainOptimum(g.lp);
    const double relaxation = lpRelaxation(g.lp);
    for (const Case& c : cases) {
      // Blocks by density are groups of jobs priced by Cbc: one instance is enough.
      if (c.find == 2 && seed != 1u) continue;
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      ASSERT_EQ(g.lp.load(model), 0);
      if (c.find != 0 || c.blocks == 4) {
        ASSERT_EQ(KXloadBlockStructure(model, 4, g.rowBlocks.data(), nullptr, 0), 0);
      }
      if (c.names) loadNames(g.rowNames);
      ASSERT_EQ(KXsetModelIntParameter(model, kParFind, c.find), 0);
      double root = -1e30;
      EXPECT_NEAR(bnpOptimum(c.blocks, &root), want, 1e-6);
      EXPECT_TRUE(ranBranchAndPrice());
      EXPECT_GE(root, relaxation - 1e-6);
      int blocks = 0;
      ASSERT_EQ(KXgetBlockStructure(model, &blocks, nullptr, nullptr, nullptr), 0);
      EXPECT_EQ(blocks, 4);  // three agents and the linking rows
    }
  }
}

// Eight items into at most six bins of 10. By hand: no 6 shares a bin with a 6 or a 5,
// and three 5s need two bins of their own, so 5 bins (6+2, 6+2, 6, 5+5, 5). The LP
// relaxation is 37/10; the master's bound is at least 3 + 3/2 (a bin holds one 6 or two
// 5s), 5 once rounded up (the objective counts bins).
TEST_F(BnpTest, BinPackingMatchesTheOrdinarySearch) {
  const std::vector<int> sizes{6, 6, 6, 5, 5, 5, 2, 2};
  const int bins = 6;
  const qtest::Lp lp = binPacking(sizes, bins, 10);
  const double want = plainOptimum(lp);
  ASSERT_EQ(lp.load(model), 0);
  EXPECT_NEAR(want, 5.0, 1e-9);
  EXPECT_NEAR(lpRelaxation(lp), 3.7, 1e-9);
  ASSERT_EQ(lp.load(model), 0);
  std::vector<int> rowBlocks(sizes.size(), 0);
  for (int b = 1; b <= bins; ++b) rowBlocks.push_back(b);
  ASSERT_EQ(KXloadBlockStructure(model, bins + 1, rowBlocks.data(), nullptr, 0), 0);
  double root = -1e30;
  EXPECT_NEAR(bnpOptimum(bins + 1, &root), 5.0, 1e-9);
  EXPECT_TRUE(ranBranchAndPrice());
  EXPECT_GE(root, 4.5 - 1e-6);
  std::vector<double> x(static_cast<size_t>(lp.nVars));
  double obj = 0.0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, x.data()), 0);
  for (size_t i = 0; i < sizes.size(); ++i) {
    double placed = 0.0;
    for (int b = 0; b < bins; ++b) placed += x[bins + i * bins + b];
    EXPECT_NEAR(placed, 1.0, 1e-9);
  }
}

// min 3a + 2b + 4c + d + 5s, a + b <= 1 and c + d <= 1 (two blocks, binaries),
// a + b + c + d + s >= 2.5 linking, 0 <= s <= 10. By hand: b = d = 1, s = 0.5, value
// 5.5. With the binaries fixed, s alone meets the linking row: its dual is 5 (one more
// unit costs 5 of s), the block rows' are 0, and the reduced costs are the costs less 5:
// a -2, b -3, c -1, d -4, s 0. Slacks: 0 for the linking row, 0 and 0 for the blocks.
TEST_F(BnpTest, ValuesAndDualsAreTheModelsOwn) {
  qtest::Lp lp;
  lp.nVars = 5;
  lp.objective = {{0, 3}, {1, 2}, {2, 4}, {3, 1}, {4, 5}};
  lp.row({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, 'G', 2.5);
  lp.row({{0, 1}, {1, 1}}, 'L', 1);
  lp.row({{2, 1}, {3, 1}}, 'L', 1);
  lp.varTypes = {'B', 'B', 'B', 'B', 'C'};
  lp.lower = {0, 0, 0, 0, 0};
  lp.upper = {1, 1, 1, 1, 10};
  ASSERT_EQ(lp.load(model), 0);
  const int rowBlocks[] = {0, 1, 2};
  ASSERT_EQ(KXloadBlockStructure(model, 3, rowBlocks, nullptr, 0), 0);
  EXPECT_NEAR(bnpOptimum(3), 5.5, 1e-9);
  EXPECT_TRUE(ranBranchAndPrice());
  std::vector<double> x(5), y(3), d(5), s(3);
  ASSERT_EQ(KXgetDualMIPsolution(model, x.data(), y.data(), d.data(), s.data(), nullptr), 0);
  const double wantX[] = {0, 1, 0, 1, 0.5}, wantD[] = {-2, -3, -1, -4, 0};
  for (int j = 0; j < 5; ++j) {
    EXPECT_NEAR(x[j], wantX[j], 1e-9) << j;
    EXPECT_NEAR(d[j], wantD[j], 1e-9) << j;
  }
  EXPECT_NEAR(y[0], 5, 1e-9);
  EXPECT_NEAR(y[1], 0, 1e-9);
  EXPECT_NEAR(y[2], 0, 1e-9);
  for (double slack : s) EXPECT_NEAR(slack, 0, 1e-9);
  double bound = 0.0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_MIP_BOUND, &bound), 0);
  EXPECT_NEAR(bound, 5.5, 1e-6);
}

// A maximisation: the assignment's costs as profits, the same optimum as the ordinary
// search.
TEST_F(BnpTest, MaximisationMatchesTheOrdinarySearch) {
  Gap g = generalizedAssignment(3, 8, 3u);
  g.lp.sense = -1;
  const double want = plainOptimum(g.lp);
  ASSERT_EQ(g.lp.load(model), 0);
  ASSERT_EQ(KXloadBlockStructure(model, 4, g.rowBlocks.data(), nullptr, 0), 0);
  EXPECT_NEAR(bnpOptimum(4), want, 1e-6);
  EXPECT_TRUE(ranBranchAndPrice());
}

// Too little capacity: infeasible, proved by the first phase; with a hurdle below the
// optimum, nothing better exists (cutoff).
TEST_F(BnpTest, InfeasibleAndCutoff) {
  qtest::Lp lp = binPacking({7, 6, 5, 4}, 2, 10);  // 22 does not fit in 20
  ASSERT_EQ(lp.load(model), 0);
  const int rowBlocks[] = {0, 0, 0, 0, 1, 2};
  ASSERT_EQ(KXloadBlockStructure(model, 3, rowBlocks, nullptr, 0), 0);
  int status = -1;
  EXPECT_EQ(KXsolveMipBnp(model, 3, nullptr, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);

  lp = binPacking({7, 6, 5, 4}, 3, 10);  // three bins: 7, 6 + 4, 5
  ASSERT_EQ(lp.load(model), 0);
  const int threeBins[] = {0, 0, 0, 0, 1, 2, 3};
  ASSERT_EQ(KXloadBlockStructure(model, 4, threeBins, nullptr, 0), 0);
  ASSERT_EQ(KXsetModelDouParameter(model, QORDA_PAR_MIP_HURDLE, 3.0), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_MIP_USE_HURDLE, 1), 0);
  EXPECT_EQ(KXsolveMipBnp(model, 4, nullptr, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_CUTOFF);
}

// The progress callback stops the search (2023); a node-by-node check that no solver
// has taken SIGINT from the host.
void hostHandler(int) {}

bool hostHandlerInPlace() {
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  return now.sa_handler == hostHandler;
}

TEST_F(BnpTest, InterruptAndTheHostsSignalHandler) {
  struct sigaction mine {}, old{};
  mine.sa_handler = hostHandler;
  sigaction(SIGINT, &mine, &old);
  const Gap g = generalizedAssignment(4, 14, 11u);
  ASSERT_EQ(g.lp.load(model), 0);
  ASSERT_EQ(KXloadBlockStructure(model, 5, g.rowBlocks.data(), nullptr, 0), 0);
  struct Seen {
    int calls = 0;
    bool handlerLost = false;
  } seen;
  KXsetCallback(model, [](KXmodel, int, void* data) {
    auto* s = static_cast<Seen*>(data);
    if (!hostHandlerInPlace()) s->handlerLost = true;
    return ++s->calls >= 3 ? 1 : 0;
  }, &seen);
  int status = -1;
  EXPECT_EQ(KXsolveMipBnp(model, 5, nullptr, &status), QORDA_ERR_INTERRUPTED);
  EXPECT_TRUE(status == QORDA_STATUS_FEASIBLE || status == QORDA_STATUS_UNKNOWN2);
  EXPECT_EQ(seen.calls, 3);
  EXPECT_FALSE(seen.handlerLost);
  EXPECT_TRUE(hostHandlerInPlace());
  sigaction(SIGINT, &old, nullptr);
}

// Block numbers are labels: agents' rows in blocks 1e9, 7 and 2147483000 out of a count of
// 2147483001 are three blocks, numbered in the order of their first row, and the search
// allocates by the model's size, not by the labels: with the address space held to 1 GB
// more than the process has, a table of 2^31 entries could not even be made.
// (Linux's view of the process size; where it is unknown the limit is left alone.)
std::size_t addressSpaceInUse() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  if (f) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(BnpTest, BlockNumbersAreLabels) {
  Gap g = generalizedAssignment(3, 8, 3u);
  const double want = plainOptimum(g.lp);
  ASSERT_EQ(g.lp.load(model), 0);
  const int labels[] = {1000000000, 7, 2147483000};
  for (int i = 0; i < 3; ++i) g.rowBlocks[static_cast<size_t>(g.jobs + i)] = labels[i];
  ASSERT_EQ(KXloadBlockStructure(model, 2147483001, g.rowBlocks.data(), nullptr, 0), 0);
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
  const std::size_t inUse = addressSpaceInUse();
  struct rlimit held = old;
  if (inUse > 0) held.rlim_cur = std::min<rlim_t>(old.rlim_cur, inUse + (std::size_t{1} << 30));
  ASSERT_EQ(setrlimit(RLIMIT_AS, &held), 0);
  const double got = bnpOptimum(2147483001);
  setrlimit(RLIMIT_AS, &old);
  EXPECT_NEAR(got, want, 1e-6);
  EXPECT_TRUE(ranBranchAndPrice());
  int blocks = -1;
  std::vector<int> rows(g.rowBlocks.size(), -1);
  ASSERT_EQ(KXgetBlockStructure(model, &blocks, rows.data(), nullptr, nullptr), 0);
  EXPECT_EQ(blocks, 4);
  for (int j = 0; j < g.jobs; ++j) EXPECT_EQ(rows[static_cast<size_t>(j)], 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<size_t>(g.jobs + i)], i + 1);
  // A label at or past the count given is out of range: the ordinary search solves it.
  g.rowBlocks[static_cast<size_t>(g.jobs)] = 2147483001;
  ASSERT_EQ(KXloadBlockStructure(model, 2147483001, g.rowBlocks.data(), nullptr, 0), 0);
  EXPECT_NEAR(bnpOptimum(2147483001), want, 1e-6);
  EXPECT_FALSE(ranBranchAndPrice());
}

// No usable structure: none loaded, a column in two blocks, a block column without an
// upper bound. The ordinary search solves the model; a structure found by the library is
// reported with one block when there is none to find.
TEST_F(BnpTest, UnusableStructuresFallBackToTheOrdinarySearch) {
  // max x + y + z, x + y <= 1.5, y + z <= 1.5, integers in [0, 1] (z without an upper
  // bound in the third case, where y + z <= 1.5 still keeps it at 1 or less): by hand
  // the optimum is 2 at x = z = 1, y = 0.
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 3;
  lp.objective = {{0, 1}, {1, 1}, {2, 1}};
  lp.row({{0, 1}, {1, 1}}, 'L', 1.5);
  lp.row({{1, 1}, {2, 1}}, 'L', 1.5);
  lp.varTypes = {'I', 'I', 'I'};
  lp.lower = {0, 0, 0};
  lp.upper = {1, 1, 1e30};
  struct Case {
    const char* name;
    int blocks;
    std::vector<int> rowBlocks;
  };
  const Case cases[] = {{"none", 1, {0, 0}}, {"shared column", 3, {1, 2}},
                        {"unbounded block column", 2, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(lp.load(model), 0);
    ASSERT_EQ(KXloadBlockStructure(model, c.blocks, c.rowBlocks.data(), nullptr, 0), 0);
    // The ordinary search runs within what is left of the time limit, the model keeps
    // the limit it was given.
    ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_MIP_TIMLIM, 20), 0);
    EXPECT_NEAR(bnpOptimum(c.blocks), 2.0, 1e-9);
    EXPECT_FALSE(ranBranchAndPrice());
    int limit = 0;
    EXPECT_EQ(KXgetModelIntParameter(model, QORDA_PAR_MIP_TIMLIM, &limit), 0);
    EXPECT_EQ(limit, 20);
    ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_MIP_TIMLIM, -1), 0);
  }
  // Two rows sharing y: no partition into two blocks exists.
  lp.upper = {1, 1, 1};
  ASSERT_EQ(lp.load(model), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, kParFind, 1), 0);
  EXPECT_NEAR(bnpOptimum(2), 2.0, 1e-9);
  int blocks = -1;
  ASSERT_EQ(KXgetBlockStructure(model, &blocks, nullptr, nullptr, nullptr), 0);
  EXPECT_LE(blocks, 1);
}

// Costs that are all multiples of a step round the bound up to a multiple of it. The
// bin packing above with bins costing 5 (or 5 and 10): 5 bins by hand, 25 when all cost
// 5, and the root bound of 4.5 bins (22.5) is a bound of 25, where rounding to whole
// numbers gave 23 and a search that could never close the last 2. With the sixth bin at
// 10 the optimum stays 25 (five bins of 5 suffice) and the step is still 5.
TEST_F(BnpTest, CostsOfACommonStepRoundTheBoundToIt) {
  const std::vector<int> sizes{6, 6, 6, 5, 5, 5, 2, 2};
  const int bins = 6;
  for (const double last : {5.0, 10.0}) {
    SCOPED_TRACE(last);
    qtest::Lp lp = binPacking(sizes, bins, 10);
    for (auto& [col, cost] : lp.objective) cost = col == bins - 1 ? last : 5.0;
    ASSERT_EQ(lp.load(model), 0);
    std::vector<int> rowBlocks(sizes.size(), 0);
    for (int b = 1; b <= bins; ++b) rowBlocks.push_back(b);
    ASSERT_EQ(KXloadBlockStructure(model, bins + 1, rowBlocks.data(), nullptr, 0), 0);
    double root = -1e30;
    EXPECT_NEAR(bnpOptimum(bins + 1, &root), 25.0, 1e-9);
    EXPECT_NEAR(root, 25.0, 1e-9);
  }
}

// A model the search does not take (a semicontinuous column) still has its blocks found
// and kept: a generalized assignment of 3 agents, its first column semicontinuous in
// [1, 1] (the same as binary), solved by the ordinary search with the blocks of the
// rows' shapes reported (3 agents and the linking rows), not none.
TEST_F(BnpTest, BlocksOfModelsTheSearchDoesNotTakeAreReported) {
  const Gap g = generalizedAssignment(3, 8, 1);
  const double want = plainOptimum(g.lp);
  for (const int asked : {3, -1}) {
    SCOPED_TRACE(asked);
    ASSERT_EQ(g.lp.load(model), 0);
    if (asked == -1) loadNames(g.rowNames);
    const int index = 0;
    const double one = 1.0;
    ASSERT_EQ(KXloadSemiContData(model, 1, &index, &one, &one), 0);
    EXPECT_NEAR(bnpOptimum(asked), want, 1e-6);
    EXPECT_FALSE(ranBranchAndPrice());
    int blocks = 0;
    ASSERT_EQ(KXgetBlockStructure(model, &blocks, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(blocks, 4);
  }
}

// Knapsack blocks whose coefficients are large: the pricing table follows the items that
// can fit, over their weights' common divisor, not the row's magnitudes (a capacity of
// 999999999 once took minutes and 7.8 GB at the first pricing, when no item was worth
// packing). The optima by hand: min 3a + 2b + 4c + d + 5e with a + b + c + d + e >= 2
// takes d and b (3); max 5a + 4b + 3c + 5d + 4e + 3f with weights 4, 3, 2 (x 1e7) in
// each block of capacity 5e7 and a + d >= 1 takes a in one block (5) and e, f in the
// other (7): 12.
TEST_F(BnpTest, KnapsackBlocksOfLargeCoefficients) {
  struct Case {
    const char* name;
    int sense;
    std::vector<double> cost;
    std::vector<std::pair<std::vector<double>, double>> blocks;  // weights, capacity
    std::vector<double> link;  // a >= row over all columns
    double linkRhs, want;
  };
  const Case cases[] = {
      {"capacity 999999999, nothing worth packing", 1, {3, 2, 4, 1, 5},
       {{{1000, 2000, 0, 0, 0}, 999999999}, {{0, 0, 3000, 1000, 0}, 999999999}},
       {1, 1, 1, 1, 1}, 2, 3},
      {"weights of a common divisor 1e7", -1, {5, 4, 3, 5, 4, 3},
       {{{4e7, 3e7, 2e7, 0, 0, 0}, 5e7}, {{0, 0, 0, 4e7, 3e7, 2e7}, 5e7}},
       {1, 0, 0, 1, 0, 0}, 1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qtest::Lp lp;
    lp.sense = c.sense;
    lp.nVars = static_cast<int>(c.cost.size());
    lp.varTypes.assign(c.cost.size(), 'B');
    for (int j = 0; j < lp.nVars; ++j) lp.objective.push_back({j, c.cost[j]});
    std::vector<int> rowBlocks;
    for (const auto& [weights, capacity] : c.blocks) {
      qtest::Terms t;
      for (int j = 0; j < lp.nVars; ++j)
        if (weights[j] != 0.0) t.push_back({j, weights[j]});
      lp.row(t, 'L', capacity);
      rowBlocks.push_back(static_cast<int>(rowBlocks.size()) + 1);
    }
    qtest::Terms t;
    for (int j = 0; j < lp.nVars; ++j)
      if (c.link[j] != 0.0) t.push_back({j, c.link[j]});
    lp.row(t, 'G', c.linkRhs);
    rowBlocks.push_back(0);
    ASSERT_EQ(lp.load(model), 0);
    ASSERT_EQ(KXloadBlockStructure(model, 3, rowBlocks.data(), nullptr, 0), 0);
    ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_MIP_TIMLIM, 20), 0);
    EXPECT_NEAR(bnpOptimum(3), c.want, 1e-9);
    EXPECT_TRUE(ranBranchAndPrice());
  }
}

// A block of continuous columns whose vertex (7/3, 7, 0) meets a linking row 9 a - 3 b + 3 c
// at a rounding residue (-3.6e-15 instead of 0): kept in the master, the element spoiled
// Clp's scaling, its solves ended optimal for the scaled master only, the block kept
// pricing a point below zero that the master never took, and the search gave way to the
// ordinary one. Cbc's program (-max) on the model's MPS file: 147.56066667.
TEST_F(BnpTest, PointsOfContinuousBlocksPriceInTheMaster) {
  // Columns: a0..a3 (block 1 and a3 in no row), b0..b4 (master), c0..c4 (block 2: c0..c3
  // binary), m0, m1 (master).
  enum { a0, a1, a2, a3, b0, b1, b2, b3, b4, c0, c1, c2, c3, c4, m0, m1, n };
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = n;
  const double cost[n] = {6, 4, 9, 4, 6, 3, -8, 0, -1, -1, 5, 0, 0, 0, 3, 4};
  for (int j = 0; j < n; ++j) lp.objective.push_back({j, cost[j]});
  lp.varTypes.assign(n, 'C');
  for (int j : {c0, c1, c2, c3}) lp.varTypes[j] = 'B';
  lp.lower.assign(n, 0.0);
  lp.upper.assign(n, 1e30);
  lp.lower[a0] = 1, lp.upper[a0] = 5, lp.upper[a1] = 7, lp.upper[a2] = 7;
  lp.lower[a3] = 1, lp.upper[a3] = 3, lp.lower[b1] = 1, lp.upper[b1] = 5;
  for (int j : {c0, c1, c2, c3, c4}) lp.upper[j] = 1;
  lp.upper[m0] = 3;
  lp.row({{a0, 6}}, 'L', 14);
  lp.row({{a0, 3}, {a1, -5}, {a2, 1}}, 'L', 0);
  lp.row({{a2, -1}, {a0, 1}, {a1, -3}}, 'L', -8);
  lp.row({{b2, 3}, {b3, -1}, {b0, 6}, {b4, 1}}, 'L', -1);
  lp.row({{c4, 2}, {c0, -3}, {c1, 1}, {c2, 4}, {c3, 4}}, 'E', -0.255);
  lp.row({{c4, -1}, {a1, 9}, {m0, 6}, {m1, -1}, {c1, -2}, {c2, 3}, {b0, 1}, {a0, 1}, {c0, 9},
          {b1, -1}},
         'E', 28.474);
  lp.row({{m1, 9}, {a1, -3}, {b3, 9}, {b2, 6}, {a0, 9}, {b0, 1}, {c4, 1}, {c0, 9}, {a2, 3},
          {c1, 9}},
         'L', 117);
  const std::vector<int> rowBlocks{1, 1, 1, 0, 2, 0, 0};
  ASSERT_EQ(lp.load(model), 0);
  ASSERT_EQ(KXloadBlockStructure(model, 3, rowBlocks.data(), nullptr, 0), 0);
  EXPECT_NEAR(bnpOptimum(3), 147.56066667, 1e-7);
  EXPECT_TRUE(ranBranchAndPrice());
}

// A master column in no row whose objective improves without end: the relaxation is
// unbounded, and the model is unbounded when it has an integer point at all, which a
// search without the objective settles. min 6 x4 - x3 with 4 x4 + x2 >= 3, x2 + x5 <= 1
// (block 1), x3 >= -1 integer without an upper bound, x4 in [-1, 1]: by hand x4 = 1,
// x2 = x5 = 0 is a point, so the model is unbounded (the ordinary search once reported
// an optimum of 6 at x3 = 0); with x2 + x5 >= 3 added to the block it has none.
TEST_F(BnpTest, UnboundedMasterColumns) {
  struct Case {
    const char* name;
    bool blockFeasible;
    int want;
  };
  const Case cases[] = {{"a point exists", true, QORDA_STATUS_UNBOUNDED},
                        {"no point", false, QORDA_STATUS_INFEASIBLE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qtest::Lp lp;
    lp.nVars = 4;  // x2, x3, x4, x5 as columns 0..3
    lp.varTypes = {'B', 'I', 'I', 'B'};
    lp.lower = {0, -1, -1, 0};
    lp.upper = {1, 1e30, 1, 1};
    lp.objective = {{1, -1}, {2, 6}};
    lp.row({{2, 4}, {0, 1}}, 'G', 3);
    lp.row({{0, 1}, {3, 1}}, 'L', 1);
    std::vector<int> rowBlocks{0, 1};
    if (!c.blockFeasible) {
      lp.row({{0, 1}, {3, 1}}, 'G', 3);
      rowBlocks.push_back(1);
    }
    ASSERT_EQ(lp.load(model), 0);
    ASSERT_EQ(KXloadBlockStructure(model, 2, rowBlocks.data(), nullptr, 0), 0);
    int status = -1;
    EXPECT_EQ(KXsolveMipBnp(model, 2, nullptr, &status), 0);
    EXPECT_EQ(status, c.want);
  }
}

}  // namespace bnp_test
