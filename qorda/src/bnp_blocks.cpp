// The block structure of a branch-and-price search: the one the caller loaded, or one
// found from the row names' families, from the rows' shapes (set partitioning, packing
// and covering rows link the blocks) or from their densities; its check, and the
// structure kept on the model for KXgetBlockStructure.
#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>

#include "bnp.h"

namespace qorda {
namespace {

// The rows of each column and the columns of each row, from the column-ordered matrix.
struct Incidence {
  std::vector<std::vector<int>> rowsOf, colsOf;
};

Incidence incidence(const LpArrays& a) {
  const CoinPackedMatrix& mat = a.matrix;
  Incidence inc;
  inc.rowsOf.resize(static_cast<size_t>(mat.getNumCols()));
  inc.colsOf.resize(static_cast<size_t>(mat.getNumRows()));
  for (int j = 0; j < mat.getNumCols(); ++j) {
    const CoinBigIndex first = mat.getVectorStarts()[j];
    for (CoinBigIndex k = first; k < first + mat.getVectorLengths()[j]; ++k) {
      if (mat.getElements()[k] == 0.0) continue;
      const int i = mat.getIndices()[k];
      inc.rowsOf[j].push_back(i);
      inc.colsOf[i].push_back(j);
    }
  }
  return inc;
}

int findRoot(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// Blocks of the rows not marked linking: rows sharing a column fall together. Rows
// without columns join the linking rows. Blocks are numbered from 1 in row order.
int components(const Incidence& inc, const std::vector<char>& linking, std::vector<int>& block) {
  const int rows = static_cast<int>(inc.colsOf.size());
  std::vector<int> parent(static_cast<size_t>(rows));
  std::iota(parent.begin(), parent.end(), 0);
  for (const std::vector<int>& rs : inc.rowsOf) {
    int first = -1;
    for (int i : rs) {
      if (linking[i]) continue;
      if (first < 0) first = i;
      else parent[findRoot(parent, i)] = findRoot(parent, first);
    }
  }
  std::vector<int> number(static_cast<size_t>(rows), 0);
  int count = 0;
  block.assign(static_cast<size_t>(rows), 0);
  for (int i = 0; i < rows; ++i) {
    if (linking[i] || inc.colsOf[i].empty()) continue;
    int& n = number[findRoot(parent, i)];
    if (n == 0) n = ++count;
    block[i] = n;
  }
  return count;
}

// A set partitioning, packing or covering row: unit coefficients on binary columns.
bool partitioningRow(const Model& m, const LpArrays& a, const Incidence& inc, int i) {
  if (inc.colsOf[i].size() < 2) return false;
  const RowParts& r = m.rows[i];
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    if (r.coefs[k] != 0.0 && r.coefs[k] != 1.0) return false;
    if (!isIntegerType(m.varType[j]) || a.collb[j] < 0.0 || a.colub[j] > 1.0) return false;
  }
  return true;
}

std::string familyOf(const std::string& name) { return name.substr(0, name.find('(')); }

// Linking rows: whole name families all of whose rows are partitioning rows.
std::vector<char> linkingByNames(const Model& m, const LpArrays& a, const Incidence& inc) {
  std::vector<std::string> family(static_cast<size_t>(m.nCons));
  std::map<std::string, bool> partitioning;  // family: every row a partitioning row
  for (int i = 0; i < m.nCons; ++i) {
    family[i] = familyOf(i < static_cast<int>(m.rowNames.size()) ? m.rowNames[i] : "");
    const auto it = partitioning.emplace(family[i], true).first;
    it->second = it->second && !family[i].empty() && partitioningRow(m, a, inc, i);
  }
  std::vector<char> linking(static_cast<size_t>(m.nCons), 0);
  for (int i = 0; i < m.nCons; ++i) linking[i] = partitioning[family[i]] ? 1 : 0;
  return linking;
}

std::vector<char> linkingByShape(const Model& m, const LpArrays& a, const Incidence& inc) {
  std::vector<char> linking(static_cast<size_t>(m.nCons), 0);
  for (int i = 0; i < m.nCons; ++i) linking[i] = partitioningRow(m, a, inc, i) ? 1 : 0;
  return linking;
}

// The densest rows become linking rows, one at a time, until the others fall into the
// blocks asked for (at least two), at most half the rows and a bounded number of tries;
// the first choice with the most blocks is kept.
constexpr int kDensityTries = 200;

std::vector<char> linkingByDensity(const Incidence& inc, int wanted) {
  const int rows = static_cast<int>(inc.colsOf.size());
  std::vector<int> order(static_cast<size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int p, int q) {
    return inc.colsOf[p].size() > inc.colsOf[q].size();
  });
  std::vector<char> linking(static_cast<size_t>(rows), 0), best = linking;
  int bestCount = 1;
  std::vector<int> block;
  const int limit = std::min(rows / 2, kDensityTries);
  for (int t = 0; t < limit; ++t) {
    linking[order[t]] = 1;
    const int count = components(inc, linking, block);
    if (count > bestCount) {
      bestCount = count;
      best = linking;
    }
    if (count >= std::max(2, wanted)) break;
  }
  return bestCount >= 2 ? best : std::vector<char>(static_cast<size_t>(rows), 0);
}

// More blocks than asked for are merged: the largest first, each into the smallest group.
void mergeBlocks(const Incidence& inc, int wanted, int& count, std::vector<int>& block) {
  if (wanted < 1 || count <= wanted) return;
  std::vector<long long> size(static_cast<size_t>(count) + 1, 0);
  for (size_t i = 0; i < block.size(); ++i) size[block[i]] += 1 + static_cast<long long>(inc.colsOf[i].size());
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int p, int q) { return size[p] > size[q]; });
  std::vector<long long> load(static_cast<size_t>(wanted), 0);
  std::vector<int> group(static_cast<size_t>(count) + 1, 0);
  for (int b : order) {
    const auto g = std::min_element(load.begin(), load.end()) - load.begin();
    group[b] = static_cast<int>(g) + 1;
    load[g] += size[b];
  }
  for (int& b : block)
    if (b > 0) b = group[b];
  count = wanted;
}

