// Row and column orders of a loaded model for the matrix picture: a staircase
// (lower-triangular) order and an order by independent blocks. Both look at every
// column a constraint holds: linear, quadratic and nonlinear.
#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>
#include <vector>

#include "store.h"

namespace qorda {
namespace {

// The distinct columns of each constraint.
std::vector<std::vector<int>> rowColumns(const Model& m) {
  // One list per constraint up to nCons, so a constraint with no entry in m.rows keeps an empty
  // list and both orders still place it.
  std::vector<std::vector<int>> cols(static_cast<std::size_t>(m.nCons));
  for (int i = 0; i < m.nCons && i < static_cast<int>(m.rows.size()); ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    std::vector<int>& c = cols[static_cast<std::size_t>(i)];
    c = r.cols;
    for (const QTerm& q : r.quad) c.insert(c.end(), {q.a, q.b});
    c.insert(c.end(), r.nlCols.begin(), r.nlCols.end());
    // Sorting must come before unique, which drops only neighbouring repeats. It also gives
    // staircase the index order in which it places a row's columns.
    std::sort(c.begin(), c.end());
    c.erase(std::unique(c.begin(), c.end()), c.end());
    // Indices outside 0..nVars-1 are dropped here because the callers use what is left as
    // subscripts without checking again.
    c.erase(std::remove_if(c.begin(), c.end(), [&](int j) { return j < 0 || j >= m.nVars; }), c.end());
  }
  return cols;
}

// Inverse of an order: order {2, 0, 1} gives position {1, 2, 0}. The array needs one entry per
// element of the order; null skips the output.
void positions(const std::vector<int>& order, int* position) {
  if (!position) return;
  for (std::size_t k = 0; k < order.size(); ++k) position[order[k]] = static_cast<int>(k);
}

// Each step: the row with the fewest unplaced columns (lowest index on ties), then
// its unplaced columns in index order. Columns in no row come last.
void staircase(const Model& m, std::vector<int>& rowOrder, std::vector<int>& colOrder) {
  const auto cols = rowColumns(m);
  std::vector<std::vector<int>> rowsOf(static_cast<std::size_t>(m.nVars));
  for (int i = 0; i < m.nCons; ++i)
    for (int j : cols[static_cast<std::size_t>(i)]) rowsOf[static_cast<std::size_t>(j)].push_back(i);
  std::vector<int> left(static_cast<std::size_t>(m.nCons));
  using Item = std::pair<int, int>;  // (unplaced columns, row)
  // A min-heap on (count, row), so the pair's second member breaks ties towards the lowest row
  // index.
  std::priority_queue<Item, std::vector<Item>, std::greater<>> heap;
  for (int i = 0; i < m.nCons; ++i) {
    left[static_cast<std::size_t>(i)] = static_cast<int>(cols[static_cast<std::size_t>(i)].size());
    heap.push({left[static_cast<std::size_t>(i)], i});
  }
  std::vector<char> rowDone(static_cast<std::size_t>(m.nCons), 0), colDone(static_cast<std::size_t>(m.nVars), 0);
  while (!heap.empty()) {
    const auto [count, i] = heap.top();
    heap.pop();
    // A count that falls pushes a new entry and leaves the old one in the heap. The smallest entry
    // of a row pops first and places it; the others are dropped here.
    if (rowDone[static_cast<std::size_t>(i)] || count != left[static_cast<std::size_t>(i)]) continue;
    // Set before the columns are walked, so that the row's own count is not lowered and pushed
    // again below.
    rowDone[static_cast<std::size_t>(i)] = 1;
    rowOrder.push_back(i);
    for (int j : cols[static_cast<std::size_t>(i)]) {
      if (colDone[static_cast<std::size_t>(j)]) continue;
      colDone[static_cast<std::size_t>(j)] = 1;
      colOrder.push_back(j);
      for (int r : rowsOf[static_cast<std::size_t>(j)]) {
        if (rowDone[static_cast<std::size_t>(r)]) continue;
        // Columns are distinct within a row, so each placed column lowers a row's count once. With
        // rows {0,1} and {1}, row 1 goes first and places column 1; row 0 falls from 2 to 1 and
        // then places column 0.
        heap.push({--left[static_cast<std::size_t>(r)], r});
      }
    }
  }
  for (int j = 0; j < m.nVars; ++j)
    if (!colDone[static_cast<std::size_t>(j)]) colOrder.push_back(j);
}

int findRoot(std::vector<int>& parent, int x) {
  while (parent[static_cast<std::size_t>(x)] != x) {
    // Points x at its grandparent while climbing, which shortens the path for later calls. A root
    // is its own parent, so the step cannot go past it.
    parent[static_cast<std::size_t>(x)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
    x = parent[static_cast<std::size_t>(x)];
  }
  return x;
}

// Block of every row and column: the connected parts in the order of their first
// row; a row without columns is a part of its own, a column in no row joins the
// last block.
int blocks(const Model& m, int limit, std::vector<int>& rowBlock, std::vector<int>& colBlock) {
  const auto cols = rowColumns(m);
  std::vector<int> parent(static_cast<std::size_t>(m.nVars));
  std::iota(parent.begin(), parent.end(), 0);
  // Joins the columns of a row into one set by linking each to the first; rows that share a column
  // thus end in the same set.
  for (const auto& c : cols)
    for (std::size_t k = 1; k < c.size(); ++k) {
      const int a = findRoot(parent, c[0]), b = findRoot(parent, c[k]);
      if (a != b) parent[static_cast<std::size_t>(b)] = a;
    }
  std::vector<int> blockOfRoot(static_cast<std::size_t>(m.nVars), -1);
  int count = 0;
  rowBlock.assign(static_cast<std::size_t>(m.nCons), 0);
  for (int i = 0; i < m.nCons; ++i) {
    const auto& c = cols[static_cast<std::size_t>(i)];
    // b refers to the slot to be numbered: the row's own when it has no columns, otherwise that of
    // its set's root. Later rows of the same set find the number already there.
    int& b = c.empty() ? rowBlock[static_cast<std::size_t>(i)] : blockOfRoot[static_cast<std::size_t>(findRoot(parent, c[0]))];
    if (c.empty() || b < 0) b = count++;
    rowBlock[static_cast<std::size_t>(i)] = b;
  }
  // Rows {0,1}, {} and {2} with four columns give row blocks 0, 1, 2 and column blocks 0, 0, 2, 2.
  // The max keeps the block at 0 when there are no rows.
  colBlock.assign(static_cast<std::size_t>(m.nVars), std::max(count - 1, 0));
  for (int j = 0; j < m.nVars; ++j) {
    const int b = blockOfRoot[static_cast<std::size_t>(findRoot(parent, j))];
    if (b >= 0) colBlock[static_cast<std::size_t>(j)] = b;
  }
  // Blocks past the limit are folded into the last one allowed: with limit 2 the row blocks 0, 1,
  // 2 become 0, 1, 1. A limit of 1 or less folds nothing.
  if (limit > 1 && count > limit) {
    for (int& b : rowBlock) b = std::min(b, limit - 1);
    for (int& b : colBlock) b = std::min(b, limit - 1);
    count = limit;
  }
  return count;
}

std::vector<int> byBlock(const std::vector<int>& block) {
  std::vector<int> order(block.size());
  std::iota(order.begin(), order.end(), 0);
  // Stability keeps index order inside a block: blocks {1, 0, 1} give the order {1, 0, 2}.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return block[static_cast<std::size_t>(a)] < block[static_cast<std::size_t>(b)];
  });
  return order;
}

}  // namespace
}  // namespace qorda

