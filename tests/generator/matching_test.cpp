// Row-variable matching and block order on small dependency structures.
#include <vector>

#include <algorithm>

#include "base/element.h"
#include "base/envstate.h"
#include "generator/matching.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

// A graph given as one edge list per node (nodes and targets 1-based).
struct Graph {
  std::vector<std::int32_t> start, end, edges;
  explicit Graph(const std::vector<std::vector<std::int32_t>>& lists) {
    for (const auto& l : lists) {
      start.push_back(static_cast<std::int32_t>(edges.size()) + 1);
      edges.insert(edges.end(), l.begin(), l.end());
      end.push_back(static_cast<std::int32_t>(edges.size()));
    }
  }
  std::int32_t size() const { return static_cast<std::int32_t>(start.size()); }
};

struct BlockOrder {
  std::vector<std::int32_t> order, blockStart;
  std::int32_t blocks = 0;
};

BlockOrder blockOrder(const Graph& g, bool minimise) {
  const std::int32_t a = g.size();
  const auto count = static_cast<std::int32_t>(g.edges.size());
  BlockOrder r;
  r.order.assign(a, 0);
  r.blockStart.assign(a, 0);
  std::vector<std::int32_t> visit(a), low(a), parent(a), newOrder(a), newStart(a);
  bumps_(a, count, g.start.data(), g.end.data(), g.edges.data(), r.order.data(), visit.data(),
         r.blockStart.data(), low.data(), parent.data(), r.blocks);
  if (minimise) {
    minbmp_(a, g.edges.data(), g.start.data(), count, g.end.data(), r.blocks, r.order.data(),
            r.blockStart.data(), low.data(), newOrder.data(), newStart.data());
  }
  r.blockStart.resize(static_cast<std::size_t>(r.blocks));
  return r;
}

TEST(BlockOrderTest, ChainIsSolvedFromItsStart) {
  // Rows of x = 1, y = x + 1, z = y + 1, listed z, y, x: each needs the one after it.
  const BlockOrder r = blockOrder(Graph({{1, 2}, {2, 3}, {3}}), false);
  EXPECT_EQ(r.blocks, 3);
  EXPECT_EQ(r.order, (std::vector<std::int32_t>{3, 2, 1}));
}

TEST(BlockOrderTest, CoupledPairIsOneBump) {
  const BlockOrder r = blockOrder(Graph({{1, 2}, {1, 2}}), true);
  EXPECT_EQ(r.blocks, 1);
  EXPECT_EQ(r.blockStart, (std::vector<std::int32_t>{1}));
}

TEST(BlockOrderTest, SinglesMoveOutOfTheWayOfTheBumps) {
  // Bump {1, 2}; 3 needs nothing; 4 needs the bump and is needed by none; 5
  // needs the bump and is needed by the bump {6, 7}.
  const Graph g({{1, 2}, {2, 1}, {3}, {4, 1}, {5, 2}, {6, 7, 5}, {7, 6}});
  const BlockOrder plain = blockOrder(g, false);
  EXPECT_EQ(plain.order, (std::vector<std::int32_t>{2, 1, 3, 4, 5, 7, 6}));
  const BlockOrder r = blockOrder(g, true);
  EXPECT_EQ(r.blocks, 5);
  EXPECT_EQ(r.order, (std::vector<std::int32_t>{3, 2, 1, 5, 7, 6, 4}));
  EXPECT_EQ(r.blockStart, (std::vector<std::int32_t>{1, 2, 4, 5, 7}));
}

class TransversalTest : public GeneratorFixture {
 protected:
  // Matches rows given as variable lists over m variables; returns the
  // assignment (variable -> row) and the matched count.
  std::vector<std::int32_t> match(const std::vector<std::vector<std::int32_t>>& rows,
                                  std::int32_t m, std::int32_t& matched) {
    std::vector<std::int32_t> columns, start, length;
    for (const auto& r : rows) {
      start.push_back(static_cast<std::int32_t>(columns.size()) + 1);
      length.push_back(static_cast<std::int32_t>(r.size()));
      columns.insert(columns.end(), r.begin(), r.end());
    }
    const auto n = static_cast<std::int32_t>(rows.size());
    std::vector<std::int32_t> assignment(m), visited(m), pred(n), look(n), scan(n);
    std::int32_t unclassified = 0, interrupted = 0;
    const auto count = static_cast<std::int32_t>(columns.size());
    trnrec_(ws_, *st_, m, n, columns.data(), count, start.data(), length.data(), assignment.data(),
            matched, pred.data(), look.data(), visited.data(), scan.data(), unclassified,
            interrupted);
    EXPECT_EQ(interrupted, 0);
    return assignment;
  }
};

TEST_F(TransversalTest, MatchesAsManyRowsAsPossible) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::int32_t>> rows;
    std::int32_t m;
    std::int32_t matched;
  };
  const std::vector<Case> cases = {
      {"two rows over one variable", {{1}, {1}}, 1, 1},
      {"coupled pair", {{1, 2}, {1, 2}}, 2, 2},
      {"chain", {{1}, {1, 2}, {2, 3}}, 3, 3},
      // Row 1 takes variable 1 first; row 2 can only have it, so row 1 moves on.
      {"augmenting path", {{1, 2}, {1}}, 2, 2},
      {"longer path", {{1, 2}, {2, 3}, {1}}, 3, 3},
      {"three rows over two variables", {{1, 2}, {1, 2}, {1, 2}}, 2, 2},
  };
  for (const Case& c : cases) {
    std::int32_t matched = -1;
    const std::vector<std::int32_t> a = match(c.rows, c.m, matched);
    EXPECT_EQ(matched, c.matched) << c.name;
    // Every matched variable occurs in its row, and no row has two variables.
    std::vector<int> taken(c.rows.size(), 0);
    for (std::int32_t v = 1; v <= c.m; ++v) {
      const std::int32_t p = a[static_cast<std::size_t>(v - 1)];
      if (p == 0) continue;
      const auto& row = c.rows[static_cast<std::size_t>(p - 1)];
      EXPECT_NE(std::find(row.begin(), row.end(), v), row.end()) << c.name;
      EXPECT_EQ(++taken[static_cast<std::size_t>(p - 1)], 1) << c.name;
    }
  }
}

TEST_F(TransversalTest, BarredVariablesAreNeverMatched) {
  // Variable 2 is barred after a non-unique root; 3 belongs to a @POSD matrix.
  std::int64_t n = 3;
  int status = 0;
  setblk_(ws_, *st_, 2, n, st_->gen.noSubstituteFlags, status);
  BlockRef(ws_, *st_, st_->gen.noSubstituteFlags, 2).putInt(2, 1);
  st_->gen.noSubstituteCount = 1;
  setblk_(ws_, *st_, 1, n, st_->gen.posdVariableFlags, status);
  BlockRef(ws_, *st_, st_->gen.posdVariableFlags, 1).putChar(3, 1);
  st_->comp.posdCount = 1;
  std::int32_t matched = 0;
  const std::vector<std::int32_t> a = match({{2, 3}, {2, 3, 1}}, 3, matched);
  EXPECT_EQ(matched, 1);
  EXPECT_EQ(a, (std::vector<std::int32_t>{2, 0, 0}));
}

}  // namespace
}  // namespace zolma