// Block labels numbered 1.. in order of first use, 0 (linking) kept: a block number is a
// label, however large, and what this allocates is bounded by the labels' count. False
// for a label out of range (negative, or not below `limit`).
bool numberLabels(const std::vector<int>& labels, int limit, std::vector<int>& numbered,
                  int& count) {
  std::unordered_map<int, int> number;
  count = 0;
  numbered.assign(labels.size(), 0);
  for (size_t i = 0; i < labels.size(); ++i) {
    const int b = labels[i];
    if (b < 0 || b >= limit) return false;
    if (b == 0) continue;
    const auto [it, added] = number.try_emplace(b, count + 1);
    if (added) ++count;
    numbered[i] = it->second;
  }
  return true;
}

// The loaded structure's row blocks, numbered 1..; false for a label out of range.
bool loadedBlocks(const Model& m, std::vector<int>& block, int& count) {
  if (m.rowBlocks.size() != static_cast<size_t>(m.nCons) || m.nBlocks < 2) return false;
  return numberLabels(m.rowBlocks, m.nBlocks, block, count) && count >= 1;
}

// Columns take the block of their rows; a column in two blocks, or a block column
// without finite bounds (its subproblem could be unbounded), makes the structure unusable.
bool assignColumns(const LpArrays& a, const Incidence& inc, Decomposition& d) {
  d.colBlock.assign(inc.rowsOf.size(), 0);
  for (size_t j = 0; j < inc.rowsOf.size(); ++j) {
    for (int i : inc.rowsOf[j]) {
      const int b = d.rowBlock[i];
      if (b == 0) continue;
      if (d.colBlock[j] != 0 && d.colBlock[j] != b) return false;
      d.colBlock[j] = b;
    }
    if (d.colBlock[j] != 0 && (a.collb[j] <= -COIN_DBL_MAX || a.colub[j] >= COIN_DBL_MAX))
      return false;
  }
  return true;
}

}  // namespace

BlockSource blockSource(const Model& m, int blocks) {
  const int how = paramInt(m, kParBnpFind, 0);
  if (how == kFindLoaded) return BlockSource::Loaded;
  if (how == kFindByNames || blocks == -1) return BlockSource::Names;
  if (how == 0 && m.nBlocks == blocks && m.rowBlocks.size() == static_cast<size_t>(m.nCons))
    return BlockSource::Loaded;
  return how == 2 ? BlockSource::Density : BlockSource::Shape;
}

bool findDecomposition(const Model& m, const LpArrays& a, BlockSource source, int blocks,
                       Decomposition& d) {
  const Incidence inc = incidence(a);
  if (source == BlockSource::Loaded) {
    if (!loadedBlocks(m, d.rowBlock, d.count)) return false;
    return assignColumns(a, inc, d);
  }
  std::vector<char> linking = source == BlockSource::Names   ? linkingByNames(m, a, inc)
                              : source == BlockSource::Shape ? linkingByShape(m, a, inc)
                                                             : linkingByDensity(inc, blocks);
  d.count = components(inc, linking, d.rowBlock);
  if (d.count < 2 && source != BlockSource::Density) {
    linking = linkingByDensity(inc, blocks);
    d.count = components(inc, linking, d.rowBlock);
  }
  if (d.count < 2) return false;  // one block is no partition
  mergeBlocks(inc, blocks, d.count, d.rowBlock);
  return assignColumns(a, inc, d);
}

void numberLoadedBlocks(Model& m) {
  Decomposition d;
  if (m.rowBlocks.size() != static_cast<size_t>(m.nCons) ||
      !numberLabels(m.rowBlocks, m.nBlocks, d.rowBlock, d.count))
    return;
  // A column block the caller gave takes its label's number; a label no row has links.
  std::unordered_map<int, int> number;
  for (int i = 0; i < m.nCons; ++i) number.emplace(m.rowBlocks[i], d.rowBlock[i]);
  d.colBlock.assign(m.colBlocks.size(), 0);
  for (size_t j = 0; j < m.colBlocks.size(); ++j)
    if (const auto it = number.find(m.colBlocks[j]); it != number.end()) d.colBlock[j] = it->second;
  keepDecomposition(m, d);
}

void keepDecomposition(Model& m, const Decomposition& d) {
  m.nBlocks = d.count + 1;
  m.rowBlocks = d.rowBlock;
  m.colBlocks = d.colBlock;
}

}  // namespace qorda