using namespace qorda;

// The whole staircase is reported as a single block starting at 0. Each output may be null;
// otherwise rowOrder needs nCons entries and colOrder nVars.
int KXfindLTF(KXmodel h, int* rowOrder, int* colOrder, int* nBlocks, int* blockStart) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  std::vector<int> rows, cols;
  staircase(m, rows, cols);
  if (rowOrder) std::copy(rows.begin(), rows.end(), rowOrder);
  if (colOrder) std::copy(cols.begin(), cols.end(), colOrder);
  if (nBlocks) *nBlocks = 1;
  if (blockStart) blockStart[0] = 0;
  return QORDA_OK;
}

int KXfindBlockOrder(KXmodel h, int* nBlocks, int* colOrder, int* rowOrder, int* colPosition,
                     int* rowPosition) {
  if (!h || !nBlocks) return h ? QORDA_ERR_BAD_ARGUMENT : QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  std::vector<int> rowBlock, colBlock;
  // nBlocks is read here as the limit and overwritten below with the count found.
  const int count = blocks(m, *nBlocks, rowBlock, colBlock);
  const std::vector<int> rows = byBlock(rowBlock), cols = byBlock(colBlock);
  if (rowOrder) std::copy(rows.begin(), rows.end(), rowOrder);
  if (colOrder) std::copy(cols.begin(), cols.end(), colOrder);
  positions(rows, rowPosition);
  positions(cols, colPosition);
  *nBlocks = count;
  // With fewer than two blocks the result is 1 instead of QORDA_OK, though the outputs have been
  // written by then.
  return count < 2 ? 1 : QORDA_OK;
}
